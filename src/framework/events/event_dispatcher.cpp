#include "framework/events/event_dispatcher.h"

#include <algorithm>

namespace {

template <class Listener>
using ListenerTable = std::map<int32_t, std::vector<Listener>>;

template <class Listener>
void RemoveFirstEqual(ListenerTable<Listener>& table, int32_t id, const Listener& listener) {
    std::vector<Listener>& list = table[id];
    const auto found = std::find_if(list.begin(), list.end(), std::bind_front(&Listener::IsSame, listener));
    if (found != list.end()) list.erase(found);
    if (list.empty()) table.erase(id);
}

template <class Listener>
std::vector<Listener> CopyListeners(const ListenerTable<Listener>& table, int32_t id) {
    const auto found = table.find(id);
    return found == table.end() ? std::vector<Listener>() : found->second;
}

}  // namespace

REGISTER_COMPONENT(EventDispatcher);

EventKey::EventKey(const char* name) : mId(static_cast<int32_t>(std::hash<std::string_view>()(name))), mName(name) {}

bool CEvent::canBeDisptached(const void* target) {
    if (mIsLocked) return false;
    if (mIsStopped) return target == mCurrentTarget;
    mCurrentTarget = target;
    return true;
}

void EventDispatcherBase::addEventListener(const EventKey& key, EventHandlerFunction listener) {
    listners[key.mId].push_back(std::move(listener));
}

void EventDispatcherBase::addEventListener(const EventKey& key, DataEventHandlerFunction listener) {
    dataListners[key.mId].push_back(std::move(listener));
}

void EventDispatcherBase::removeEventListener(const EventKey& key, const EventHandlerFunction& listener) {
    RemoveFirstEqual(listners, key.mId, listener);
}

void EventDispatcherBase::removeEventListener(const EventKey& key, const DataEventHandlerFunction& listener) {
    RemoveFirstEqual(dataListners, key.mId, listener);
}

void EventDispatcherBase::dispatchEvent(const EventKey& key, std::any data) {
    CEvent event(key, std::move(data), *this);
    for (const auto& listener : CopyListeners(dataListners, key.mId)) {
        if (event.canBeDisptached(listener.GetTarget())) listener.CallUnguarded(event);
    }
    for (const auto& listener : CopyListeners(listners, key.mId)) {
        if (event.canBeDisptached(listener.GetTarget())) listener.CallUnguarded();
    }
}

void EventDispatcherBase::clearEvents() {
    listners.clear();
    dataListners.clear();
}
