/*
 * Fills the JOIN tab, or shows a lock panel while Guild::KJoining is not open. The ruler tells the
 * list how many lines of each prefab to make. The list is first filled with what is at hand and is
 * counted again when the recommendations arrive.
 */
#include "screens/social/guild/joining/join_or_create_guild_ui_form.h"

#include "player/xrole.h"
#include "screens/common/section_ruler.h"
#include "screens/social/guild/common/guild_ranks.h"

namespace {

// All the recommended guilds are one line.
class PrefabNameRulerOfGuild final : public SectionRuler {
public:
    PrefabNameRulerOfGuild()
        : SectionRuler(
              {"Prefabs/Main/JoinGuildAdItem", "Prefabs/Main/JoinGuildSearchItem", "Prefabs/Main/GuildItemPrent"}) {}

private:
    // Each count belongs to the prefab at the same place in the constructor. Before the
    // recommendations arrive there are 1 + 1 + 0 = 2 lines; the third must wait, since it builds
    // its rows from that list.
    std::vector<int> CountLines() override { return {1, 1, XRole::instance()->mClanRecommendList ? 1 : 0}; }
};

}  // namespace

REGISTER_COMPONENT(PrefabNameRulerOfGuild);
REGISTER_COMPONENT(JoinOrCreateGuildUIForm);

void JoinOrCreateGuildUIForm::ListFields(Fields& fields) {
    fields.Required(NAMED(mJoinLoop, mJoinPanle, mNoJoinPanle, mLockRankLabel));
}

void JoinOrCreateGuildUIForm::OnCreated() {
    mLockRankLabel->SetText(Guild::KJoining.LockText());
}

void JoinOrCreateGuildUIForm::OnShown() {
    const bool mayJoin = Guild::KJoining.IsOpen();
    mJoinPanle->SetActive(mayJoin);
    mNoJoinPanle->SetActive(!mayJoin);
    // False until the first frame, when OnFirstFrame does the first refresh; later showings
    // refresh here.
    if (mIsEnterStarFun) RefreshGuildList();
}

void JoinOrCreateGuildUIForm::OnFirstFrame() {
    mIsEnterStarFun = true;
    RefreshGuildList();
}

void JoinOrCreateGuildUIForm::RefreshGuildList() {
    if (!Guild::KJoining.IsOpen()) return;
    const auto refill = [this] { RecountAndRefill(*mJoinLoop); };
    // The search is of use even if no recommendations come.
    if (mJoinLoop->Content().ChildCount() == 0) refill();
    if (!XRole::instance()->mClanRecommendList) XRole::instance()->ReqClanRecommendList(KAnyNation, {this, refill});
}
