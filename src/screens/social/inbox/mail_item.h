#pragma once

#include <string>

#include "messages/msg.pb.h"
#include "ui/lists/scroll_cell.h"

// One line of the inbox: a mail's title, its age and its first reward. The list also counts the mails that are still to
// be fetched, and their lines are blank.
class MailItem final : public Component, public IScrollCell {
public:
    static std::string GetMailName(const Msg::MailItem& mail);
    // With its slots "{0}" to "{3}" still open.
    static std::string GetMailDes(const Msg::MailItem& mail);

    void ScrollCellIndex(int index) override;
    void Open();

    void ListFields(Fields& fields) override;

private:
    static constexpr int KNoMail = -1;

    void OnCreated() override;
    void ShowFirstAward(const Msg::MailItem& mail);

    // The mail's place among those held.
    int mOriginalIndex = KNoMail;

    Ref<Text> mTittle, mDate;
    // Holds the icon, the kind and the amount.
    Ref<Node> mAward;
    Ref<Image> mIcon;
    Ref<Text> mName, mSum;
    // The second is the line's ground, on which all the rest lies.
    Ref<Button> mOpenBtn, mBgBtn;
};
