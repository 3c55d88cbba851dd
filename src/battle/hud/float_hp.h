#pragma once

#include "engine/engine.h"

// A pooled number that shows a change of hit points, and then goes back to the pool by itself.
class FloatHP final : public Component {
public:
    // An enemy's number drifts aside; the team's stays where it is.
    enum class TAnim { EEnemy = 1, ETeam = 2 };
    // How long the team's number can be seen.
    static constexpr float KTeamShowTime = 1.2f;

    // Green for a gain and red for a loss.
    void ShowFloatHP(int hp, TAnim animType) { ShowFloatHP(hp, hp < 0 ? Colors::KRed : Colors::KGreen, animType); }
    void ShowFloatHP(int hp, Color color, TAnim animType);

    void ListFields(Fields& fields) override {
        fields.Required(NAMED(mHPLabel));
        fields.Optional(NAMED(mBacking));
    }

private:
    Sequence Pop();
    Sequence DoAnimation();
    Sequence DoAnimation2();

    Ref<Text> mHPLabel;
    // Fades with the label.
    Ref<Image> mBacking;
};
