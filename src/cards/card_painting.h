#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "player/helpers/general_method.h"

// Those of the screens' shared rules that paint widgets.
namespace Obrim::XMainGeneralMethod {

// The ball of a hero's element; none outside 0 to 4.
SpritePtr GetElementIcon(int32_t element);
// The main atlas's sprite whose name is the prefix and then the element's number.
SpritePtr GetElementSprite(std::string_view prefix, int32_t element);
// None for id 0, which stands for no skill, and for an id without a row.
SpritePtr GetSkillIcon(int32_t skillId);
// The funnel of a sort button.
SpritePtr GetSortIcon(bool isSorting);

// "Warrior, Human".
std::string GetHeroTypeAndRace(const Config::item::Record& row);
// "LV 12 / 30", or "LV MAX".
std::string GetLevelText(int32_t level, int32_t cap);
// How far a card is on the way to its next level; 1 at the cap.
float GetExpShare(const Msg::Item& card, int32_t cap);

// Activates the first `curStar` stars and deactivates the rest.
void SetStarNum(std::span<const Ref<Node>> stars, int curStar);
// The same for stars that lie on sockets, each pair in a parent of its own. Only `maxStar` sockets show.
void RefreshStarNums(std::span<const Ref<Node>> stars, int curStar, int maxStar, int32_t element,
                     std::span<const Ref<Node>> backgrounds);
// Activates one dot for each page.
void ShowPoints(std::span<const Ref<Image>> dots, size_t pageCount);
// Lights one page dot and greys the others.
void RefreshPoint(std::span<const Ref<Image>> dots, int index);

// Shows the icon of a currency, and tells whether the player can pay that much of it. `coinId` names a loot.
bool RefreshCoinIcon(Msg::TItemType type, int32_t coinId, Image& icon, int32_t cost = 0);
// What selling the card brings.
void ShowSellPrice(const Msg::Item& card, Image& coin, Text& amount);

// Gives a node the guide's highlight, or takes it away.
void RefreshPrompt(bool isPrompt, Node& target);
// What the highlight's arrow and its bounce need above a card, beyond the small gap that a list leaves there anyway.
constexpr float KPromptArrowRoom = 130;
void RemovePromptAni(Node& target);

}  // namespace Obrim::XMainGeneralMethod

// Screens use these rules on every other line.
namespace General = Obrim::XMainGeneralMethod;
