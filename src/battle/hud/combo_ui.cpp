/*
 * Dresses the pop-up to suit the length of the combo and plays its authored tweens, resetting it
 * both before a show and before its return to the pool.
 */
#include "battle/hud/combo_ui.h"

#include "battle/battle_assets.h"
#include "framework/text/format.h"

// The combo's lettering, in which the star is a times sign.
class ComboText final : public Text {
    std::string Rewrite(const std::string& text) override { return ReplaceAll(text, "*", "×"); }
};

REGISTER_WIDGET(ComboText);
REGISTER_COMPONENT(ComboUI);

void ComboUI::ListFields(Fields& fields) {
    fields.Required(NAMED(mUIParent, mComboBg, mComboTextImage, mComboLabel));
    fields.Required(NAMED(mComboBgSpriteArry, mComboTextSpriteArry, mComboLableFont));
}

void ComboUI::Show(int sum) {
    constexpr int KGreatCombo = 5;
    constexpr int KHugeCombo = 9;
    // Up to 4 gives look 0, 5 to 8 look 1, and 9 or more look 2. Each list needs three entries, or
    // at() throws.
    const size_t look = sum < KGreatCombo ? 0 : sum < KHugeCombo ? 1 : 2;

    // The reset has to come before the tweens restart, or it would overwrite their first values.
    Reinit();
    mComboBg->SetSprite(mComboBgSpriteArry.at(look));
    mComboTextImage->SetSprite(mComboTextSpriteArry.at(look));
    mComboLabel->SetColor(mComboLableFont.at(look));
    mComboLabel->SetText(Format("{0}*", sum));
    BattleAssets::RestartAuthoredTweens(GetNode());
}

void ComboUI::Hide() {
    Reinit();
    BattleAssets::Return(GetNode());
}

void ComboUI::Reinit() {
    mComboBg->SetAlpha(0);
    mComboBg->GetNode().SetLocalScale(0);
    mUIParent->SetLocalScale(1);
}
