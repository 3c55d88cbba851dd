#pragma once

#include "engine/engine.h"
#include "screens/main/menu/xmenu.h"

// The page of the PLAY tab. It opens on the campaigns, which have components of their own; this one runs the list of
// game modes that can be laid over them, and the panels that the list leads to.
class XPlay final : public Component, public ITabPage {
public:
    static inline Ref<XPlay> sXPlay;

    // Opens the ally selection.
    void OpenLv();

    void OnTabChosen() override { CloseModes(); }
    void ListFields(Fields& fields) override;

    Ref<Node> mListParent;
    Ref<Node> mXCampaign;
    Ref<Node> mSelectAlly;
    Ref<Node> mXExpeditionSelectAlly;
    Ref<Node> mXBeginMission;

private:
    void OnCreated() override { sXPlay = this; }
    void OnFirstFrame() override;

    void OpenModes() { mModes->SetActive(true); }
    void CloseModes() { mModes->SetActive(false); }
    void EventCampaign();
    void EventRightArrow();
    void EventBack();
    void EventExpedition();
    void ShowAdventure(bool isFirst);
    void HideArrows();

    // Holds the mode list and all its panels.
    Ref<Node> mModes;
    Ref<Node> mAdventureOne;
    Ref<Node> mAdventureTwo;
    Ref<Button> mBtnCampaign;
    Ref<Button> mBtnExpedition;
    Ref<Button> mBtnLeftArrow;
    Ref<Button> mBtnRightArrow;
    Ref<Button> mBtnBack;
    Ref<Button> mBtnLv;
};
