/*
 * Paints one pack cell and, for a timed pack, swaps its two views by turns. The three ways to fill
 * a cell store the id and flags that OnClick later hands to XPackDetails. OnTick waits, SwitchView
 * chains two fades, and the end of the second one starts the wait again; mIsEndInAni is off during
 * the fades, which keeps a second switch from starting.
 */
#include "screens/campaign/store/xpack_item.h"

#include "cards/card_painting.h"
#include "data/cfg_mgr.h"
#include "data/x_game_config.h"
#include "screens/campaign/store/pack_price.h"
#include "screens/campaign/store/xpack_details.h"
#include "screens/campaign/time_left.h"
#include "screens/common/frame_timer.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XPackItem);

int32_t XPackItem::PackIdOf(const Msg::ChestItem& chest) {
    return XGameConfig::GetChestIdByGroupId(chest.groupid(), chest.tier());
}

void XPackItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mBtn));
    // A leader's cell can do without these. Paint and ShowNameView use them unchecked, which is
    // why RefreshChooseYourLeader calls neither.
    fields.Optional(NAMED(mName, mPrice, mCoinIcon, mPackIcon, mEndIn, mCGParen, mCGEndIn, mNewbieRectParent));
}

void XPackItem::OnCreated() {
    constexpr Vec2 KFrameShrink{-20, -20};
    mBtn->mOnClick.Add(this, &XPackItem::OnClick);
    if (mNewbieRectParent) mNewbieRectParent->CreateNewbieRect(KFrameShrink);
}

void XPackItem::Refresh(ChestItemPtr chest) {
    mChestItem = std::move(chest);
    mIsShowEndIn = true;
    // Read from the member, since `chest` has been moved from.
    mPackId = PackIdOf(*mChestItem);
    Paint();
    ShowNameView();
    mEndIn->SetText(Obrim::Translator::Instance().GetText("ENDS", "END ") + "\n" + TimeLeftText(mChestItem->endtime()));
}

void XPackItem::Refresh(int32_t packId) {
    mIsShowEndIn = false;
    mPackId = packId;
    Paint();
}

void XPackItem::RefreshChooseYourLeader(int32_t packId) {
    mIsChooseYourLeader = true;
    mIsShowEndIn = false;
    mPackId = packId;
}

void XPackItem::Paint() {
    const ChestRow pack = CfgMgr::GetRecordById<Config::chest>(mPackId);
    if (!pack) return SetActive(false);
    mName->SetText(Obrim::Translator::Get(pack->name(), ""));
    mPackIcon->SetSprite(General::GetMainAtlasSprite(pack->icon()));
    ShowPackPrice(*pack, *mCoinIcon, *mPrice);
}

void XPackItem::OnClick() {
    // A leader's cell has not looked up its row before this point, so an unknown id ends here and
    // opens no window.
    if (!CfgMgr::GetRecordById<Config::chest>(mPackId)) return;
    Windowing::ShowForm<XPackDetails>()->Refresh(mPackId, mIsShowEndIn, mChestItem, mIsChooseYourLeader);
}

// ---- The two views of a timed pack

void XPackItem::ShowNameView() {
    // A fade left over from an earlier Refresh would go on changing the alphas set below.
    mTweenerOne.Kill();
    mTweenerTwo.Kill();
    mCGEndIn->SetActive(false);
    mCGEndIn->SetAlpha(0);
    mCGParen->SetActive(true);
    mCGParen->SetAlpha(1);
    mIsCurShowEndIn = false;
    mIsEndInAni = true;
    mEndInAniTime = 0;
}

void XPackItem::OnTick() {
    if (mIsShowEndIn && mIsEndInAni && HasElapsed(mEndInAniTime, mEndOmAniCD)) SwitchView();
}

void XPackItem::SwitchView() {
    constexpr float KFadeTime = 1.5f;
    // mIsCurShowEndIn still names the view on screen; it flips only when the second fade has
    // ended.
    const Ref<CanvasGroup> leaving = mIsCurShowEndIn ? mCGEndIn : mCGParen;
    const Ref<CanvasGroup> coming = mIsCurShowEndIn ? mCGParen : mCGEndIn;
    mIsEndInAni = false;
    mTweenerOne = Tweens::Fade(*leaving, 0, KFadeTime).OnComplete([=, this] {
        leaving->SetActive(false);
        // This group is already at alpha 0, from ShowNameView or from its own last fade out, so it
        // does not flash when turned on.
        coming->SetActive(true);
        mTweenerTwo = Tweens::Fade(*coming, 1, KFadeTime).OnComplete([this] {
            mIsCurShowEndIn = !mIsCurShowEndIn;
            mIsEndInAni = true;
        });
    });
}
