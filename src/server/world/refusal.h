#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Server {

enum class TRefusal {
    EBadRequest,
    ENotAllowed,
    ETextEmpty,
    ETextTooLong,
    ETextInvalid,
    ENameTaken,
    ERankTooLow,

    ENotEnoughGold,
    ENotEnoughGems,
    ENotEnoughStamina,
    ENotEnoughKeys,
    ENotEnoughItems,
    ENotOnOffer,
    ESoldOut,
    EPackAtLimit,
    ELeaderAlreadyChosen,

    ENoSuchCard,
    ECardNamedTwice,
    ECardInTeam,
    ECardNotSellable,
    ECardAtLimit,
    EWrongSacrifice,

    EStageLocked,
    EActivityClosed,
    ENoOpenBattle,
    ESupporterResting,

    ENoSuchPlayer,
    ENoSuchMail,
    ENoSuchRequest,
    EAlreadyAsked,
    EAlreadyFriends,
    EFriendListFull,
    EOtherListFull,

    ENoSuchClan,
    EHasClan,
    ENotInClan,
    ENotInSameClan,
    ETitleTooLow,
    EClanFull,
    EWrongJoinType,
    ENotInvitable,

    ECount,
};

// Thrown by a request that cannot be granted. The request's transaction is dropped, so a handler may refuse at any
// point, whatever it has changed by then.
struct Refusal {
    TRefusal mReason;

    // What the answer's two error fields hold.
    int32_t Code() const;
    std::string_view TextKey() const;
};

inline void Require(bool condition, TRefusal otherwise) {
    if (!condition) throw Refusal{otherwise};
}

// What a lookup has found.
template <class Pointer>
auto& Found(const Pointer& pointer, TRefusal otherwise) {
    if (!pointer) throw Refusal{otherwise};
    return *pointer;
}

// What a player may write into one field. A text that may not be blank must show at least one character: spaces,
// zero-width and other format characters alone leave a name that nobody can see.
struct TextRule {
    size_t mMaxCharacters;
    bool mMayBeBlank = false;
    bool mMayBreakLines = false;
    // The characters that override or isolate the writing direction let a name be shown in another order than it is
    // stored, so that it passes for someone else's. Only free writing, which stands for nobody, may hold them.
    bool mMayHoldDirectionControls = false;
};

void RequireText(std::string_view text, const TextRule& rule);
std::string_view Trimmed(std::string_view text);

}  // namespace Server
