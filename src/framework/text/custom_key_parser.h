#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/text/format.h"

namespace Obrim {

// Gives the text of a key that has no row in the string table. The translator owns it.
class CustomKeyParser {
public:
    using ParseCallBack = std::function<std::string(const std::string& customKey, TextValues values)>;

    CustomKeyParser() { Init(); }

    // The key with its own references expanded, or the answer of the callback registered under that.
    std::string DoParse(std::string_view customKey, TextValues values) const;
    // Replaces each "#{KEY}" by that key's text, and stops after one whose text is empty.
    static std::string FindKeyWordInKey(std::string key);

    static std::string AddKey(const std::string& customKey, TextValues values);

private:
    void Init();
    static std::string ParseKey_CustomKey(const std::string&, TextValues) { return "HelloWorld"; }
    static std::string ParseKey_TEST_FORMAT(const std::string&, TextValues) { return "PARSED_KEY_FOR_TEST_FORMAT"; }

    std::map<std::string, ParseCallBack> m_parserCallBackDict;
};

}  // namespace Obrim
