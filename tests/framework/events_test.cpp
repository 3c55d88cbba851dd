#include <gmock/gmock.h>

#include "fixtures/ui_test.h"
#include "framework/framework.h"

namespace {

class Events : public Testing::UiTest {
public:
    void A() { mHeard += "a"; }
    void B() { mHeard += "b"; }
    void Number(const EventOneInt& args) { mHeard += ToText(args.one); }
    void Stop(CEvent& event) { event.stopPropagation(); }

protected:
    std::string Post(const EventArgs& args = {}) {
        mHub.PostNotification(NotificationMsg::GOLD, nullptr, args);
        return std::exchange(mHeard, "");
    }

    UINotificationCenter& mHub = UINotificationCenter::Instance();
    std::string mHeard;
};

TEST_F(Events, TheHubRunsHandlersInOrderAndRemovesTheLastEqualOne) {
    for (const auto method : {&Events::A, &Events::B, &Events::A})
        mHub.AddEventHandler(NotificationMsg::GOLD, this, method);
    EXPECT_EQ(Post(), "aba");
    mHub.RemoveEventHandler(NotificationMsg::GOLD, this, &Events::A);
    EXPECT_EQ(Post(), "ab");
}

TEST_F(Events, AHandlerRemovedDuringAPostStillRunsInIt) {
    mHub.AddEventHandler(NotificationMsg::GOLD, this, [this] { mHub.RemoveEventHandlers(this); });
    mHub.AddEventHandler({NotificationMsg::GEM, NotificationMsg::GOLD}, this, &Events::Number);
    EXPECT_EQ(Post(EventOneInt(7)), "7");
    EXPECT_EQ(Post(EventOneInt(8)), "");
}

TEST_F(Events, AFailingHandlerEndsThePost) {
    mHub.AddEventHandler(NotificationMsg::GOLD, this, &Events::Number);
    mHub.AddEventHandler(NotificationMsg::GOLD, this, &Events::A);
    EXPECT_THROW(Post(DelFriend(1)), EngineError);
    EXPECT_EQ(mHeard, "");
}

TEST_F(Events, AStoppedEventReachesOnlyTheListenersOfTheSameTarget) {
    EventDispatcherBase dispatcher;
    dispatcher.addEventListener("ping", EventHandlerFunction(&dispatcher, [this] { mHeard += "other"; }));
    for (const auto method : {&Events::A, &Events::B, &Events::A}) {
        dispatcher.addEventListener("ping", EventHandlerFunction(this, method));
    }
    dispatcher.addEventListener("ping", DataEventHandlerFunction(this, &Events::Stop));
    dispatcher.removeEventListener("ping", EventHandlerFunction(this, &Events::A));
    dispatcher.dispatch("ping");
    EXPECT_EQ(mHeard, "ba");
}

TEST_F(Events, AListenerWithoutDragHandlersLeavesDragsToItsAncestors) {
    const Ref<Node> list = ShowXml(R"(<Image size="900 900"><Image name="line" size="600 600"/></Image>)");
    EventTriggerListener::Get(*list)->onBeginDrag.Add(this, &Events::B);
    EventTriggerListener::Get(*Find("line"))->onClick.Add(this, &Events::A);
    Tap("line");
    Drag({540, 900}, {540, 1000});
    EXPECT_EQ(mHeard, "ab");
}

}  // namespace
