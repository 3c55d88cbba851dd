#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One XML file under layouts/, kept for as long as plans are being read from it.
class LayoutFile {
public:
    // None when it is missing. Throws EngineError when it is not XML.
    static const LayoutFile* Load(std::string_view path);
    static void ForgetAll();

    LayoutFile(std::string name, std::string_view text);

    pugi::xml_node Root() const { return mDocument.document_element(); }
    // "file:line"
    std::string PlaceOf(pugi::xml_node element) const { return PlaceAt(element.offset_debug()); }

private:
    std::string PlaceAt(ptrdiff_t offset) const;

    std::string mName;
    std::vector<ptrdiff_t> mLineEnds;
    pugi::xml_document mDocument;
};

// The shared styles and named values of all files in layouts/Styles.
struct StyleSheet {
    struct Style {
        const LayoutFile* file;
        pugi::xml_node element;
    };

    static const StyleSheet& Get();

    std::map<std::string, Style, std::less<>> styles;
    std::map<std::string, std::string, std::less<>> values;
};

// The names, without extension and in order, of the XML files in a resource folder, or in all below it too.
std::vector<std::string> ListXmlFiles(std::string_view kind, std::string_view folder, bool withSubfolders);

}  // namespace Engine
