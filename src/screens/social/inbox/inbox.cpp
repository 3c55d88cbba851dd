/*
 * Paints the inbox page and switches between its mail tab and its friends tab. OnShown sets the
 * friends label and calls RefreshDB, which writes the counts and refills the mail list; the mail
 * requests end in RefreshDB too. SetBtnState keeps the chosen tab, and ShowTab applies it to the
 * buttons, contents and label colours.
 */
#include "screens/social/inbox/inbox.h"

#include "data/x_game_config.h"
#include "player/xrole.h"
#include "ui/ui.h"

REGISTER_COMPONENT(InBox);

using Obrim::Translator;

void InBox::ListFields(Fields& fields) {
    fields.Required(NAMED(mBtn, mBtnDown, mBtnUp, mScroolR, mMessageLabel, mFriendsLabel));
    fields.Required(NAMED(mVerticalList_Mail, mCurMailLabel, mEnpty, mAKeyRecBtn, mAKeyRecGo));
}

void InBox::OnCreated() {
    sInstance = this;
    // Read before the label is recoloured, or the unselected colour would equal the selected one.
    mUnSelectColor = mMessageLabel->GetColor();
    mMessageLabel->SetColor(mSelectColor);
    mAKeyRecBtn->mOnClick.Add(this, [this] { XRole::instance()->ReqRecvALLMail({this, &InBox::OnRecvMailList}); });
    // The tab is captured by value, so each button keeps its own index.
    for (const int tab : {EMessages, EFriends}) mBtn[tab]->mOnClick.Add(this, [this, tab] { SetBtnState(tab); });
}

void InBox::OnShown() {
    const size_t requests = XRole::instance()->ReqFriendList().size();
    if (requests == 0) {
        OnOptReqFriend();
    } else {
        mFriendsLabel->SetText(Format(Translator::Instance().GetText("FRIENDS_MSGFMT", "FRIENDS({0})"), requests));
    }
    RefreshDB();
}

void InBox::OnHidden() {
    // The page next opens on the mails.
    SetBtnState(EMessages);
}

void InBox::OnTabChosen() {
    XRole& role = *XRole::instance();
    // Choosing the tab fetches mails only when they are marked as out of date.
    if (role.isNeedRefreshInbox) role.ReqMailList({this, &InBox::OnRecvMailList});
}

void InBox::SetBtnState(int tab) {
    if (tab == mCurClickIndex) return;
    // The exchange stores the new tab and hands back the old one, which is switched off before the
    // new one is switched on.
    ShowTab(std::exchange(mCurClickIndex, tab), false);
    ShowTab(tab, true);
}

void InBox::ShowTab(int tab, bool isChosen) {
    mBtnDown[tab]->SetActive(isChosen);
    mBtnUp[tab]->SetActive(!isChosen);
    mScroolR[tab]->SetActive(isChosen);
    (tab == EMessages ? mMessageLabel : mFriendsLabel)->SetColor(isChosen ? mSelectColor : mUnSelectColor);
}

void InBox::OnOptReqFriend() {
    mFriendsLabel->SetText(Translator::Instance().GetText("FRIENDS", "FRIENDS"));
}

void InBox::RefreshDB() {
    const int32_t mails = XRole::instance()->GetMailCount();
    Translator& texts = Translator::Instance();
    mMessageLabel->SetText(Format(texts.GetText("MESSAGES_MSGFMT", "MESSAGES({0})"), mails));
    mCurMailLabel->SetText(Format(texts.GetText("INBOXFMT", "INBOX({0}/{1})"), mails, XGameConfig::KMaxMailCount));

    // The count has to be set before the refill, which builds the lines from it.
    mVerticalList_Mail->totalCount = mails;
    mVerticalList_Mail->RefillCells(RecyclingList::KFromFirstLine);
    // Exactly one of the two is visible: the empty text at 0 mails, the claim-all part from 1 on.
    Extensions::SetVisible(*mEnpty, mails < 1);
    Extensions::SetVisible(*mAKeyRecGo, mails >= 1);
}
