#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

class IDispatcher;

// Names an event by a number, or by a name, which stands for its hash.
struct EventKey {
    EventKey(int32_t id) : mId(id) {}
    EventKey(const char* name);

    int32_t mId;
    std::string mName;
};

// One dispatch, as its data listeners see it.
class CEvent {
public:
    CEvent(EventKey key, std::any data, IDispatcher& dispatcher)
        : mKey(std::move(key)), mData(std::move(data)), mDispatcher(dispatcher) {}

    int32_t id() const { return mKey.mId; }
    const std::string& name() const { return mKey.mName; }
    const std::any& data() const { return mData; }
    IDispatcher& target() const { return mDispatcher; }
    IDispatcher& dispatcher() const { return mDispatcher; }
    const void* currentTarget() const { return mCurrentTarget; }
    bool isStoped() const { return mIsStopped; }
    bool isLocked() const { return mIsLocked; }

    // From now on only the listeners of the current target run.
    void stopPropagation() { mIsStopped = true; }
    // From now on none does.
    void stopImmediatePropagation() { mIsStopped = mIsLocked = true; }
    bool canBeDisptached(const void* target);

private:
    EventKey mKey;
    std::any mData;
    IDispatcher& mDispatcher;
    const void* mCurrentTarget = nullptr;
    bool mIsStopped = false;
    bool mIsLocked = false;
};

using EventHandlerFunction = Engine::Handler<>;
using DataEventHandlerFunction = Engine::Handler<CEvent&>;

// A table of listeners that can keep an event from the listeners after them.
class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    virtual void addEventListener(const EventKey& key, EventHandlerFunction listener) = 0;
    virtual void addEventListener(const EventKey& key, DataEventHandlerFunction listener) = 0;
    // These remove the first equal listener.
    virtual void removeEventListener(const EventKey& key, const EventHandlerFunction& listener) = 0;
    virtual void removeEventListener(const EventKey& key, const DataEventHandlerFunction& listener) = 0;
    // Data listeners run first, then plain ones.
    virtual void dispatchEvent(const EventKey& key, std::any data) = 0;
    virtual void clearEvents() = 0;

    void dispatchEvent(const EventKey& key) { dispatchEvent(key, {}); }
    void dispatch(const EventKey& key, std::any data = {}) { dispatchEvent(key, std::move(data)); }
};

class EventDispatcherBase : public IDispatcher {
public:
    using IDispatcher::dispatchEvent;

    void addEventListener(const EventKey& key, EventHandlerFunction listener) override;
    void addEventListener(const EventKey& key, DataEventHandlerFunction listener) override;
    void removeEventListener(const EventKey& key, const EventHandlerFunction& listener) override;
    void removeEventListener(const EventKey& key, const DataEventHandlerFunction& listener) override;
    void dispatchEvent(const EventKey& key, std::any data) override;
    void clearEvents() override;

private:
    std::map<int32_t, std::vector<EventHandlerFunction>> listners;
    std::map<int32_t, std::vector<DataEventHandlerFunction>> dataListners;
};

// The same as a component.
class EventDispatcher final : public Component, public EventDispatcherBase {};
