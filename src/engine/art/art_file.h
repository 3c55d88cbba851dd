#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A parsed XML file of art: a drawing, a list of sprites, a rig or a model. Whatever is wrong with it is thrown as an
// EngineError that names the file.
class ArtFile {
public:
    ArtFile(std::filesystem::path path, std::string_view rootName);
    // Of a file that is in memory; the path only names it.
    ArtFile(std::filesystem::path path, std::string_view rootName, std::string_view text);

    const std::filesystem::path& Path() const { return mPath; }
    pugi::xml_node Root() const { return mDocument.document_element(); }

    [[noreturn]] void Fail(std::string_view problem) const;

    // Fails on any other attribute, so that a misspelt one is not silently ignored.
    void AllowOnly(pugi::xml_node element, std::initializer_list<std::string_view> attributes) const;
    // An attribute that must be there.
    std::string Text(pugi::xml_node element, const char* attribute) const;
    // The numbers of an attribute, which must be `count` many unless that is 0.
    std::vector<float> Numbers(pugi::xml_node element, const char* attribute, size_t count = 0) const;
    float Number(pugi::xml_node element, const char* attribute, float fallback) const;

private:
    void CheckParsed(const pugi::xml_parse_result& result, std::string_view rootName) const;

    std::filesystem::path mPath;
    pugi::xml_document mDocument;
};

// The words of a list that blanks or commas separate.
std::vector<std::string> SplitList(std::string_view list);

}  // namespace Engine
