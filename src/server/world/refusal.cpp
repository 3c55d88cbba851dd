/*
 * Turns a refusal into the code and text key of an answer, and checks and trims what players
 * write. RequireText works from bytes to characters: encoding and control bytes first, then
 * direction controls, length and visibility on the decoded text. The first rule that fails throws
 * its Refusal through Require, so the order decides which reason the player sees.
 */
#include "server/world/refusal.h"

#include <unicode/uchar.h>
#include <utf8.h>

#include <algorithm>
#include <cctype>

#include "messages/msg.pb.h"

namespace Server {
namespace {

constexpr int32_t KGeneralError = -1;

bool IsDirectionControl(char32_t code) {
    return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_BIDI_CONTROL);
}

// Leaves ink on the screen. Fonts draw default-ignorable characters as nothing, whatever their category.
bool IsVisible(char32_t code) {
    const auto character = static_cast<UChar32>(code);
    // The category alone is not enough: the Hangul filler U+3164 counts as a letter but is
    // default-ignorable and draws nothing.
    const auto category = static_cast<UCharCategory>(u_charType(character));
    return !u_isUWhiteSpace(character) && !u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
           category != U_CONTROL_CHAR && category != U_FORMAT_CHAR;
}

}  // namespace

// Shortages of gold and gems have codes of their own. The other reasons share the general one and
// differ by their text key.
int32_t Refusal::Code() const {
    if (mReason == TRefusal::ENotEnoughGold) return Msg::ErrGoldUnenough;
    if (mReason == TRefusal::ENotEnoughGems) return Msg::ErrGemUnenough;
    return KGeneralError;
}

std::string_view Refusal::TextKey() const {
    // Without a default, compilers can warn when a new reason has no key here. The keys are
    // literals, so the view outlives the refusal.
    switch (mReason) {
        case TRefusal::EBadRequest: return "ERR_BAD_REQUEST";
        case TRefusal::ENotAllowed: return "ERR_NOT_ALLOWED";
        case TRefusal::ETextEmpty: return "ERR_TEXT_EMPTY";
        case TRefusal::ETextTooLong: return "ERR_TEXT_TOO_LONG";
        case TRefusal::ETextInvalid: return "ERR_TEXT_INVALID";
        case TRefusal::ENameTaken: return "ERR_NAME_TAKEN";
        case TRefusal::ERankTooLow: return "ERR_RANK_TOO_LOW";
        case TRefusal::ENotEnoughGold: return "ERR_GOLD_UNENOUGH";
        case TRefusal::ENotEnoughGems: return "ERR_GEM_UNENOUGH";
        case TRefusal::ENotEnoughStamina: return "ERR_ENERGY_UNENOUGH";
        case TRefusal::ENotEnoughKeys: return "ERR_KEY_UNENOUGH";
        case TRefusal::ENotEnoughItems: return "ERR_ITEM_UNENOUGH";
        case TRefusal::ENotOnOffer: return "ERR_NOT_ON_OFFER";
        case TRefusal::ESoldOut: return "ERR_SOLD_OUT";
        case TRefusal::EPackAtLimit: return "ERR_PACK_AT_LIMIT";
        case TRefusal::ELeaderAlreadyChosen: return "ERR_LEADER_ALREADY_CHOSEN";
        case TRefusal::ENoSuchCard: return "ERR_NO_SUCH_CARD";
        case TRefusal::ECardNamedTwice: return "ERR_CARD_NAMED_TWICE";
        case TRefusal::ECardInTeam: return "ERR_CARD_IN_TEAM";
        case TRefusal::ECardNotSellable: return "ERR_CARD_NOT_SELLABLE";
        case TRefusal::ECardAtLimit: return "ERR_CARD_AT_LIMIT";
        case TRefusal::EWrongSacrifice: return "ERR_WRONG_SACRIFICE";
        case TRefusal::EStageLocked: return "ERR_STAGE_LOCKED";
        case TRefusal::EActivityClosed: return "ERR_ACTIVITY_CLOSED";
        case TRefusal::ENoOpenBattle: return "ERR_NO_OPEN_BATTLE";
        case TRefusal::ESupporterResting: return "ERR_SUPPORTER_RESTING";
        case TRefusal::ENoSuchPlayer: return "ERR_NO_SUCH_PLAYER";
        case TRefusal::ENoSuchMail: return "ERR_NO_SUCH_MAIL";
        case TRefusal::ENoSuchRequest: return "ERR_NO_SUCH_REQUEST";
        case TRefusal::EAlreadyAsked: return "ERR_ALREADY_ASKED";
        case TRefusal::EAlreadyFriends: return "ERR_ALREADY_FRIENDS";
        case TRefusal::EFriendListFull: return "ERR_FRIEND_LIST_FULL";
        case TRefusal::EOtherListFull: return "ERR_OTHER_LIST_FULL";
        case TRefusal::ENoSuchClan: return "ERR_CLAN_NOT_FOUND";
        case TRefusal::EHasClan: return "ERR_CLAN_HAS_CLAN";
        case TRefusal::ENotInClan: return "ERR_CLAN_NOIN";
        case TRefusal::ENotInSameClan: return "ERR_CLAN_UNEQUAL";
        case TRefusal::ETitleTooLow: return "ERR_CLAN_TITLE_UNENOUGH";
        case TRefusal::EClanFull: return "ERR_CLAN_FULL";
        case TRefusal::EWrongJoinType: return "ERR_CLAN_JOIN_TYPE";
        case TRefusal::ENotInvitable: return "ERR_CLAN_NOT_INVITABLE";
        case TRefusal::ECount: break;
    }
    return {};
}

void RequireText(std::string_view text, const TextRule& rule) {
    // The byte is unsigned because iscntrl is undefined for the negative values that a plain char
    // may hold inside a multi-byte character. Where line breaks are allowed, tabs and carriage
    // returns are still refused.
    const auto isForbidden = [&](unsigned char byte) {
        return std::iscntrl(byte) && !(byte == '\n' && rule.mMayBreakLines);
    };
    // Must come before the decoding below, which throws an exception of its own on broken UTF-8.
    Require(utf8::is_valid(text.begin(), text.end()) && std::ranges::none_of(text, isForbidden),
            TRefusal::ETextInvalid);
    const std::u32string codes = utf8::utf8to32(text);
    Require(rule.mMayHoldDirectionControls || std::ranges::none_of(codes, IsDirectionControl), TRefusal::ETextInvalid);
    // Counts code points, not bytes: four Chinese characters take 12 bytes and count as 4.
    Require(codes.size() <= rule.mMaxCharacters, TRefusal::ETextTooLong);
    Require(rule.mMayBeBlank || std::ranges::any_of(codes, IsVisible), TRefusal::ETextEmpty);
}

// The result points into the caller's text and is valid no longer than that.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view KBlanks = " \n";
    // A text of blanks alone gives npos here, which min turns into the full size, so everything is
    // removed. Below, npos + 1 then wraps to 0 and the result is empty. For "  Ann \n" the prefix
    // is 2, the last letter stands at 2, and substr(0, 3) leaves "Ann".
    text.remove_prefix(std::min(text.find_first_not_of(KBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(KBlanks) + 1);
}

}  // namespace Server
