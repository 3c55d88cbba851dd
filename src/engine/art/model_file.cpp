/*
 * Builds a Model from its XML file, an optional rig file and an SVG of parts, and turns a pose
 * back into a drawing. ReadModel runs one skeleton reader over the rig and then over the model's
 * own file, so the model adds to or overrides what the rig declared. The parts come last, because
 * each is hung on a bone by name. Errors go through ArtFile::Fail, which has to throw, since the
 * code after each check relies on the value being good.
 */
#include "engine/art/model_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "engine/resources/resource_files.h"

// The files share the drawing's coordinates, y down and angles clockwise; model space has y up.
namespace Engine {
namespace {

// The sign takes a value of the file into model space.
struct PropertyAttribute {
    const char* name;
    TBoneProperty property;
    float sign;
};

// Rows are applied in order and a later curve replaces an earlier one of the same property, so the
// specific scales must stay below the two "scale" rows. With scale 2 and scale-x 3, x ends at 3
// and y at 2.
constexpr PropertyAttribute KPropertyAttributes[] = {{"x", TBoneProperty::EX, 1},
                                                     {"y", TBoneProperty::EY, -1},
                                                     {"angle", TBoneProperty::EAngle, -1},
                                                     {"scale", TBoneProperty::EScaleX, 1},
                                                     {"scale", TBoneProperty::EScaleY, 1},
                                                     {"scale-x", TBoneProperty::EScaleX, 1},
                                                     {"scale-y", TBoneProperty::EScaleY, 1},
                                                     {"alpha", TBoneProperty::EAlpha, 1}};

// Negating y swaps the edges, so the old maximum gives the new minimum: 10 to 30 becomes -30 to
// -10. Applied twice it gives the first rectangle back, so it serves both directions.
Rect FlippedY(const Rect& rect) {
    return {{rect.min.x, -rect.max.y}, {rect.max.x, -rect.min.y}};
}

size_t BoneNamed(const ArtFile& file, const Model& model, std::string_view name) {
    const auto bone = model.FindBone(name);
    if (!bone) file.Fail(fmt::format("there is no bone \"{}\"", name));
    return *bone;
}

// A model moves a bone of its rig by naming it again.
void ReadBone(const ArtFile& file, pugi::xml_node element, Model& model) {
    file.AllowOnly(element, {"name", "parent", "pivot", "alpha"});
    const std::string name = file.Text(element, "name");
    if (!model.FindBone(name)) model.bones.push_back({.name = name});
    // A new bone is the last one; one that is named again keeps its index, and so its place before
    // its children.
    const size_t index = *model.FindBone(name);
    Bone& bone = model.bones[index];
    // The current value is the fallback, so naming a bone again without an alpha keeps the rig's.
    bone.alpha = file.Number(element, "alpha", bone.alpha);
    if (element.attribute("parent")) {
        bone.parent = BoneNamed(file, model, file.Text(element, "parent"));
        // A bone that names itself as parent is found too, with an equal index, and fails here as
        // well.
        if (*bone.parent >= index) file.Fail(fmt::format("the bone \"{}\" must come after its parent", name));
    }
    if (element.attribute("pivot")) {
        const std::vector<float> pivot = file.Numbers(element, "pivot", 2);
        bone.pivot = {pivot[0], -pivot[1]};
    }
}

// One ease for each key; the last one named also serves the keys after it.
std::vector<TEase> ReadEases(const ArtFile& file, pugi::xml_node element, size_t keyCount) {
    std::vector<TEase> eases;
    for (const std::string& word : SplitList(element.attribute("ease").value())) {
        const auto ease = ParseEase(word);
        if (!ease) file.Fail(fmt::format("there is no ease \"{}\"", word));
        eases.push_back(*ease);
    }
    // With four keys, two named eases A and B become A B B B; surplus eases are cut off by the
    // resize.
    const TEase rest = eases.empty() ? TEase::EInOutSine : eases.back();
    eases.resize(keyCount, rest);
    return eases;
}

void ReadKeys(const ArtFile& file, pugi::xml_node element, const Model& model, Clip& clip) {
    file.AllowOnly(element, {"bone", "times", "ease", "x", "y", "angle", "scale", "scale-x", "scale-y", "alpha"});
    const size_t bone = BoneNamed(file, model, file.Text(element, "bone"));
    const std::vector<float> times = file.Numbers(element, "times");
    // Equal neighbouring times pass, so two keys may share a moment.
    if (!std::ranges::is_sorted(times)) file.Fail(fmt::format("key times of the clip \"{}\" fall", clip.name));
    const std::vector<TEase> eases = ReadEases(file, element, times.size());

    for (const PropertyAttribute& attribute : KPropertyAttributes) {
        if (!element.attribute(attribute.name)) continue;
        // One value is required for each time, so that one index serves times, values and eases.
        const std::vector<float> values = file.Numbers(element, attribute.name, times.size());
        BoneCurve curve{bone, attribute.property};
        for (size_t key = 0; key < times.size(); ++key) {
            curve.keys.push_back({times[key], values[key] * attribute.sign, eases[key]});
        }
        // A clip holds at most one curve for each property of a bone. The newest wins whole: its
        // keys are not merged with those of the rig.
        std::erase_if(clip.curves,
                      [&](const BoneCurve& other) { return other.bone == bone && other.property == curve.property; });
        clip.curves.push_back(std::move(curve));
    }
}

// A model adds to a clip of its rig, or replaces curves of it, by naming it again.
void ReadClip(const ArtFile& file, pugi::xml_node element, Model& model) {
    file.AllowOnly(element, {"name", "length"});
    const std::string name = file.Text(element, "name");
    if (!model.FindClip(name)) model.clips.push_back({.name = name});
    // Looked up only after the push, which may move the clips in memory. FindClip gives a const
    // pointer, hence the second search.
    Clip& clip = *std::ranges::find(model.clips, name, &Clip::name);
    clip.length = file.Number(element, "length", clip.length);
    // A new clip starts at 0 and so must state its length, while a clip of the rig keeps the
    // length it has.
    if (clip.length <= 0) file.Fail(fmt::format("the clip \"{}\" needs a length", name));

    for (const pugi::xml_node child : element.children()) {
        if (child.name() == std::string_view("Event")) {
            file.AllowOnly(child, {"name", "time", "value"});
            // Unlike curves, events are added to those of the rig and never replace them.
            clip.events.push_back(
                {file.Text(child, "name"), file.Number(child, "time", 0), child.attribute("value").as_int()});
        } else {
            ReadKeys(file, child, model, clip);
        }
    }
    // Stable, so events at the same time keep their order, the rig's first.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
}

void ReadFrame(const ArtFile& file, pugi::xml_node element, Model& model) {
    file.AllowOnly(element, {"name", "box"});
    const std::vector<float> box = file.Numbers(element, "box", 4);
    const Rect frame{{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
    if (frame.IsEmpty()) file.Fail("a frame has no size");
    // The box is x, y, width and height from the top left. 10 -50 20 30 spans y from -50 to -20,
    // which is 20 to 50 in model space.
    model.frames[file.Text(element, "name")] = FlippedY(frame);
}

void ReadSkeleton(const ArtFile& file, Model& model) {
    // Elements take effect in the order of the file, so a bone must stand above its children and
    // above the clips that key it.
    for (const pugi::xml_node element : file.Root().children()) {
        const std::string_view kind = element.name();
        if (kind == "Bone") {
            ReadBone(file, element, model);
        } else if (kind == "Clip") {
            ReadClip(file, element, model);
        } else if (kind == "Frame") {
            ReadFrame(file, element, model);
        } else if (kind != "Palette") {
            file.Fail(fmt::format("unknown element <{}>", kind));
        }
    }
}

// The box around what a drawing paints, found in a coarse raster, so that a part takes no more texture than it needs.
Rect PaintedBox(const Drawing& drawing) {
    constexpr float KProbesPerSide = 96;
    const Bitmap probe = drawing.Rasterise(KProbesPerSide, KProbesPerSide);
    // Starts inside out, so the first painted cell sets both corners and a drawing without paint
    // leaves it empty.
    Rect cells{Vec2(KProbesPerSide), Vec2(0)};
    const uint8_t* alpha = probe.pixels.data() + 3;
    for (int y = 0; y < probe.height; ++y) {
        for (int x = 0; x < probe.width; ++x, alpha += 4) {
            // A cell reaches from x to x + 1, hence the added one on the far side.
            if (*alpha != 0) cells = {glm::min(cells.min, Vec2(x, y)), glm::max(cells.max, Vec2(x + 1, y + 1))};
        }
    }
    if (cells.IsEmpty()) return {};
    // A cell of margin keeps a tip that the probe missed, and a transparent rim for smooth rotated edges.
    const Vec2 cell = drawing.box.Size() / KProbesPerSide;
    // For a box from 0 to 192 a cell is 2 wide, so painted cells 10 to 20 give 18 to 42. The
    // margin may reach outside the old box.
    return {glm::floor(drawing.box.min + (cells.min - 1.0f) * cell),
            glm::ceil(drawing.box.min + (cells.max + 1.0f) * cell)};
}

// A model is first read when a screen shows it, and its parts are many, so their boxes are found side by side.
void FindPaintedBoxes(std::vector<Drawing>& drawings) {
    constexpr unsigned KMostThreads = 4;
    // Half of the hardware threads, from 1 to 4, but no more than there are drawings. An unknown
    // count is reported as 0 and becomes 1.
    const size_t threadCount =
        std::min<size_t>(drawings.size(), std::clamp(std::thread::hardware_concurrency() / 2, 1u, KMostThreads));
    // Hands each index to a single thread, so no two write the same drawing. The vector must not
    // change size meanwhile.
    std::atomic<size_t> next = 0;
    const auto findSome = [&] {
        for (size_t index = next++; index < drawings.size(); index = next++) {
            drawings[index].box = PaintedBox(drawings[index]);
        }
    };
    std::vector<std::future<void>> helpers;
    // Counts from 1 because the calling thread does its share too.
    for (size_t helper = 1; helper < threadCount; ++helper) helpers.push_back(std::async(std::launch::async, findSome));
    findSome();
    // Waits for each helper and passes on what it threw.
    for (std::future<void>& helper : helpers) helper.get();
}

// Each group of the drawing is a slot, on the bone of its own name unless "data-bone" names another.
void ReadParts(const ArtFile& svg, const Palette& palette, Model& model) {
    std::vector<std::pair<std::string, size_t>> namesAndBones;
    std::vector<Drawing> drawings;
    for (const pugi::xml_node group : svg.Root().children("g")) {
        const std::string name = svg.Text(group, "id");
        namesAndBones.emplace_back(name, BoneNamed(svg, model, group.attribute("data-bone").as_string(name.c_str())));
        drawings.push_back(ReadDrawing(svg, group, palette));
    }
    FindPaintedBoxes(drawings);
    for (size_t index = 0; index < drawings.size(); ++index) {
        const auto& [name, bone] = namesAndBones[index];
        Drawing& drawing = drawings[index];
        if (drawing.box.IsEmpty()) svg.Fail(fmt::format("the part \"{}\" paints nothing", name));
        // Must be taken before the drawing is moved into the sprite below.
        const Vec2 corner = FlippedY(drawing.box).min;
        model.slots.push_back({name, bone, std::make_shared<DrawnSprite>(name, std::move(drawing)), corner});
    }
}

}  // namespace

Model ReadModel(const std::filesystem::path& path) {
    const ArtFile file(path, "Model");
    const pugi::xml_node root = file.Root();
    file.AllowOnly(root, {"rig", "parts", "palette"});
    Model model{.name = path.stem().string()};

    if (root.attribute("rig")) {
        const std::string rig = file.Text(root, "rig");
        const auto rigPath = ResourceFiles::Find("models/rigs", rig, ".xml");
        if (!rigPath) file.Fail(fmt::format("there is no rig \"{}\"", rig));
        ReadSkeleton(ArtFile(*rigPath, "Rig"), model);
    }
    // Comes after the rig, whose bones and clips it may name.
    ReadSkeleton(file, model);

    const std::string parts = root.attribute("parts").as_string(model.name.c_str());
    if (!ResourceFiles::IsSafeName(parts)) file.Fail("the parts must lie beside the model or below it");
    ReadParts(ArtFile(path.parent_path() / (parts + ".svg"), "svg"),
              FindPalette(file, root.attribute("palette").value()), model);
    return model;
}

Drawing DrawPose(const Pose& pose, const Rect& crop) {
    Drawing drawing{.box = FlippedY(crop)};
    for (const PosedPart& part : pose.parts) {
        const Affine& matrix = part.transform;
        // The sprite's rectangle has its bottom left at the origin, so in the drawing it lies
        // above it, from minus its height to 0.
        const std::string upright =
            DrawnSprite::DrawingOf(*part.sprite).FittedTo(FlippedY({{0, 0}, part.sprite->Size()}));
        // Flipping y before and after the transform negates the two mixed terms and the y shift.
        // An anticlockwise turn by 30 degrees becomes matrix(0.87 -0.5 0.5 0.87), which still
        // looks anticlockwise with y down. Later parts paint over earlier ones.
        drawing.markup +=
            fmt::format(R"svg(<g opacity="{}" transform="matrix({} {} {} {} {} {})">{}</g>)svg", part.color.a,
                        matrix[0].x, -matrix[0].y, -matrix[1].x, matrix[1].y, matrix[2].x, -matrix[2].y, upright);
    }
    return drawing;
}

}  // namespace Engine
