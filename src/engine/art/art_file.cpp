/*
 * Reads XML art and turns each fault into an error that begins with the file's path. Both
 * constructors end in CheckParsed, so an ArtFile that exists has been parsed and has the expected
 * root. The readers build on each other: Number uses Numbers, which takes its string from Text and
 * its words from SplitList.
 */
#include "engine/art/art_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/error.h"

namespace Engine {

ArtFile::ArtFile(std::filesystem::path path, std::string_view rootName) : mPath(std::move(path)) {
    CheckParsed(mDocument.load_file(mPath.c_str()), rootName);
}

ArtFile::ArtFile(std::filesystem::path path, std::string_view rootName, std::string_view text)
    : mPath(std::move(path)) {
    CheckParsed(mDocument.load_buffer(text.data(), text.size()), rootName);
}

void ArtFile::CheckParsed(const pugi::xml_parse_result& result, std::string_view rootName) const {
    if (!result) Fail(fmt::format("{} at byte {}", result.description(), result.offset));
    if (Root().name() != rootName) Fail(fmt::format("the root element must be <{}>", rootName));
}

void ArtFile::Fail(std::string_view problem) const {
    throw EngineError(fmt::format("{}: {}", mPath.string(), problem));
}

void ArtFile::AllowOnly(pugi::xml_node element, std::initializer_list<std::string_view> attributes) const {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::ranges::find(attributes, std::string_view(attribute.name())) != attributes.end()) continue;
        Fail(fmt::format("<{}> has no attribute \"{}\"", element.name(), attribute.name()));
    }
}

std::string ArtFile::Text(pugi::xml_node element, const char* attribute) const {
    // A missing attribute reads as an empty string, so it fails in the same way as an empty one.
    std::string text = element.attribute(attribute).value();
    if (text.empty()) Fail(fmt::format("<{}> needs \"{}\"", element.name(), attribute));
    return text;
}

std::vector<float> ArtFile::Numbers(pugi::xml_node element, const char* attribute, size_t count) const {
    const std::string text = Text(element, attribute);
    std::vector<float> numbers;
    for (const std::string& word : SplitList(text)) {
        float& number = numbers.emplace_back();
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // For "12px" the parse succeeds but stops at the p, so the end must be the word's closing
        // null. "inf" and "nan" do parse, and are refused as not finite.
        if (error != std::errc() || *end != '\0' || !std::isfinite(number)) {
            Fail(fmt::format("{}=\"{}\" is not made of numbers", attribute, text));
        }
    }
    // A count of 0 still asks for at least one number; a list of nothing but commas fails here.
    if (numbers.empty() || (count != 0 && numbers.size() != count)) {
        Fail(fmt::format("{}=\"{}\" has the wrong count of numbers", attribute, text));
    }
    return numbers;
}

float ArtFile::Number(pugi::xml_node element, const char* attribute, float fallback) const {
    // The fallback is for an absent attribute only; one that is there but malformed still fails.
    return element.attribute(attribute) ? Numbers(element, attribute, 1)[0] : fallback;
}

std::vector<std::string> SplitList(std::string_view list) {
    constexpr std::string_view KSeparators = " ,\t\r\n";
    std::vector<std::string> words;
    size_t start = list.find_first_not_of(KSeparators);
    while (start != std::string_view::npos) {
        const size_t end = list.find_first_of(KSeparators, start);
        // At the last word `end` is npos, so the length is larger than what is left and substr
        // cuts it to the rest; the next search then ends the loop. Separators in a row count as
        // one: "1, 2,,3" gives three words.
        words.emplace_back(list.substr(start, end - start));
        start = list.find_first_not_of(KSeparators, end);
    }
    return words;
}

}  // namespace Engine
