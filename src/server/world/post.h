#pragma once

#include <string>
#include <vector>

#include "server/world/context.h"
#include "server/world/loot.h"

namespace Server {

// The rows of the table normal_mail that the server sends.
inline constexpr int32_t KWelcomeMail = 1;
inline constexpr int32_t KGemGiftMail = 2;

// The tag of a mail that "collect all" must leave alone.
inline constexpr int32_t KAnsweredAloneTag = 1;

struct Letter {
    Msg::TMailType mType;
    // What the type needs: a template, a battle or a clan.
    int64_t mSubjectId = 0;
    std::vector<std::string> mArguments;
    // Never cards, and never none: the inbox shows the first.
    Amounts mRewards;
};

// A system mail with the rewards that its row lists.
Letter LetterFromTemplate(const TableSet& tables, int32_t templateId);

// What other players cause must fit into the inbox. A player's own rewards are delivered in any case.
bool HasRoomForMail(const Saved::Player& player);

void Deliver(Context& context, Saved::Player& player, const Letter& letter);

}  // namespace Server
