#include "framework/events/event_trigger_listener.h"

REGISTER_COMPONENT(EventTriggerListener);

void EventTriggerListener::OnTick() {
    if (sSelected == this) onUpdateSelect();
}

void EventTriggerListener::OnPointerDown(const PointerEvent&) {
    if (std::exchange(sSelected, this) != this) onSelect();
    onDown();
}

bool EventTriggerListener::TakesDrags() const {
    return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty();
}
