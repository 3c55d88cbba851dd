#include "ui/windows/base_ui_form.h"

// The least that a pop-up needs, to copy a new one from.
class XXXXUIForm final : public Windowing::PopUpForm {
public:
    XXXXUIForm() : PopUpForm(Windowing::UIFormLucenyType::Lucency) {}

private:
    void OnShown() override { ListenToMask(); }
    void OnHidden() override { StopListeningToMask(); }
};

REGISTER_COMPONENT(XXXXUIForm);
