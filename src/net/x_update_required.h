#pragma once

#include <string>

#include "engine/engine.h"
#include "ui/windows/base_ui_form.h"

// Tells the player that the server wants a newer client, and leads to its download page. Closing it resumes nothing.
class XUpdateRequired final : public Windowing::DialogForm {
public:
    static inline Ref<XUpdateRequired> sXUpdateRequired;

    void ListFields(Fields& fields) override;

    void Refresh(std::string url) { mUpdateUrl = std::move(url); }

private:
    void OnCreated() override;

    void EventUpdate();

    Ref<Button> mBtnUpdate;
    std::string mUpdateUrl;
};
