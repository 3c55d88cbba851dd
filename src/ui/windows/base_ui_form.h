#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "framework/events/event_trigger_listener.h"
#include "ui/windows/form_arguments.h"
#include "ui/windows/services/message_center.h"
#include "ui/windows/ui_type.h"

namespace Windowing {

// The base of every window. Its layout is "Prefabs/UIForm/" + its class name, with the form on the root. The window
// manager loads it at the first opening and keeps it for the run; while loading, it is shown and hidden once.
//
// Most windows derive from PageForm or DialogForm. Any form can offer <Button click="CloseUIForm"/> to its layout, by
// calling this class's ListFields.
class BaseUIForm : public Component {
public:
    explicit BaseUIForm(UIType type = {}) : CurrentUIType(type) {}

    // The manager's notices. An override calls the base first.
    virtual void Display();
    virtual void Hiding();
    // The form above it has closed.
    virtual void Redisplay();
    // Another form is about to open above it.
    virtual void Freeze() {}

    // The opener hands over what the form is to show, right after opening it.
    virtual void InitUIForm(const FormMessage& /*message*/) {}
    virtual void InitUIForm(const FormObject& /*object*/) {}

    static Ref<BaseUIForm> OpenUIForm(std::string_view uiFormName);
    // Closes by the class name. For a stacked form that closes the top of the stack, whichever form that is.
    void CloseUIForm();

    // A fresh name, under which one more instance of a form is opened.
    static std::string UIFormNameForMultiObj(std::string_view baseName);
    void CloseUIFormForMultiObj();

    // Makes this method the only click handler of the node of that name below the form.
    template <class Function>
    void RigisterButtonObjectEvent(std::string_view buttonName, Function handler) {
        const Ref<Node> button = GetNode().FindBelow(buttonName);
        if (button) EventTriggerListener::Get(*button)->onClick.Set(this, std::move(handler));
    }

    // Through the MessageCenter; a form stops receiving when it is destroyed.
    static void SendMessage(const std::string& msgType, std::string msgName, std::any msgContent);
    template <class Function>
    void ReceiveMessage(const std::string& messageType, Function handler) {
        MessageCenter::AddMsgListener(messageType, this, std::move(handler));
    }
    // The text of an id in the LauguageMgr's table.
    static std::string Show(const std::string& id);

    void ListFields(Fields& fields) override;

    UIType CurrentUIType;
    // The name that it was opened under.
    std::string mFullFormName;

protected:
    // A pop-up that a tap on the mask closes calls these when it is shown and hidden.
    void ListenToMask();
    void StopListeningToMask();
    // A tap goes to the form that began to listen last, so it closes one form however many are open.
    virtual void OnMaskTap() { CloseUIForm(); }

private:
    static std::string __MakeNameForMultiObj(std::string_view baseName, int index);

    void ShowWithMask();
    static void PassOnMaskTap();

    static inline PerRun<int> sIndexForName{0};
    static inline PerRun<std::vector<Ref<BaseUIForm>>> sMaskListeners;
};

// A window that fills the screen, and hides the window below it.
class PageForm : public BaseUIForm {
public:
    explicit PageForm(UIFormLucenyType mask = UIFormLucenyType::Pentrate)
        : BaseUIForm({UIFormType::PopUp, UIFormShowMode::HideOther, mask}) {}
};

// A window over what is open, by default behind a dark mask.
class PopUpForm : public BaseUIForm {
public:
    explicit PopUpForm(UIFormLucenyType mask = UIFormLucenyType::ImPenetrable)
        : BaseUIForm({UIFormType::PopUp, UIFormShowMode::ReverseChange, mask}) {}
};

// A pop-up that opens with a pop, and that a tap on the mask closes.
class DialogForm : public PopUpForm {
public:
    using PopUpForm::PopUpForm;

protected:
    // Overrides call these.
    void OnShown() override;
    void OnHidden() override { StopListeningToMask(); }
};

}  // namespace Windowing
