/*
 * Keeps the resource bar's labels in step with the player's record. The notification handlers are
 * attached when the bar is shown and dropped when it is hidden, so each showing ends with
 * RefreshInterfaceInfo, which stops running counts and writes the labels outright. From then on a
 * notification only says that something changed: its handler reads the amount from the record, and
 * CountTo runs the label there from the last amount taken. Dravel, XStore and the role's record
 * must exist before the bar is first shown, since the refresh uses them unchecked.
 */
#include "screens/main/menu/xnavigator.h"

#include "framework/events/notification_center.h"
#include "framework/sound/xsound_const.h"
#include "framework/text/translator.h"
#include "player/xrole.h"
#include "screens/campaign/store/xstore.h"
#include "screens/collection/hero_details/xhero_details.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/menu/xmenu.h"
#include "screens/social/profile/xplayer_profile.h"
#include "ui/effects/animation_effect.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(XNavigator);

namespace {

constexpr float KCountTime = 0.8f;
constexpr int32_t KDustStoreRank = 7;

// With no stamina entry in the role, a default message stands in, so callers can read cur and max
// without a check.
Msg::Energy Stamina() {
    const EnergyPtr stamina = XRole::instance()->GetEnergy(Msg::EPVE_Energy);
    return stamina ? *stamina : Msg::Energy();
}

}  // namespace

void XNavigator::ListFields(Fields& fields) {
    fields.Required(NAMED(mRank, mGold, mGem, mPhysicalStrength, mOpenStanminaUIFormBtn, mBtnRank, mBtnVip));
}

void XNavigator::OnCreated() {
    sXNavigator = this;
    mOpenStanminaUIFormBtn->mOnClick.Add(this, [] { Windowing::ShowForm("GetStanminaUIForm"); });
    mBtnRank->mOnClick.Add(this, &XNavigator::EventRank);
    mBtnVip->mOnClick.Add(this,
                          [] { AnimationEffect::ShowTips(Obrim::Translator::Get("COMING_SOON", "COMING SOON")); });
}

void XNavigator::OnShown() {
    UINotificationCenter& hub = UINotificationCenter::Instance();
    hub.AddEventHandler(NotificationMsg::LEVEL, this, &XNavigator::EventLevel);
    hub.AddEventHandler(NotificationMsg::Energy, this, &XNavigator::EventPhysicalStrength);
    hub.AddEventHandler(NotificationMsg::GOLD, this, &XNavigator::EventGold);
    hub.AddEventHandler(NotificationMsg::GEM, this, &XNavigator::EventGem);
    RefreshInterfaceInfo();
}

void XNavigator::OnHidden() {
    UINotificationCenter::Instance().RemoveEventHandlers(this);
}

void XNavigator::RefreshInterfaceInfo() {
    const RoleInfoPtr record = XRole::instance()->RoleInfo();
    // A count that is still running would end on an old amount.
    for (const Counter* counter : {&mGoldNum, &mGemNum, &mPSNum}) counter->mTween.Kill();
    // The counters are set along with the labels, so the next change counts from the amount shown
    // here, and a notification that brings no change is ignored.
    mGoldNum.mAmount = record->gold();
    mGemNum.mAmount = record->gem();
    mPSNum.mAmount = Stamina().cur();

    mGold->SetText(std::to_string(mGoldNum.mAmount));
    mGem->SetText(std::to_string(mGemNum.mAmount));
    // Writes the stamina label too, which is why that label has no line of its own here.
    EventLevel();
    Dravel::sDravel->RefreshLatestCardInfo();
    // At level 6 the dust store is hidden, at level 7 it is shown.
    XStore::sXStore->mDustStore->SetActive(record->level() >= KDustStoreRank);
}

void XNavigator::ShowStamina(int32_t current) {
    mPhysicalStrength->SetText(Format("{0}/{1}", current, Stamina().max()));
}

// Stamina is rewritten with the rank because its label also holds the maximum. CountTo compares
// only the current amount, so a new maximum alone would not reach the label through it.
void XNavigator::EventLevel() {
    mRank->SetText(Format(Obrim::Translator::Get("RANKFMT", "Rank "), XRole::instance()->RoleInfo()->level()));
    ShowStamina(Stamina().cur());
}

// The counter takes the new amount at once, while the label needs 0.8 seconds to get there. Going
// from 100 to 250 runs the label from 100; if 300 arrives meanwhile, the next run starts from 250,
// wherever the label stood.
bool XNavigator::CountTo(Counter& counter, int32_t amount, std::function<void(int32_t)> show) {
    if (amount == counter.mAmount) return false;
    const int32_t start = std::exchange(counter.mAmount, amount);
    // Without this, the old run and the new one would both write to the same label.
    counter.mTween.Kill();
    counter.mTween = Tweens::Between(*this, start, amount, KCountTime, std::move(show)).SetEase(TEase::EInOutSine);
    return true;
}

void XNavigator::EventGold() {
    const auto show = [this](int32_t gold) { mGold->SetText(std::to_string(gold)); };
    CountTo(mGoldNum, XRole::instance()->RoleInfo()->gold(), show);
}

void XNavigator::EventGem() {
    const auto show = [this](int32_t gems) { mGem->SetText(std::to_string(gems)); };
    // The sound depends on the result, so a notification that leaves the gems unchanged stays
    // silent.
    if (CountTo(mGemNum, XRole::instance()->RoleInfo()->gem(), show)) PlaySound(XSoundConst::sfx_gemchange);
}

void XNavigator::EventPhysicalStrength() {
    CountTo(mPSNum, Stamina().cur(), [this](int32_t current) { ShowStamina(current); });
}

void XNavigator::EventRank() {
    if (XMenu::sXMenu->mIsOpenXHeroDetails) XheroDetails::sXHeroDetails->Close();
    Windowing::ShowForm<XPlayerProfile>()->InitUIForm(XRole::instance()->RoleInfo());
}
