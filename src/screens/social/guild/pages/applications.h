#pragma once

#include "cards/xitem.h"
#include "messages/msg.pb.h"
#include "ui/windows/base_ui_form.h"

// One application on the own guild's detail page. A tap opens the window that answers it.
class GuildEventItem final : public Component {
public:
    void InitItem(const Msg::ClanEvent& application);

    void ListFields(Fields& fields) override;

    Msg::ClanEvent mGuildEvent;

private:
    void OnCreated() override;

    Ref<XItem> mHeroItem;
    Ref<Text> mName, mLevel;
    Ref<Button> mOpen;
};

// Shows an applicant's hero and message, and accepts or declines. An answer that the server takes is posted as
// GuildApplyEventOpt.
class GuildEventItemOpenUIFom final : public Windowing::PopUpForm {
public:
    using BaseUIForm::InitUIForm;
    // Takes the application, a Msg::ClanEvent.
    void InitUIForm(const Windowing::FormMessage& message) override;

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override { ListenToMask(); }
    void OnHidden() override { StopListeningToMask(); }

    void Answer(Msg::TRequestOpt choice);

    Msg::ClanEvent mClanEvent;

    Ref<XItem> mHeroItem;
    Ref<Text> mApplictionDes;
    Ref<Button> mCloseBtn, mViewBtn, mRejewBtn, mAcceptBtn;
};

// A bar with a button and a member line. No screen shows one, and its button has no action.
class GuildEventCont final : public Component {
public:
    void SetMemberLabel(const std::string& text) { mMemberLabel->SetText(text); }

    void ListFields(Fields& fields) override { fields.Required(NAMED(mBtn, mMemberLabel)); }

private:
    Ref<Button> mBtn;
    Ref<Text> mMemberLabel;
};
