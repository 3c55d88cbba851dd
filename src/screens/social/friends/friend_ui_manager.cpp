/*
 * Keeps the friends page in step with the player's request and friend lists. Notifications refresh
 * it while it is shown; on a return, RefreshUIByTime compares stamps and the login record to
 * decide whether a refresh is due. RefreshUI writes the counts, refills the list, and then lets
 * CalculateFrindTittle place the section titles, so the list and its titles change together.
 */
#include "screens/social/friends/friend_ui_manager.h"

#include "player/xrole.h"
#include "screens/social/support/friend_item.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PrefabNameRulerOfFriends);
REGISTER_COMPONENT(FriendUIManager);

namespace {

constexpr const char* KSearchLine = "Prefabs/Main/Friend/SeachFriendItem";
// Also the distance by which the friends' title is shifted when the requests' separator is hidden.
constexpr float KSeparatorHeight = 123;

size_t CountRequests() {
    return XRole::instance()->ReqFriendList().size();
}

size_t CountFriends() {
    return XRole::instance()->RoleBriefInfoArry().size();
}

}  // namespace

PrefabNameRulerOfFriends::PrefabNameRulerOfFriends()
    : SectionRuler({KSearchLine, KSeparator, FriendItem::KLayout, KSeparator, FriendItem::KLayout}) {}

std::vector<int> PrefabNameRulerOfFriends::CountLines() {
    // One count for each layout given to the constructor, in the same order; a section added to
    // one must be added to the other and to TPart.
    return {1, 1, LinesFor(CountRequests()), 1, LinesFor(CountFriends())};
}

void FriendUIManager::ListFields(Fields& fields) {
    fields.Required(NAMED(mLoopVS, mTittle2, mTittle3, mNobodyNote));
    fields.Required(NAMED(mXTitleHeadForEventTransfer2, mXTitleHeadForEventTransfer3));
}

void FriendUIManager::OnCreated() {
    sInstance = this;
    // Marks the present state as seen. The first frame refreshes in any case.
    StampChanges();
}

void FriendUIManager::OnShown() {
    XRole::instance()->mCurHeroGridType = THeroGridType::EFriend;
    const auto followChange = [this] {
        // Stamping here records that the change has been shown, so the next OnShown does not
        // refresh for it again.
        StampChanges();
        RefreshUI();
    };
    UINotificationCenter::Instance().AddEventHandler({NotificationMsg::REQFRIENDEVENT, NotificationMsg::NewFriend,
                                                      NotificationMsg::DelFriend, NotificationMsg::DisposeRefuse},
                                                     this, followChange);
    RefreshUIByTime();
}

void FriendUIManager::OnHidden() {
    UINotificationCenter::Instance().RemoveEventHandlers(this);
}

void FriendUIManager::StampChanges() {
    mEventTime.Stamp({NotificationMsg::REQFRIENDEVENT, NotificationMsg::NewFriend, NotificationMsg::DelFriend});
}

void FriendUIManager::RefreshUIByTime() {
    // Before the first RefreshUI the record is empty, which does not count as a new login.
    const bool hasLoggedInAgain = mShownRecord && mShownRecord != XRole::instance()->RoleInfo();
    // TakeChanges stands first so that it runs even after a new login; behind the || it could be
    // skipped, and its changes would still be pending next time.
    if (mEventTime.TakeChanges() || hasLoggedInAgain) RefreshUI();
}

void FriendUIManager::TakeCardsBack() {
    XRole::instance()->mCurHeroGridType = THeroGridType::EFriend;
    RefreshUI();
}

void FriendUIManager::RefreshUI() {
    mShownRecord = XRole::instance()->RoleInfo();
    Obrim::Translator& texts = Obrim::Translator::Instance();
    mTittle2->SetText(Format(texts.GetText("REQUEST_FRIENDSFMT", "REQUESTFRIENDS({0})"), CountRequests()));
    mTittle3->SetText(Format(texts.GetText("FRIENDSFMT", "FRIENDS({0}/{1})"), CountFriends(), KFriendMaxNum));
    RecountAndRefill(*mLoopVS);
    CalculateFrindTittle();
}

void FriendUIManager::CalculateFrindTittle() {
    using Ruler = PrefabNameRulerOfFriends;
    const bool hasRequests = CountRequests() > 0;
    mXTitleHeadForEventTransfer2->SetActive(hasRequests);
    mXTitleHeadForEventTransfer2->mPartIndex = Ruler::KReqFriends;

    // Without requests their separator is hidden, and the friends' title stands where theirs would.
    mXTitleHeadForEventTransfer3->SetActive(CountFriends() > 0);
    // With requests, the friends' title belongs to part 3 without an offset. Without them it takes
    // part 2, shifted by 123.
    mXTitleHeadForEventTransfer3->mPartIndex = hasRequests ? Ruler::ScrollSeperator1231 : Ruler::KReqFriends;
    mXTitleHeadForEventTransfer3->mYOffset = hasRequests ? 0 : KSeparatorHeight;
    mNobodyNote->SetActive(!hasRequests && CountFriends() == 0);
    CloseGapOfRequests();
}

// The separator is a pooled line: it is gone while the list is scrolled far down, and always comes back showing.
void FriendUIManager::CloseGapOfRequests() {
    // The requests' title doubles as the sign that there are requests, so CalculateFrindTittle
    // must set it before it calls this.
    if (mXTitleHeadForEventTransfer2->GetNode().IsActive()) return;
    if (const Ref<Node> cell2 = mLoopVS->Content().FindBelow("Cell 1")) mLoopVS->HideLine(*cell2);
}
