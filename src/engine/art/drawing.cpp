#include "engine/art/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>
#include <span>

namespace Engine {
namespace {

constexpr int KDeepestNesting = 48;

// A number as the rasteriser reads it, from `at` on, which it moves past the number.
std::optional<float> ReadNumber(std::string_view text, size_t& at) {
    if (at < text.size() && text[at] == '+') ++at;
    float number = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    at = end - text.data();
    return number;
}

// The rasteriser closes a path with a line back to where it began, even where it is there already, and flattens a line
// of no length as finely as it can: thousands of steps for each shape that ends where it begins, as most round ones
// do, which in a detailed drawing cost more than filling its pixels. It fills every shape as if it were closed, along
// the same line, and outlines a shape that ends where it begins as a closed one. So a closing changes nothing in a
// filled shape, nor in an outlined one that ends where it began, unless a relative move or more lines follow it.
class ClosingsThatChangeNothing {
public:
    // The path data without them; as it is where it cannot be read.
    static std::string Without(std::string_view path, bool isStroked) {
        ClosingsThatChangeNothing reader(path);
        std::string kept;
        kept.reserve(path.size());
        size_t copied = 0;
        while (reader.SkipSeparators()) {
            const size_t at = reader.mNext++;
            const char command = path[at];
            if (command == 'Z' || command == 'z') {
                const bool isAtStart = reader.mPoint == reader.mStart;
                reader.mPoint = reader.mStart;
                const bool isLast = !reader.SkipSeparators() || path[reader.mNext] == 'M';
                if (isLast && (!isStroked || isAtStart)) {
                    kept.append(path.substr(copied, at - copied));
                    copied = at + 1;
                }
                continue;
            }
            if (!reader.ReadCommand(command)) return std::string(path);
        }
        kept.append(path.substr(copied));
        return kept;
    }

private:
    explicit ClosingsThatChangeNothing(std::string_view path) : mPath(path) {}

    // Whether anything follows.
    bool SkipSeparators() {
        while (mNext < mPath.size() && (std::isspace(static_cast<unsigned char>(mPath[mNext])) || mPath[mNext] == ','))
            ++mNext;
        return mNext < mPath.size();
    }

    bool IsNumberNext() {
        if (!SkipSeparators()) return false;
        const char next = mPath[mNext];
        return std::isdigit(static_cast<unsigned char>(next)) || next == '-' || next == '+' || next == '.';
    }

    std::optional<float> Number() { return IsNumberNext() ? ReadNumber(mPath, mNext) : std::nullopt; }

    // The flags of an arc are single digits, which may follow one another without a separator.
    std::optional<float> Flag() {
        if (!SkipSeparators() || (mPath[mNext] != '0' && mPath[mNext] != '1')) return std::nullopt;
        return static_cast<float>(mPath[mNext++] - '0');
    }

    // Reads a command and all the arguments that repeat it, and follows the point.
    bool ReadCommand(char command) {
        const bool isRelative = std::islower(static_cast<unsigned char>(command)) != 0;
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        const std::string_view arguments = kind == 'M' || kind == 'L' || kind == 'T' ? "xy"
                                           : kind == 'H'                             ? "x"
                                           : kind == 'V'                             ? "y"
                                           : kind == 'C'                             ? "nnnnxy"
                                           : kind == 'S' || kind == 'Q'              ? "nnxy"
                                           : kind == 'A'                             ? "nnnffxy"
                                                                                     : "";
        if (arguments.empty()) return false;
        bool isFirst = true;
        do {
            Vec2 point = isRelative ? mPoint : Vec2(0);
            if (kind == 'H') point.y = mPoint.y;
            if (kind == 'V') point.x = mPoint.x;
            for (const char argument : arguments) {
                const std::optional<float> value = argument == 'f' ? Flag() : Number();
                if (!value) return false;
                if (argument == 'x') point.x += *value;
                if (argument == 'y') point.y += *value;
            }
            mPoint = point;
            if (kind == 'M' && isFirst) mStart = point;
            isFirst = false;
        } while (IsNumberNext());
        return true;
    }

    std::string_view mPath;
    size_t mNext = 0;
    Vec2 mPoint{0};
    Vec2 mStart{0};
};

// The rasteriser makes an ellipse, a circle or a rectangle with round corners of curves (and lines) that end where they
// began, and closes it as a path, so the same shape written as a path without its closing, with the same numbers, draws
// the same and costs it far less. None where a measure is not a plain number, as in percent, or for a rectangle with
// square corners, whose closing is a line of its own.
struct ShapeAsPath {
    std::string data;
    // The attributes that the data holds.
    std::span<const std::string_view> measures;
};

// The rasteriser's own factor for a quarter of a circle.
constexpr float KQuarter = 0.5522847493f;

// A measure given as a plain number, or `absent` where it is not given.
std::optional<float> Measure(pugi::xml_node element, const char* name, float absent) {
    const std::string_view text = element.attribute(name).value();
    if (text.empty()) return absent;
    size_t end = 0;
    const std::optional<float> value = ReadNumber(text, end);
    return end == text.size() ? value : std::nullopt;
}

std::optional<ShapeAsPath> RectangleAsPath(pugi::xml_node element) {
    static constexpr std::array<std::string_view, 6> KMeasures{"x", "y", "width", "height", "rx", "ry"};
    const std::optional<float> x = Measure(element, "x", 0);
    const std::optional<float> y = Measure(element, "y", 0);
    const std::optional<float> w = Measure(element, "width", 0);
    const std::optional<float> h = Measure(element, "height", 0);
    std::optional<float> rx = Measure(element, "rx", -1);
    std::optional<float> ry = Measure(element, "ry", -1);
    if (!x || !y || !w || !h || !rx || !ry || !(*w > 0 && *h > 0)) return std::nullopt;
    // The rasteriser would turn a radius that is given as negative.
    if ((element.attribute("rx") && *rx < 0) || (element.attribute("ry") && *ry < 0)) return std::nullopt;
    // As the rasteriser reads them: one radius stands for both, and neither goes beyond half the side.
    if (*rx < 0 && *ry > 0) rx = ry;
    if (*ry < 0 && *rx > 0) ry = rx;
    const float a = std::min(std::max(*rx, 0.0f), *w / 2.0f);
    const float b = std::min(std::max(*ry, 0.0f), *h / 2.0f);
    if (a < 0.00001f || b < 0.0001f) return std::nullopt;
    const float left = *x;
    const float top = *y;
    const float right = left + *w;
    const float bottom = top + *h;
    const float near = 1 - KQuarter;
    return ShapeAsPath{
        fmt::format(
            "M{} {}L{} {}C{} {} {} {} {} {}L{} {}C{} {} {} {} {} {}L{} {}C{} {} {} {} {} {}L{} {}C{} {} {} {} {} {}",
            left + a, top, right - a, top, right - a * near, top, right, top + b * near, right, top + b, right,
            bottom - b, right, bottom - b * near, right - a * near, bottom, right - a, bottom, left + a, bottom,
            left + a * near, bottom, left, bottom - b * near, left, bottom - b, left, top + b, left, top + b * near,
            left + a * near, top, left + a, top),
        KMeasures};
}

std::optional<ShapeAsPath> EllipseAsPath(pugi::xml_node element, bool isCircle) {
    static constexpr std::array<std::string_view, 5> KMeasures{"cx", "cy", "r", "rx", "ry"};
    const std::optional<float> cx = Measure(element, "cx", 0);
    const std::optional<float> cy = Measure(element, "cy", 0);
    const std::optional<float> rx = Measure(element, isCircle ? "r" : "rx", 0);
    const std::optional<float> ry = Measure(element, isCircle ? "r" : "ry", 0);
    if (!cx || !cy || !rx || !ry || !(*rx > 0 && *ry > 0)) return std::nullopt;
    const float x = *cx;
    const float y = *cy;
    const float a = *rx;
    const float b = *ry;
    return ShapeAsPath{
        fmt::format("M{} {}C{} {} {} {} {} {}C{} {} {} {} {} {}C{} {} {} {} {} {}C{} {} {} {} {} {}", x + a, y, x + a,
                    y + b * KQuarter, x + a * KQuarter, y + b, x, y + b, x - a * KQuarter, y + b, x - a,
                    y + b * KQuarter, x - a, y, x - a, y - b * KQuarter, x - a * KQuarter, y - b, x, y - b,
                    x + a * KQuarter, y - b, x + a, y - b * KQuarter, x + a, y),
        KMeasures};
}

std::optional<ShapeAsPath> RoundAsPath(pugi::xml_node element) {
    const std::string_view name = element.name();
    if (name == "rect") return RectangleAsPath(element);
    if (name == "circle" || name == "ellipse") return EllipseAsPath(element, name == "circle");
    return std::nullopt;
}

// Rewrites the elements of an SVG file in the subset that the rasteriser gets right.
class SvgWriter {
public:
    SvgWriter(const ArtFile& svg, Palette palette) : mSvg(svg), mPalette(std::move(palette)) {
        mPalette.merge(FindPalette(svg, svg.Root().attribute("data-palette").value()));
    }

    std::string Write(pugi::xml_node element, float opacity) {
        std::string shapes;
        WriteShape(element, opacity, element != mSvg.Root() && IsStroked(mSvg.Root(), false), 0, shapes);
        // A group on its own still inherits the root's strokes and fills.
        if (element != mSvg.Root()) shapes = fmt::format("<g{}>{}</g>", Attributes(mSvg.Root()), shapes);
        return fmt::format("<defs>{}</defs>{}", mGradients, shapes);
    }

private:
    static bool IsDefinition(std::string_view name) { return name == "defs" || name.ends_with("Gradient"); }

    // Whether an element's outline is drawn, which it inherits unless it says.
    bool IsStroked(pugi::xml_node element, bool isInherited) const {
        const pugi::xml_attribute stroke = element.attribute("stroke");
        return stroke ? Painted(stroke.value()) != "none" : isInherited;
    }

    // The rasteriser lets an element's opacity replace its parent's, so the product is handed down here.
    void WriteShape(pugi::xml_node element, float opacity, bool isStroked, int depth, std::string& out) {
        const std::string_view name = element.name();
        if (element.type() != pugi::node_element || IsDefinition(name)) return;
        if (depth > KDeepestNesting) mSvg.Fail("a <use> leads back to itself");

        const pugi::xml_attribute ownOpacity = element.attribute("opacity");
        if (ownOpacity) opacity *= std::strtof(Painted(ownOpacity.value()).c_str(), nullptr);
        isStroked = IsStroked(element, isStroked);
        const std::optional<ShapeAsPath> round = RoundAsPath(element);
        const std::string_view tag = name == "svg" || name == "use" ? "g" : round ? "path" : name;
        out += fmt::format("<{}{}", tag,
                           Attributes(element, name == "path" ? std::optional(isStroked) : std::nullopt,
                                      round ? round->measures : std::span<const std::string_view>()));
        if (round) out += fmt::format(" d=\"{}\"", round->data);
        out += opacity < 1 ? fmt::format(" opacity=\"{}\">", opacity) : ">";
        if (name == "use") {
            std::string used;
            WriteShape(Target(Link(element)), opacity, isStroked, depth + 1, used);
            const Vec2 shift(mSvg.Number(element, "x", 0), mSvg.Number(element, "y", 0));
            out += Transformed(used, fmt::format("translate({} {})", shift.x, shift.y));
        }
        for (const pugi::xml_node child : element.children()) WriteShape(child, opacity, isStroked, depth + 1, out);
        out += fmt::format("</{}>", tag);
    }

    // A round shape written as a path leaves out the measures that its path data holds.
    std::string Attributes(pugi::xml_node element, std::optional<bool> isPathStroked = std::nullopt,
                           std::span<const std::string_view> leftOut = {}) {
        constexpr std::string_view KUrl = "url(";
        std::string text;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "id" || name == "opacity" || name.ends_with("href")) continue;
            if (std::ranges::find(leftOut, name) != leftOut.end()) continue;
            std::string value = Painted(attribute.value());
            if (isPathStroked && name == "d") value = ClosingsThatChangeNothing::Without(value, *isPathStroked);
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
