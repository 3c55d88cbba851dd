#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/model.h"
#include "engine/scene/component.h"

namespace Engine {

// Lets the skeleton on its node wear the parts of other models of the same build, while its clips play on.
//
//     <Skeleton model="imp"><Skins names="base frost" models="imp frost_imp"/></Skeleton>
class Skins final : public Component {
public:
    const std::vector<std::string>& Names() const { return mNames; }
    // Empty until one is chosen.
    const std::string& Current() const { return mCurrent; }

    // Chooses what SetSlotsToSetupPose puts on. False when there is no such skin.
    bool SetSkin(std::string_view name);
    // Gives each slot the chosen skin's part of its name, and where that has none the skeleton's own.
    void SetSlotsToSetupPose();

    void ListFields(Fields& fields) override;

private:
    std::vector<std::string> mNames;
    std::vector<ModelPtr> mModels;  // One for each name.
    std::string mCurrent;
    ModelPtr mChosen;
    std::vector<Slot> mOwnSlots;
    // The skeleton plays this copy of its model, so that changing the slots disturbs neither its tracks nor others.
    std::shared_ptr<Model> mWorn;
};

}  // namespace Engine
