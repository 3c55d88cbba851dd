// The panels that the mode list leads to. No battle starts from them: they offer little but the way back.

#include <vector>

#include "framework/scenes/scene_hub.h"
#include "screens/main/play/xplay.h"

namespace {

// The two adventure pictures. Their buttons start the main scene afresh.
class XCampaign final : public Component {
public:
    void ListFields(Fields& fields) override { fields.Required(NAMED(mListBtn)); }

private:
    void OnFirstFrame() override {
        for (const Ref<Button>& button : mListBtn) {
            button->mOnClick.Add(this, [] { Obrim::SceneHub::Instance().GotoMain(Obrim::TransitionType::BlackFade); });
        }
    }

    std::vector<Ref<Button>> mListBtn;
};

// A panel whose back button hides it and shows what came before.
class ModePanel : public Component {
public:
    void ListFields(Fields& fields) override { fields.Required(NAMED(mBtnBack)); }

private:
    virtual void ShowPrevious(const XPlay& page) = 0;

    void OnFirstFrame() override {
        mBtnBack->mOnClick.Add(this, [this] {
            SetActive(false);
            ShowPrevious(*XPlay::sXPlay);
        });
    }

    Ref<Button> mBtnBack;
};

// The tab bar is away for just as long as one of these is seen, since the profile can lead from here to another tab.
class AllyPanel : public ModePanel {
    void OnShown() override { XMenu::sXMenu->SetActive(false); }

    void OnHidden() override {
        if (XMenu::sXMenu) XMenu::sXMenu->SetActive(true);
    }
};

class XExpeditionSelectAlly final : public AllyPanel {
    void ShowPrevious(const XPlay& page) override { page.mListParent->SetActive(true); }
};

class XSelectAlly final : public AllyPanel {
    void ShowPrevious(const XPlay& page) override { page.mXCampaign->SetActive(true); }
};

class XBeginMission final : public ModePanel {
    void ShowPrevious(const XPlay& page) override { page.mXExpeditionSelectAlly->SetActive(true); }
};

class XFormYourTeam final : public ModePanel {
public:
    void ListFields(Fields& fields) override {
        ModePanel::ListFields(fields);
        fields.Action("EventBattle", this, [] { Engine::World::Current().LoadScene("map1"); });
    }

private:
    void ShowPrevious(const XPlay& page) override { page.mSelectAlly->SetActive(true); }
};

}  // namespace

REGISTER_COMPONENT(XCampaign);
REGISTER_COMPONENT(XExpeditionSelectAlly);
REGISTER_COMPONENT(XSelectAlly);
REGISTER_COMPONENT(XBeginMission);
REGISTER_COMPONENT(XFormYourTeam);
