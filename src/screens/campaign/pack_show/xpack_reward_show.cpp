#include "screens/campaign/pack_show/xpack_reward_show.h"

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "screens/campaign/store/xstore.h"
#include "screens/main/menu/xnavigator.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XPackRewardShow);

namespace {

constexpr float KOpeningEffectTime = 3.8f;
constexpr float KFlightTime = 1;
constexpr float KRareSoundDelay = 0.4f;

// From the flip of the last cards to the end controls.
constexpr float KPlainEndDelay = 2;
constexpr float KRareEndDelay = 1;
constexpr float KFlipAllEndDelay = 1;
constexpr float KFlipAllLeaderDelay = 0.5f;

}  // namespace

void XPackRewardShow::ListFields(Fields& fields) {
    fields.Required(NAMED(mParent, mTraCenter, mTraCenterForHero, mOpenPackEffect, mListPackQuality));
    fields.Required(NAMED(mBtnCenterForHero, mBtnMaskForCardBack, mBtnMaskFanPai, mBtnChest, mFlipHint));
    fields.Required(NAMED(mTraTitle, mTraBtnParent, mBtnTwoContinue, mBtnOneContinue, mBtnOneAgain));
    fields.Required(NAMED(mAgainCoinIcon, mAgainCoinNum));
}

void XPackRewardShow::OnCreated() {
    sXPackRewardShow = this;
    mBtnTwoContinue->mOnClick.Add(this, &XPackRewardShow::EventContinue);
    mBtnOneContinue->mOnClick.Add(this, &XPackRewardShow::EventContinue);
    mBtnOneAgain->mOnClick.Add(this, &XPackRewardShow::OpenAgain);
    mBtnChest->mOnClick.Add(this, &XPackRewardShow::ScheduleCards);
    mBtnMaskForCardBack->mOnClick.Add(this, &XPackRewardShow::SendBack);
    mBtnMaskFanPai->mOnClick.Add(this, &XPackRewardShow::FlipAll);
    XMenu::sXMenu->Adaptation(*mParent);
}

// The tab bar is away for just as long as the show is seen, since the profile can lead from here to another tab.
void XPackRewardShow::OnShown() {
    XMenu::sXMenu->SetActive(false);
}

void XPackRewardShow::OnHidden() {
    if (XMenu::sXMenu) XMenu::sXMenu->SetActive(true);
}

// The steps outlast a change of scene, such as a new login brings: only they lead back to the hidden bars.
void XPackRewardShow::After(float seconds, std::function<void()> step) {
    mSteps.push_back(CallAfter(seconds, std::move(step)));
}

void XPackRewardShow::CancelSteps() {
    for (const DelayedCall& step : std::exchange(mSteps, {})) step.Cancel();
}

// ---- The start

void XPackRewardShow::Refresh(ChestRow pack, const ItemList& items) {
    mPackStaticTable = std::move(pack);
    PlayOpeningEffect();
    ScheduleCards();
    mTraTitle->Show(*mPackStaticTable);
    ShowAgainOffer();
    for (const ItemPtr& item : items) AddCard(item);
}

void XPackRewardShow::PlayOpeningEffect() {
    mOpenPackEffect->SetActive(false);
    After(mOpenPackEffectTime, [this] { mOpenPackEffect->SetActive(true); });

    int32_t quality = mPackStaticTable->quality();
    if (quality < 1 || quality > std::ssize(mListPackQuality)) {
        XDebug::LogErrorFormat("Pack {0} has the unknown quality {1}", mPackStaticTable->id(), quality);
        quality = 1;
    }
    mOpenCard3D = BundleMgr::LoadBundleAsset("Prefabs/fx/Fx_OpenCard");
    mOpenCard3D->Find("kabao")->Get<Image>()->SetSprite(mListPackQuality[quality - 1]);
    mOpenCard3D->Destroy(KOpeningEffectTime);
}

void XPackRewardShow::AddCard(const ItemPtr& item) {
    const std::optional<TQuality> quality = QualityOf(*item);
    if (!quality) return;
    const auto cell = BundleMgr::LoadBundleAsset<XPackRewardShowItem>("Prefabs/Main/packRewardShowItem", mParent);
    cell->Insert(item, *quality, *mTraCenter);
    cell->Card()->mBtn->mOnClick.Add(this, [this, card = cell->Card()] { BringToCentre(*card); });
    mListItemOut.push_back(cell);
}

// ---- The cards

void XPackRewardShow::ScheduleCards() {
    After(mCardMoveTime, [this] { FlyOut(); });
    After(mCardMoveTime + KFlightTime, [this] { FlipInOrder(); });
}

void XPackRewardShow::FlyOut() {
    mBtnMaskFanPai->SetActive(true);
    mFlipHint->SetActive(true);
    for (const Ref<XPackRewardShowItem>& cell : mListItemOut) cell->FlyOut();
}

// The rare cards one by one, and after a beat all the others together.
void XPackRewardShow::FlipInOrder() {
    float rareCards = 0;
    for (const Ref<XPackRewardShowItem>& cell : mListItemOut) {
        if (cell->IsRare()) After(rareCards++ * mInterval, [this, cell] { FlipRare(*cell); });
    }
    const float restTime = rareCards > 0 ? (rareCards + 1) * mInterval : 0;
    After(restTime, [this] { FlipEveryCard(); });
    After(restTime + mTimeCloseEffect, [this] {
        HideEffects();
        PresentLeader();
    });
    After(restTime + (rareCards > 0 ? KRareEndDelay : KPlainEndDelay), [this] { ShowEndControls(); });
}

void XPackRewardShow::FlipRare(XPackRewardShowItem& cell) {
    cell.Flip();
    After(KRareSoundDelay, [] { PlaySound(XSoundConst::Sfx_se_ui_cardturngood); });
    // Looked up only now: a show whose answer came under a login screen plays before it was ever created.
    After(mShakeDelay, [] {
        const Ref<Node> camera = Node::FindInScene("Canvas/UICamera");
        if (camera) Tweens::Shake(*camera, {mShakeStrengthX, mShakeStrengthY, 0}, mShakeDuration, mShakeVibrato);
    });
}

void XPackRewardShow::FlipEveryCard() {
    for (const Ref<XPackRewardShowItem>& cell : mListItemOut) cell->Flip();
    mFlipHint->SetActive(false);
}

void XPackRewardShow::FlipAll() {
    FlipEveryCard();
    After(KFlipAllEndDelay, [this] {
        CancelSteps();
        Timer::CancelAll();
        HideEffects();
        ShowEndControls();
        After(KFlipAllLeaderDelay, [this] { PresentLeader(); });
    });
}

void XPackRewardShow::HideEffects() {
    for (const Ref<XPackRewardShowItem>& cell : mListItemOut) cell->HideEffects();
}

void XPackRewardShow::PresentLeader() {
    if (IsLeaderChoice() && !mListItemOut.empty()) BringToCentre(*mListItemOut.front()->Card());
}

// ---- The end

void XPackRewardShow::ShowEndControls() {
    XNavigator::sXNavigator->SetActive(true);
    mTraTitle->SetActive(true);
    mTraBtnParent->SetActive(true);
    mBtnMaskFanPai->SetActive(false);
}

// Opening a pack below its last tier has moved it on to the next, which has another price.
void XPackRewardShow::ShowAgainOffer() {
    const Config::chest::Record& pack = *mPackStaticTable;
    const bool isMoneyEnough =
        pack.consume_type() != Msg::ENoPrice && ShowPackPrice(pack, *mAgainCoinIcon, *mAgainCoinNum);
    const bool isOffered = isMoneyEnough && pack.cur_tier() == pack.max_tier();
    mBtnOneAgain->GetNode().Parent()->SetActive(isOffered);
    mBtnTwoContinue->SetActive(!isOffered);
}

void XPackRewardShow::OpenAgain() {
    const auto showAgain = [this](const Msg::OpenChestA& answer) {
        PlaySound(XSoundConst::Sfx_se_ui_packageopen);
        XNavigator::sXNavigator->SetActive(false);
        Reset();
        Refresh(mPackStaticTable, CopiesOf(answer.items()));
    };
    XRole::instance()->ReqOpenChest(mPackStaticTable->id(), {this, showAgain});
}

void XPackRewardShow::EventContinue() {
    XStore::sXStore->Refresh();
    Reset();
    SetActive(false);
}

// The end controls can come before the last step, which must not run on the next show.
void XPackRewardShow::Reset() {
    CancelSteps();
    StopCentring();
    mCentredCard = nullptr;
    mListItemOut.clear();
    for (const Ref<Node>& holder : {mParent, mTraCenter, mTraCenterForHero}) General::DestroyChild(*holder);
    mBtnMaskForCardBack->SetActive(false);
    mTraTitle->SetActive(false);
    mTraBtnParent->SetActive(false);
}
