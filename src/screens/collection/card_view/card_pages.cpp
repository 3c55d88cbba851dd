// The carousel pages that hold flip cards, and the drags on such a card.

#include "screens/collection/card_view/xhero_details_grid.h"
#include "screens/common/pooled_page.h"
#include "screens/common/scroll_or_page_drags.h"

namespace {

constexpr char KViewCard[] = "Prefabs/Main/herosDetailsItemEvolve";
constexpr char KDetailsCard[] = "Prefabs/Main/heroesDetailsItem";

class FlipCardPage : public PooledPage<XheroDetailsGrid> {
protected:
    FlipCardPage(const char* cardLayout, TPosition position, float y = 0)
        : PooledPage(cardLayout, {0, y, 0}), mPosition(position) {}

private:
    void BindContent(XheroDetailsGrid& card) override {
        card.mTPosition = mPosition;
        card.ScrollCellIndex(ItemID);
    }
    void OnContentCentred(XheroDetailsGrid& card) override { card.OnPageExchange(ItemID); }
    void OnContentTapped(XheroDetailsGrid& card) override { card.OnClick(); }

    const TPosition mPosition;
};

class XEvolvePageItem final : public FlipCardPage {
public:
    XEvolvePageItem() : FlipCardPage(KViewCard, TPosition::ECollection) {}
};

class XEvolvePageItemForLookOtherHeroes final : public FlipCardPage {
public:
    XEvolvePageItemForLookOtherHeroes() : FlipCardPage(KViewCard, TPosition::ELookOtherHeroes) {}
};

// These two are for a carousel on the hero details, whose layouts show a model instead.
class XheroDetailsGridPageItem final : public FlipCardPage {
public:
    XheroDetailsGridPageItem() : FlipCardPage(KDetailsCard, TPosition::OnTheFormation, -30) {}
};

class XHeroDetailsPackagePageItem final : public FlipCardPage {
public:
    XHeroDetailsPackagePageItem() : FlipCardPage(KDetailsCard, TPosition::InThePackage, -40) {}
};

// On the skill texts of a card's back: a drag up or down scrolls them, and one sideways turns the carousel's page.
class XSkillInfoScrollRect final : public ScrollOrPageDrags {};

}  // namespace

REGISTER_COMPONENT(XEvolvePageItem);
REGISTER_COMPONENT(XEvolvePageItemForLookOtherHeroes);
REGISTER_COMPONENT(XheroDetailsGridPageItem);
REGISTER_COMPONENT(XHeroDetailsPackagePageItem);
REGISTER_COMPONENT(XSkillInfoScrollRect);
