#pragma once

#include "ui/windows/base_ui_form.h"

// The administrator's window: it has the server mail gems to a player. The server refuses any other sender.
class XGameManager final : public Windowing::DialogForm {
public:
    static inline Ref<XGameManager> sXGameManager;

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override;

    void ResetInterface();
    void EventSend();

    Ref<TextInput> mPlayerId;
    Ref<TextInput> mGemNum;
    Ref<TextInput> mMailTitle;
    Ref<TextInput> mMailText;
    Ref<Button> mBtnSend;
};
