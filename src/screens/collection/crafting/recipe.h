#pragma once

#include <vector>

#include "engine/engine.h"
#include "player/record.h"

// What an evolution, a forging or a craft consumes, and how a window tells whether the player has it.
namespace Recipe {

struct Material {
    // The owned stack, or a blank one.
    ItemPtr mStack;
    int32_t mNeeded = 0;

    bool IsOwned() const { return mStack->nums() >= mNeeded; }
};

// An unstored copy of the card with one more star.
ItemPtr NextStar(const Msg::Item& card);

// In the order of the item's row, without empty slots and unknown catalysts.
std::vector<Material> MaterialsOf(const Msg::Item& item);

// A stack from the server may name a row that the tables lack: it then shows the default picture.
SpritePtr PictureOf(const Material& material);

// Writes "owned/needed", in green or red.
void ShowOwned(Text& label, int32_t owned, int32_t needed);
// White, or red for what cannot be paid.
Color PriceColor(bool isPayable);

}  // namespace Recipe
