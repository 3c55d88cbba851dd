/*
 * Keeps the on-screen log as the text of one label, inside a panel that a tab button opens and
 * closes. Creation hooks the buttons and the console's line event, so that every line raised there
 * is appended here. One flag, mIsOpen, decides both whether the panel shows and where the tab
 * sits.
 */
#include "app/console/log_ui.h"

#include "app/console/xgame_manager.h"
#include "ui/ui.h"

REGISTER_COMPONENT(LogUI);

void LogUI::AddLog(const std::string& line) {
    mLogOutLabel->SetText(mLogOutLabel->GetText() + line + '\n');
}

void LogUI::ClearLogOut() {
    mLogOutLabel->SetText("");
}

void LogUI::ListFields(Fields& fields) {
    fields.Required(NAMED(mOpenBtn, mOpenRect, mLogUI, mLogOutLabel, mBtnGameManager, mTestEvent));
    fields.Action("ClearLogOut", this, &LogUI::ClearLogOut);
    fields.Action("TestEvent1", this, &LogUI::TestEvent1);
    fields.Action("TestEvent2", this, &LogUI::TestEvent2);
}

void LogUI::OnCreated() {
    mInstance = this;
    // Read before PlaceTab, which overwrites the x: taken afterwards, the place beside the open
    // panel would be lost and the tab would stay at x 5.
    mOldPos = mOpenRect->AnchoredPosition();
    PlaceTab();
    mOpenBtn->mOnClick.Add(this, &LogUI::Toggle);
    mBtnGameManager->mOnClick.Add(this, &LogUI::EventGameManager);
    XDebug::sOnConsoleLine->Add(this, &LogUI::AddLog);
    SetActive(XDebug::EnableModel);
}

void LogUI::Toggle() {
    mIsOpen = !mIsOpen;
    mLogUI->SetActive(mIsOpen);
    PlaceTab();
}

void LogUI::PlaceTab() {
    constexpr float KClosedTabX = 5;
    mOpenRect->SetAnchoredPosition({mIsOpen ? mOldPos.x : KClosedTabX, mOldPos.y});
}

void LogUI::EventGameManager() {
    Windowing::ShowForm<XGameManager>();
}

void LogUI::TestEvent1() {
    AnimationEffect::ShowTips("TestEvent1");
}

void LogUI::TestEvent2() {
    AnimationEffect::ShowTips("TestEvent2");
}
