/*
 * Turns the manager's notices into the form's active state and, for pop-ups, into calls to the
 * mask manager. Opening and closing go through the window manager by name, which then sends the
 * notices back. Forms that listen to the mask share one list and one click handler, which passes a
 * tap to the last of them.
 */
#include "ui/windows/base_ui_form.h"

#include "framework/text/format.h"
#include "ui/effects/animation_effect.h"
#include "ui/windows/services/lauguage_mgr.h"
#include "ui/windows/sys_define.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_mask_mgr.h"

namespace Windowing {

void BaseUIForm::Display() {
    ShowWithMask();
}

void BaseUIForm::Redisplay() {
    ShowWithMask();
}

void BaseUIForm::Hiding() {
    SetActive(false);
    // The mask goes with this form; a pop-up below gets it back when its Redisplay runs.
    if (CurrentUIType.UIForms_Type == UIFormType::PopUp) UIMaskMgr::GetInstance()->CancelMaskWindow();
}

Ref<BaseUIForm> BaseUIForm::OpenUIForm(std::string_view uiFormName) {
    return ShowForm(uiFormName);
}

void BaseUIForm::CloseUIForm() {
    CloseForm(ClassName());
}

std::string BaseUIForm::UIFormNameForMultiObj(std::string_view baseName) {
    // The counter is raised first and is shared by all base names, so if XBigCard asks first in a
    // run it gets XBigCard____1.
    return __MakeNameForMultiObj(baseName, ++*sIndexForName);
}

void BaseUIForm::CloseUIFormForMultiObj() {
    // The full name includes the mark and the number, so it looks up this instance, which the
    // class name alone would not.
    CloseForm(mFullFormName);
}

void BaseUIForm::SendMessage(const std::string& msgType, std::string msgName, std::any msgContent) {
    MessageCenter::SendMessage(msgType, {std::move(msgName), std::move(msgContent)});
}

std::string BaseUIForm::Show(const std::string& id) {
    return LauguageMgr::GetInstance().ShowText(id);
}

void BaseUIForm::ListFields(Fields& fields) {
    fields.Action("CloseUIForm", this, &BaseUIForm::CloseUIForm);
}

void BaseUIForm::ListenToMask() {
    sMaskListeners->emplace_back(this);
    const Ref<UIMaskMgr> masks = UIMaskMgr::GetInstance();
    Handlers<>& onClick = EventTriggerListener::Get(*masks->GetUIMask())->onClick;
    // Each listening form comes through here, so the old handler is removed first; otherwise one
    // tap would run PassOnMaskTap several times and could close several forms.
    onClick.RemoveAll(masks.Get());
    onClick.Add(masks.Get(), PassOnMaskTap);
}

void BaseUIForm::StopListeningToMask() {
    // Erases by identity wherever the form stands in the list, so forms may be hidden in another
    // order than they were shown.
    std::erase(*sMaskListeners, this);
}

std::string BaseUIForm::__MakeNameForMultiObj(std::string_view baseName, int index) {
    return Format("{0}{1}{2}", baseName, SysDefine::KInstanceMark, index);
}

void BaseUIForm::ShowWithMask() {
    SetActive(true);
    if (CurrentUIType.UIForms_Type != UIFormType::PopUp) return;
    UIMaskMgr::GetInstance()->SetMaskWindow(GetNode(), CurrentUIType.UIForm_LucencyType);
}

void BaseUIForm::PassOnMaskTap() {
    if (!sMaskListeners->empty()) sMaskListeners->back()->OnMaskTap();
}

void DialogForm::OnShown() {
    AnimationEffect::AnimationOpenPanelOne(GetNode());
    ListenToMask();
}

}  // namespace Windowing
