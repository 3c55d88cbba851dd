#pragma once

#include "engine/engine.h"
#include "player/record.h"
#include "screens/collection/crafting/recipe.h"

// One cell of the forge: the relic itself, or a material, which a tap opens for crafting.
class XForgeItem final : public Component {
public:
    void RefreshInterfaceInfo(SpritePtr relicIcon, int32_t curStar);
    // Tells whether the player owns enough of the material.
    bool RefreshInterfaceInfo(const Recipe::Material& material);

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override { mBtn->mOnClick.Add(this, &XForgeItem::OnClick); }

    void OnClick();

    // The material's stack; none in the relic's cell.
    ItemPtr mItem;

    Ref<Image> mIcon;
    Ref<Text> mOwnNum;
    // With mStar showing it is a number of stars.
    Ref<Text> mNeedNum;
    Ref<Node> mStar;
    Ref<Button> mBtn;
};
