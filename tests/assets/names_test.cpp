#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/cfg_mgr.h"
#include "data/x_consts.h"
#include "data/x_game_const.h"
#include "engine/art/sprite.h"
#include "engine/resources/resource_files.h"
#include "engine/templates/template.h"
#include "engine/world_fixture.h"
#include "framework/text/translator.h"
#include "messages/enum_names.h"
#include "messages/msg.pb.h"
#include "screens/social/guild/common/guild_painting.h"
#include "screens/social/inbox/mail_item.h"

namespace {

// A string literal of the game's source, and the calls around it.
struct Literal {
    std::string mText;
    std::string mCallee;     // "LM::Get" in LM::Get("KEY"); empty when the literal is not a first argument
    std::string mEnclosing;  // "PlaySound" in PlaySound(isWin ? "se_ui_win" : "se_ui_lose")
    bool mIsPrefix;          // "TYPE_" in "TYPE_" + name, and any other part of a sum
    std::string mPlace;
};

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}

// The callee of a call whose first argument starts at `at`, or nothing.
std::string CalleeBefore(const std::string& code, size_t at) {
    size_t end = at;
    while (end > 0 && std::isspace(static_cast<unsigned char>(code[end - 1]))) --end;
    if (end == 0 || code[end - 1] != '(') return "";
    size_t start = --end;
    while (start > 0 && IsNamePart(code[start - 1])) --start;
    return code.substr(start, end - start);
}

// Reads the literals by hand, passing over comments, characters and raw strings.
std::vector<Literal> LiteralsOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream buffer;
    buffer << stream.rdbuf();
    const std::string code = buffer.str();

    std::vector<Literal> literals;
    std::vector<std::string> calls;  // the callee of each parenthesis that is open
    int line = 1;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const auto skipTo = [&](std::string_view end) {
            const size_t found = code.find(end, i + 1);
            const size_t stop = found == std::string::npos ? code.size() : found + end.size() - 1;
            line += static_cast<int>(
                std::count(code.begin() + static_cast<long>(i), code.begin() + static_cast<long>(stop), '\n'));
            i = stop;
        };
        if (c == '\n') {
            ++line;
        } else if (c == '(') {
            calls.push_back(CalleeBefore(code, i + 1));
        } else if (c == ')') {
            if (!calls.empty()) calls.pop_back();
        } else if (code.compare(i, 2, "//") == 0 || code.compare(i, 8, "#include") == 0) {
            skipTo("\n");
            --i;
        } else if (code.compare(i, 2, "/*") == 0) {
            skipTo("*/");
        } else if (c == 'R' && i + 1 < code.size() && code[i + 1] == '"' && (i == 0 || !IsNamePart(code[i - 1]))) {
            const size_t open = code.find('(', i);
            skipTo(")" + code.substr(i + 2, open - i - 2) + "\"");
        } else if (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(code[i - 1])))) {
            ++i;
            while (i < code.size() && code[i] != '\'') i += code[i] == '\\' ? 2 : 1;
        } else if (c == '"') {
            const size_t start = i + 1;
            ++i;
            while (i < code.size() && code[i] != '"') i += code[i] == '\\' ? 2 : 1;
            const size_t next = code.find_first_not_of(" \t\n", i + 1);
            const size_t before = code.find_last_not_of(" \t\n", start - 2);
            const bool isPrefix = (next != std::string::npos && code[next] == '+') ||
                                  (before != std::string::npos && code[before] == '+');
            literals.push_back({code.substr(start, i - start), CalleeBefore(code, start - 1),
                                calls.empty() ? "" : calls.back(), isPrefix,
                                fmt::format("{}:{}", file.string(), line)});
        }
    }
    return literals;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Calls whose first argument is a key of the string table.
bool TakesKey(std::string_view callee) {
    for (const std::string_view call :
         {"LM::Get", "LM::Format", "Translator::Get", "GetText", "SetKey", "SetPlaceholder"}) {
        if (callee == call || EndsWith(callee, fmt::format("::{}", call))) return true;
    }
    return false;
}

// Upper-case words joined by underscores: the shape of the game's keys.
bool LooksLikeKey(std::string_view text) {
    if (text.size() < 3 || text.find('_') == std::string_view::npos) return false;
    if (!std::isupper(static_cast<unsigned char>(text.front())) || text.back() == '_') return false;
    return std::ranges::all_of(text, [](char c) { return std::isupper(c) || std::isdigit(c) || c == '_'; });
}

std::vector<Literal> LiteralsOfTheGame() {
    const std::filesystem::path sources =
        std::filesystem::path(QUELLSTAR_TABLE_SOURCES).parent_path().parent_path() / "src";
    std::vector<Literal> literals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ranges::move(LiteralsOf(entry.path()), std::back_inserter(literals));
    }
    return literals;
}

class Texts : public Engine::WorldTest {
protected:
    Texts() {
        CfgMgr::SupplyTranslator();
        Obrim::Translator::Instance().ReloadLanguage();
    }

    static bool HasRow(std::string_view key) { return Obrim::Translator::Instance().GetLanguageRecord(key) != nullptr; }
};

TEST_F(Texts, EveryKeyThatTheSourceNamesHasARow) {
    // Words of this shape that are no texts: an environment variable, the key parser's own hook and its answer, a
    // sample that is only ever logged, and stand-ins of which LM_Temp shows the last letter.
    const std::set<std::string, std::less<>> notTexts = {
        "XDG_DATA_HOME", "TEST_FORMAT", "PARSED_KEY_FOR_TEST_FORMAT", "NEST_TEST", "NUMBER_K", "NUMBER_M",
        "NUMBER_B",      "NUMBER_T",
    };
    int checked = 0;
    for (const Literal& literal : LiteralsOfTheGame()) {
        if (EndsWith(literal.mCallee, "LM_Temp::Get") || literal.mIsPrefix) continue;
        const bool isKey = TakesKey(literal.mCallee) || LooksLikeKey(literal.mText);
        if (!isKey || notTexts.contains(literal.mText)) continue;
        ++checked;
        EXPECT_TRUE(HasRow(literal.mText)) << literal.mPlace << ": no text has the key \"" << literal.mText << '"';
    }
    EXPECT_GT(checked, 150) << "the scan has lost the source";
}

using CodeNames = Engine::WorldTest;

// Names that code hands to these calls whole; a name put together from a pattern is checked with its family.
TEST_F(CodeNames, EverySpriteSoundAndLayoutExists) {
    int checked = 0;
    for (const Literal& literal : LiteralsOfTheGame()) {
        if (literal.mIsPrefix || literal.mText.find('{') != std::string::npos) continue;
        const std::string& call = literal.mEnclosing;
        std::string sprite;
        if (EndsWith(call, "GetMainAtlasSprite")) sprite = "SpriteAtlas/Main/" + literal.mText;
        if (call == "BattleAssets::Sprite") sprite = "SpriteAtlas/BattleUI/" + literal.mText;
        if (!sprite.empty()) {
            ++checked;
            EXPECT_TRUE(Engine::LoadSprite(sprite)) << literal.mPlace << ": there is no sprite " << sprite;
        }
        const bool isFolder = std::filesystem::is_directory(Engine::ResourceFiles::Root() / "layouts" / literal.mText);
        const bool isLayout = literal.mText.starts_with("Prefabs/") || EndsWith(call, "LoadBundleAsset") ||
                              EndsWith(call, "LoadUIAsset") || call == "BattleAssets::Take";
        if (isLayout && !isFolder) {
            ++checked;
            EXPECT_TRUE(Engine::LoadTemplate(literal.mText))
                << literal.mPlace << ": there is no layout " << literal.mText;
        }
        if (call == "PlaySound") {
            ++checked;
            const auto sound = Engine::ResourceFiles::Root() / "sounds" / "SFX" / (literal.mText + ".wav");
            EXPECT_TRUE(std::filesystem::exists(sound)) << literal.mPlace << ": there is no sound " << literal.mText;
        }
    }
    EXPECT_GT(checked, 20) << "the scan has lost the source";
}

// The game puts these keys together from the names of values, so no literal vouches for them.
TEST_F(Texts, KeysThatTheGameBuildsHaveRows) {
    const auto expectShown = [](const std::string& text, const std::string& key) {
        EXPECT_NE(text, key) << "no text has the key " << key;
        EXPECT_FALSE(text.empty()) << key;
    };
    const auto forEachValue = [](const google::protobuf::EnumDescriptor& type, auto check) {
        for (int index = 0; index < type.value_count(); ++index) check(type.value(index)->number());
    };

    // Counts and markers that name no kind of thing.
    const std::set<int> unnamedKinds = {Msg::EDBCount, Msg::EAd, Msg::EInvalid};
    forEachValue(*Msg::TItemType_descriptor(), [&](int value) {
        const auto kind = static_cast<Msg::TItemType>(value);
        if (!unnamedKinds.contains(value)) {
            expectShown(XConsts::GetItemTypeName(kind), "TYPE_" + Messages::TextName(kind));
        }
    });
    forEachValue(*Msg::TTag_HeroType_descriptor(), [&](int value) {
        const auto type = static_cast<Msg::TTag_HeroType>(value);
        expectShown(XConsts::GetHeroTypeName(type), Messages::TextName(type));
    });
    forEachValue(*Msg::TTag_HeroRace_descriptor(), [&](int value) {
        const auto race = static_cast<Msg::TTag_HeroRace>(value);
        expectShown(XConsts::GetHeroRaceName(race), Messages::TextName(race));
    });
    forEachValue(*Msg::TCampaignType_descriptor(), [&](int value) {
        const auto type = static_cast<Msg::TCampaignType>(value);
        expectShown(XConsts::GetCampainName(type), Messages::TextName(type));
    });
    for (int32_t element = Msg::ERed; element <= Msg::EPurple + 1; ++element) {
        expectShown(XGameConst::GetElementName(element), fmt::format("ElementType{}", element));
    }
    expectShown(XGameConst::GetElementName(XGameConst::KAnyElement), "ElementTypeAny");

    forEachValue(*Msg::TClanTitle_descriptor(), [&](int value) {
        const auto title = static_cast<Msg::TClanTitle>(value);
        if (title != Msg::ETitleCount) expectShown(Guild::TitleText(title), Messages::TextName(title));
    });
    // A chat line is shown as written and an application has a window of its own; any other event has a sentence.
    forEachValue(*Msg::TClanEventType_descriptor(), [&](int value) {
        const auto event = static_cast<Msg::TClanEventType>(value);
        if (event == Msg::EClanEvent_Chat || event == Msg::EClanEvent_Application) return;
        EXPECT_TRUE(HasRow(Messages::TextName(event))) << Messages::TextName(event);
    });

    // A mail without a row of its own is told by its kind.
    forEachValue(*Msg::TMailType_descriptor(), [&](int value) {
        if (value == Msg::EMailTypeCount || value == Msg::ENormal) return;
        Msg::MailItem mail;
        mail.set_type(static_cast<Msg::TMailType>(value));
        const std::string kind = Messages::TextName(mail.type());
        expectShown(MailItem::GetMailName(mail), "MAIL_NAME_" + kind);
        expectShown(MailItem::GetMailDes(mail), "MAIL_DES_" + kind);
    });
}

}  // namespace
