#include "screens/social/guild/pages/member_item.h"

#include <algorithm>
#include <limits>

#include "player/xrole.h"
#include "screens/social/guild/common/guild_painting.h"
#include "screens/social/profile/xplayer_profile.h"
#include "ui/ui.h"

REGISTER_COMPONENT(MemberItem);

namespace {

// Less than a second has no words, and the server's clock may be ahead of the device's.
std::string TimeSince(int64_t time) {
    const int64_t now = Obrim::XTools::GetTimeStamp();
    const int64_t seconds = now - std::clamp(time, now - std::numeric_limits<int32_t>::max(), now - 1);
    return Obrim::XTools::GetShortTimeStr(static_cast<int32_t>(seconds));
}

}  // namespace

void MemberItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mIcon, mTag, mName, mLevel, mOnline, mThisBtn));
}

void MemberItem::OnCreated() {
    mThisBtn->mOnClick.Add(this, &MemberItem::OpenProfile);
}

void MemberItem::InitItem(const Msg::RoleBriefInfo& member, const std::string& guildTag) {
    mRoleBriefInfo = member;
    mIcon->SetSprite(Guild::HeadOf(member.headid()));
    SetTag(guildTag);
    mName->SetText(member.name());
    mLevel->SetText(ToText(member.level()));
    const std::string lastLogout = Obrim::Translator::Get("LAST_LOGOUTFMT", "Last Logout Time: {0} Ago");
    mOnline->SetText(Format(lastLogout, TimeSince(member.lastlogouttime())));
}

void MemberItem::OpenProfile() {
    const auto open = [](const Msg::OtherRoleInfoA& answer) {
        Windowing::ShowForm<XPlayerProfile>()->InitUIForm(answer.roleinfo());
    };
    XRole::instance()->ReqOtherRoleInfo(mRoleBriefInfo.id(), mRoleBriefInfo.name(), open);
}
