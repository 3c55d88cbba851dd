/*
 * Edits a UTF-8 string at a caret kept as a byte offset and shows it in a label behind a clipping
 * view. Typing, deleting and SetText all go through Replace, which moves the caret, refreshes the
 * label and reports the change. OffsetNearest turns a point into an offset by the label's layout,
 * and CaretBox turns the caret's offset into a rectangle. The late tick blinks the caret and
 * shifts the label to keep it in view.
 */
#include "engine/widgets/text_input.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/clip.h"
#include "engine/graphics/hit_test.h"
#include "engine/templates/fields.h"
#include "engine/time/clock.h"
#include "engine/widgets/tap_area.h"

namespace Engine {
namespace {

constexpr float KCaretWidth = 4;
constexpr double KCaretBlinkPeriod = 1;
constexpr float KPlaceholderAlpha = 0.45f;

Ref<Node> MakeFillingChild(std::string name, Node& parent) {
    const Ref<Node> node = Node::Create(std::move(name), &parent);
    node->SetAnchors(Vec2(0), Vec2(1));
    return node;
}

// Tests whole code points. The values 80 to 9f also occur as single bytes inside longer UTF-8
// characters, so a test byte by byte would damage those.
bool IsControl(char32_t code) {
    return code < U' ' || (code >= U'\x7f' && code <= U'\x9f');
}

}  // namespace

REGISTER_WIDGET(TextInput);

void TextInput::ListFields(Fields& fields) {
    fields.Optional("limit, multiline, placeholder", mLimit, mIsMultiline, mPlaceholderKey);
    fields.Optional("fontSize, color, padding, centered", mFontSize, mColor, mPadding, mIsCentered);
    fields.Event("submit", mOnSubmit);
}

void TextInput::OnCreated() {
    GetNode().Add<TapArea>();
    const Ref<Node> view = MakeFillingChild("view", GetNode());
    view->SetOffsets({mPadding.left, mPadding.bottom}, {-mPadding.right, -mPadding.top});
    view->Add<ClipRect>();

    mPlaceholder = MakeLabel("placeholder", *view, mColor.WithAlpha(KPlaceholderAlpha));
    SetPlaceholder(mPlaceholderKey);

    mLabel = MakeLabel("text", *view, mColor);
    TextStyle style = mLabel->Style();
    // Overflow keeps the font size and lets long text run past the view, where ScrollToCaret can
    // shift it. Without markup, typed tags show as they are.
    style.fit = TTextFit::EOverflow;
    style.hasMarkup = false;
    mLabel->SetStyle(style);

    // As a child of the label the caret shifts along with the text.
    mCaret = Node::Create("caret", &mLabel->GetNode())->Add<Image>();
    mCaret->SetColor(mColor);
    mCaret->SetTakesTaps(false);
    mCaret->SetEnabled(false);
    ShowText();
}

Ref<Text> TextInput::MakeLabel(std::string name, Node& view, Color color) const {
    const Ref<Text> label = MakeFillingChild(std::move(name), view)->Add<Text>();
    const Vec2 alignment(mIsCentered ? 0.5f : 0, mIsMultiline ? 1 : 0.5f);
    label->SetStyle({.fontSize = mFontSize, .alignment = alignment, .wraps = mIsMultiline});
    label->SetColor(color);
    return label;
}

void TextInput::SetPlaceholder(std::string key) {
    mPlaceholderKey = std::move(key);
    // Before OnCreated the key is only stored; OnCreated passes it in again once the label exists.
    if (mPlaceholder) mPlaceholder->SetKey(mPlaceholderKey);
}

// ---- The text

int TextInput::Length() const {
    // Counts code points: a letter followed by a combining accent is two.
    return static_cast<int>(utf8::distance(mText.begin(), mText.end()));
}

void TextInput::SetText(const std::string& text) {
    Replace(0, mText.size(), Cleaned(text));
}

// A peer refuses a whole message for one byte that is not UTF-8, and pasted text may hold anything.
std::string TextInput::Cleaned(const std::string& text) const {
    std::u32string kept;
    // Invalid bytes are replaced first, since utf8to32 throws on them.
    for (const char32_t code : utf8::utf8to32(utf8::replace_invalid(text))) {
        if (code == U'\n' || code == U'\t') {
            // In a box of one line a line break becomes a space. A carriage return is dropped as a
            // control code, so a Windows line end still gives one break or one space.
            kept += code == U'\n' && mIsMultiline ? U'\n' : U' ';
        } else if (!IsControl(code)) {
            kept += code;
        }
    }
    return utf8::utf32to8(kept);
}

void TextInput::Replace(size_t start, size_t end, const std::string& text) {
    const std::string before = mText;
    mText.replace(start, end - start, text);
    // Moved before the handlers run: one that calls SetText sets the caret for its own text, and a
    // later move here could put it past the end. It also moves when the text stays the same.
    MoveCaret(start + text.size());
    if (mText == before) return;
    ShowText();
    // Handlers get a copy, since one of them may change mText while it is being passed around.
    mOnValueChanged(std::string(mText));
}

void TextInput::ShowText() {
    // SetText may come before OnCreated, which shows the stored text when the label is there.
    if (!mLabel) return;
    mLabel->SetText(mText);
    mPlaceholder->SetActive(mText.empty());
}

void TextInput::OnText(const std::string& text) {
    std::u32string typed = utf8::utf8to32(Cleaned(text));
    // With a limit of 10 and 8 characters present, a paste of 5 keeps its first 2. SetText may
    // have gone past the limit, and then the max leaves room for 0. Cutting code points never
    // splits a character.
    if (mLimit > 0) typed = typed.substr(0, std::max(mLimit - Length(), 0));
    Replace(mCaretOffset, mCaretOffset, utf8::utf32to8(typed));
}

void TextInput::OnKey(TKey key) {
    const Rect caret = CaretBox();
    const Vec2 lineUp(0, caret.Height());
    switch (key) {
        case TKey::EBackspace: return Replace(OffsetBefore(mCaretOffset), mCaretOffset, "");
        case TKey::EDelete: return Replace(mCaretOffset, OffsetAfter(mCaretOffset), "");
        case TKey::ELeft: return MoveCaret(OffsetBefore(mCaretOffset));
        case TKey::ERight: return MoveCaret(OffsetAfter(mCaretOffset));
        // Aims one caret height above the middle of the caret. On the first line the nearest line
        // is still that one, so the caret stays on it.
        case TKey::EUp: return MoveCaret(OffsetNearest(caret.Center() + lineUp));
        case TKey::EDown: return MoveCaret(OffsetNearest(caret.Center() - lineUp));
        case TKey::EHome: return MoveCaret(0);
        case TKey::EEnd: return MoveCaret(mText.size());
        case TKey::EEscape: return Input::SetFocus(nullptr);
        case TKey::EEnter:
            if (mIsMultiline) return OnText("\n");
            // The focus goes first, so a submit handler can give it to another box and have that
            // last.
            Input::SetFocus(nullptr);
            return mOnSubmit();
        default: return;
    }
}

// ---- The focus and the caret

void TextInput::TakeFocus() {
    Input::SetFocus(this);
    MoveCaret(mText.size());
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    if (!CanvasGroup::AllowsInteraction(GetNode())) return;
    TakeFocus();
    // TakeFocus has put the caret at the end; the tap now brings it to the nearest character.
    MoveCaret(OffsetNearest(ScreenToLocal(mLabel->GetNode(), event.position)));
}

void TextInput::OnHidden() {
    if (!Input::Focus()) Input::SetFocus(nullptr);
}

size_t TextInput::OffsetBefore(size_t offset) const {
    const char* place = mText.data() + offset;
    // The unchecked step relies on valid UTF-8 and on an offset at the start of a character or the
    // end of the text. At 0 nothing moves, so Backspace there replaces an empty range.
    if (offset > 0) utf8::unchecked::prior(place);
    return place - mText.data();
}

size_t TextInput::OffsetAfter(size_t offset) const {
    const char* place = mText.data() + offset;
    if (offset < mText.size()) utf8::unchecked::next(place);
    return place - mText.data();
}

// The nearest line counts first, then the nearest place in it.
size_t TextInput::OffsetNearest(Vec2 labelPoint) const {
    const auto distanceTo = [labelPoint](const Rect& box) {
        // Pairs compare their first part first. Rounding makes heights of 2.9 and 3.2 both 3, so
        // tiny differences within a line do not outweigh the horizontal distance.
        return std::pair(std::round(std::abs(box.Center().y - labelPoint.y)), std::abs(box.min.x - labelPoint.x));
    };
    // The end is the first candidate, which also answers for an empty text.
    size_t nearest = mText.size();
    auto least = distanceTo(mLabel->Layout().end);
    for (const TextCharacter& character : mLabel->Layout().characters) {
        if (distanceTo(character.box) >= least) continue;
        least = distanceTo(character.box);
        nearest = character.offset;
    }
    return nearest;
}

void TextInput::MoveCaret(size_t offset) {
    mCaretOffset = offset;
    mCaretMovedAt = Time::Now();
}

// In the label's space.
Rect TextInput::CaretBox() const {
    const TextLayout& layout = mLabel->Layout();
    // An offset without a character of its own in the layout takes the box of the next one, or the
    // end where none follows.
    const auto next = std::find_if(layout.characters.begin(), layout.characters.end(),
                                   [this](const TextCharacter& character) { return character.offset >= mCaretOffset; });
    const Rect box = next == layout.characters.end() ? layout.end : next->box;
    return {box.min, {box.min.x + KCaretWidth, box.max.y}};
}

// The label moves as little as it must to keep the caret in view, and back once the text is short again.
void TextInput::ScrollToCaret() {
    Node& label = mLabel->GetNode();
    const Rect view = label.LocalRect();
    const Rect caret = CaretBox();
    const Rect text = mLabel->Layout().bounds;
    Vec2 shift = label.AnchoredPosition();
    if (mIsMultiline) {
        // Gives back shift that the text no longer needs, then brings the caret in. With a view
        // from -300 to 0, text down to -400 and a caret from -360 to -310, a shift of 0 becomes 60
        // and one of 150 becomes 100. The top edge is applied last and wins if the caret is higher
        // than the view.
        shift.y = std::min(shift.y, std::max(view.min.y - text.min.y, 0.0f));
        shift.y = std::min(std::max(shift.y, view.min.y - caret.min.y), view.max.y - caret.max.y);
    } else {
        // The same to the left, with room for the caret behind the last character: text ending at
        // 700 in a view ending at 600 allows a shift down to -104.
        shift.x = std::max(shift.x, std::min(view.max.x - text.max.x - KCaretWidth, 0.0f));
        shift.x = std::max(std::min(shift.x, view.max.x - caret.max.x), view.min.x - caret.min.x);
    }
    label.SetAnchoredPosition(shift);
}

void TextInput::OnLateTick() {
    // The period starts at the last caret move, so the caret stays lit during steady typing.
    const bool isLit = std::fmod(Time::Now() - mCaretMovedAt, KCaretBlinkPeriod) < KCaretBlinkPeriod / 2;
    mCaret->SetEnabled(HasFocus() && isLit);
    if (!HasFocus()) return mLabel->GetNode().SetAnchoredPosition(Vec2(0));
    ScrollToCaret();
    const Rect box = CaretBox();
    mCaret->GetNode().SetSize(box.Size());
    // The box is in the label's space, which is also the caret's parent space, so no conversion is
    // needed.
    mCaret->GetNode().SetLocalPosition(box.Center().x, box.Center().y);
}

}  // namespace Engine
