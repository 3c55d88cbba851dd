#pragma once

#include <cstdint>
#include <string>

#include "data/rules/game_rules.h"
#include "framework/text/translator.h"
#include "player/xrole.h"

namespace Guild {

// Something that a player may do only from a certain rank on.
struct RankLock {
    bool IsOpen() const { return XRole::instance()->RoleInfo()->level() >= mRank; }
    std::string LockText() const { return Format(Obrim::Translator::Get("UNLOCKS_AT_RANKFMT", ""), mRank); }

    int32_t mRank;
};

constexpr RankLock KJoining{GameRules::KUnLockJoinGuildLev};
constexpr RankLock KCreating{GameRules::KUnLockCreateGuildLev};

}  // namespace Guild
