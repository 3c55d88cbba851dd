/*
 * Dresses a skeleton in the parts of other models, matching slots by name. SetSkin only notes the
 * choice; SetSlotsToSetupPose then changes the slots of the model being played.
 */
#include "engine/animation/skins/skins.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/templates/fields.h"

namespace Engine {

REGISTER_COMPONENT(Skins);

bool Skins::SetSkin(std::string_view name) {
    const auto found = std::ranges::find(mNames, name);
    if (found == mNames.end()) return false;
    mCurrent = name;
    mChosen = mModels[found - mNames.begin()];
    return true;
}

void Skins::SetSlotsToSetupPose() {
    if (!mChosen) return;
    // Starts from the skeleton's own slots each time, so that nothing of the skin worn before is
    // left where the new one has no such part.
    mWorn->slots = mOwnSlots;
    for (Slot& slot : mWorn->slots) {
        const auto part = std::ranges::find(mChosen->slots, slot.name, &Slot::name);
        if (part == mChosen->slots.end()) continue;
        slot.sprite = part->sprite;
        slot.corner = part->corner;
    }
}

void Skins::ListFields(Fields& fields) {
    std::vector<std::string> paths;
    fields.Required("names, models", mNames, paths);
    if (paths.size() != mNames.size()) throw EngineError("each skin needs a name and a model");
    for (const std::string& path : paths) {
        if (!mModels.emplace_back(LoadModel(path))) throw EngineError("\"" + path + "\" is not a model");
    }

    // The copy below is made from the skeleton's model, so that must have been set by now.
    const Ref<Skeleton> skeleton = GetNode().Get<Skeleton>();
    if (!skeleton || !skeleton->GetModel()) throw EngineError("skins need a skeleton with a model");
    mWorn = std::make_shared<Model>(*skeleton->GetModel());
    mOwnSlots = mWorn->slots;
    skeleton->SetModel(mWorn);
}

}  // namespace Engine
