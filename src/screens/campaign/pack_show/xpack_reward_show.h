#pragma once

#include <functional>
#include <vector>

#include "screens/campaign/pack_show/xpack_reward_show_item.h"
#include "screens/campaign/store/pack_price.h"
#include "ui/windows/base_ui_form.h"

// The opening of a pack. The wrapper bursts, the cards fly out of a stack and turn over, the rare ones first and one by
// one; then any card can be brought to the centre for a closer look. It is a node of the store page that is shown and
// hidden directly, and its opener hides the two bars.
class XPackRewardShow final : public Windowing::PageForm {
public:
    static inline Ref<XPackRewardShow> sXPackRewardShow;

    // Starts a show. The pack has been paid for, and the items are the player's.
    void Refresh(ChestRow pack, const ItemList& items);
    // Back to the store.
    void EventContinue();

    void ListFields(Fields& fields) override;

private:
    // Seconds from the start.
    static constexpr float mOpenPackEffectTime = 2.5f;
    static constexpr float mCardMoveTime = 3.5f;
    // From one rare card to the next, and from a card's flip to the end of its effect and to its shake.
    static constexpr float mInterval = 0.9f;
    static constexpr float mTimeCloseEffect = 1.5f;
    static constexpr float mShakeDelay = 1.5f;

    static constexpr float mShakeDuration = 0.3f;
    static constexpr float mShakeStrengthX = 60;
    static constexpr float mShakeStrengthY = 60;
    static constexpr int mShakeVibrato = 40;

    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;

    // ---- The show (xpack_reward_show.cpp)

    // A step of this show, which a reset cancels.
    void After(float seconds, std::function<void()> step);
    void CancelSteps();
    void PlayOpeningEffect();
    void AddCard(const ItemPtr& item);
    void ScheduleCards();
    void FlyOut();
    void FlipInOrder();
    void FlipRare(XPackRewardShowItem& cell);
    void FlipEveryCard();
    void FlipAll();
    void HideEffects();
    void ShowEndControls();
    void PresentLeader();

    void ShowAgainOffer();
    void OpenAgain();
    void Reset();

    // ---- The closer look (closer_look.cpp)

    void BringToCentre(XItem& card);
    void SendBack();
    void StopCentring();
    static bool IsLeaderChoice();

    // The parent of the cells, and the centres for the stack and other cards, and for a hero.
    Ref<Node> mParent, mTraCenter, mTraCenterForHero;
    // Tap areas: to turn the centred hero over, to send a centred card back, and to flip all cards at once.
    Ref<Button> mBtnCenterForHero, mBtnMaskForCardBack, mBtnMaskFanPai;
    Ref<Button> mBtnChest;
    // The invitation to flip all, which goes once every card shows its face.
    Ref<Node> mFlipHint;
    Ref<Node> mOpenPackEffect;
    // The wrapper of each pack quality, from 1.
    std::vector<SpritePtr> mListPackQuality;

    // The end controls. The open-again group, with its own continue button, is the parent of mBtnOneAgain.
    Ref<PackTitle> mTraTitle;
    Ref<Node> mTraBtnParent;
    Ref<Button> mBtnTwoContinue, mBtnOneContinue, mBtnOneAgain;
    Ref<Image> mAgainCoinIcon;
    Ref<Text> mAgainCoinNum;

    ChestRow mPackStaticTable;
    Ref<Node> mOpenCard3D;
    // In the order of the items.
    std::vector<Ref<XPackRewardShowItem>> mListItemOut;
    std::vector<DelayedCall> mSteps;

    // The card whose face has left its place, and the tweens that move it.
    Ref<XItem> mCentredCard;
    std::vector<Tween> mListTweener;
};
