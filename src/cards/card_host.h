#pragma once

#include "engine/engine.h"

class XItem;

// What a screen makes of the cards that it shows. A card paints its own face and knows no screen; which marks it wears
// and what a tap on it does are its host's business. The usual host is the list line that holds the card.
class CardHost : public Component {
public:
    // After the face has been painted: the in-use mask, the selection mark, the order badge, the price.
    virtual void ShowMarks(XItem& /*card*/) {}
    virtual void OnCardClick(XItem& /*card*/) {}
};
