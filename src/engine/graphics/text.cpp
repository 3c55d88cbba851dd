/*
 * Keeps a label's text and takes it from key or plain string to drawn glyphs. SetText and SetKey
 * both end in Show, which passes the text through Rewrite into mOutput, the string that is
 * measured and laid out. Sizes and layout are worked out when asked for and then cached, so a
 * change to the text or to a style value that affects them has to reach Invalidate. All labels
 * share one localiser, and installing another while a world exists looks up every stored key
 * again.
 */
#include "engine/graphics/text.h"

#include <utf8.h>

#include <cmath>
#include <map>

#include "engine/core/per_run.h"
#include "engine/graphics/text/markup.h"
#include "engine/scene/world.h"
#include "engine/templates/fields.h"

namespace Engine {

REGISTER_WIDGET(Text);

namespace {

PerRun<std::function<std::string(const std::string&)>> sLocaliser;

std::string Localised(const std::string& key) {
    return *sLocaliser ? (*sLocaliser)(key) : key;
}

}  // namespace

void Text::SetLocaliser(std::function<std::string(const std::string& key)> localiser) {
    sLocaliser = std::move(localiser);
    if (World::Exists()) RefreshKeys();
}

void Text::RefreshKeys() {
    // The labels are gathered first because Show may run an override of Rewrite that makes nodes,
    // which would change the tree during the walk. A Ref may be empty by the time its turn comes,
    // hence the check below.
    std::vector<Ref<Text>> labels;
    for (const auto& root : World::Current().Roots()) {
        std::ranges::copy(root->GetAllInChildren<Text>(), std::back_inserter(labels));
    }
    for (const Ref<Text>& label : labels) {
        if (label && !label->mKey.empty()) label->Show(Localised(label->mKey));
    }
}

std::string Text::Literal(std::string_view playerText) {
    return EscapeMarkup(playerText);
}

void Text::SetText(std::string text) {
    // Without a key, RefreshKeys passes this label over, so a new localiser cannot replace the
    // text.
    mKey.clear();
    Show(std::move(text));
}

void Text::SetKey(std::string key) {
    mKey = std::move(key);
    Show(Localised(mKey));
}

void Text::Show(std::string text) {
    // An equal text keeps the caches and does not run Rewrite again.
    if (text == mText) return;
    mText = std::move(text);
    mOutput = Rewrite(mText);
    Invalidate();
}

std::string Text::ShownText() const {
    std::string shown;
    for (const TextCharacter& character : Layout().characters) {
        if (!character.isSpaceTag) utf8::append(character.code, shown);
    }
    return shown;
}

void Text::SetStyle(const TextStyle& style) {
    if (std::exchange(mStyle, style) != style) Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(mStyle.fontSize, size) != size) Invalidate();
}

void Text::SetAlignment(Vec2 shares) {
    if (std::exchange(mStyle.alignment, shares) != shares) Invalidate();
}

void Text::SetMarkup(bool hasMarkup) {
    // The flag is stored before Rewrite runs, so an override that reads Style() sees the new
    // value.
    if (std::exchange(mStyle.hasMarkup, hasMarkup) == hasMarkup) return;
    mOutput = Rewrite(mText);
    Invalidate();
}

void Text::SetOutline(float width, Color color) {
    // Neither outline nor shadow is passed to LayOutText, so the cached layout stays valid and
    // Draw simply reads the new values.
    mOutline = width;
    mOutlineColor = color;
}

void Text::SetShadow(Vec2 offset, Color color) {
    mShadow = offset;
    mShadowColor = color;
}

void Text::Invalidate() {
    mLayout.reset();
    mUnwrapped.reset();
    mWrapped.reset();
    MarkLayoutDirty(GetNode());
}

Vec2 Text::Measured(std::optional<Measure>& cache, float width) const {
    if (!cache || cache->width != width) {
        // Measured with overflow, since shrinking or cutting would give the size of an altered
        // text. Height 0 sets no limit, and sizes are rounded up: 80.2 by 24 becomes 81 by 24.
        TextStyle unlimited = mStyle;
        unlimited.fit = TTextFit::EOverflow;
        cache = {width, glm::ceil(LayOutText(mOutput, unlimited, {{0, 0}, {width, 0}}).bounds.Size())};
    }
    return cache->size;
}

float Text::PreferredWidth() const {
    return Measured(mUnwrapped, 0).x;
}

float Text::PreferredHeight() const {
    // Depends on the node's width at the time of the call, so the width has to be settled before
    // the height is asked for.
    return Measured(mWrapped, GetNode().Size().x).y;
}

SizeWish Text::WishAlong(TAxis axis) const {
    return {.preferred = axis == TAxis::EHorizontal ? PreferredWidth() : PreferredHeight()};
}

const TextLayout& Text::Layout() const {
    const Rect rect = GetNode().LocalRect();
    // Invalidate covers changes made through this class; a changed node rectangle is noticed here
    // by comparison.
    if (!mLayout || rect != mLayoutRect) {
        mLayout = LayOutText(mOutput, mStyle, rect);
        mLayoutRect = rect;
    }
    return *mLayout;
}

void Text::Draw(Painter& painter) {
    if (GetAlpha() <= 0) return;
    // Layers go from back to front, each for the whole text, so that no character's shadow or
    // outline covers its neighbour's face.
    if (mShadow != Vec2(0)) {
        if (mOutline > 0) DrawLayer(painter, mShadow, mOutline, mShadowColor);
        DrawLayer(painter, mShadow, 0, mShadowColor);
    }
    if (mOutline > 0) DrawLayer(painter, Vec2(0), mOutline, mOutlineColor);
    DrawLayer(painter, Vec2(0), 0, std::nullopt);
}

// Without a colour, each character has its own.
void Text::DrawLayer(Painter& painter, Vec2 offset, float outline, std::optional<Color> color) const {
    const TextLayout& layout = Layout();
    for (const TextCharacter& character : layout.characters) {
        if (character.isSpaceTag || character.code <= ' ') continue;
        // The label's own alpha is replaced by 1 because GetAlpha is multiplied in on the next
        // line.
        Color tint = color.value_or(character.color.value_or(GetColor().WithAlpha(1)));
        tint.a *= GetAlpha();
        // The font size in the layout is already scaled, but outline and offset are not: at scale
        // 0.5 a shadow offset of 4 becomes 2.
        painter.DrawGlyph({character.code, character.isBold, character.fontSize, outline * layout.scale,
                           character.pen + offset * layout.scale, tint});
    }
}

void Text::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields.Optional("text, key, markup", mText, mKey, mStyle.hasMarkup);
    fields.Optional("fontSize, minFontSize, bold", mStyle.fontSize, mStyle.minFontSize, mStyle.isBold);
    fields.Optional("wrap, lineSpacing", mStyle.wraps, mStyle.lineSpacing);
    fields.Optional("outline, outlineColor, shadow, shadowColor", mOutline, mOutlineColor, mShadow, mShadowColor);
    fields.Choice(
        "fit", mStyle.fit,
        {{"shrink", TTextFit::EShrink}, {"ellipsis", TTextFit::EEllipsis}, {"overflow", TTextFit::EOverflow}});
    fields.Alignment("align", mStyle.alignment);
    if (!mKey.empty()) mText = Localised(mKey);
    // The fields are set without Show, and Rewrite may make nodes, so the plain text stands in
    // until OnCreated runs it.
    mOutput = mText;
}

void Text::OnCreated() {
    mOutput = Rewrite(mText);
    Invalidate();
}

}  // namespace Engine
