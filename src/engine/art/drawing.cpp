#include "engine/art/drawing.h"

#include <fmt/format.h>

#include <atomic>
#include <set>

namespace Engine {
namespace {

constexpr int KDeepestNesting = 48;

// Rewrites the elements of an SVG file in the subset that the rasteriser gets right.
class SvgWriter {
public:
    SvgWriter(const ArtFile& svg, Palette palette) : mSvg(svg), mPalette(std::move(palette)) {
        mPalette.merge(FindPalette(svg, svg.Root().attribute("data-palette").value()));
    }

    std::string Write(pugi::xml_node element, float opacity) {
        std::string shapes;
        WriteShape(element, opacity, 0, shapes);
        // A group on its own still inherits the root's strokes and fills.
        if (element != mSvg.Root()) shapes = fmt::format("<g{}>{}</g>", Attributes(mSvg.Root()), shapes);
        return fmt::format("<defs>{}</defs>{}", mGradients, shapes);
    }

private:
    static bool IsDefinition(std::string_view name) { return name == "defs" || name.ends_with("Gradient"); }

    // The rasteriser lets an element's opacity replace its parent's, so the product is handed down here.
    void WriteShape(pugi::xml_node element, float opacity, int depth, std::string& out) {
        const std::string_view name = element.name();
        if (element.type() != pugi::node_element || IsDefinition(name)) return;
        if (depth > KDeepestNesting) mSvg.Fail("a <use> leads back to itself");

        const pugi::xml_attribute ownOpacity = element.attribute("opacity");
        if (ownOpacity) opacity *= std::strtof(Painted(ownOpacity.value()).c_str(), nullptr);
        const std::string_view tag = name == "svg" || name == "use" ? "g" : name;
        out += fmt::format("<{}{}", tag, Attributes(element));
        out += opacity < 1 ? fmt::format(" opacity=\"{}\">", opacity) : ">";
        if (name == "use") {
            std::string used;
            WriteShape(Target(Link(element)), opacity, depth + 1, used);
            const Vec2 shift(mSvg.Number(element, "x", 0), mSvg.Number(element, "y", 0));
            out += Transformed(used, fmt::format("translate({} {})", shift.x, shift.y));
        }
        for (const pugi::xml_node child : element.children()) WriteShape(child, opacity, depth + 1, out);
        out += fmt::format("</{}>", tag);
    }

    std::string Attributes(pugi::xml_node element) {
        constexpr std::string_view KUrl = "url(";
        std::string text;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "id" || name == "opacity" || name.ends_with("href")) continue;
            std::string value = Painted(attribute.value());
            if (value.starts_with(KUrl) && value.ends_with(')')) {
                value = fmt::format("url(#{})", Gradient(value.substr(KUrl.size(), value.size() - KUrl.size() - 1)));
            }
            text += fmt::format(" {}=\"{}\"", name, value);
        }
        return text;
    }

    // Writes a gradient at its first use, under an id that no other drawing has.
    std::string Gradient(const std::string& link) {
        const pugi::xml_node gradient = Target(link);
        std::string id = fmt::format("{}-{}", mSerial, link.substr(1));
        if (!mWrittenGradients.insert(id).second) return id;

        const pugi::xml_node stopOwner = Link(gradient).empty() ? gradient : Target(Link(gradient));
        std::string stops;
        for (const pugi::xml_node stop : stopOwner.children("stop"))
            stops += fmt::format("<stop{}/>", Attributes(stop));
        if (stops.empty()) mSvg.Fail(fmt::format("\"{}\" is not a gradient with stops", link));
        mGradients += fmt::format("<{0} id=\"{1}\"{2}>{3}</{0}>", gradient.name(), id, Attributes(gradient), stops);
        return id;
    }

    static std::string Link(pugi::xml_node element) {
        return element.attribute("href").as_string(element.attribute("xlink:href").value());
    }

    pugi::xml_node Target(std::string_view link) const {
        const pugi::xml_node target = mSvg.Root().find_node([link](pugi::xml_node node) {
            return link.size() > 1 && link[0] == '#' && link.substr(1) == node.attribute("id").value();
        });
        if (!target) mSvg.Fail(fmt::format("\"{}\" refers to nothing", link));
        return target;
    }

    std::string Painted(std::string_view value) const {
        if (!value.starts_with('$')) return std::string(value);
        const auto entry = mPalette.find(value.substr(1));
        if (entry == mPalette.end()) mSvg.Fail(fmt::format("the palette has no \"{}\"", value));
        return entry->second;
    }

    static inline std::atomic<unsigned> sNextSerial = 0;

    const ArtFile& mSvg;
    Palette mPalette;
    unsigned mSerial = sNextSerial++;
    std::string mGradients;
    std::set<std::string> mWrittenGradients;
};

Rect ReadViewBox(const ArtFile& svg) {
    const pugi::xml_node root = svg.Root();
    Rect box;
    if (root.attribute("viewBox")) {
        const std::vector<float> view = svg.Numbers(root, "viewBox", 4);
        box = {{view[0], view[1]}, {view[0] + view[2], view[1] + view[3]}};
    } else {
        box.max = {svg.Number(root, "width", 0), svg.Number(root, "height", 0)};
    }
    if (box.IsEmpty()) svg.Fail("the drawing has no size");
    return box;
}

}  // namespace

std::string Drawing::FittedTo(const Rect& target) const {
    const Vec2 scale = target.Size() / box.Size();
    const Vec2 shift = target.min - box.min * scale;
    return Transformed(markup, fmt::format("matrix({} 0 0 {} {} {})", scale.x, scale.y, shift.x, shift.y));
}

Drawing ReadDrawing(const ArtFile& svg, pugi::xml_node element, const Palette& palette, float opacity) {
    return {SvgWriter(svg, palette).Write(element, opacity), ReadViewBox(svg)};
}

std::string Transformed(std::string_view markup, std::string_view transform) {
    return fmt::format("<g transform=\"{}\">{}</g>", transform, markup);
}

SpritePtr SpriteOf(std::string name, const ArtFile& svg) {
    return std::make_shared<DrawnSprite>(std::move(name), ReadDrawing(svg, svg.Root(), {}),
                                         ReadBorder(svg, svg.Root(), "data-border"),
                                         svg.Root().attribute("data-smooth").as_bool());
}

Edges ReadBorder(const ArtFile& file, pugi::xml_node element, const char* attribute) {
    if (!element.attribute(attribute)) return {};
    const std::vector<float> sides = file.Numbers(element, attribute, 4);
    return {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace Engine
