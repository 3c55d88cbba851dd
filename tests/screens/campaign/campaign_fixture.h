#pragma once

#include <algorithm>
#include <functional>

#include "data/cfg_mgr.h"
#include "data/rules/game_rules.h"
#include "screens/campaign/campaign_entry.h"
#include "support/driver/battle_bot.h"
#include "support/game_test.h"
#include "support/server/veteran.h"
#include "ui/ui.h"

// Plays the way from a stage into its battle and back.
class CampaignTest : public Testing::GameTest {
protected:
    static void SetRank(Msg::RoleInfo& record, int32_t rank) {
        record.set_level(rank);
        record.set_exp(Support::ExpOfRank(rank));
    }

    // Forgets the main campaign's stages after this one.
    static RecordChange WonUpTo(int32_t battleId) {
        return [battleId](Msg::RoleInfo& record) {
            auto& stages = *record.mutable_campaign_info()->mutable_campaigndatas(1)->mutable_leveldatas();
            while (!stages.empty() && stages.rbegin()->battleid() > battleId) stages.RemoveLast();
        };
    }

    // Changes one row of the client's copy of a table.
    template <class Table>
    static void ChangeRow(int32_t id, const std::function<void(typename Table::Record&)>& change) {
        Table table = *CfgMgr::GetTable<Table>();
        for (typename Table::Record& row : *table.mutable_records()) {
            if (row.id() == id) change(row);
        }
        ASSERT_TRUE(CfgMgr::SaveTable(Table::descriptor()->name(), table.SerializeAsString()));
    }

    // In the chooser. Those who have just helped are listed last.
    void PickSupporter() {
        Click("FriendHerosGridSingleItem#1");
        Until([] { return GridManager::sInstance != nullptr; }, "the battle has begun");
        Testing::BattleBot(*this).UntilTurn();
    }

    // Picks a supporter, and reports the battle's end without playing it. A win has three stars.
    void Fight(bool wins) {
        PickSupporter();
        Msg::EndBattleR end;
        end.set_battleid(Role().mCurBattleID);
        end.set_win(wins ? 1 : 0);
        end.set_roundnums(1);
        Role().ReqEndBattle(end);
        UntilIdle();
        Obrim::SceneHub::Instance().GotoLoginOrMain();
        UntilMainScene();
    }

    void FightAndQuit() {
        PickSupporter();
        Click("mPauseBtn");
        Click("mQuiltBattleBtn");
        UntilMainScene();
    }

    // Until its first frame.
    void UntilMainScene() {
        Until([] { return XCanvas::Instance->CurState() == TCanvasState::Main; }, "the main scene is back");
    }

    int LitStarsOf(std::string_view stage) const {
        const SpritePtr unlit = Engine::LoadSprite("SpriteAtlas/Main/noStar");
        const auto isLitStar = [&](const Ref<Image>& image) {
            return image->GetNode().Id().starts_with("mStar") && image->GetSprite() != unlit;
        };
        return static_cast<int>(std::ranges::count_if(Find(stage)->GetAllInChildren<Image>(), isLitStar));
    }

    // Whether the entry of the campaign of that name wears the grey look of one that cannot be entered.
    bool IsGrey(std::string_view campaignName) const {
        const Ref<Node> icon = Find(campaignName)->GetInParents<CampaignEntry>()->GetNode().FindBelow("mIcon");
        return icon->Get<Image>()->IsGrey();
    }

    // The active nodes of that name, in view or not.
    static int CountActive(std::string_view query) {
        const auto isActive = [](const Ref<Node>& node) { return node->IsActiveInHierarchy(); };
        return static_cast<int>(std::ranges::count_if(Testing::FindNodes(query), isActive));
    }
};
