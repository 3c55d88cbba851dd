#pragma once

#include <vector>

#include "screens/collection/card_view/xhero_details_grid.h"
#include "ui/lists/carousel.h"
#include "ui/windows/base_ui_form.h"

// The read-only view of a hero: one large card that a tap turns over, or a carousel of such cards.
class XheroDetailsEvolve final : public Windowing::PageForm {
public:
    static inline Ref<XheroDetailsEvolve> sXheroDetailsEvolve;

    // EEvolve shows this hero alone. ECollection pages through the open collection, and ELookOtherHeroes through
    // `formation`, a team of the player whose profile is open.
    void Refresh(const ItemPtr& item, TPosition position, const FormationPtr& formation = nullptr);
    void RefreshPwr(int index);
    void RefreshScrollRectPoint(int page);
    void EventClose();

    void ListFields(Fields& fields) override;

    TPosition mTPosition = TPosition::ENone;
    // The hero that it was opened with.
    ItemPtr mItem;
    // The heroes of the pages: the collection's, or the other player's team from left to right.
    ItemList mListFormationDate;

private:
    void OnCreated() override;

    void ShowOneCard();
    void ShowPages(const ItemList& heroes, const std::string& pageLayout);
    void ShowPower(const ItemPtr& hero);

    Ref<XheroDetailsGrid> mXheroDetailsGrid;
    Ref<Carousel::Carousel> mCarousel;
    // Their parent holds nothing else.
    std::vector<Ref<Image>> mListScrollRectPoint;
    Ref<Text> mPwr;
    Ref<Button> mBtnClose;
};
