#pragma once

#include "engine/engine.h"

// The pooled banner of a lost battle.
class DefeatUI final : public Component {
public:
    void Show();
    // Back to the pool.
    void Hide();

    void ListFields(Fields& fields) override { fields.Required(NAMED(mBg)); }

private:
    Ref<Node> mBg;
};
