#pragma once

#include <vector>

#include "engine/engine.h"

// The parts of a plain hero card, which XGameConfig::SetCardItemByCardID fills. Unlike XItem it has no behaviour. Its
// user sets the parts of the first group; the first filling finds the rest by name, beside the card's icon.
class CardItem {
public:
    Ref<Image> mCardIcon;
    Ref<Image> mElementType;
    Ref<Image> mSpecificAbilityIcon1;
    Ref<Image> mSpecificAbilityIcon2;
    std::vector<Ref<Node>> mStar;
    std::vector<Ref<Node>> mStarBG;
    Ref<Text> mAwakenLevel;  // Its parent is its badge.
    Ref<Text> mName;
    Ref<Text> mLevel;
    Ref<Text> mAttackLabel;
    Ref<Text> mRecoveryLabel;
    Ref<Text> mHPLabel;

    std::vector<Ref<Image>> mStarBGImage;
    Ref<Image> mRaceBg;
    Ref<Text> mRace;
    Ref<Image> mCardBG;
    Ref<Image> mLeftBg;
    Ref<Image> mRightBG;
    Ref<Image> mTopBG;
    Ref<Image> mBottomBG;
    Ref<Image> mExpFillAmount;
    Ref<Node> mPWR;
};
