/*
 * Opens and closes sample forms on the real canvas and compares what is active, from back to
 * front, with a short string. The forms differ only in their base class, which decides the root
 * they go under, whether a mask lies behind them and what they hide. The later tests cover the
 * canvas states and the toasts, where the waits are chosen to fall just before or just after a
 * toast's end.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "fixtures/ui_test.h"
#include "support/error_log.h"
#include "ui/ui.h"

namespace {

using Windowing::CloseForm, Windowing::ShowForm;

// The class name is also the form's name, its layout's file name and the tag inside that layout,
// so a new sample form needs its class, its registration and an entry in the fixture's list.
class SamplePanel final : public Windowing::BaseUIForm {};
class SamplePage final : public Windowing::PageForm {};
class SampleDialog final : public Windowing::DialogForm {};
class SampleConfirm final : public Windowing::DialogForm {};
class SampleNote final : public Windowing::DialogForm {};

REGISTER_COMPONENT(SamplePanel);
REGISTER_COMPONENT(SamplePage);
REGISTER_COMPONENT(SampleDialog);
REGISTER_COMPONENT(SampleConfirm);
REGISTER_COMPONENT(SampleNote);

class Windows : public Testing::UiTest {
protected:
    Windows() {
        for (const std::string name : {"SamplePanel", "SamplePage", "SampleDialog", "SampleConfirm", "SampleNote"}) {
            AddLayout("Prefabs/UIForm/" + name, R"(<Image size="400 400"><)" + name + "/></Image>");
        }
        BundleMgr::LoadBundleAsset("Prefabs/Main/Canvas");
    }

    // What is active under a root, from the back to the front.
    static std::string Open(std::string_view root = "PopUp") {
        std::string names;
        for (const Node* child : XCanvas::Instance->GetNode().Find(root)->ActiveChildren()) {
            // Names with two leading underscores, such as __battle, are the canvas's own nodes.
            // The mask has a single one and stays in: "SampleDialog _UIMaskPanel SampleConfirm"
            // becomes "Dialog mask Confirm".
            if (!child->Name().starts_with("__")) names += (names.empty() ? "" : " ") + child->Name();
        }
        return ReplaceAll(ReplaceAll(names, "Sample", ""), "_UIMaskPanel", "mask");
    }
    static float CameraDepth() { return XCanvas::Instance->mUICamera->Depth(); }
    // The point is near a corner, clear of the 400 by 400 forms, so it lands on the mask when
    // there is one.
    void TapOutside() { Tap({50, 50}); }
};

TEST_F(Windows, EachShowModeOpensAndClosesByName) {
    ShowForm<SamplePanel>();
    ShowForm<SampleDialog>();
    ShowForm<SampleConfirm>();
    EXPECT_EQ(Open(), "Dialog mask Confirm");
    EXPECT_EQ(CameraDepth(), 200);
    EXPECT_FLOAT_EQ(Find<Image>("_UIMaskPanel")->GetAlpha(), 200 / 255.0f);

    ShowForm<SamplePage>();
    // A page hides the top dialog and the mask, but the dialog further down stays active.
    EXPECT_EQ(Open(), "Dialog Page");
    EXPECT_EQ(CameraDepth(), 0);

    // The name of any open stacked form closes the top.
    CloseForm<SampleDialog>();
    EXPECT_EQ(Open(), "Dialog mask Confirm");
    // The depth follows what has happened and not what is open: the same two dialogs gave 200
    // before the page set it to 0.
    EXPECT_EQ(CameraDepth(), 100);
    // The page is closed already, so its name must not close the dialog that is now on top.
    CloseForm<SamplePage>();
    EXPECT_EQ(Open(), "Dialog mask Confirm");

    Windowing::UIManager::GetInstance()->CloseUIFormsOfState();
    EXPECT_EQ(Open(), "");
    // Clearing the state's forms empties PopUp but leaves the panel, which lives under Normal.
    EXPECT_EQ(Open("Normal"), "Panel");
    CloseForm("SamplePanel");
    EXPECT_EQ(Open("Normal"), "");
}

TEST_F(Windows, OneMaskTapClosesOneFormHoweverOftenTheyWereOpened) {
    for (int round = 0; round < 3; ++round) {
        // The second SampleNote must not stack again, or the first tap outside would still leave a
        // note open.
        for (const char* name : {"SampleDialog", "SampleConfirm", "SampleNote", "SampleNote"}) ShowForm(name);
        // A tap on the form itself closes nothing.
        Click("SampleNote");
        for (const char* left : {"Dialog mask Confirm", "mask Dialog", ""}) {
            TapOutside();
            EXPECT_EQ(Open(), left);
        }
    }
    // Closed forms still count and are used again, so three rounds leave 3 and not 9.
    EXPECT_EQ(Windowing::UIManager::GetInstance()->ShowALLUIFormCount(), 3);
}

TEST_F(Windows, AFormCanBeOpenSeveralTimesUnderNumberedNames) {
    const auto first = ShowForm(Windowing::BaseUIForm::UIFormNameForMultiObj("SamplePage"));
    const auto second = ShowForm(Windowing::BaseUIForm::UIFormNameForMultiObj("SamplePage"));
    EXPECT_EQ(second->mFullFormName, "SamplePage____2");
    second->CloseUIForm();
    // The plain close leaves a numbered form open; it takes the call for numbered forms to close
    // it and bring back the one before.
    EXPECT_TRUE(second->IsShown() && !first->IsShown());
    second->CloseUIFormForMultiObj();
    EXPECT_TRUE(first->IsShown() && !second->IsShown());
}

TEST_F(Windows, ANameWithoutAFormOpensNothing) {
    ErrorLog log;
    AddLayout("Prefabs/UIForm/Formless", "<Node/>");
    for (const char* name : {"", "Missing", "Formless"}) EXPECT_FALSE(ShowForm(name));
    Frame();
    // The layout without a form is found, so the node made from it has to be gone again after a
    // frame.
    EXPECT_FALSE(Node::FindInScene("Formless"));
    EXPECT_EQ(Windowing::UIManager::GetInstance()->ShowALLUIFormCount(), 0);
}

TEST_F(Windows, TheCanvasShowsOneStateAndSetsItsDragThreshold) {
    const Ref<XCanvas> canvas = XCanvas::Instance;
    const Ref<Node> loading = canvas->GetFixedStateNode();
    EXPECT_TRUE(loading->IsActive());
    EXPECT_EQ(Engine::Input::DragThreshold(), 15);

    canvas->SetState(TCanvasState::Battle);
    EXPECT_FALSE(loading->IsActive());
    EXPECT_EQ(canvas->GetPopupStateNode()->Path(), "Canvas/PopUp/__battle");
    EXPECT_EQ(Engine::Input::DragThreshold(), 1);
}

TEST_F(Windows, AToastReplacesItsTwinLetsTapsThroughAndEndsInThePool) {
    // The dialog is made tiny so that a tap on the toast would land on the mask behind it and
    // close the dialog.
    ShowForm<SampleDialog>()->GetNode().SetSize({10, 10});
    AnimationEffect::ShowTips("Same");
    Wait(1);
    const Ref<Node> toast = AnimationEffect::ShowTips("Same");
    AnimationEffect::ShowTips("Other");
    Wait(1.4f);
    // The first toast would be 2.4 seconds old and still alive, so a count of one shows that the
    // second call replaced it.
    EXPECT_EQ(Count("Same"), 1);
    EXPECT_EQ(Count("Other"), 1);
    EXPECT_EQ(toast->Get<CanvasGroup>()->GetAlpha(), 1);
    Tap("Same");
    EXPECT_EQ(Open(), "");

    Wait(1.2f);
    // The toast is 2.6 seconds old here and 3.1 at the next check, so its end lies between the
    // two.
    EXPECT_TRUE(toast->IsActive());
    EXPECT_NEAR(toast->LocalPosition().y, 100, 0.1f);
    Wait(0.5f);
    EXPECT_FALSE(toast->IsActive());
    EXPECT_EQ(AnimationEffect::ShowTips("Next"), toast);
}

TEST_F(Windows, ToastsThatShowAtOnceStandOneUnderTheOther) {
    const Ref<Node> first = AnimationEffect::ShowTips("First");
    Wait(0.5f);
    const Ref<Node> second = AnimationEffect::ShowTips("Second");
    const Ref<Node> third = AnimationEffect::ShowTips("Third");
    Wait(0.5f);
    const float band = first->Size().y;
    // The first toast is half a second older and has risen further, so the gaps are compared as at
    // least one toast's height.
    EXPECT_GE(first->LocalPosition().y - second->LocalPosition().y, band);
    EXPECT_GE(second->LocalPosition().y - third->LocalPosition().y, band);

    // The first place is free again once its toast has gone.
    Wait(2.2f);
    // First is 3.2 seconds old and gone, while Second, at 2.7, still shows. That window is narrow,
    // so a change to a toast's lifetime means new waits here.
    ASSERT_FALSE(first->IsActive());
    const Ref<Node> fourth = AnimationEffect::ShowTips("Fourth");
    EXPECT_EQ(fourth->LocalPosition().y, 0);
    EXPECT_TRUE(second->IsActive());
}

}  // namespace
