#pragma once

#include <optional>
#include <vector>

#include "cards/xitem.h"

// How much ado the opening show makes of a received item.
enum class TQuality { ECommon = 1, EFine, ERare };

// A card goes by its table row, a currency or an energy by its amount. What the show has no card for is logged and has
// none.
std::optional<TQuality> QualityOf(const Msg::Item& item);

// The place of one card in the opening show. It has a variant for each quality, of which one is used: a node that
// moves, with the card's back, its front, and the animation that turns it over.
class XPackRewardShowItem final : public Component {
public:
    // Makes the item's card, face down, and stacks it on `centre`.
    void Insert(const ItemPtr& item, TQuality quality, Node& centre);
    // From the stack to this place.
    void FlyOut();
    void Flip() { mListAnimator[mVariant]->SetBool("isStart", true); }
    void HideEffects();

    bool IsRare() const { return mQuality == TQuality::ERare; }
    Ref<XItem> Card() const { return mCard; }

    void ListFields(Fields& fields) override;

private:
    // By quality, from the lowest.
    std::vector<Ref<Node>> mListMove, mListFront, mListBack, mListEffect;
    std::vector<Ref<Animator>> mListAnimator;

    TQuality mQuality = TQuality::ECommon;
    size_t mVariant = 0;
    Ref<XItem> mCard;
};
