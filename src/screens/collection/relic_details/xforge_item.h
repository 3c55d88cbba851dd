#pragma once

#include "engine/engine.h"
#include "messages/config.pb.h"
#include "player/record.h"

// One cell of the forge: the relic itself, or a material, which a tap opens for crafting.
class XForgeItem final : public Component {
public:
    void RefreshInterfaceInfo(SpritePtr relicIcon, int32_t curStar);
    // Tells whether the player owns enough of the material.
    bool RefreshInterfaceInfo(const Config::item::Record& material, int32_t needed);

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override { mBtn->mOnClick.Add(this, &XForgeItem::OnClick); }

    void ShowOwned(int32_t owned, int32_t needed);
    void OnClick();

    // The material's stack; none in the relic's cell.
    ItemPtr mItem;

    Ref<Image> mIcon;
    Ref<Text> mOwnNum;
    // With mStar showing it is a number of stars.
    Ref<Text> mNeedNum;
    Ref<Node> mStar;
    Ref<Button> mBtn;
    Color mEnoughColor = Colors::KGreen;
    Color mShortColor = Colors::KRed;
};
