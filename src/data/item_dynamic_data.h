#pragma once

#include <memory>
#include <optional>

#include "data/rules/game_rules.h"
#include "data/skills/skill_data.h"
#include "data/tables/rows.h"

// A card with its computed stats and its skills. XGameConfig::GetDynamicData makes a new one for whoever asks.
class ItemDynamicData : public CardStats {
public:
    std::shared_ptr<Msg::Item> mItem;
    // None when the card's static id has no row; its stats are then 0.
    ItemRow mRecord;

    // Made at the first call.
    ::SkillData& SkillData() {
        if (!mSkillData) mSkillData.emplace().Init(mRecord);
        return *mSkillData;
    }

private:
    std::optional<::SkillData> mSkillData;
};

using ItemDynamicDataPtr = std::shared_ptr<ItemDynamicData>;
