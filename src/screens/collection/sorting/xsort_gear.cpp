/*
 * Gives the relic and scroll pop-ups their common rows and passes the result of Set or Clear to
 * the GEAR pane. Each pop-up raises its own flag in XGear and then has the pane refresh itself;
 * the relic one may also refresh the relic editor.
 */
#include "screens/collection/sorting/xsort_gear.h"

#include "screens/main/hub/xgear.h"
#include "screens/main/teams/xteams.h"

REGISTER_COMPONENT(XSortRelics);
REGISTER_COMPONENT(XSortScrolls);
REGISTER_COMPONENT(XSortRelicsScrollRect);
REGISTER_COMPONENT(XSortScrollsScrollRect);

namespace GearSortLabels {

constexpr std::string_view mArrSortBy[]{"Power", "Level", "Rarity", "Age"};
constexpr std::string_view mArrTarget[]{"No Filter", "All"};
constexpr std::string_view mArrSituation[]{"No Filter", "All", "GvG Defender"};
constexpr std::string_view mArrEffect[]{"No Filter", "Defender Power", "Health Up(Flat)"};

// By ERelicsSort.
static std::vector<SortForm::RowEntries> Rows() {
    // Must keep the order of ERelicsSort, whose value GearSortEntryList::Row uses as the row
    // number. The rows hold only views of the label arrays, so those must outlive the forms.
    return {{mArrSortBy}, {mArrTarget, "sortTarget"}, {mArrSituation, "sortSituation"}, {mArrEffect, "sortEffect"}};
}

}  // namespace GearSortLabels

GearSortForm::GearSortForm() : SortForm(GearSortLabels::Rows(), {.mDown = {0, 0, 90}, .mUp = {0, 0, 270}}) {}

void XSortRelics::OnCreated() {
    GearSortForm::OnCreated();
    sXSortRelics = this;
}

void XSortRelics::RefreshGearEditRelics(bool isSort) {
    XGear::sXGear->mIsSortRelics = isSort;
    XGear::sXGear->RefreshInterfaceInfo();
    // The editor is touched only when Refresh(true) was the last call.
    if (mIsEditRelics) XTeams::sXTeams->mXEditRelics->Refresh();
}

void XSortScrolls::OnCreated() {
    GearSortForm::OnCreated();
    sXSortScrolls = this;
}

void XSortScrolls::Report(bool isSort) {
    XGear::sXGear->mIsSortScroll = isSort;
    XGear::sXGear->RefreshInterfaceInfo();
}

void GearSortEntryList::ListFields(Fields& fields) {
    using enum ERelicsSort;
    SortEntryList::ListFields(fields);
    fields.Choice("mESort", mESort,
                  {{"SortBy", SortBy}, {"TARGET", TARGET}, {"SITUATION", SITUATION}, {"EFFECTS", EFFECTS}});
}
