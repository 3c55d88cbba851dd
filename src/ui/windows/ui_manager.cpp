/*
 * Loads a form at its first opening, then tracks what is open in two places: forms of the Normal
 * show mode in a map by name, the others on a stack. Opening and closing choose between the two by
 * that mode and tell the form through Display, Freeze, Hiding and Redisplay; the form itself
 * changes what is seen. Those notices can call back into this class, so a form that is being
 * closed leaves the map or the stack before its Hiding.
 */
#include "ui/windows/ui_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "framework/resources/bundle_mgr.h"
#include "ui/windows/scene_node_helper.h"
#include "ui/windows/services/config_manager_by_json.h"
#include "ui/windows/services/resources_mgr.h"
#include "ui/windows/sys_define.h"
#include "ui/windows/xcanvas.h"

namespace Windowing {

Ref<UIManager> UIManager::GetInstance() {
    // Checked here because OnCreated dereferences the canvas; once the manager exists, the canvas
    // is not asked for again.
    if (!_Instance && !XCanvas::Instance) throw EngineError("the window manager needs the root canvas");
    if (!_Instance) _Instance = Node::Create("_UIManager")->Add<UIManager>();
    return _Instance;
}

void UIManager::OnCreated() {
    using SceneNodeHelper::FindTheChildNode;
    _TraCanvasTransfrom = &XCanvas::Instance->GetNode();
    _TraNormal = FindTheChildNode(*_TraCanvasTransfrom, SysDefine::KNormalNode);
    _TraFixed = FindTheChildNode(*_TraCanvasTransfrom, SysDefine::KFixedNode);
    _TraPopUp = FindTheChildNode(*_TraCanvasTransfrom, SysDefine::KPopUpNode);
    _TraUIScripts = FindTheChildNode(*_TraCanvasTransfrom, SysDefine::KScriptsNode);
    GetNode().SetParent(_TraUIScripts, TKeep::ELocal);
}

Ref<Node> UIManager::InitRootCanvasLoading() {
    return ResourcesMgr::GetInstance()->LoadAsset(SysDefine::SYS_PATH_CANVAS, false);
}

void UIManager::InitUIFormsPathData() {
    _DicFormsPaths = ConfigManagerByJson(SysDefine::SYS_PATH_UIFORMS_CONFIG_INFO).AppSetting();
}

Ref<BaseUIForm> UIManager::ShowUIForms(std::string_view uiFormName) {
    if (uiFormName.empty()) return nullptr;
    Ref<BaseUIForm> form = FindLoadedForm(uiFormName);
    if (!form) form = LoadForm(uiFormName);
    if (!form) return nullptr;

    if (form->CurrentUIType.IsClearStack) _StaCurrentUIForms.clear();
    // For a Normal form, emplace succeeds only when the name is not yet shown, so opening it again
    // sends no second Display. A stacked form gets one at each opening.
    if (form->CurrentUIType.UIForms_ShowMode != UIFormShowMode::Normal) {
        PushUIFormToStack(*form);
    } else if (_DicCurrentShowUIForms.emplace(uiFormName, form).second) {
        form->Display();
    }
    return form;
}

void UIManager::CloseUIForms(std::string_view uiFormName) {
    const Ref<BaseUIForm> form = FindLoadedForm(uiFormName);
    // A form hidden by a page above it is inactive, so closing it by name leaves it on the stack.
    if (!form || !form->GetNode().IsActive()) return;
    if (form->CurrentUIType.UIForms_ShowMode == UIFormShowMode::Normal) {
        HideShownForm(uiFormName);
    } else {
        PopUIForms();
    }
}

void UIManager::CloseUIFormsOfState() {
    // The stack is emptied first, so these forms have all left it by the first notice. They are
    // hidden from the top down, and none is redisplayed in between.
    const std::vector<Ref<BaseUIForm>> stack = std::exchange(_StaCurrentUIForms, {});
    for (auto form = stack.rbegin(); form != stack.rend(); ++form) (*form)->Hiding();
}

void UIManager::EnterUIFormsAndHideOther(std::string_view uiFormName) {
    if (uiFormName.empty() || _DicCurrentShowUIForms.contains(uiFormName)) return;
    // OpenForms returns a copy, so a notice may change the map or the stack during the loop. The
    // others stay registered, which is how ExitUIFormsAndDisplayOther finds them again.
    for (const Ref<BaseUIForm>& other : OpenForms()) other->Hiding();
    if (const Ref<BaseUIForm> form = FindLoadedForm(uiFormName)) {
        _DicCurrentShowUIForms.emplace(uiFormName, form);
        form->Display();
    }
}

void UIManager::ExitUIFormsAndDisplayOther(std::string_view uiFormName) {
    if (!HideShownForm(uiFormName)) return;
    for (const Ref<BaseUIForm>& other : OpenForms()) other->Redisplay();
}

Ref<BaseUIForm> UIManager::FindLoadedForm(std::string_view uiFormName) const {
    const auto found = _DicALLUIForms.find(uiFormName);
    return found == _DicALLUIForms.end() ? nullptr : found->second;
}

bool UIManager::IsOnStack(const BaseUIForm& form) const {
    return std::find(_StaCurrentUIForms.begin(), _StaCurrentUIForms.end(), &form) != _StaCurrentUIForms.end();
}

Ref<BaseUIForm> UIManager::LoadForm(std::string_view uiFormName) {
    // The part before the last mark is the class: XBigCard____2 loads XBigCard. Without a mark,
    // rfind gives npos and substr keeps the whole name.
    const std::string className(uiFormName.substr(0, uiFormName.rfind(SysDefine::KInstanceMark)));
    const Ref<Node> node = BundleMgr::LoadUIAsset("Prefabs/UIForm/" + className, false);
    if (!node) {
        spdlog::error("_TraCanvasTransfrom==null Or goCloneUIPrefabs==null!! ,Plese Check!, 参数uiFormName={}",
                      uiFormName);
        spdlog::error("出现不可以预估的错误，请检查，参数 uiFormName={}", uiFormName);
        return nullptr;
    }
    const Ref<BaseUIForm> form = node->Get<BaseUIForm>();
    if (!form) {
        spdlog::error("baseUiForm==null! ,请先确认窗体预设对象上是否加载了baseUIForm的子类脚本！ 参数 uiFormName={}",
                      uiFormName);
        node->Destroy();
        return nullptr;
    }

    // Set before the form is registered, since it is the key there; CloseUIFormForMultiObj later
    // closes by it.
    form->mFullFormName = uiFormName;
    node->SetParent(RootOf(form->CurrentUIType.UIForms_Type), TKeep::ELocal);
    // Left inactive, so that Display is what shows it once ShowUIForms has chosen between map and
    // stack.
    node->SetActive(false);
    _DicALLUIForms.insert_or_assign(form->mFullFormName, form);
    return form;
}

Ref<Node> UIManager::RootOf(UIFormType type) const {
    switch (type) {
        case UIFormType::Fixed: return _TraFixed;
        case UIFormType::PopUp: return _TraPopUp;
        default: return _TraNormal;
    }
}

// With A on top, opening a HideOther form B runs A's Freeze, B's Display and A's Hiding, and
// leaves A, B on the stack. With ReverseChange, A gets no Hiding and stays active underneath.
void UIManager::PushUIFormToStack(BaseUIForm& form) {
    std::vector<Ref<BaseUIForm>>& stack = _StaCurrentUIForms;
    if (!stack.empty()) stack.back()->Freeze();
    form.Display();
    // A form already on the stack is displayed but not pushed again, so it keeps its place and
    // stands there once.
    if (std::find(stack.begin(), stack.end(), &form) != stack.end()) return;
    if (!stack.empty() && form.CurrentUIType.UIForms_ShowMode == UIFormShowMode::HideOther) stack.back()->Hiding();
    stack.emplace_back(&form);
}

void UIManager::PopUIForms() {
    if (_StaCurrentUIForms.empty()) return;
    const Ref<BaseUIForm> top = _StaCurrentUIForms.back();
    _StaCurrentUIForms.pop_back();
    // Noted before Hiding: if the last form opens B while it hides, B has already had its Display
    // and gets no Redisplay on top.
    const bool hasFormBelow = !_StaCurrentUIForms.empty();
    top->Hiding();
    // Hiding may itself have opened or closed forms.
    if (hasFormBelow && !_StaCurrentUIForms.empty()) _StaCurrentUIForms.back()->Redisplay();
}

bool UIManager::HideShownForm(std::string_view uiFormName) {
    const auto shown = _DicCurrentShowUIForms.find(uiFormName);
    if (shown == _DicCurrentShowUIForms.end()) return false;
    // The entry is extracted before Hiding runs, so a notice that opens the form again finds the
    // name free. The node handle keeps its reference to the form until the call returns.
    _DicCurrentShowUIForms.extract(shown).mapped()->Hiding();
    return true;
}

// The stack comes last and from the bottom up, so that redisplaying them leaves its top in front.
std::vector<Ref<BaseUIForm>> UIManager::OpenForms() const {
    std::vector<Ref<BaseUIForm>> forms;
    for (const auto& [name, form] : _DicCurrentShowUIForms) forms.push_back(form);
    forms.insert(forms.end(), _StaCurrentUIForms.begin(), _StaCurrentUIForms.end());
    return forms;
}

Ref<BaseUIForm> ShowForm(std::string_view uiFormName) {
    return UIManager::GetInstance()->ShowUIForms(uiFormName);
}

void CloseForm(std::string_view uiFormName) {
    // Without a canvas GetInstance could throw, so closing then does nothing; ShowForm lets the
    // exception out.
    if (XCanvas::Instance) UIManager::GetInstance()->CloseUIForms(uiFormName);
}

}  // namespace Windowing
