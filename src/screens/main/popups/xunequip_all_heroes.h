#pragma once

#include <string>

#include "messages/msg.pb.h"
#include "ui/windows/base_ui_form.h"

// Asks before an editor empties the current team of its heroes or of its relics.
class XUnequipAllHeroes final : public Windowing::DialogForm {
public:
    static inline Ref<XUnequipAllHeroes> sXUnequipAllHeroes;

    void Refresh(Msg::TItemType type, const std::string& teamName);

    void ListFields(Fields& fields) override { fields.Required(NAMED(mName, mDes, mBtnOk, mBtnCancel)); }

private:
    void OnCreated() override;
    void EventOk();

    Msg::TItemType mTItemType = Msg::EHero;
    Ref<Text> mName;
    Ref<Text> mDes;
    Ref<Button> mBtnOk, mBtnCancel;
};
