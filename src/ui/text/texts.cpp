/*
 * Turns link and image tags into the engine's own markup and remembers the byte offsets where they
 * ended up. Rewrite handles links first and images second, and the image step moves the link
 * ranges by what it shortens. Those offsets are later matched against the characters of the
 * layout: a click looks for a link's boxes, and the late tick lays pooled images over their free
 * squares. Text, offsets and pool slots therefore have to change together, which is why Rewrite
 * starts by emptying both lists.
 */
#include "ui/text/texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// No label is that large, and the image would be rasterised at this size.
constexpr float KLargestInlineImage = 1920;

// A tag found in a text: `start` and `end` enclose all of it.
struct MarkupTag {
    // Offsets count from the start of the whole text, even when the search began further on.
    size_t start = 0;
    size_t end = 0;
    // Both views point into the searched text and last no longer than it does.
    std::string_view name;
    std::string_view value;  // A link's text, or an image's size.
};

// Reads a tag's parts off the front of a text.
class TagReader {
public:
    explicit TagReader(std::string_view rest) : mRest(rest) {}

    // What stands before the mark, which is skipped too; none once a mark is missing.
    std::optional<std::string_view> TakeUntil(std::string_view mark) {
        const size_t found = mRest.find(mark);
        if (found == std::string_view::npos) {
            // With nothing left, each later call fails too, so a caller that takes several parts
            // need only check the last.
            mRest = {};
            return std::nullopt;
        }
        return std::exchange(mRest, mRest.substr(found + mark.size())).substr(0, found);
    }
    size_t Left() const { return mRest.size(); }

private:
    std::string_view mRest;
};

std::optional<MarkupTag> NextLink(std::string_view text, size_t from) {
    constexpr std::string_view KOpening = "<a href=";
    // An opening whose name is empty or broken by white space is passed over and stays in the text
    // as it is.
    for (size_t start = text.find(KOpening, from); start != text.npos; start = text.find(KOpening, start + 1)) {
        const size_t nameStart = start + KOpening.size();
        const size_t nameEnd = text.find_first_of("> \t\r\n", nameStart);
        if (nameEnd == text.npos) break;
        if (nameEnd == nameStart || text[nameEnd] != '>') continue;
        TagReader reader(text.substr(nameStart));
        const auto name = reader.TakeUntil(">");
        const auto shown = reader.TakeUntil("</a>");
        // Without a closing tag after this opening there is none after a later one either, so the
        // search ends.
        if (!shown) break;
        return MarkupTag{start, text.size() - reader.Left(), *name, *shown};
    }
    return std::nullopt;
}

std::optional<MarkupTag> NextQuad(std::string_view text, size_t from) {
    TagReader reader(text.substr(from));
    const auto before = reader.TakeUntil("<quad name=");
    const auto name = reader.TakeUntil(" size=");
    const auto size = reader.TakeUntil(" width=");
    // This check covers the three parts above as well. What stands after the width mark is read
    // past and not used.
    if (!reader.TakeUntil(" />")) return std::nullopt;
    return MarkupTag{from + before->size(), text.size() - reader.Left(), *name, *size};
}

std::optional<float> PlainSize(std::string_view text) {
    float size = 0;
    const char* end = text.data() + text.size();
    // The number must fill the whole text, so a unit or an exponent is refused. Empty text passes
    // this test, but leaves the size at 0 and fails the next.
    const bool isNumber = std::from_chars(text.data(), end, size, std::chars_format::fixed).ptr == end;
    return isNumber && size > 0 && size <= KLargestInlineImage ? std::optional(size) : std::nullopt;
}

}  // namespace

// Takes clicks only while there are links, since a label that always did would keep them from the button it lies on.
class Texts::LinkTaps final : public Component, public IClickHandler {
    void OnPointerClick(const PointerEvent& event) override { GetNode().Get<Texts>()->OnPointerClick(event); }
};

REGISTER_WIDGET(Texts);

std::string Texts::Rewrite(const std::string& text) {
    m_HrefInfos.clear();
    mImageOffsets.clear();
    const std::string output = Style().hasMarkup ? UpdateQuadImage(GetOutputText(text)) : text;
    // Images left over from a longer text are disabled and kept for reuse.
    for (size_t index = mImageOffsets.size(); index < m_ImagesPool.size(); ++index) {
        if (m_ImagesPool[index]) m_ImagesPool[index]->SetEnabled(false);
    }
    ListenForLinks();
    return output;
}

// ---- Links

std::string Texts::GetOutputText(std::string_view outputText) {
    std::string output;
    size_t done = 0;
    while (const auto link = NextLink(outputText, done)) {
        output.append(outputText.substr(done, link->start - done)).append("<color=blue>");
        // Noted between the two appends, so the range holds the link's text without the colour
        // tags. With 7 bytes before the link and 12 for the opening tag, a link shown as "shop"
        // gets 19 to 23.
        m_HrefInfos.push_back({output.size(), output.size() + link->value.size(), std::string(link->name)});
        output.append(link->value).append("</color>");
        done = link->end;
    }
    return output.append(outputText.substr(done));
}

void Texts::ListenForLinks() {
    const bool hasLinks = !m_HrefInfos.empty();
    // A label that has never had a link keeps its own tap setting.
    if (!hasLinks && !GetNode().Get<LinkTaps>()) return;
    GetNode().GetOrAdd<LinkTaps>()->SetEnabled(hasLinks);
    SetTakesTaps(hasLinks);
}

std::vector<Rect> Texts::BoxesOf(const HrefInfo& link) const {
    std::vector<Rect> boxes;
    int line = -1;
    for (const Engine::TextCharacter& character : Layout().characters) {
        if (character.offset < link.startIndex || character.offset >= link.endIndex) continue;
        if (std::exchange(line, character.line) != character.line) boxes.push_back(character.box);
        boxes.back() = {glm::min(boxes.back().min, character.box.min), glm::max(boxes.back().max, character.box.max)};
    }
    return boxes;
}

void Texts::OnPointerClick(const PointerEvent& event) {
    const Vec2 point = Engine::ScreenToLocal(GetNode(), event.position);
    for (const HrefInfo& link : m_HrefInfos) {
        const auto holdsPoint = [point](const Rect& box) { return box.Contains(point); };
        // A copy, since a handler may change the text.
        if (std::ranges::any_of(BoxesOf(link), holdsPoint)) return onHrefClick(std::string(link.name));
    }
}

// ---- Inline images

// Each tag becomes a free square, over which its image is laid.
std::string Texts::UpdateQuadImage(std::string_view text) {
    std::string output;
    size_t done = 0;
    while (const auto quad = NextQuad(text, done)) {
        output += text.substr(done, quad->start - done);
        done = quad->end;
        const size_t offset = output.size();
        if (const auto size = PlainSize(quad->value)) {
            // ShowImage takes its pool slot from the number of offsets, so it must run before this
            // one is added. A tag with a refused size gets neither and just vanishes from the
            // text.
            ShowImage(quad->name, *size);
            mImageOffsets.push_back(offset);
            output += fmt::format("<space={}>", *size);
        }
        // Never negative, since the fixed parts of the image tag are much longer than those of the
        // space tag.
        const size_t saved = quad->end - quad->start - (output.size() - offset);
        for (HrefInfo& link : m_HrefInfos) {
            // Ends beyond the tag move back by the saved bytes, and ends inside it stop at its
            // start or in its replacement. In the header's example a 50-byte tag at 9 becomes 10
            // bytes, which moves the link from 79 to 83 back to 39 to 43.
            if (link.startIndex > offset) link.startIndex = std::max(link.startIndex, offset + saved) - saved;
            if (link.endIndex > offset) link.endIndex = std::max(link.endIndex, offset + saved) - saved;
        }
    }
    return output.append(text.substr(done));
}

void Texts::ShowImage(std::string_view name, float size) {
    const size_t index = mImageOffsets.size();
    if (m_ImagesPool.empty()) {
        // Images that are already children are taken over before new ones are made.
        for (const Ref<Node>& child : GetNode().Children()) {
            if (const Ref<Image> image = child->Get<Image>()) m_ImagesPool.push_back(image);
        }
    }
    m_ImagesPool.resize(std::max(m_ImagesPool.size(), index + 1));
    mImageNames.resize(m_ImagesPool.size());

    Ref<Image>& image = m_ImagesPool[index];
    if (!image) {
        image = Node::Create("quad", &GetNode())->Add<Image>();
        image->SetTakesTaps(false);
    }
    // Reloads only for another name, or when the last load left no sprite.
    if (!image->GetSprite() || mImageNames[index] != name) {
        mImageNames[index] = name;
        // The engine refuses a name that would lead outside the resources.
        image->SetSprite(*funLoadSprite ? (*funLoadSprite)(mImageNames[index]) : Engine::LoadSprite(name));
    }
    image->GetNode().SetSize(Vec2(size));
    image->SetEnabled(true);
}

void Texts::OnLateTick() {
    if (mImageOffsets.empty()) return;
    // The boxes read below must belong to the present text and size.
    Engine::RunLayoutPass();
    const auto& characters = Layout().characters;
    for (size_t index = 0; index < mImageOffsets.size(); ++index) {
        const Ref<Image>& image = m_ImagesPool[index];
        if (!image) continue;
        const auto square = std::ranges::find(characters, mImageOffsets[index], &Engine::TextCharacter::offset);
        // The label may be cut before it.
        image->SetEnabled(square != characters.end() && square->isSpaceTag);
        if (!image->IsEnabled()) continue;
        // Copied at each tick, so the images fade along with the label.
        image->SetAlpha(GetAlpha());
        image->GetNode().SetSize(square->box.Size());
        image->GetNode().SetLocalPosition(square->box.Center().x, square->box.Center().y);
    }
}
