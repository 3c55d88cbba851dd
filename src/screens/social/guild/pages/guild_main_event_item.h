#pragma once

#include "engine/engine.h"
#include "messages/msg.pb.h"

// One row of the own guild page: a chat line, or a sentence about something that happened in the guild.
class GuildMainEventItem final : public Component {
public:
    void InitItem(const Msg::ClanEvent& event);

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;

    void ShowEvent();
    void ShowChat();

    Msg::ClanEvent mGuildEvent;
    // As the template has them.
    Vec2 mRowSize{0};
    Vec2 mChatTextSize{0};

    Ref<Node> mEventGameObj, mChatCont;
    // The second shows the event's message.
    Ref<Text> mEventName, mEventTime;
    Ref<Text> mChatDes, mChaterName;
    Ref<Image> mChatHead;
};
