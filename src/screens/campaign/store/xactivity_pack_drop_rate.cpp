/*
 * Lists the tiers of a pack's group: the given pack supplies the name, the odds text and the
 * group, and each cell then shows the chest row of its own tier.
 */
#include "screens/campaign/store/xactivity_pack_drop_rate.h"

#include "data/cfg_mgr.h"
#include "data/rules/drops.h"
#include "data/x_game_config.h"
#include "screens/campaign/store/pack_price.h"

REGISTER_COMPONENT(XActivityPackDropRateItem);
REGISTER_COMPONENT(XActivityPackDropRate);
REGISTER_COMPONENT(XDropRate);

void XActivityPackDropRateItem::Refresh(int32_t chestId) {
    const ChestRow tier = CfgMgr::GetRecordById<Config::chest>(chestId);
    SetActive(tier != nullptr);
    if (!tier) return;
    mName->SetText(tier->name());
    // Nothing is bought from this list, so the answer about paying is dropped.
    ShowPackPrice(*tier, *mCoinIocn, *mPrice);
    mContents->Show(*tier, PackContents::TPlace::ETier);
}

void XActivityPackDropRate::OnCreated() {
    sXActivityPackDropRate = this;
    mBtnBack->mOnClick.Add(this, &XActivityPackDropRate::CloseUIForm);
}

void XActivityPackDropRate::Refresh(int32_t packId) {
    const ChestRow pack = CfgMgr::GetRecordById<Config::chest>(packId);
    if (!pack) return CloseUIForm();
    mName->SetText(pack->name());
    mOdds->SetText(LM::Get(Drops::PackOddsKey(pack->group_id())));
    int32_t tier = 0;
    for (const Ref<XActivityPackDropRateItem>& row : mListActivityItem) {
        // Tiers count from 1: with a max_tier of 3 and 5 cells, the first three show tiers 1 to 3
        // and the last two hide.
        if (++tier <= pack->max_tier()) {
            row->Refresh(XGameConfig::GetChestIdByGroupId(pack->group_id(), tier));
        } else {
            row->SetActive(false);
        }
    }
}
