#pragma once

#include <vector>

#include "screens/main/menu/xmenu.h"
#include "ui/lists/recycling_list.h"

// The page of the INBOX tab, with two tabs of its own: the mails, and the friends page. It repaints when it is shown
// and when a mail request succeeds, so a mail that arrives meanwhile waits for one of those.
class InBox final : public Component, public ITabPage {
public:
    enum TTab : int { EMessages, EFriends };

    static inline Ref<InBox> sInstance;

    // Mails have been fetched or claimed.
    void OnRecvMailList() { RefreshDB(); }
    // A friend request has been answered. The friends tab drops its count.
    void OnOptReqFriend();
    // Repaints the messages tab.
    void RefreshDB();
    void SetBtnState(int tab);

    void OnTabChosen() override;
    void ListFields(Fields& fields) override;

private:
    static constexpr Color mSelectColor = Colors::KWhite;

    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;

    void ShowTab(int tab, bool isChosen);

    int mCurClickIndex = EMessages;
    Color mUnSelectColor;

    // All by TTab: the button, its looks when chosen and when not, and the tab's content.
    std::vector<Ref<Button>> mBtn;
    std::vector<Ref<Node>> mBtnDown, mBtnUp, mScroolR;
    Ref<Text> mMessageLabel, mFriendsLabel;

    Ref<RecyclingList> mVerticalList_Mail;
    Ref<Text> mCurMailLabel;
    // What an empty inbox says.
    Ref<Node> mEnpty;
    // Claims all.
    Ref<Button> mAKeyRecBtn;
    Ref<Node> mAKeyRecGo;
};
