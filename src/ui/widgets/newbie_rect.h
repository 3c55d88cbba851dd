#pragma once

#include "engine/engine.h"

// The guide's frame with its pointing arrow. It is a child of the element that it frames, and takes no taps.
class NewbieRect final : public Component {
public:
    // The shrink size is added to the frame's size, so negative numbers draw it tighter.
    static Ref<NewbieRect> CreateNewbieRect(Node& parent, Vec2 shrinkSize);

    void AdapterSize();
    // Moves the arrow from the top edge to the right one, pointing left, and sizes it to the gap between two tabs.
    void PutArrowBeside();

    void ListFields(Fields& fields) override { fields.Required(NAMED(mArrowParent)); }

    Ref<Node> mArrowParent;

private:
    Ref<Node> mParent;
    Vec2 mShrinkSize{0};
    bool mIsArrowBeside = false;
};

// On an element that the guide points at: owns at most one frame. An element with no free room above it, such as a tab
// over a list, sets mIsArrowBeside in its layout.
class NewbieRectParent final : public Component {
public:
    // A frame that exists keeps its size.
    void CreateNewbieRect(Vec2 shrinkSize);
    void DestroyNewbieRect();

    void ListFields(Fields& fields) override { fields.Optional(NAMED(mIsArrowBeside)); }

    Ref<NewbieRect> mNewbieRect;
    bool mIsArrowBeside = false;
};
