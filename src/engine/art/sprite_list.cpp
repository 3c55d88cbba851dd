/*
 * Expands a folder's list into one filled-in element for each sprite, and builds a sprite from its
 * element when asked. The constructor does the whole expansion, so a duplicate name or an unknown
 * element fails at once, while a missing drawing, model or sprite shows only in Build. Build reads
 * each layer into a drawing and joins their markup on one canvas. The map holds handles into the
 * expanded document, which must live as long as they are used.
 */
#include "engine/art/sprite_list.h"

#include <fmt/format.h>

#include "engine/art/model_file.h"
#include "engine/resources/resource_files.h"

namespace Engine {
namespace {

// Replaces each "{variable}" in the attributes of an element and of those below it.
void FillVariables(pugi::xml_node element, const Palette& variables) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        std::string text = attribute.value();
        for (const auto& [name, value] : variables) {
            const std::string mark = "{" + name + "}";
            // The search goes on behind the inserted value, so a value that contains its own mark
            // cannot loop for ever.
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
                text.replace(at, mark.size(), value);
            }
        }
        attribute.set_value(text.c_str());
    }
    for (const pugi::xml_node child : element.children()) FillVariables(child, variables);
}

}  // namespace

SpriteList::SpriteList(const std::filesystem::path& path, std::string folder)
    : mFile(path, "Sprites"), mFolder(std::move(folder)) {
    Declare(mFile.Root(), {});
}

void SpriteList::Declare(pugi::xml_node parent, const Palette& variables) {
    for (const pugi::xml_node element : parent.children()) {
        const std::string_view kind = element.name();
        if (kind == "Each") {
            DeclareFamily(element, variables);
        } else if (kind == "Sprite") {
            // Filled in on a copy, because a family declares the same element once for each of its
            // members and needs the marks intact.
            const pugi::xml_node sprite = mExpanded.append_copy(element);
            FillVariables(sprite, variables);
            const std::string name = mFile.Text(sprite, "name");
            // The name is read after filling, so a family's members can differ by a variable in
            // it.
            if (!mSprites.emplace(name, sprite).second) mFile.Fail(fmt::format("\"{}\" is declared twice", name));
        } else if (kind != "Palette") {
            mFile.Fail(fmt::format("unknown element <{}>", kind));
        }
    }
}

// The attributes are lists of one length, walked side by side.
void SpriteList::DeclareFamily(pugi::xml_node each, Palette variables) {
    // The first list sets the count. The lists "a b" and "1 2" give the passes a 1 and b 2, not
    // four combinations; those take one family inside another, which sees the outer variables too.
    const size_t count = SplitList(each.first_attribute().value()).size();
    for (size_t index = 0; index < count; ++index) {
        for (const pugi::xml_attribute list : each.attributes()) {
            const std::vector<std::string> values = SplitList(list.value());
            if (values.size() != count) mFile.Fail(fmt::format("the list \"{}\" needs {} entries", list.name(), count));
            variables[list.name()] = values[index];
        }
        Declare(each, variables);
    }
}

std::vector<std::string> SpriteList::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, element] : mSprites) names.push_back(name);
    return names;
}

SpritePtr SpriteList::Build(const std::string& name) const {
    const auto found = mSprites.find(name);
    if (found == mSprites.end()) return nullptr;
    const pugi::xml_node sprite = found->second;

    // A sprite of one layer is written as that layer.
    std::vector<pugi::xml_node> elements(sprite.begin(), sprite.end());
    // From here on there is at least one layer, which the calls of front() below rely on.
    if (elements.empty()) elements.push_back(sprite);
    std::vector<Layer> layers;
    layers.reserve(elements.size());
    for (const pugi::xml_node element : elements) layers.push_back(ReadLayer(element));

    // Without a size of its own, the sprite takes the natural size of its first layer, before that
    // layer's scale.
    Drawing drawing{.box = {{0, 0}, layers.front().drawing.box.Size()}};
    if (sprite.attribute("size")) {
        const std::vector<float> size = mFile.Numbers(sprite, "size", 2);
        drawing.box.max = {size[0], size[1]};
        if (drawing.box.IsEmpty()) mFile.Fail(fmt::format("\"{}\" has no size", name));
    }
    for (size_t index = 0; index < layers.size(); ++index) {
        // Both vectors run in the same order, and later layers paint over earlier ones.
        drawing.markup += Place(elements[index], layers[index].drawing, drawing.box.max);
    }
    const Edges border = sprite.attribute("border") ? ReadBorder(mFile, sprite, "border") : layers.front().border;
    return std::make_shared<DrawnSprite>(name, std::move(drawing), border);
}

SpriteList::Layer SpriteList::ReadLayer(pugi::xml_node element) const {
    // Holds the attributes of sprites as well as layers, since a sprite without children is read
    // as its own layer.
    mFile.AllowOnly(element, {"name", "size", "border", "drawing", "palette", "opacity", "sprite", "model", "clip",
                              "time", "frame", "at", "scale", "angle"});
    if (element.attribute("model")) return ReadModelLayer(element);
    if (element.attribute("sprite")) {
        const std::string path = Resolve(element, "sprite");
        const SpritePtr sprite = LoadSprite(path);
        if (!sprite) mFile.Fail(fmt::format("there is no sprite \"{}\"", path));
        return {DrawnSprite::DrawingOf(*sprite), sprite->Border()};
    }

    const std::string name = Resolve(element, "drawing");
    const auto path = ResourceFiles::Find("art", name, ".svg");
    if (!path) mFile.Fail(fmt::format("there is no drawing \"{}\"", name));
    const ArtFile svg(*path, "svg");
    // A layer also has the palette of its sprite.
    const Palette palette = FindPalette(mFile, fmt::format("{} {}", element.parent().attribute("palette").value(),
                                                           element.attribute("palette").value()));
    return {ReadDrawing(svg, svg.Root(), palette, mFile.Number(element, "opacity", 1)),
            ReadBorder(svg, svg.Root(), "data-border")};
}

SpriteList::Layer SpriteList::ReadModelLayer(pugi::xml_node element) const {
    // Taken as it stands, not from the list's folder as drawings and sprites are.
    const std::string path = mFile.Text(element, "model");
    const ModelPtr model = LoadModel(path);
    if (!model) mFile.Fail(fmt::format("there is no model \"{}\"", path));

    // Without a clip the pose skips this track, which leaves the model at rest.
    TrackState track{.time = mFile.Number(element, "time", 0)};
    if (const pugi::xml_attribute clip = element.attribute("clip")) {
        track.clip = model->FindClip(clip.value());
        if (!track.clip) mFile.Fail(fmt::format("\"{}\" has no clip \"{}\"", path, clip.value()));
    }
    const Pose pose = model->PoseAt({&track, 1});
    // The bounds follow the pose, so another time may give another size; a named frame stays the
    // same crop.
    if (!element.attribute("frame")) return {DrawPose(pose, pose.Bounds())};

    const std::string frameName = mFile.Text(element, "frame");
    const auto frame = model->frames.find(frameName);
    if (frame == model->frames.end()) mFile.Fail(fmt::format("\"{}\" has no frame \"{}\"", path, frameName));
    return {DrawPose(pose, frame->second)};
}

// A layer keeps its own size, centred; a model's frame is enlarged or reduced to fit the sprite.
std::string SpriteList::Place(pugi::xml_node element, const Drawing& drawing, Vec2 canvas) const {
    Vec2 size = drawing.box.Size();
    // The smaller ratio keeps the proportions and fits the whole: 50 by 100 on a canvas of 200 by
    // 200 doubles to 100 by 200. A scale applies on top.
    if (element.attribute("model")) size *= std::min(canvas.x / size.x, canvas.y / size.y);
    if (element.attribute("scale")) {
        const std::vector<float> scale = mFile.Numbers(element, "scale");
        // A single number is both front and back and so scales both sides; two give x and y.
        size *= Vec2(scale.front(), scale.back());
    }
    Vec2 centre = canvas / 2.0f;
    if (element.attribute("at")) {
        const std::vector<float> at = mFile.Numbers(element, "at", 2);
        centre = {at[0], at[1]};
    }
    // The drawing is laid around the origin, so it turns about its own centre before it is moved
    // into place.
    return Transformed(
        drawing.FittedTo({-size / 2.0f, size / 2.0f}),
        fmt::format("translate({} {}) rotate({})", centre.x, centre.y, mFile.Number(element, "angle", 0)));
}

// A name starts from the list's folder or, after a slash, from the root of the art.
std::string SpriteList::Resolve(pugi::xml_node element, const char* attribute) const {
    const std::string name = mFile.Text(element, attribute);
    // In the folder "ui", "star" gives "ui/star" and "/star" gives "star".
    return name.starts_with('/') ? name.substr(1) : (std::filesystem::path(mFolder) / name).string();
}

}  // namespace Engine
