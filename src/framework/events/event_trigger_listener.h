#pragma once

#include "engine/engine.h"

// Attaches pointer handlers to any node that has a graphic on or below it.
//
//     EventTriggerListener::Get(*mCard)->onClick.Add(this, &XBigCard::Flip);
class EventTriggerListener final : public Component,
                                   public IClickHandler,
                                   public IPointerDownHandler,
                                   public IPointerUpHandler,
                                   public Engine::IHoverHandler,
                                   public IDragHandler {
public:
    using VoidDelegate = Handlers<>;
    using Delegate_ = Handlers<const PointerEvent&>;

    // The node's listener; one is added when it has none.
    static Ref<EventTriggerListener> Get(Node& node) { return node.GetOrAdd<EventTriggerListener>(); }
    static Ref<EventTriggerListener> Get(Component& component) { return Get(component.GetNode()); }

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onUp;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    // A press selects the listener; it then gets an update each frame, until another one is pressed.
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    // While all three are empty, drags pass on to the ancestors, so a list still scrolls under its lines.
    Delegate_ onBeginDrag;
    Delegate_ onDrag;
    Delegate_ onEndDrag;

    void ListFields(Fields& fields) override { fields.Event("click", onClick); }

private:
    void OnTick() override;
    void OnPointerClick(const PointerEvent&) override { onClick(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { onUp(); }
    void OnPointerEnter(const PointerEvent&) override { onEnter(); }
    void OnPointerExit(const PointerEvent&) override { onExit(); }
    bool TakesDrags() const override;
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }

    static inline Ref<EventTriggerListener> sSelected;
};
