#pragma once

#include <string>

#include "engine/core/handlers.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace Engine {

// A box to type in, of one line or several. It makes its own label, placeholder and caret, and shows what is typed
// literally. Its text is always valid UTF-8.
//
//     <TextInput size="700 110" limit="20" placeholder="ENTER_NAME"><Add component="Image" sprite="..."/></TextInput>
class TextInput final : public Component, public IPointerDownHandler, public IClickHandler, public IKeyboardHandler {
public:
    // At every change of the text, also one made by SetText.
    Handlers<const std::string&> mOnValueChanged;
    // At the Enter key in a box of one line.
    Handlers<> mOnSubmit;

    const std::string& GetText() const { return mText; }
    // The limit holds only for what the player types.
    void SetText(const std::string& text);
    // In characters.
    int Length() const;

    // In characters; 0 sets none.
    int CharacterLimit() const { return mLimit; }
    // A text key, or the text itself.
    void SetPlaceholder(std::string key);

    bool HasFocus() const { return Input::Focus() == this; }
    void TakeFocus();

    void OnPointerDown(const PointerEvent& event) override;
    // Keeps the tap from whatever lies around the box.
    void OnPointerClick(const PointerEvent&) override {}
    void OnKey(TKey key) override;
    void OnText(const std::string& text) override;

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnHidden() override;
    void OnLateTick() override;

    Ref<Text> MakeLabel(std::string name, Node& view, Color color) const;
    std::string Cleaned(const std::string& text) const;
    void Replace(size_t start, size_t end, const std::string& text);
    void ShowText();

    size_t OffsetBefore(size_t offset) const;
    size_t OffsetAfter(size_t offset) const;
    size_t OffsetNearest(Vec2 labelPoint) const;
    void MoveCaret(size_t offset);
    Rect CaretBox() const;
    void ScrollToCaret();

    std::string mText;
    size_t mCaretOffset = 0;  // In bytes.
    double mCaretMovedAt = 0;

    int mLimit = 0;
    bool mIsMultiline = false;
    bool mIsCentered = false;
    std::string mPlaceholderKey;
    float mFontSize = 44;
    Color mColor;
    Edges mPadding{28, 16, 28, 16};

    Ref<Text> mLabel;
    Ref<Text> mPlaceholder;
    Ref<Image> mCaret;
};

}  // namespace Engine
