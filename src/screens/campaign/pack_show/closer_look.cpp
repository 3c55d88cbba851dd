// Bringing a card of the opening show to the centre, and sending it back. Only its face travels; the widget stays in
// its cell and marks the place to return to.

#include "screens/campaign/pack_show/xpack_reward_show.h"
#include "screens/campaign/store/xpack_details.h"

namespace {

constexpr float KCentredHeroScale = 2.6f;
constexpr float KCentredCardScale = 1.8f;
constexpr float KTravelTime = 0.4f;
constexpr float KGrowTime = 0.6f;

}  // namespace

bool XPackRewardShow::IsLeaderChoice() {
    return XPackDetails::sXPackDetails && XPackDetails::sXPackDetails->mIsChooseLeader;
}

void XPackRewardShow::StopCentring() {
    for (const Tween& tween : std::exchange(mListTweener, {})) tween.Kill();
    // Otherwise the centre button would still act on the card that was there before.
    mBtnCenterForHero->mOnClick.Clear();
}

void XPackRewardShow::BringToCentre(XItem& card) {
    StopCentring();
    mCentredCard = &card;
    mBtnMaskForCardBack->SetActive(true);

    const bool isHero = card.mLineType == TLineType::EPackRewardShow;
    Node& face = *card.mCard;
    // Keeping the world placement lets the face start its travel from where it is seen, not jump
    // to the holder.
    face.SetParent(isHero ? mTraCenterForHero : mTraCenter, TKeep::EWorld);
    face.SetLocalRotation(Vec3(0));
    const Tween grow = Tweens::Scale(face, isHero ? KCentredHeroScale : KCentredCardScale, KGrowTime);
    mListTweener = {Tweens::LocalMove(face, Vec3(0), KTravelTime), grow.SetEase(TEase::EInOutBack)};
    if (!isHero) return;
    // The button is connected only when the growth is complete, so a hero cannot be turned on its
    // way.
    grow.OnComplete([this] { mBtnCenterForHero->mOnClick.Set(mCentredCard.Get(), &XItem::OnClick_PackRewardShow); });
}

// A leader stays in the centre.
void XPackRewardShow::SendBack() {
    if (IsLeaderChoice()) return;
    StopCentring();
    // A card with mIfBack set gets its click handler run once more before it travels home.
    if (mCentredCard->mIfBack) mCentredCard->OnClick_PackRewardShow();

    const Ref<Node> face = mCentredCard->mCard;
    const Ref<Node> place = &mCentredCard->GetNode();
    // The face and its place are captured by value, so the ending does not depend on mCentredCard.
    const auto settle = [this, face, place] {
        face->SetParent(place, TKeep::ELocal);
        face->SetLocalPosition(Vec3(0));
        face->SetLocalScale(1);
        mBtnMaskForCardBack->SetActive(false);
    };
    // The face is still a child of the centre holder, so its target scale is relative to that.
    // With the cell at world scale 0.5 and the holder at 2 it shrinks to 0.25, and settle can then
    // switch to the cell with scale 1 without a visible jump.
    const float scaleOfPlace = std::abs(place->WorldScale().y / face->Parent()->WorldScale().y);
    mListTweener = {Tweens::Move(*face, place->Position(), KTravelTime).SetEase(TEase::EInOutSine),
                    Tweens::Scale(*face, scaleOfPlace, KTravelTime).OnComplete(settle)};
}
