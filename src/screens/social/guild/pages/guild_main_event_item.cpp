/*
 * Fills one row of the guild page with a chat line or an event sentence. InitItem restores the
 * template's sizes, shows the matching panel, hides the other and lets ShowChat or ShowEvent fill
 * it. Only a chat text taller than its label makes the row grow.
 */
#include "screens/social/guild/pages/guild_main_event_item.h"

#include "framework/text/translator.h"
#include "messages/enum_names.h"
#include "screens/social/guild/common/guild_painting.h"

REGISTER_COMPONENT(GuildMainEventItem);

namespace {

// What a long message's label and its row take beyond the height of the text.
constexpr float KChatLabelSlack = 10;
constexpr float KChatRowSlack = 120;

}  // namespace

void GuildMainEventItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mEventGameObj, mEventName, mEventTime, mChatCont, mChatDes, mChatHead, mChaterName));
}

void GuildMainEventItem::OnCreated() {
    mRowSize = GetNode().Size();
    mChatTextSize = mChatDes->GetNode().Size();
}

void GuildMainEventItem::InitItem(const Msg::ClanEvent& event) {
    mGuildEvent = event;
    // Rows are reused, so one that a long message stretched must shrink again before it shows
    // something else.
    GetNode().SetSize(mRowSize);
    mChatDes->GetNode().SetSize(mChatTextSize);

    const bool isChat = event.eventtype() == Msg::EClanEvent_Chat;
    mChatCont->SetActive(isChat);
    mEventGameObj->SetActive(!isChat);
    if (isChat) {
        ShowChat();
    } else {
        ShowEvent();
    }
}

void GuildMainEventItem::ShowEvent() {
    const std::string sentence = Obrim::Translator::Get(Messages::TextName(mGuildEvent.eventtype()), "");
    const std::string title = Guild::TitleText(mGuildEvent.newtitle());
    // The translated sentence is a pattern: {0} is the player, {1} the other player and {2} the
    // new title.
    mEventName->SetText(Format(sentence, mGuildEvent.playername(), mGuildEvent.destplayername(), title));
    mEventTime->SetText(mGuildEvent.msg());
}

void GuildMainEventItem::ShowChat() {
    mChatDes->SetText(mGuildEvent.msg());
    mChatHead->SetSprite(Guild::HeadOf(mGuildEvent.headid()));
    mChaterName->SetText(mGuildEvent.playername() + " :");

    const float textHeight = mChatDes->PreferredHeight();
    // With a label 40 high, a text of 40 or less changes nothing. A text of 100 makes the label
    // 100 + 10 = 110 and the row 100 + 120 = 220 high; the widths stay.
    if (textHeight <= mChatTextSize.y) return;
    mChatDes->GetNode().SetSize({mChatTextSize.x, textHeight + KChatLabelSlack});
    GetNode().SetSize({mRowSize.x, textHeight + KChatRowSlack});
}
