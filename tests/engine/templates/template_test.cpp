/*
 * Writes layout files, instantiates them and checks the nodes that come out, or the error that
 * does. Ids bind nodes to fields of a Probe, so many checks read those fields.
 */
#include "engine/world_fixture.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Layouts = WorldTest;

TEST_F(Layouts, IdsInsideAUsedFragmentArePrivateAndIncludedOnesAreNot) {
    WriteLayout(
        "Styles/test",
        R"(<Styles><Value name="testWide" is="300"/><Style name="test-wide" size="$testWide 50" scale="2"/></Styles>)");
    WriteLayout(
        "Cell",
        R"(<Node size="10 10"><Param name="speed" default=""/><Probe mSpeed="$speed"/><Node id="mTarget"/></Node>)");
    WriteLayout("Parts", R"(<Fragment><Node id="mTarget" name="own"/></Fragment>)");
    // The included fragment's mTarget fills the form's own field, while the one inside Cell
    // belongs to the Cell's Probe and is reached from outside as last.mTarget. The repeated id
    // mProbes gathers both cells into a list. For $i = 1 the speed is 11; the style's 300 by 50
    // beats the Cell's 10 by 10, and scale 3 on the Use beats the style's 2.
    WriteLayout("Form", R"(<Node>
        <Probe/>
        <Include template="Parts"/>
        <Repeat count="2"><Use template="Cell" id="mProbes" name="cell$i" speed="1$i" style="test-wide" scale="3"/></Repeat>
        <Use template="Cell" id="last"><Probe click="Ring"/></Use>
        <Node name="reader"><Probe mTarget="last.mTarget"/></Node>
        <Node name="dropped" if=""/>
      </Node>)");
    const Ref<Node> root = Instantiate("Form");
    const Ref<Probe> form = root->Get<Probe>();
    EXPECT_EQ(form->mTarget->Name(), "own");
    ASSERT_EQ(form->mProbes.size(), 2);
    const Ref<Probe> cell = form->mProbes[1];
    EXPECT_EQ(cell->mTarget->Parent(), root->Find("cell1"));
    EXPECT_EQ(cell->mSpeed, 11);
    EXPECT_EQ(cell->GetNode().Size(), Vec2(300, 50));
    EXPECT_EQ(cell->GetNode().LocalScale(), Vec3(3));
    EXPECT_EQ(root->Find("reader")->Get<Probe>()->mTarget, root->Find("last/mTarget"));
    EXPECT_FALSE(root->Find("dropped"));

    TakeNotices();
    root->Find("last")->Get<Probe>()->mOnClick();
    EXPECT_THAT(TakeNotices(), ElementsAre("last ring"));
}

TEST_F(Layouts, AFamilyFileAnswersForItsFolder) {
    // $i is the value and $iIndex its place counted from 0, so Fx0 has x 3 and Fx1 has x 5.
    WriteLayout(
        "Test/templates",
        R"(<Templates><Repeat values="3 5"><Template name="Fx$iIndex"><Node pos="$i 0"/></Template></Repeat></Templates>)");
    EXPECT_EQ(Instantiate("Test/Fx1")->LocalPosition().x, 5);
    EXPECT_FALSE(Instantiate("Test/Fx2"));
    // Gives nothing, although the path would lead back to the same folder.
    EXPECT_FALSE(Instantiate("Test/../Test/Fx1"));
    EXPECT_THAT(AllTemplatePaths(), testing::IsSupersetOf({"Test/Fx0", "Test/Fx1"}));
}

TEST_F(Layouts, AFaultNamesItsFileAndLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nod/>", "unknown element <Nod>"},
        {"<Node colour='red'/>", "unknown attribute colour"},
        {"<Probe mSped='1'/>", "unknown attribute mSped"},
        {"<Probe mSpeed='fast'/>", "not a number"},
        {"<Node pos='1 x'/>", "not a number"},
        {"<Node style='nothing'/>", "unknown style nothing"},
        {"<Node size='$nothing'/>", "unknown value $nothing"},
        {"<Use template='Broken'/>", "uses itself"},
        {"<Use template='Missing'/>", "unknown template Missing"},
        {"<Probe/><Node id='mTarget'/><Node id='mTarget'/>", "several nodes"},
        {"<Probe/><Node id='mProbes'/>", "has no Probe"},
        {"<Probe click='Sing'/>", "the action Sing"},
        {"<Keys values='1'/>", "required field clip"},
        {"<Node pos=>", "attribute"},
    };
    for (const auto& [line, complaint] : cases) {
        // Every case reuses the name Broken, so the layout loaded for the case before must not
        // answer for the new text.
        ReleaseUnusedAssets();
        WriteLayout("Broken", std::string("<Node>\n") + line + "\n</Node>");
        EXPECT_THAT([] { Instantiate("Broken"); }, testing::ThrowsMessage<EngineError>(
                                                       AllOf(HasSubstr("layouts/Broken.xml:2"), HasSubstr(complaint))));
        EXPECT_TRUE(mWorld->Roots().empty()) << line;
    }
}

}  // namespace
}  // namespace Engine
