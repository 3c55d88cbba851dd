/*
 * Finds sprites and texts for card faces and sets stars, page dots, coins, prices and prompts on
 * the nodes a caller hands in. The functions keep no state of their own. Several lookups answer
 * with a null sprite when there is nothing to show, while CoinSprite also tells a missing picture
 * from a type that has none.
 */
#include "cards/card_painting.h"

#include "data/cfg_mgr.h"
#include "data/x_consts.h"
#include "data/x_game_config.h"
#include "framework/resources/bundle_mgr.h"
#include "framework/text/format.h"
#include "player/xrole.h"
#include "ui/widgets/newbie_rect.h"

namespace Obrim::XMainGeneralMethod {
namespace {

constexpr float KUnselectedGrey = 150.0f / 255;
constexpr Vec2 KPromptShrink{-20, -20};

// No value for a type that is no currency.
std::optional<SpritePtr> CoinSprite(Msg::TItemType type, int32_t coinId) {
    switch (type) {
        case Msg::EGold: return GetMainAtlasSprite("gold");
        case Msg::EGem: return GetMainAtlasSprite("gem");
        case Msg::EExp: return GetMainAtlasSprite("exp");
        case Msg::EVipXp: return GetMainAtlasSprite("EvipXp");
        case Msg::EGuildGemGifts: return GetMainAtlasSprite("EguildGemGifts");
        case Msg::ELoot: {
            const ItemRow row = XRole::_GetStaticItem(coinId);
            // An unknown id gives a null sprite, which still counts as a value, so RefreshCoinIcon
            // sets it on the icon.
            return row ? GetLoot(row->res_name() + "_card") : nullptr;
        }
        default:
            // Types below this bound that are not listed above have no icon; the rest are named by
            // their number.
            if (type < Msg::EPVE_Energy) return std::nullopt;
            return GetMainAtlasSprite("energy" + std::to_string(type));
    }
}

int32_t OwnedCoins(Msg::TItemType type, int32_t coinId) {
    // Other types count as 0 owned, so RefreshCoinIcon answers false for them at any cost above 0.
    const bool canPayWith = type == Msg::EGold || type == Msg::EGem || type == Msg::ELoot;
    return canPayWith ? XRole::instance()->GetItemNum(type, coinId) : 0;
}

}  // namespace

SpritePtr GetElementIcon(int32_t element) {
    // The upper bound leaves out the heart, which gets no icon here.
    if (element < Msg::ERed || element >= Msg::EHeart) return nullptr;
    return BundleMgr::LoadSpriteByRes(XConsts::SpriteAtlas_Battle, XGameConfig::GetResName(element, 0));
}

SpritePtr GetElementSprite(std::string_view prefix, int32_t element) {
    return GetMainAtlasSprite(std::string(prefix) + std::to_string(element));
}

SpritePtr GetSkillIcon(int32_t skillId) {
    // Id 0 stands for no skill and is not looked up.
    const SkillRow row = skillId == 0 ? nullptr : CfgMgr::GetRecordById<Config::skill>(skillId);
    return row ? GetMainAtlasSprite(row->icon_name()) : nullptr;
}

SpritePtr GetSortIcon(bool isSorting) {
    return GetMainAtlasSprite(isSorting ? "sortGreen" : "sortNormal");
}

std::string GetHeroTypeAndRace(const Config::item::Record& row) {
    return XConsts::GetHeroTypeName(static_cast<Msg::TTag_HeroType>(row.tag_herotype())) + ", " +
           XConsts::GetHeroRaceName(static_cast<Msg::TTag_HeroRace>(row.tag_herorace()));
}

std::string GetLevelText(int32_t level, int32_t cap) {
    // 12 of 80 reads "LV 12 / 80"; 80 of 80, or anything above, reads "LV MAX".
    return level >= cap ? "LV MAX" : Format("LV {0} / {1}", level, cap);
}

float GetExpShare(const Msg::Item& card, int32_t cap) {
    // At the cap the next step counts as 0, which yields a full bar and avoids a division by zero.
    // Below it, 30 of 120 gives 0.25.
    const int32_t nextExp = card.powerup_level() >= cap ? 0 : XRole::GetHeroOrGearNextExp(card);
    return nextExp > 0 ? static_cast<float>(card.remainexp()) / static_cast<float>(nextExp) : 1;
}

void SetStarNum(std::span<const Ref<Node>> stars, int curStar) {
    for (int index = 0; index < std::ssize(stars); ++index) stars[index]->SetActive(index < curStar);
}

void RefreshStarNums(std::span<const Ref<Node>> stars, int curStar, int maxStar, int32_t element,
                     std::span<const Ref<Node>> backgrounds) {
    const SpritePtr socket = GetElementSprite(XConsts::StarBg, element);
    for (const Ref<Node>& background : backgrounds) background->Get<Image>()->SetSprite(socket);
    // The parent carries the socket and the star lies inside it. With six nodes, a maximum of 5
    // and 3 stars, five sockets show, three of them filled.
    for (int index = 0; index < std::ssize(stars); ++index) stars[index]->Parent()->SetActive(index < maxStar);
    SetStarNum(stars, curStar);
}

void ShowPoints(std::span<const Ref<Image>> dots, size_t pageCount) {
    // With more pages than dots, all the dots show and the extra pages have none.
    for (size_t dot = 0; dot < dots.size(); ++dot) dots[dot]->SetActive(dot < pageCount);
}

void RefreshPoint(std::span<const Ref<Image>> dots, int index) {
    const Color grey{KUnselectedGrey, KUnselectedGrey, KUnselectedGrey};
    // An index outside the row leaves every dot grey.
    for (int dot = 0; dot < std::ssize(dots); ++dot) dots[dot]->SetColor(dot == index ? Colors::KWhite : grey);
}

bool RefreshCoinIcon(Msg::TItemType type, int32_t coinId, Image& icon, int32_t cost) {
    // Without a value the icon keeps the sprite it had. The result tells whether the player can
    // pay, which ShowSellPrice ignores.
    if (const auto sprite = CoinSprite(type, coinId)) icon.SetSprite(*sprite);
    return OwnedCoins(type, coinId) >= cost;
}

void ShowSellPrice(const Msg::Item& card, Image& coin, Text& amount) {
    const Msg::AwardItem proceeds = XGameConfig::GetSellInfo(card);
    amount.SetText(" " + std::to_string(proceeds.awardnum()));
    RefreshCoinIcon(proceeds.awardtype(), proceeds.awardid(), coin);
}

void RefreshPrompt(bool isPrompt, Node& target) {
    if (isPrompt) {
        // Repeated prompts reuse the one component on the target.
        target.GetOrAdd<NewbieRectParent>()->CreateNewbieRect(KPromptShrink);
    } else {
        RemovePromptAni(target);
    }
}

void RemovePromptAni(Node& target) {
    // Uses Get rather than GetOrAdd, so clearing a target that had no prompt adds nothing to it.
    if (const Ref<NewbieRectParent> owner = target.Get<NewbieRectParent>()) owner->DestroyNewbieRect();
}

}  // namespace Obrim::XMainGeneralMethod
