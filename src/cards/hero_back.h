#pragma once

#include "engine/engine.h"
#include "player/record.h"

// The labels and icons that explain a hero's element and its two skills. A component that shows them inherits this.
struct HeroBack {
    // All are optional, since most cards have no back.
    void ListBackFields(Fields& fields);

    void PaintElement(const Msg::Item& hero);
    // A skill that the hero lacks is left blank.
    void PaintSkills(const ItemPtr& hero);

    Ref<Image> mBackBg;
    Ref<Image> mElementIconForHeroBack;
    Ref<Text> mElementName;
    Ref<Text> mElementIntro;
    Ref<Image> mLeaderIcon;
    Ref<Text> mLeaderName;
    Ref<Text> mLeaderDes;
    Ref<Image> mActiveIcon;
    Ref<Text> mActiveName;
    Ref<Text> mActiveDes;
};
