#pragma once

#include <string>

#include "engine/engine.h"
#include "messages/msg.pb.h"

// One member on a guild's detail page. A tap opens that player's profile.
class MemberItem final : public Component {
public:
    void InitItem(const Msg::RoleBriefInfo& member, const std::string& guildTag);
    void SetTag(const std::string& guildTag) { mTag->SetText(guildTag); }

    void ListFields(Fields& fields) override;

    Msg::RoleBriefInfo mRoleBriefInfo;

private:
    void OnCreated() override;

    void OpenProfile();

    Ref<Image> mIcon;
    Ref<Text> mTag, mName, mLevel, mOnline;
    Ref<Button> mThisBtn;
};
