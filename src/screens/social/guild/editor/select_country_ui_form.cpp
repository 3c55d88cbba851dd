/*
 * Shows the flags of the nations table in a list and reports the one tapped. The form sizes the
 * list from the table on its first frame, and each cell then finds its nation from its own row
 * index. A tap closes the form and posts SelectCountry. If the profile editor opened the picker,
 * the tap also refreshes the flag there, which the cell learns through the form's static pointer.
 */
#include "screens/social/guild/editor/select_country_ui_form.h"

#include "data/cfg_mgr.h"
#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "screens/social/profile/xedit_profile.h"
#include "ui/lists/recycling_list.h"
#include "ui/lists/scroll_cell.h"
#include "ui/ui.h"

namespace {

int CountNations() {
    return CfgMgr::GetTable<Config::nations>()->records_size();
}

// One flag of the picker.
class SelectCountryItem final : public Component, public IScrollCell {
public:
    void ScrollCellIndex(int index) override {
        mCurCountryID = index + 1;
        // Nation ids are taken to run from 1, so row 0 shows id 1 and row 9 shows id 10. An id
        // without a record hides the cell and leaves its old picture and name in place.
        const auto nation = CfgMgr::Tables().TryFind<Config::nations>(mCurCountryID);
        SetActive(nation && mCurCountryID <= mNationsCount);
        if (!nation) return;
        mCountryIcon->SetSprite(XGameConfig::GetSpriteByID(mCurCountryID, XConsts::SpriteAtlas_Flags));
        mCountryName->SetText(nation->brief());
    }

    void ListFields(Fields& fields) override {
        fields.Required(NAMED(mThisImages, mCountryIcon, mCountryName, mThisBtn));
    }

private:
    void OnCreated() override {
        mThisBtn->mOnClick.Add(this, &SelectCountryItem::Choose);
        mNationsCount = CountNations();
    }

    // The picker closes first, so that the window below it is listening.
    void Choose() {
        if (!mThisImages->IsEnabled()) return;
        Windowing::CloseForm<SelectCountryUIForm>();
        UINotificationCenter::Instance().PostNotification(NotificationMsg::SelectCountry, this,
                                                          SelectCountry(mCurCountryID));
        // Closing does not reset mTPosition, so it still holds what the opener last passed to
        // Refresh.
        if (SelectCountryUIForm::sSelectCountryUIForm->mTPosition == TPosition::EEditProfile) {
            XEditProfile::sXEditProfile->RefreshFlag(mCurCountryID);
        }
    }

    int32_t mCurCountryID = 1;
    int mNationsCount = 0;
    Ref<Image> mThisImages, mCountryIcon;
    Ref<Text> mCountryName;
    Ref<Button> mThisBtn;
};

}  // namespace

REGISTER_COMPONENT(SelectCountryItem);
REGISTER_COMPONENT(SelectCountryUIForm);

void SelectCountryUIForm::ListFields(Fields& fields) {
    fields.Required(NAMED(mCloseBtn, mLayout));
}

void SelectCountryUIForm::OnCreated() {
    sSelectCountryUIForm = this;
    mCloseBtn->mOnClick.Add(this, &SelectCountryUIForm::CloseUIForm);
}

void SelectCountryUIForm::OnFirstFrame() {
    // mLayout is only the content node, so the list is looked up among its parents. The count has
    // to be set before the refill that relies on it.
    const Ref<RecyclingList> list = mLayout->GetInParents<RecyclingList>();
    list->totalCount = CountNations();
    list->RefillCells();
}
