/*
 * Lays out the supporter chooser as header and card sections in turn. The cards and the line
 * counts both draw on PlayersOf, so the number of lines fits the players who are bound to them.
 */
#include "screens/social/support/ruler_of_support.h"

#include "player/xrole.h"
#include "screens/social/support/friend_item.h"

REGISTER_COMPONENT(PrefabNameRulerOfSupport);

namespace {

constexpr const char* KHeaderLine = "Prefabs/Main/Support/SupportBlank";
constexpr const char* KPlayerLine = FriendItem::KLayout;

}  // namespace

PrefabNameRulerOfSupport::PrefabNameRulerOfSupport()
    : SectionRuler({KHeaderLine, KPlayerLine, KHeaderLine, KPlayerLine, KHeaderLine, KPlayerLine}) {}

BriefInfoList PrefabNameRulerOfSupport::PlayersOf(int section) {
    const XRole& role = *XRole::instance();
    if (section == KFriendItem0) return role.RoleBriefInfoArry();
    if (section != KClanMemberItem) return role.mSystemSupportRoleBriefInfoArry;

    BriefInfoList members = role.ClanMembers();
    // Works on a copy, so the player drops out of this list but stays in the one XRole holds.
    std::erase_if(members, [&](const BriefInfoPtr& member) { return member->id() == role.RoleInfo()->id(); });
    return members;
}

std::vector<int> PrefabNameRulerOfSupport::CountLines() {
    const auto linesOf = [](int section) { return LinesFor(PlayersOf(section).size()); };
    // The order must follow the section constants, since SetHeaderLines uses them as indexes.
    return {1, linesOf(KFriendItem0), 1, linesOf(KClanMemberItem), 1, linesOf(KSystemSupportItem)};
}

void PrefabNameRulerOfSupport::SetHeaderLines(int section, int count) {
    mPartNums[section] = count;
    RecalTotalCount();
}
