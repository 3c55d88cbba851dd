#pragma once

#include <cstdint>

#include "ui/windows/base_ui_form.h"

// Edits what others see of the player: the country, the bio, and whether guilds may send invitations. The choices are
// held here until they are saved together, so leaving drops them.
class XEditProfile final : public Windowing::PageForm {
public:
    static inline Ref<XEditProfile> sXEditProfile;

    // Starts from the player's record.
    void Refresh();
    // Makes this the chosen country.
    void RefreshFlag(int32_t nationId);

    void ListFields(Fields& fields) override;

private:
    static constexpr int KMaxBioLength = 120;

    void OnCreated() override;

    void EventBack() { CloseUIForm(); }
    void EventOnValueChange();
    void EventEditFlag();
    // There are two settings, so both arrows lead to the other one.
    void EventLeft() { ChooseInvitation(1 - mCurSelectedIndex); }
    void EventRight() { ChooseInvitation(1 - mCurSelectedIndex); }
    void EventSaveChanges();

    void ChooseInvitation(int index);

    // 0 while none is chosen.
    int32_t mCurNationIndex = 0;
    // 1 when invitations are welcome.
    int mCurSelectedIndex = 0;

    Ref<TextInput> mIntroduceOneself;
    Ref<Text> mCharactersLeft, mFlagName, mInvitation;
    Ref<Node> mRedX;
    Ref<Image> mFlagIcon;
    Ref<Button> mBtnEditFlag, mBtnLeft, mBtnRight, mBtnBack, mBtnCancel, mBtnSaveChanges;
};
