/*
 * Runs a table of texts through a rename, a guild profile and a guild chat line, which must all
 * judge a text alike. A refused text leaves the record as it was, and an accepted one must come
 * back unchanged. The free intro text is tried last, as it follows a looser rule.
 */
#include <utf8.h>

#include <optional>

#include "server/server_fixture.h"

namespace Server {
namespace {

using ServerTexts = ServerTest;

// Without a refusal the text must be accepted exactly as written.
struct NameCase {
    std::string mText;
    std::optional<TRefusal> mRefusal;
};

std::vector<NameCase> NameCases() {
    // Characters that show nothing are refused as empty when they stand alone, but are fine beside
    // visible ones, as in the joined family emoji. Marks that change the reading direction are
    // invalid even next to letters.
    std::vector<NameCase> cases = {
        {"\u200B", TRefusal::ETextEmpty},
        {" \u200B\u3000\u00A0", TRefusal::ETextEmpty},
        {"\u2060\uFEFF\u00AD", TRefusal::ETextEmpty},
        {"\u3164\u200D", TRefusal::ETextEmpty},
        {"\u202Enimda", TRefusal::ETextInvalid},
        {"Vega\u200F", TRefusal::ETextInvalid},
        {"Zoë Čapek", std::nullopt},
        {"Jose\u0301", std::nullopt},
        {"星辰 雪", std::nullopt},
        {"🦉🌙", std::nullopt},
        {"Nest \U0001F468\u200D\U0001F469\u200D\U0001F467", std::nullopt},
        {"Ａ\u200Bb", std::nullopt},
    };
    // Each control stands between two visible letters, so it alone can be the cause of the
    // refusal.
    for (const char32_t control : {0x202A, 0x202B, 0x202C, 0x202D, 0x2066, 0x2067, 0x2068, 0x2069}) {
        cases.push_back({utf8::utf32to8(std::u32string{U'x', control, U'y'}), TRefusal::ETextInvalid});
    }
    return cases;
}

// A name or a chat line stands for a player before others, so each must show something and read as it is stored.
TEST_F(ServerTexts, NamesAndGuildChatShowAVisibleCharacterInTheOrderStored) {
    // Only the first rename is free, so the gems must cover the later accepted ones as well as the
    // guild.
    Player& player = Install(Text<Msg::RoleInfo>("exp: {} gem: 100000", Support::ExpOfRank(10)));
    const Msg::ClanCreateR create = Text<Msg::ClanCreateR>("profile {{ Name: 'Owls' UpperTag: 'OWL' Nation: 1 }}");
    player.Do<Msg::ClanCreateA>(create);

    for (const NameCase& row : NameCases()) {
        SCOPED_TRACE(row.mText);
        Msg::RoleRenameR rename;
        rename.set_newname(row.mText);
        // Starts from the current profile, so the name is the only thing that the edit changes.
        Msg::ClanEditProfileR edit;
        *edit.mutable_profile() = player.Record().clan().profile();
        edit.mutable_profile()->set_name(row.mText);
        Msg::ClanChatR chat;
        chat.set_msg(row.mText);

        if (row.mRefusal) {
            player.Refused<Msg::RoleRenameA>(*row.mRefusal, rename);
            player.Refused<Msg::ClanEditProfileA>(*row.mRefusal, edit);
            player.Refused<Msg::ClanChatA>(*row.mRefusal, chat);
        } else {
            EXPECT_EQ(player.Do<Msg::RoleRenameA>(rename).newname(), row.mText);
            EXPECT_EQ(player.Do<Msg::ClanEditProfileA>(edit).profile().name(), row.mText);
            player.Do<Msg::ClanChatA>(chat);
            // The newest event is the last one, so the line just sent is found at the end.
            EXPECT_EQ(player.Record().clan().events().events().rbegin()->msg(), row.mText);
        }
    }

    // Free writing stands for nobody and keeps what a writer of right-to-left scripts may paste.
    const auto intro = Text<Msg::ChangeRoleInfoR>("NationIndex: 1 Intro: '\u202Eolleh' canBeInviteByClan: 1");
    player.Do<Msg::ChangeRoleInfoA>(intro);
    EXPECT_EQ(player.Record().intro(), "\u202Eolleh");
}

}  // namespace
}  // namespace Server
