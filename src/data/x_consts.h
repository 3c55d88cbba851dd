#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "framework/util/client_version.h"
#include "framework/util/server_address.h"
#include "messages/config.pb.h"
#include "messages/msg.pb.h"
#include "messages/wire.h"

// Constants that many screens share, and the display names of enum values. Paths and names are plain C strings, so that
// `XConsts::Prefabs_Main + name` works with a std::string.
struct XConsts {
    using Text = const char*;

    // The connection; times are in seconds. The host is the setting that the login connects to.
    static const std::string& _IP_MAIN_GLOBAL() { return sGameServer->mHost; }
    static constexpr uint16_t _PORT_GLOBAL_RELEASE = Messages::KDefaultPort;
    static constexpr float KHeartbeatInterval = 2;
    static constexpr float KHeartbeatMaxTime = 120;
    static constexpr float KLockScreenMaxTime = 30;

    static constexpr int32_t main_version = ClientVersion::KMain;
    static constexpr int32_t minor_version = ClientVersion::KMinor;
    static constexpr int32_t build_version = ClientVersion::KBuild;

    // How far the camera, and a flying card, advance for each wave.
    static constexpr float KAdvanceDistance = -30;
    static constexpr float KFlyCardAdvanceDistance = -32;
    static constexpr int32_t KCaptainIndex = 4;

    // Rows of the tables.
    static constexpr int32_t DustMoneyId = 300020;
    static constexpr int32_t KDustShopId = 8;
    static constexpr std::array<int32_t, 3> BASE_PACK_ID{101, 201, 301};
    static constexpr int32_t ExpRelicsCard = 300270;
    // By element, from the smallest to the largest.
    static constexpr std::array<std::array<int32_t, 4>, 5> ExpHeroCard{{
        {300070, 300080, 300090, 300220},
        {300100, 300110, 300120, 300230},
        {300130, 300140, 300150, 300240},
        {300160, 300170, 300180, 300250},
        {300190, 300200, 300210, 300260},
    }};
    // Every experience card: the heroes' and then the relics'.
    static constexpr std::array<int32_t, 21> _ExpHeroCard = [] {
        std::array<int32_t, 21> all{};
        auto next = all.begin();
        for (const auto& cards : ExpHeroCard) next = std::copy(cards.begin(), cards.end(), next);
        *next = ExpRelicsCard;
        return all;
    }();

    // Resources.
    static constexpr Text RotateGo = "Prefabs/PoolGo/Rotating";
    static constexpr Text Prefabs_FX = "Prefabs/fx/";
    static constexpr Text Prefabs_Main = "Prefabs/Main/";
    static constexpr Text Prefabs_Battle = "Prefabs/Battle/";
    static constexpr Text Prefabs_MainFriend = "Prefabs/Main/Friend";
    static constexpr Text Images_Main = "Main/Image/";
    static constexpr Text Res_Main_Big = "Main/Image/BigImage/";
    static constexpr Text ResourcesSpriteHeroCard = "Main/Image/heroCard/";
    static constexpr Text ResourcesSpriteHeroHead = "Main/Image/heroHead/";
    static constexpr Text ResourcesSpriteRelics = "Main/Image/Relics/";
    static constexpr Text ResourcesSpriteCatalysts = "Main/Image/catalysts/";
    static constexpr Text ResourcesSpriteloot = "Main/Image/loot/";
    static constexpr Text ResourcesSpriteHeroSkill = "Main/Image/heroSkill/";
    static constexpr Text SpriteAtlas_Battle = "SpriteAtlas/BattleUI";
    static constexpr Text SpriteAtlas_Main = "SpriteAtlas/Main";
    static constexpr Text MainUISpriteAtlas = SpriteAtlas_Main;
    static constexpr Text SpriteAtlas_Flags = "SpriteAtlas/Flags";
    static constexpr Text SpriteAtlas_GuildTags = "SpriteAtlas/GuildTag";
    static constexpr Text KModelFolder = "SkeletonAsset/art2d/";
    static constexpr Text DefultEnemyModel = "default_enemy";

    // Panels.
    static constexpr Text SelectAlly = "selectAlly";
    static constexpr Text ExpeditionSelectAlly = "expeditionSelectAlly";
    static constexpr Text Teams = "teamsContent";
    static constexpr Text EditHeroes = "editHeroes";
    static constexpr Text PowerUp = "powerUp";
    static constexpr Text EditRelics = "editRelics";
    static constexpr Text SelectSacrificeCard = "selectSacrificeCard";
    static constexpr Text Inventory = "inventory";

    // Text keys.
    static constexpr Text KEY_SELL_HEROES = "SELL_HEROES";
    static constexpr Text KEY_SELL_RELICS = "SELL_RELICS";
    static constexpr Text KEY_SELL_CONFIRM = "SELL_CONFIRM";
    static constexpr Text KEY_HERO = "HERO";
    static constexpr Text KEY_RELICS = "RELICS";

    // By Msg::TClanJoinType.
    static constexpr std::array<Text, 3> KJoinTypeStr{"ANYONE CAN JOIN", "APPLY TO JOIN", "INVITE TO JOIN"};
    // By whether guilds may invite the player.
    static constexpr std::array<Text, 2> InvitationType{"NO GUILD INVITES", "GUILD INVITES OK"};

    // The sprites of a hero card's frame; the element's number follows each.
    static constexpr Text HeroFrameTop = "hero_Frame_Top_";
    static constexpr Text HeroFrameBottom = "hero_Frame_Bottom_";
    static constexpr Text HeroFrameLeft = "hero_Frame_Left_";
    static constexpr Text HeroFrameRight = "hero_Frame_Right_";
    static constexpr Text StarBg = "star_Bg_";
    static constexpr Text HeroExp = "hero_Exp_";
    static constexpr Text HeroAwaken = "awaken_Bg_";
    static constexpr Text HeroFrameTypeRace = "hero_Frame_Type_Race_";
    static constexpr Text HeroBg = "hero_Bg_";
    static constexpr Text HeroBackBg = "hero_Back_Bg_New_";
    static constexpr Text HeroFrameTopNew = "hero_Frame_Top_New_";
    static constexpr Text HeroFrameElementBg = "hero_Frame_element_";

    // Translated names.
    static std::string GetItemTypeName(Msg::TItemType type);
    static std::string GetHeroTypeName(Msg::TTag_HeroType type);
    static std::string GetHeroRaceName(Msg::TTag_HeroRace race);
    static std::string GetCampainName(Msg::TCampaignType type);
    static std::string GetSectionName(const Config::battle::Record& battle);

    // The layout template of an award card of this kind. The kinds 4 to 9 have none and give their digit.
    static std::string GetItemPrefabNameStr(Msg::TItemType type);
};
