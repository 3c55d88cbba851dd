#pragma once

#include "player/xrole.h"
#include "support/driver/game_driver.h"

namespace Testing {

// Looks after a player's cards between battles, by the requests that the screens make. It is sensible, not clever, and
// spends only what the game has handed out.
class Collector {
public:
    explicit Collector(GameDriver& driver) : mDriver(driver) {}

    void ChooseLeader(int index);
    void CollectMail();
    // For as long as the gems last.
    void OpenHeroPacks();
    // The most promising hero of each element, and the best relics that the rank allows.
    void FieldBestTeam();
    // Feeds and evolves the team's cards, the lowest first, until nothing more can be paid for.
    void Upgrade();

private:
    static XRole& Role() { return *XRole::instance(); }
    static ItemList Team(Msg::TItemType type);
    static ItemList BestFirst(Msg::TItemType type);

    void Field(Msg::TItemType type, const ItemList& cards);
    bool PowerUp(const ItemPtr& card);
    bool Evolve(const ItemPtr& card);
    bool GatherMaterials(const Config::item::Record& recipe);
    bool Make(const Msg::Item& item, int32_t id);

    GameDriver& mDriver;
};

}  // namespace Testing
