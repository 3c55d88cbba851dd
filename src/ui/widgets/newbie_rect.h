#pragma once

#include "engine/engine.h"

// The guide's frame with its pointing arrow. It is a child of the element that it frames, and takes no taps.
class NewbieRect final : public Component {
public:
    // The shrink size is added to the frame's size, so negative numbers draw it tighter.
    static Ref<NewbieRect> CreateNewbieRect(Node& parent, Vec2 shrinkSize);

    void AdapterSize();

    void ListFields(Fields& fields) override { fields.Required(NAMED(mArrowParent)); }

    Ref<Node> mArrowParent;

private:
    Ref<Node> mParent;
    Vec2 mShrinkSize{0};
};

// On an element that the guide points at: owns at most one frame.
class NewbieRectParent final : public Component {
public:
    // A frame that exists keeps its size.
    void CreateNewbieRect(Vec2 shrinkSize);
    void DestroyNewbieRect();

    Ref<NewbieRect> mNewbieRect;
};
