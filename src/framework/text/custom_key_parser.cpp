/*
 * Answers keys without a table row by expanding their references and then looking for a callback
 * under the result. Expansion goes back through LM::Get, so the translator's own limits apply as
 * well.
 */
#include "framework/text/custom_key_parser.h"

#include "framework/text/translator.h"

namespace Obrim {
namespace {

// A text can bring new references into the key, so the expansion needs an end of its own.
constexpr int KMostKeyExpansions = 32;
constexpr size_t KLongestExpandedKey = 4096;

}  // namespace

void CustomKeyParser::Init() {
    m_parserCallBackDict = {{"CustomKey", ParseKey_CustomKey}, {"TEST_FORMAT", ParseKey_TEST_FORMAT}};
}

std::string CustomKeyParser::DoParse(std::string_view customKey, TextValues values) const {
    const std::string word = FindKeyWordInKey(std::string(customKey));
    const auto callback = m_parserCallBackDict.find(word);
    return callback == m_parserCallBackDict.end() ? word : callback->second(word, values);
}

std::string CustomKeyParser::FindKeyWordInKey(std::string key) {
    for (int round = 0; round < KMostKeyExpansions && key.size() <= KLongestExpandedKey; ++round) {
        const size_t open = key.find("#{");
        const size_t close = key.find('}');
        // Without a "#{", open is npos and thus greater than a found close, so this test also ends
        // the loop when no reference is left.
        if (close == std::string::npos || close < open) break;

        const std::string inner = key.substr(open + 2, close - open - 2);
        const std::string text = LM::Get(inner);
        // One round replaces every copy of the same reference, and the next round searches the new
        // key from its start.
        key = ReplaceAll(key, key.substr(open, close - open + 1), text);
        if (text.empty()) break;
    }
    return key;
}

std::string CustomKeyParser::AddKey(const std::string&, TextValues values) {
    return values.empty() ? "" : values.front();
}

}  // namespace Obrim
