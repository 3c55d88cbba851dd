#pragma once

#include "framework/events/event_args.h"
#include "player/record.h"
#include "screens/common/change_stamps.h"
#include "screens/social/guild/common/guild_header.h"
#include "screens/social/guild/common/pooled_rows.h"
#include "screens/social/guild/pages/guild_main_event_item.h"
#include "ui/windows/base_ui_form.h"

// The own guild page: the guild's header, one column of its events and chat, and the chat input. It lies between the
// resource bar and the tab bar, and leaves both usable.
class GuildMainUIForm final : public Windowing::PopUpForm, private GuildHeader {
public:
    GuildMainUIForm() : PopUpForm(Windowing::UIFormLucenyType::Pentrate) {}

    static void ShowMe();
    static void CloseMe(BaseUIForm& form) { form.CloseUIFormForMultiObj(); }

    void Redisplay() override;

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;

    void TopUIItem();
    void UpdateCurPeoples();
    void ClearUI();
    void RefreshUI();
    void RefreshUIByTime();
    void SetEventLayout();

    void OnNewEvent(const NewGuildEvent& news);
    void OnHeaderChanged();
    void OnPlayerLeft();

    void SendChat();
    void OpenDetails();

    PooledRows<GuildMainEventItem> mGuildMainEventItemArry{"Prefabs/Main/GuildMainEventItem"};
    // The clan that the column was built from; none before the first showing. Joining and logging in each make another.
    ClanPtr mShownClan;
    ChangeStamps mEventTime;

    Ref<Text> mGuildOnlinePeople;
    Ref<Button> mOpenGuildUIFormBtn, mGiftBtn, mChatBtn;
    Ref<TextInput> mChatInputField;
    Ref<Node> mEventOrChatLyout;
};
