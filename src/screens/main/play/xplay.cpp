/*
 * Runs the mode list by switching nodes on and off. Choosing a mode hides the list and shows that
 * mode's panel, and EventBack returns from the campaign pictures to the list. The two arrows are
 * switched separately from the panels, so a method that enters or leaves the pictures has to set
 * them as well.
 */
#include "screens/main/play/xplay.h"

#include <spdlog/spdlog.h>

#include "screens/main/play/sway.h"

REGISTER_COMPONENT(XPlay);

namespace {

constexpr float KArrowBob = 46;
constexpr float KArrowBobTime = 0.4f;

}  // namespace

void XPlay::ListFields(Fields& fields) {
    fields.Required(NAMED(mModes, mListParent, mXCampaign, mAdventureOne, mAdventureTwo));
    fields.Required(NAMED(mSelectAlly, mXExpeditionSelectAlly, mXBeginMission));
    fields.Required(NAMED(mBtnCampaign, mBtnExpedition, mBtnLeftArrow, mBtnRightArrow, mBtnBack, mBtnLv));
    fields.Action("OpenModes", this, &XPlay::OpenModes);
    fields.Action("CloseModes", this, &XPlay::CloseModes);
    fields.Action("OpenLv", this, &XPlay::OpenLv);
}

void XPlay::OnFirstFrame() {
    mBtnCampaign->mOnClick.Add(this, &XPlay::EventCampaign);
    mBtnExpedition->mOnClick.Add(this, &XPlay::EventExpedition);
    mBtnLeftArrow->mOnClick.Add(this, [this] { ShowAdventure(false); });
    mBtnRightArrow->mOnClick.Add(this, &XPlay::EventRightArrow);
    mBtnBack->mOnClick.Add(this, &XPlay::EventBack);

    Sway(mBtnLeftArrow->GetNode(), KArrowBob, KArrowBobTime);
    // The distance is negative so that the arrows mirror each other: the left one moves 46 units
    // towards higher x and back, the right one towards lower x.
    Sway(mBtnRightArrow->GetNode(), -KArrowBob, KArrowBobTime);
}

void XPlay::EventCampaign() {
    mListParent->SetActive(false);
    mXCampaign->SetActive(true);
    mBtnLeftArrow->SetActive(true);
}

void XPlay::EventRightArrow() {
    spdlog::info("我是右箭头");
    ShowAdventure(true);
}

// True shows the first picture with the left arrow, false the second with the right arrow. The
// left arrow therefore leads to the second picture and the right arrow back to the first.
void XPlay::ShowAdventure(bool isFirst) {
    mAdventureOne->SetActive(isFirst);
    mAdventureTwo->SetActive(!isFirst);
    mBtnLeftArrow->SetActive(isFirst);
    mBtnRightArrow->SetActive(!isFirst);
}

void XPlay::EventBack() {
    spdlog::info("我是返回");
    mXCampaign->SetActive(false);
    mListParent->SetActive(true);
    HideArrows();
}

// The way back is not here: the expedition panel's own back button shows mListParent again.
void XPlay::EventExpedition() {
    mListParent->SetActive(false);
    mXExpeditionSelectAlly->SetActive(true);
}

void XPlay::OpenLv() {
    mSelectAlly->SetActive(true);
    HideArrows();
}

void XPlay::HideArrows() {
    mBtnLeftArrow->SetActive(false);
    mBtnRightArrow->SetActive(false);
}
