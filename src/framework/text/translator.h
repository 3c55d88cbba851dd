#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/text/custom_key_parser.h"
#include "framework/text/format.h"
#include "messages/config.pb.h"

namespace Obrim {

enum class TLanguageIndex { ZhCn, En, Pt, Ru, Th, De, It, Ja, Es, Ko, Fr, Ar, Count };

// Looks texts up by key in the string table. In a text, "#{KEY}" stands for that key's text and "#{}" for the next
// value; "{0}" is left to Format. A key without a row yields itself. There is one for the run.
class Translator {
public:
    using Table = std::shared_ptr<const Config::string_resource>;
    using Record = std::shared_ptr<const Config::string_resource::Record>;

    static Translator& Instance();

    // Says where the string table comes from, and from now on translates the `key` of the labels in layouts.
    void SetTableSource(std::function<Table()> source);
    // Reads the table again, as after an update.
    void ReloadLanguage();

    template <class... Values>
    std::string GetText(std::string_view keyword, const Values&... values) {
        return Lookup(keyword, {ToText(values)...});
    }
    // The default shows only for a row whose column is empty.
    static std::string Get(std::string_view key, std::string_view defaultValue);
    Record GetLanguageRecord(std::string_view key) const;

    const std::string& GetCurrentLanguage() const { return m_currentLanguage; }
    TLanguageIndex CurLanguageIndex() const { return mCurLanguageIndex; }
    // An unknown index selects English. A language that has no column reads the English one.
    void SetCurrentLanguage(TLanguageIndex lang);
    void SetCurrentLanguageByStr(std::string_view language);

    // Logs three sample texts.
    void Test();

private:
    std::string Lookup(std::string_view keyword, const std::vector<std::string>& values);
    std::string Expand(std::string_view text, const std::vector<std::string>& values);

    CustomKeyParser m_customKeyParser;
    std::string m_currentLanguage = "En";
    TLanguageIndex mCurLanguageIndex = TLanguageIndex::En;
    std::function<Table()> mTableSource;
    std::map<std::string, Record, std::less<>> mLanguageTable;
    bool mLanguageTableIsLoaded = false;

    int mDepth = 0;
    int mLookupsLeft = 0;
};

}  // namespace Obrim

// The short way to a text.
class LM {
public:
    static std::string Get(std::string_view key) { return Obrim::Translator::Instance().GetText(key); }

    // The key's text with its "{0}", "{1}", ... filled.
    template <class... Values>
    static std::string Format(std::string_view key, const Values&... values) {
        return ::Format(Get(key), values...);
    }
};

// Stands in for texts that the table does not hold.
class LM_Temp {
public:
    // The key's last character.
    static std::string Get(std::string_view key);
};
