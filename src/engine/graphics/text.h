#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/graphic.h"
#include "engine/graphics/text/text_layout.h"
#include "engine/layout/layout_element.h"

namespace Engine {

// A label. It wraps at its node's width and shrinks to fit its height; a side of length 0 sets no limit. It takes no
// taps unless told to.
//
// Its markup is <color=#rrggbb> or <color=name>, <b> and <size=N>, each with its closing tag, and <space=N>, which
// keeps a square free. Anything else in angle brackets is shown as written.
class Text : public Graphic, public ILayoutElement {
public:
    // ---- Translation

    // The game installs the function that turns a key into a text. Without one, a key is shown as it is.
    static void SetLocaliser(std::function<std::string(const std::string& key)> localiser);
    // Looks up the key of every label that has one again, inactive ones too.
    static void RefreshKeys();

    // What a player wrote, made safe to put into a text with markup: none of it is read as a tag.
    static std::string Literal(std::string_view playerText);

    // ---- Content

    const std::string& GetText() const { return mText; }
    // The label forgets its key.
    void SetText(std::string text);
    void SetKey(std::string key);
    // What a player reads: no tags, and cut where the label is.
    std::string ShownText() const;

    // ---- Looks

    const TextStyle& Style() const { return mStyle; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetAlignment(Vec2 shares);
    // Off for a label that holds nothing but a player's text.
    void SetMarkup(bool hasMarkup);
    void SetOutline(float width, Color color);
    void SetShadow(Vec2 offset, Color color);

    // ---- Measures, which are right at once after any change

    // Without wrapping.
    float PreferredWidth() const;
    // At the node's present width.
    float PreferredHeight() const;
    SizeWish WishAlong(TAxis axis) const override;

    // Every character's box, in the node's space. Offsets count in the text that Rewrite gave.
    const TextLayout& Layout() const;

    Rect Bounds() const override { return Layout().bounds; }
    void Draw(Painter& painter) override;
    void ListFields(Fields& fields) override;

protected:
    // Gives what is laid out in place of the text. Called at creation and at each change of the text; it may make
    // nodes.
    virtual std::string Rewrite(const std::string& text) { return text; }

    // An override calls this.
    void OnCreated() override;

private:
    // The last size measured, and the width that it was measured at.
    struct Measure {
        float width = 0;
        Vec2 size{0};
    };

    void Show(std::string text);
    void Invalidate();
    Vec2 Measured(std::optional<Measure>& cache, float width) const;
    void DrawLayer(Painter& painter, Vec2 offset, float outline, std::optional<Color> color) const;

    std::string mKey;
    std::string mText;
    std::string mOutput;
    TextStyle mStyle;
    float mOutline = 0;
    Color mOutlineColor = Colors::KBlack;
    Vec2 mShadow{0};
    Color mShadowColor = Colors::KBlack.WithAlpha(0.6f);

    mutable std::optional<TextLayout> mLayout;
    mutable Rect mLayoutRect;
    mutable std::optional<Measure> mUnwrapped;
    mutable std::optional<Measure> mWrapped;
};

}  // namespace Engine
