#pragma once

#include "screens/campaign/activities/xtitle_head_for_event_transfer.h"
#include "screens/social/support/ruler_of_support.h"
#include "ui/windows/base_ui_form.h"

// The last step before a battle: the player picks the friend, guild member or adventurer who lends a hero. Each showing
// asks the server for them anew. The resource bar stays visible above this window.
class SupportUIForm final : public Windowing::PageForm {
public:
    SupportUIForm() : PageForm(Windowing::UIFormLucenyType::Lucency) {}

    // Makes this the chosen battle and opens the window. XGameConfig::OpenSupportUIForm checks the hero pack first.
    static void Open(int32_t battleId, int32_t campaignId);

    void Display() override;
    void Redisplay() override;
    void Hiding() override;

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;

    void AskForSupporters();
    void ShowSupporters(const Msg::SupporterListA& answer);
    void ArrangeTitles();
    void ShowStage();

    Ref<RecyclingList> mScrollRect;
    Ref<PrefabNameRulerOfSupport> mPrefabNameRulerOfSupport;
    // Of the friends, the guild members and the adventurers.
    Ref<XTitleHeadForEventTransfer> mTittle1, mTittle2, mTittle3;
    Ref<Button> mBackBtn;
    // The stage's name and element.
    Ref<Text> mCoinLabel;
    Ref<Image> mElementTypImage;

    // Carries the list, which waits off the screen for the answer.
    Ref<Node> mScrollRectParent;
    Vec3 mScrollRectParentPos{0};
    Tween mSlide;
};
