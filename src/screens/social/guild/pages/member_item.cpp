/*
 * Fills one member row and opens the member's profile on a tap. InitItem must run before a tap can
 * work, because OpenProfile takes the id and name from the message stored there.
 */
#include "screens/social/guild/pages/member_item.h"

#include "player/xrole.h"
#include "screens/social/guild/common/guild_painting.h"
#include "screens/social/other_players.h"
#include "screens/social/profile/xplayer_profile.h"
#include "ui/ui.h"

REGISTER_COMPONENT(MemberItem);

void MemberItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mIcon, mTag, mName, mLevel, mOnline, mThisBtn));
}

void MemberItem::OnCreated() {
    mThisBtn->mOnClick.Add(this, &MemberItem::OpenProfile);
}

void MemberItem::InitItem(const Msg::RoleBriefInfo& member, const std::string& guildTag) {
    // A copy, so the row does not depend on the list it came from. GuildUIForm also finds rows to
    // remove by its id.
    mRoleBriefInfo = member;
    mIcon->SetSprite(Guild::HeadOf(member.headid()));
    SetTag(guildTag);
    mName->SetText(member.name());
    mLevel->SetText(ToText(member.level()));
    const std::string lastLogout = Obrim::Translator::Get("LAST_LOGOUTFMT", "Last Logout Time: {0} Ago");
    mOnline->SetText(Format(lastLogout, OtherPlayers::TimeAway(member)));
}

void MemberItem::OpenProfile() {
    // Captures nothing of the row, so the profile can still open if the row has been removed
    // before the answer comes.
    const auto open = [](const Msg::OtherRoleInfoA& answer) {
        Windowing::ShowForm<XPlayerProfile>()->InitUIForm(answer.roleinfo());
    };
    XRole::instance()->ReqOtherRoleInfo(mRoleBriefInfo.id(), mRoleBriefInfo.name(), open);
}
