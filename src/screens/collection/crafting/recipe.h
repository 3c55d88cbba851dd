#pragma once

#include <vector>

#include "engine/engine.h"
#include "player/record.h"

// What an evolution or a craft consumes, and how a window tells whether the player has it.
namespace Recipe {

struct Material {
    // The owned stack, or a blank one.
    ItemPtr mStack;
    int32_t mNeeded = 0;

    bool IsOwned() const { return mStack->nums() >= mNeeded; }
};

// In the order of the item's row, without empty slots and unknown catalysts.
std::vector<Material> MaterialsOf(const Msg::Item& item);

// Writes "owned/needed", in green or red.
void ShowOwned(Text& label, const Material& material);
// White, or red for what cannot be paid.
Color PriceColor(bool isPayable);

}  // namespace Recipe
