/*
 * Places one mask panel behind the pop-up that was shown last, and raises the canvas and the
 * interface camera with it. BaseUIForm calls SetMaskWindow when a pop-up is shown and
 * CancelMaskWindow when it is hidden. Cancelling resets everything at once rather than per form,
 * so a pop-up that is still open needs a new SetMaskWindow to have its mask back.
 */
#include "ui/windows/ui_mask_mgr.h"

#include <spdlog/spdlog.h>

#include <optional>

#include "ui/windows/scene_node_helper.h"
#include "ui/windows/sys_define.h"
#include "ui/windows/xcanvas.h"

namespace Windowing {
namespace {

constexpr float KCameraDepthStep = 100;

std::optional<Color> MaskColor(UIFormLucenyType lucency) {
    using namespace SysDefine;
    const auto grey = [](float level, float alpha) { return Color{level, level, level, alpha}; };
    switch (lucency) {
        case UIFormLucenyType::Lucency: return grey(SYS_UIMASK_LUCENCY_COLOR_RGB, SYS_UIMASK_LUCENCY_COLOR_RGB_A);
        case UIFormLucenyType::Translucence:
            return grey(SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB, SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB_A);
        case UIFormLucenyType::ImPenetrable:
            return grey(SYS_UIMASK_IMPENETRABLE_COLOR_RGB, SYS_UIMASK_IMPENETRABLE_COLOR_RGB_A);
        // Pentrate lands here: no colour means that the panel is switched off, unlike Lucency,
        // whose panel is active with an alpha of 0.
        default: return std::nullopt;
    }
}

}  // namespace

Ref<UIMaskMgr> UIMaskMgr::GetInstance() {
    if (!_Instance && !XCanvas::Instance) throw EngineError("the mask manager needs the root canvas");
    if (!_Instance) _Instance = Node::Create("_UIMaskMgr")->Add<UIMaskMgr>();
    return _Instance;
}

void UIMaskMgr::OnCreated() {
    using namespace SceneNodeHelper;
    _GoTopPanel = &XCanvas::Instance->GetNode();
    AddChildNodeToParentNode(*FindTheChildNode(*_GoTopPanel, SysDefine::KScriptsNode), GetNode());
    _GoMaskPanel = FindTheChildNode(*_GoTopPanel, SysDefine::KMaskNode);

    _UICamera = XCanvas::Instance->mUICamera;
    // The mask itself works without a camera; the changes of depth are then skipped.
    if (!_UICamera) return spdlog::error("UIMaskMgr: the interface camera is null");
    _OriginalUICameralDepth = _UICamera->Depth();
}

void UIMaskMgr::SetMaskWindow(Node& form, UIFormLucenyType lucency) {
    _GoTopPanel->SetAsLastSibling();
    const std::optional<Color> color = MaskColor(lucency);
    _GoMaskPanel->SetActive(color.has_value());
    if (color) _GoMaskPanel->Get<Image>()->SetColor(*color);

    // The order matters: the mask goes last and then the form after it. Among siblings A, mask, B,
    // a call for A gives B, mask, A.
    _GoMaskPanel->SetAsLastSibling();
    form.SetAsLastSibling();
    // Each call adds a step: from a depth of 0, two pop-ups reach 200, and a single cancel returns
    // to 0.
    if (_UICamera) _UICamera->SetDepth(_UICamera->Depth() + KCameraDepthStep);
}

void UIMaskMgr::CancelMaskWindow() {
    _GoTopPanel->SetAsFirstSibling();
    _GoMaskPanel->SetActive(false);
    if (_UICamera) _UICamera->SetDepth(_OriginalUICameralDepth);
}

}  // namespace Windowing
