#pragma once

#include <vector>

#include "engine/engine.h"

// The pooled pop-up that counts a round's combos. Its authored tweens end with it invisible.
class ComboUI final : public Component {
public:
    // A longer combo gets a hotter look.
    void Show(int sum);
    // Back to the pool.
    void Hide();
    void ManualHide() { Hide(); }

    void ListFields(Fields& fields) override;

private:
    void Reinit();

    Ref<Node> mUIParent;
    Ref<Image> mComboBg;
    Ref<Image> mComboTextImage;
    Ref<Text> mComboLabel;
    // One of each for the three looks.
    std::vector<SpritePtr> mComboBgSpriteArry;
    std::vector<SpritePtr> mComboTextSpriteArry;
    std::vector<Color> mComboLableFont;
};
