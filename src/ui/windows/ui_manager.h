#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "ui/windows/base_ui_form.h"

namespace Windowing {

// Opens and closes the windows by name. It lives under the root canvas for the run, and never destroys a form.
class UIManager final : public Component {
public:
    // The root canvas must exist.
    static Ref<UIManager> GetInstance();

    // Empty for an empty name, and after a log line for a name without a form.
    Ref<BaseUIForm> ShowUIForms(std::string_view uiFormName);
    // Does nothing unless the named form is active. If it is a stacked one, the top of the stack closes.
    void CloseUIForms(std::string_view uiFormName);
    // Closes every stacked form.
    void CloseUIFormsOfState();

    // Shows a loaded form alone, and brings the others back.
    void EnterUIFormsAndHideOther(std::string_view uiFormName);
    void ExitUIFormsAndDisplayOther(std::string_view uiFormName);

    // Empty until the form's first opening.
    Ref<BaseUIForm> FindLoadedForm(std::string_view uiFormName) const;
    // Also while a form above hides it. A form that is being closed has left the stack by its Hiding notice.
    bool IsOnStack(const BaseUIForm& form) const;
    int ShowALLUIFormCount() const { return static_cast<int>(_DicALLUIForms.size()); }
    int ShowCurrentUIFormsCount() const { return static_cast<int>(_DicCurrentShowUIForms.size()); }
    int ShowCurrentStackUIFormsCount() const { return static_cast<int>(_StaCurrentUIForms.size()); }

    // For a game that keeps its canvas and its forms' paths in resources of these names; this one needs neither.
    static Ref<Node> InitRootCanvasLoading();
    void InitUIFormsPathData();
    const std::map<std::string, std::string>& FormsPaths() const { return _DicFormsPaths; }

private:
    using FormsByName = std::map<std::string, Ref<BaseUIForm>, std::less<>>;

    void OnCreated() override;

    Ref<BaseUIForm> LoadForm(std::string_view uiFormName);
    Ref<Node> RootOf(UIFormType type) const;
    void PushUIFormToStack(BaseUIForm& form);
    void PopUIForms();
    bool HideShownForm(std::string_view uiFormName);
    std::vector<Ref<BaseUIForm>> OpenForms() const;

    static inline Ref<UIManager> _Instance;

    std::map<std::string, std::string> _DicFormsPaths;
    FormsByName _DicALLUIForms;
    FormsByName _DicCurrentShowUIForms;
    std::vector<Ref<BaseUIForm>> _StaCurrentUIForms;  // The top is the last.
    Ref<Node> _TraCanvasTransfrom;
    Ref<Node> _TraNormal;
    Ref<Node> _TraFixed;
    Ref<Node> _TraPopUp;
    Ref<Node> _TraUIScripts;
};

// The short way to the manager. A form whose header is out of reach is opened by its name.
//
//     Windowing::ShowForm<XBigCard>()->Refresh(item);
//     Windowing::ShowForm("GuildUIForm")->InitUIForm(answer.clan());
Ref<BaseUIForm> ShowForm(std::string_view uiFormName);
void CloseForm(std::string_view uiFormName);

template <std::derived_from<BaseUIForm> Form>
Ref<Form> ShowForm() {
    return ShowForm(Engine::TypeName(typeid(Form))).template As<Form>();
}

template <std::derived_from<BaseUIForm> Form>
void CloseForm() {
    CloseForm(Engine::TypeName(typeid(Form)));
}

}  // namespace Windowing
