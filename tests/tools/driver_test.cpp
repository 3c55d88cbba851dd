/*
 * Drives a screen by text queries and checks that taps land where a player could touch, that
 * failures carry a reason and that command lines do the same steps. The fixture notes clicked
 * buttons by name in mBought, and the tests compare that log with what they tapped.
 */
#include <sstream>

#include "fixtures/ui_test.h"
#include "support/driver/commands.h"

namespace {

using Testing::DriverError;
using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

// Three BUY buttons, of which a veil covers the lowest, and what a player does not see.
class DriverTest : public Testing::UiTest {
protected:
    DriverTest() {
        const Ref<Node> shop = ShowXml(R"(<Node name="shop" anchor="fill">
            <Column spacing="100"><Repeat count="3">
              <Image name="offer$i" size="300 100"><Button/><Text text="BUY"/></Image>
            </Repeat></Column>
            <Image name="veil" size="400 120" pos="0 -200" alpha="0"/>
            <Text text="3/10" id="mCount" pos="0 600"/>
            <Text text="shifted" pos="5000 0"/>
            <Text text="asleep" active="false"/></Node>)");
        for (const Ref<Button>& button : shop->GetAllInChildren<Button>()) {
            button->mOnClick.Add(button.Get(), [this, button] { mBought.push_back(button->GetNode().Name()); });
        }
    }

    std::vector<std::string> mBought;
};

TEST_F(DriverTest, TapsWhatAPlayerWouldReach) {
    for (const char* query : {"BUY", "BUY#1", "shop/offer0/B*", "offer1", "offer2"}) Tap(query);
    // Five taps buy four times: a bare BUY hits the middle offer while BUY#1 counts from the top,
    // and the veil takes the tap on offer2.
    EXPECT_THAT(mBought, ElementsAre("offer1", "offer0", "offer0", "offer1"));
    EXPECT_THAT(Texts(), ElementsAre("3/10", "BUY", "BUY", "BUY"));
    EXPECT_TRUE(Sees("shop/3/10"));
    EXPECT_EQ(TextOf("mCount"), "3/10");

    Find("veil")->Destroy(2);
    // Click outlasts the veil's delayed removal, where the Tap above bought nothing.
    Click("offer2");
    EXPECT_EQ(mBought.back(), "offer2");
}

TEST_F(DriverTest, SaysWhyAStepFailed) {
    EXPECT_THAT([&] { Tap("SELL"); }, ThrowsMessage<DriverError>(HasSubstr("nothing is called \"SELL\"")));
    EXPECT_THAT([&] { Tap("asleep"); }, ThrowsMessage<DriverError>(HasSubstr("inactive")));
    EXPECT_THAT([&] { Until("shifted"); }, ThrowsMessage<DriverError>(HasSubstr("BUY  (under veil)")));

    // An exception from a callback during the wait must surface as a DriverError that keeps its
    // text.
    Timer::After(0.5f, [] { throw EngineError("broken"); });
    EXPECT_THAT([&] { Wait(1); }, ThrowsMessage<DriverError>(HasSubstr("broken")));
}

TEST_F(DriverTest, RunsCommands) {
    std::ostringstream out;
    // Points count from the top left of a 1080 by 1920 screen: offer0 is at 960 - 200 = 760 and
    // mCount at 960 - 600 = 360.
    for (const char* line : {"# a comment", "", "tap 540 760", " tap BUY#2 ", "find mCount"}) {
        RunCommand(*this, line, out);
    }
    EXPECT_THAT(mBought, ElementsAre("offer0", "offer1"));
    EXPECT_EQ(out.str(), " 540  360  3/10\n");
    for (const char* line : {"dance", "drag 1 2", "wait soon", "type nowhere"}) {
        EXPECT_ANY_THROW(RunCommand(*this, line, out)) << line;
    }
}

}  // namespace
