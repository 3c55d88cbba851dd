#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "ui/widgets/images.h"
#include "ui/windows/ui_type.h"

enum class TCanvasState { None, Loading, Main, Battle };

// The root canvas, which holds the interface of the whole run. Each of its three roots has one child for each state,
// of which only the current one is active; forms lie beside those, so they show in every state.
class XCanvas final : public Component {
public:
    // Empty until the first login scene.
    static inline Ref<XCanvas> Instance;

    static std::string_view GetCanvasStateName(TCanvasState state);

    TCanvasState CurState() const { return mState; }
    // Also sets how far the pointer must move to begin a drag.
    void SetState(TCanvasState newState);

    Ref<Node> GetNormalStateNode() const { return StateNode(Windowing::UIFormType::Normal); }
    Ref<Node> GetFixedStateNode() const { return StateNode(Windowing::UIFormType::Fixed); }
    Ref<Node> GetPopupStateNode() const { return StateNode(Windowing::UIFormType::PopUp); }

    // Loads the main scene's background, pages and bars. The pages are left in mListGameobject.
    void CreateFunctionInterface();

    void ListFields(Fields& fields) override;

    Ref<Canvas> mCanvas;
    Ref<Camera> mUICamera;
    // The holders of the main scene's pages, and of its bars.
    Ref<Node> m__NorMain;
    Ref<Node> m__FixedMain;
    // Covers the screen while a battle starts.
    Ref<Images> mStartBattleMask;
    std::vector<Ref<Node>> mListGameobject;

private:
    void OnCreated() override;
    Ref<Node> StateNode(Windowing::UIFormType root) const;

    TCanvasState mState = TCanvasState::None;
    std::vector<Ref<Node>> mNodeRoot;  // By UIFormType.
};
