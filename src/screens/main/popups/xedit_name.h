#pragma once

#include <string>

#include "messages/msg.pb.h"
#include "ui/windows/base_ui_form.h"

// Renames the current team. The input keeps what was typed last.
class XEditName final : public Windowing::DialogForm {
public:
    static inline Ref<XEditName> sXEditName;

    // The type names the opener, whose label takes the new name: EHero and EGear the editors, any other the teams page.
    void Refresh(Msg::TItemType type, const std::string& name);

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;

    void EventOk();
    Text& OpenersLabel() const;

    Msg::TItemType mTItemType = Msg::EHero;
    Ref<TextInput> mInputField;
    // A label of its own, since the input would read a name as a text key.
    Ref<Text> mPlaceholder;
    Ref<Button> mBtnOk, mBtnCancel;
};
