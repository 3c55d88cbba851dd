#pragma once

#include "ui/windows/base_ui_form.h"

// The switches for music and for sound effects.
class XFormSetting final : public Windowing::PageForm {
public:
    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override;

    void EventMusic();
    void EventEffects();
    void RefreshIcons();

    Ref<Button> mBtnBack, mBtnMusic, mBtnEffects;
    Ref<Image> mMusicIcon, mEffectsIcon;
};
