/*
 * PlaceChildren works out the rows afresh for each axis and uses only the column or the row number
 * of a card. Both passes must therefore split the cards alike, which holds as the split depends
 * only on their count and mColumns.
 */
#include <algorithm>

#include "engine/engine.h"

namespace {

// Lays cards of one size out in rows that are as even as can be, each centred: four make two and two, five make three
// and two.
class CardSpread final : public LayoutGroup {
public:
    float SpacingAlong(TAxis axis) const override { return Engine::Along(mSpacing, axis); }

    void PlaceChildren(TAxis axis) override {
        const std::vector<Node*> cards = Members();
        const int count = static_cast<int>(cards.size());
        if (count == 0) return;
        // Both divisions round up. With three columns, five cards give 2 rows of up to 3.
        const int rows = (count + mColumns - 1) / mColumns;
        const int perRow = (count + rows - 1) / rows;
        for (int card = 0; card < count; ++card) {
            const int row = card / perRow;
            if (axis == TAxis::EHorizontal) {
                // The last row passes its own number of cards, 5 - 3 = 2 in that case, so it is
                // centred by its own width.
                Place(*cards[card], axis, card % perRow, std::min(perRow, count - row * perRow));
            } else {
                Place(*cards[card], axis, row, rows);
            }
        }
    }

    void ListFields(Fields& fields) override {
        LayoutGroup::ListFields(fields);
        fields.Required("columns, spacing", mColumns, mSpacing);
    }

private:
    void Place(Node& card, TAxis axis, int place, int places) const {
        const float size = Engine::Along(card.Size(), axis);
        const float pitch = size + SpacingAlong(axis);
        // The last card has no gap after it: three cards of 100 with a spacing of 20 take 3 * 120
        // - 20 = 340.
        const float start = AlignedStart(axis, pitch * static_cast<float>(places) - SpacingAlong(axis));
        PlaceAt(card, axis, start + pitch * static_cast<float>(place), size);
    }

    // The most cards in a row. It must be at least 1, as the row count is divided by it.
    int mColumns = 1;
    Vec2 mSpacing{0};
};

}  // namespace

REGISTER_WIDGET(CardSpread);
