#pragma once

#include "engine/engine.h"
#include "ui/lists/recycling_list.h"

// The heading of one section of a list, whose direct child it is, with its pivot at the top. It rides with the
// section's start, stays at the top of the view while the section scrolls underneath, and is pushed away by its end.
// Drags on it reach the list by themselves.
class PinnedHeader : public Component {
public:
    void ListFields(Fields& fields) override;

    int mPartIndex = 0;
    // From the top of the section's first line up to the top of the header.
    float mYOffset = 0;

protected:
    // An override calls this.
    void OnCreated() override;

private:
    void OnLateTick() override;

    Ref<RecyclingList> mRecyclingList;
    float mTitleHeight = 0;
};
