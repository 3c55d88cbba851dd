#pragma once

#include <vector>

#include "player/record.h"
#include "ui/windows/base_ui_form.h"

// One mail of the inbox, with its rewards as small cards. Its button claims it, and so does a tap outside; a guild's
// invitation is accepted or declined instead. The window closes at once, and the inbox follows when the server answers.
class RewardUIForm final : public Windowing::DialogForm {
public:
    using BaseUIForm::InitUIForm;
    // Takes one of the player's held mails, not a copy.
    void InitUIForm(const Windowing::FormMessage& message) override;

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnMaskTap() override { Claim(); }

    bool IsInvitation() const { return mMailItem->type() == Msg::EInviteJoinClan; }
    void CreateAwardItem(const ItemPtr& item);
    void Claim();
    void Answer(Msg::TRequestOpt option);

    MailPtr mMailItem;
    // The holders of the reward cards.
    std::vector<Ref<Node>> mAwardGoArry;

    Ref<Text> mTittle, mDes;
    Ref<Node> mLayout;
    Ref<Button> mClaimBtn;
    // An invitation's two buttons lie in it.
    Ref<Node> mOptCont;
    Ref<Button> mAcceptBtn, mRejewBtn;
};

// A line that names the kind and the amount of a mail's first reward.
class RewardItem final : public Component {
public:
    void Refresh(const Msg::MailItem& mail);

    void ListFields(Fields& fields) override;

private:
    Ref<Text> mName, mSum;
};
