#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/art/art_file.h"
#include "engine/art/drawing.h"
#include "engine/art/sprite.h"

namespace Engine {

// The "sprites.xml" of a folder: the sprites that are derived from drawings, models and other sprites.
class SpriteList {
public:
    // `folder` is the resource path that the file's relative names start from.
    SpriteList(const std::filesystem::path& path, std::string folder);

    std::vector<std::string> Names() const;
    // None for a name that the list lacks.
    SpritePtr Build(const std::string& name) const;

private:
    struct Layer {
        Drawing drawing;
        Edges border;
    };

    void Declare(pugi::xml_node parent, const Palette& variables);
    void DeclareFamily(pugi::xml_node each, Palette variables);

    Layer ReadLayer(pugi::xml_node element) const;
    Layer ReadModelLayer(pugi::xml_node element) const;
    std::string Place(pugi::xml_node element, const Drawing& drawing, Vec2 canvas) const;
    std::string Resolve(pugi::xml_node element, const char* attribute) const;

    ArtFile mFile;
    std::string mFolder;
    pugi::xml_document mExpanded;  // Every <Sprite>, with its variables filled in.
    std::map<std::string, pugi::xml_node> mSprites;
};

}  // namespace Engine
