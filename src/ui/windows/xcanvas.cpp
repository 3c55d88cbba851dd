/*
 * Switches the root canvas between states by node name: under each root, the child named after the
 * old state is turned off and the one named after the new state is turned on. Creation publishes
 * Instance, keeps the node across scenes and enters Loading. StateNode later looks up the current
 * state's child under one root, so its answer changes with each switch.
 */
#include "ui/windows/xcanvas.h"

#include <array>

#include "engine/input/input.h"
#include "framework/resources/bundle_mgr.h"
#include "framework/text/format.h"

namespace {

// Indexed by TCanvasState, so the order must follow that enum.
constexpr std::array<std::string_view, 4> KStateName{"__none", "__loading", "__main", "__battle"};

// A ball follows the pointer at once, while a tap in a list may slip a little.
constexpr int KBattleDragThreshold = 1;
constexpr int KMenuDragThreshold = 15;

constexpr int KMainPageCount = 5;

}  // namespace

REGISTER_COMPONENT(XCanvas);

std::string_view XCanvas::GetCanvasStateName(TCanvasState state) {
    return KStateName.at(static_cast<size_t>(state));
}

void XCanvas::SetState(TCanvasState newState) {
    // mState starts as None, so the first call, with Loading, gets past this check.
    if (newState == mState) return;
    Engine::Input::SetDragThreshold(newState == TCanvasState::Battle ? KBattleDragThreshold : KMenuDragThreshold);
    for (const Ref<Node>& root : mNodeRoot) {
        // A root without a child of that name is passed over.
        if (const Ref<Node> before = root->Find(GetCanvasStateName(mState))) before->SetActive(false);
        if (const Ref<Node> after = root->Find(GetCanvasStateName(newState))) after->SetActive(true);
    }
    mState = newState;
}

void XCanvas::CreateFunctionInterface() {
    BundleMgr::LoadBundleAsset("Prefabs/Main/mainBg", m__NorMain);
    for (int page = 0; page < KMainPageCount; ++page) {
        // Each call appends five more pages, so a second one would leave ten in the list.
        mListGameobject.push_back(BundleMgr::LoadBundleAsset(Format("Prefabs/Main/function{0}", page), m__NorMain));
    }
    for (const char* path : {"Prefabs/Main/bgUp", "Prefabs/Main/bgDown"}) {
        if (const Ref<Node> bar = BundleMgr::LoadBundleAsset(path, m__FixedMain)) bar->SetAnchoredPosition(Vec2(0));
    }
}

void XCanvas::ListFields(Fields& fields) {
    fields.Required(NAMED(mCanvas, mNodeRoot, m__NorMain, m__FixedMain, mStartBattleMask));
    fields.Optional(NAMED(mUICamera));
}

void XCanvas::OnCreated() {
    Instance = this;
    GetNode().KeepAcrossScenes();
    SetState(TCanvasState::Loading);
}

Ref<Node> XCanvas::StateNode(Windowing::UIFormType root) const {
    return mNodeRoot.at(static_cast<size_t>(root))->Find(GetCanvasStateName(mState));
}
