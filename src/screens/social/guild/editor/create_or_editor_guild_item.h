#pragma once

#include "framework/events/event_args.h"
#include "ui/windows/base_ui_form.h"

// The window that edits a guild's public profile. To create a guild it lies under the JOIN and CREATE tabs and leaves
// them and the bars usable; to edit the own guild it fills the screen. It checks nothing: the server decides.
class CreateOrEditorGuildItem final : public Windowing::PopUpForm {
public:
    CreateOrEditorGuildItem() : PopUpForm(Windowing::UIFormLucenyType::Pentrate) {}

    // Each opener calls this: true to edit the own guild, false to create one.
    void InitGuildItem(bool isEtidor);

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override;
    void OnFirstFrame() override;
    void OnHidden() override;

    void InitCreateGuildItem();
    void InitEditorGuildItem();
    void Fill(const Msg::ClanProfile& profile);
    Msg::ClanProfile EnteredProfile() const;

    void RefreshLabel();
    void SetIcon(int32_t iconIndex);
    void SetCountry(int32_t nationId);
    // Counts round the join types.
    void SetJoinType(int index);
    void UpdateGuildTag(const SelectGuildTag& choice) { SetIcon(choice.mGuildTagSpritesID); }
    void UpdateCountry(const SelectCountry& choice) { SetCountry(choice.selectCountryID); }

    void Create();
    void Save();
    void Cancel();
    void BackToDetails();

    int32_t mCurTAGID = 1;
    int32_t mCurCountryID = 1;
    Msg::TClanJoinType mSelectJoinTypeIndex = Msg::EJoinAny;

    Ref<TextInput> mGuildName, mGuildTag, mGuildDes;
    // How many characters each input has left.
    Ref<Text> mNameLabel, mTagLabel, mDesLabel;
    Ref<Text> mGuildTagLabel, mCountryText, mJoinType, mTopLabel, mLockRankLabel;
    Ref<Image> mGuildIcon, mCountryIcon;
    Ref<Button> mSetGuildIconBtn, mSelectCountryBtn, mJoinType_LeftBtn, mJoinType_RightBtn;
    Ref<Button> mBackBtn, mCreateBtn, mSaveBtn, mCancleBtn;
    Ref<Node> mTop, mBG, mEditorCont, mCteatePanle, mNoCreatePanle;
};
