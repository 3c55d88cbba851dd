#pragma once

namespace Windowing {

// Which root of the canvas a form lives under.
enum class UIFormType { Normal, Fixed, PopUp };

enum class UIFormShowMode {
    Normal,         // Shown beside the others.
    ReverseChange,  // On the stack; the form below stays visible.
    HideOther,      // On the stack; the form below is hidden meanwhile.
};

// The mask behind a pop-up: clear, light, dark or none.
enum class UIFormLucenyType { Lucency, Translucence, ImPenetrable, Pentrate };

// The settings of one form.
struct UIType {
    UIFormType UIForms_Type = UIFormType::Normal;
    UIFormShowMode UIForms_ShowMode = UIFormShowMode::Normal;
    UIFormLucenyType UIForm_LucencyType = UIFormLucenyType::ImPenetrable;
    // Showing the form first empties the stack, without hiding the forms on it.
    bool IsClearStack = false;
};

}  // namespace Windowing
