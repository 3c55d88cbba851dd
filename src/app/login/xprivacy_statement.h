#pragma once

#include <string>

#include "engine/engine.h"

// Asks for the player's consent at the first start. It lies on the start scene's own canvas, and goes with that.
class XPrivacyStatement final : public Component {
public:
    // The address of the full statement; when empty, the page that comes with the game is shown.
    static inline PerRun<std::string> sPageUrl;

    // Whether the screen is too small for the window, and the scale that then fits.
    static bool GetIsNeedZoomOut(float& zoomFactor);

    void ListFields(Fields& fields) override { fields.Required(NAMED(mBtnAccept, mBtnGo, mPageWhere)); }

private:
    void OnCreated() override;
    void OnShown() override;

    void Adaptation();
    void EventAccept();
    void EventGo();
    void ShowWhereThePageIs();

    Ref<Button> mBtnAccept;
    Ref<Button> mBtnGo;
    Ref<Text> mPageWhere;
};
