#pragma once

#include <string>
#include <vector>

#include "engine/core/handlers.h"
#include "engine/core/per_run.h"
#include "engine/scene/node.h"

namespace Engine {

// Makes its node's rectangle something that can enter a trigger, or be one: <Collider trigger="true" tag="Enemy"/>.
// Two meet when their upright boxes overlap in the world's x and y.
class Collider final : public Component {
public:
    std::string mTag;
    bool mIsTrigger = false;
    // On a trigger: once each time that another collider comes to overlap it.
    Handlers<Collider&> mOnTriggerEnter;

    Rect WorldBox() const;

    void ListFields(Fields& fields) override;

private:
    void OnShown() override { sShown->emplace_back(this); }
    void OnHidden() override;
    void OnTick() override;

    static inline PerRun<std::vector<Ref<Collider>>> sShown;

    std::vector<Ref<Collider>> mInside;
};

}  // namespace Engine
