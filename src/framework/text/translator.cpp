/*
 * Resolves keys to texts in the current language. Lookup finds the row and Expand fills its
 * references, calling Lookup again for each named one; a key without a row goes to the custom
 * parser, which can also come back here. The depth and lookup counters are shared by all these
 * nested calls. The table is read on the first lookup after its source is set.
 */
#include "framework/text/translator.h"

#include <spdlog/spdlog.h>
#include <utf8.h>

#include <array>

#include "engine/engine.h"

namespace Obrim {
namespace {

// In the order of TLanguageIndex, because SetCurrentLanguage uses the index to pick the name.
constexpr std::array<std::string_view, static_cast<size_t>(TLanguageIndex::Count)> KLanguageNames{
    "ZhCn", "En", "Pt", "Ru", "Th", "De", "It", "Ja", "Es", "Ko", "Fr", "Ar"};

// Nothing forbids a text that refers to itself. Past these bounds a reference yields its key.
constexpr int KDeepestNesting = 8;
constexpr int KMostLookups = 256;

PerRun<Translator> sTranslator;

}  // namespace

Translator& Translator::Instance() {
    return *sTranslator;
}

void Translator::SetTableSource(std::function<Table()> source) {
    mTableSource = std::move(source);
    mLanguageTableIsLoaded = false;
    Text::SetLocaliser(LM::Get);
}

void Translator::ReloadLanguage() {
    mLanguageTable.clear();
    if (const Table table = mTableSource ? mTableSource() : nullptr) {
        for (const auto& row : table->records()) {
            if (row.key().empty()) continue;
            // The last row of a repeated key wins. Each record points into the table and shares
            // its ownership, so a record still held elsewhere survives a reload.
            const bool isNew = mLanguageTable.insert_or_assign(row.key(), Record(table, &row)).second;
            if (!isNew) spdlog::error("{}", row.key());
        }
    }
    spdlog::info("end ReloadLanguage");
    // Set even when no table came, so that lookups do not ask the source again each time.
    mLanguageTableIsLoaded = true;
}

std::string Translator::Get(std::string_view key, std::string_view defaultValue) {
    const std::string text = Instance().GetText(key);
    return text.empty() ? std::string(defaultValue) : text;
}

Translator::Record Translator::GetLanguageRecord(std::string_view key) const {
    const auto found = mLanguageTable.find(key);
    return found == mLanguageTable.end() ? nullptr : found->second;
}

void Translator::SetCurrentLanguage(TLanguageIndex lang) {
    mCurLanguageIndex = static_cast<size_t>(lang) < KLanguageNames.size() ? lang : TLanguageIndex::En;
    SetCurrentLanguageByStr(KLanguageNames[static_cast<size_t>(mCurLanguageIndex)]);
}

void Translator::SetCurrentLanguageByStr(std::string_view language) {
    if (!language.empty()) m_currentLanguage = language;
}

void Translator::Test() {
    for (const char* key : {"TEST1", "TEST2", "NEST_TEST"}) spdlog::info("{}", GetText(key));
}

std::string Translator::Lookup(std::string_view keyword, const std::vector<std::string>& values) {
    if (!mLanguageTableIsLoaded) ReloadLanguage();
    // Only an outermost call refills the budget; nested ones use up what is left of it.
    if (mDepth == 0) mLookupsLeft = KMostLookups;
    if (mDepth == KDeepestNesting || mLookupsLeft == 0) return std::string(keyword);

    --mLookupsLeft;
    // Must be matched by the decrement below, since a depth of 0 marks the outermost call.
    ++mDepth;
    const Record row = GetLanguageRecord(keyword);
    const std::string text = row ? Expand(m_currentLanguage == "ZhCn" ? row->zhcn() : row->en(), values)
                                 : m_customKeyParser.DoParse(keyword, values);
    --mDepth;
    return text;
}

// Values are used up in order within one text, but a nested text starts again at the first: with
// the value "7", "#{} #{B}" gives "7 7!" if B is "#{}!". A "#{}" beyond the last value leaves
// nothing.
std::string Translator::Expand(std::string_view text, const std::vector<std::string>& values) {
    std::string result;
    size_t nextValue = 0;
    while (true) {
        const size_t open = text.find("#{");
        // With no "#{" left, open is npos and this search also yields npos, so the test below
        // covers both a missing start and a missing end.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) return result.append(text);

        result += text.substr(0, open);
        const std::string_view key = text.substr(open + 2, close - open - 2);
        if (!key.empty()) {
            result += Lookup(key, values);
        } else if (nextValue < values.size()) {
            result += values[nextValue++];
        }
        text.remove_prefix(close + 1);
    }
}

}  // namespace Obrim

std::string LM_Temp::Get(std::string_view key) {
    if (key.empty()) return "";
    auto last = key.end();
    // Steps back over a whole UTF-8 character, which may be several bytes long. It needs at least
    // one, hence the check for an empty key.
    utf8::prior(last, key.begin());
    return {last, key.end()};
}
