#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/ref.h"

namespace Engine {

// One (target, function) of a Handlers list. The function is a method of the target or any callable; it may take the
// event's arguments or none. A target that is a node or component is held weakly; any other must outlive the entry.
template <class... Arguments>
class Handler {
public:
    template <class Target, class Function>
    Handler(Target* target, Function function) : mTarget(target) {
        if constexpr (std::is_base_of_v<Object, Target>) {
            mWeakTarget = target;
            mTarget = mWeakTarget.Get();
            mIsWeak = true;
        }
        if constexpr (std::is_member_function_pointer_v<Function>) {
            mMethod.assign(reinterpret_cast<const char*>(&function), sizeof function);
            mCall = Adapt(std::bind_front(function, target));
        } else {
            mCall = Adapt(std::move(function));
        }
    }

    bool IsGone() const { return mIsWeak && !mWeakTarget; }
    bool HasSameTarget(const Handler& other) const { return !IsGone() && mTarget == other.mTarget; }
    // Only methods have an identity: two lambdas are never the same.
    bool IsSame(const Handler& other) const {
        return HasSameTarget(other) && !mMethod.empty() && mMethod == other.mMethod;
    }
    const void* GetTarget() const { return mTarget; }

    void operator()(Arguments... arguments) const {
        Guarded([&] { CallUnguarded(arguments...); });
    }
    // What the function throws reaches the caller.
    void CallUnguarded(Arguments... arguments) const {
        if (!IsGone()) mCall(arguments...);
    }

private:
    template <class Function>
    static std::function<void(Arguments...)> Adapt(Function function) {
        if constexpr (std::is_invocable_v<Function&, Arguments&...>) {
            return function;
        } else {
            return [function = std::move(function)](Arguments...) mutable { function(); };
        }
    }

    const void* mTarget;
    Ref<const Object> mWeakTarget;
    bool mIsWeak = false;
    std::string mMethod;
    std::function<void(Arguments...)> mCall;
};

// An event: handlers run in the order added, over a copy of the list, and are skipped once their target is gone.
//
//     mBtnBack->mOnClick.Add(this, &XShop::EventBack);
//     mBtnBuy->mOnClick.Set(this, [this, id] { Buy(id); });
template <class... Arguments>
class Handlers {
public:
    using Entry = Handler<Arguments...>;

    template <class Target, class Function>
    void Add(Target* target, Function function) {
        std::erase_if(mEntries, [](const Entry& entry) { return entry.IsGone(); });
        mEntries.emplace_back(target, std::move(function));
    }

    // Makes this the only handler.
    template <class Target, class Function>
    void Set(Target* target, Function function) {
        Clear();
        Add(target, std::move(function));
    }

    // Removes the latest entry of this method of this target.
    template <class Target, class Method>
    void Remove(Target* target, Method method) {
        const auto found = std::find_if(mEntries.rbegin(), mEntries.rend(), SameAs(Entry(target, method)));
        if (found != mEntries.rend()) mEntries.erase(std::next(found).base());
    }

    // Removes every entry of this target, lambdas too.
    template <class Target>
    void RemoveAll(Target* target) {
        const Entry probe(target, [] {});
        std::erase_if(mEntries, [&](const Entry& entry) { return entry.HasSameTarget(probe); });
    }

    void Clear() { mEntries.clear(); }
    bool IsEmpty() const { return std::all_of(mEntries.begin(), mEntries.end(), std::mem_fn(&Entry::IsGone)); }

    void operator()(Arguments... arguments) const {
        for (const Entry& entry : std::vector<Entry>(mEntries)) entry(arguments...);
    }
    // A handler that throws ends the call, and the error reaches the caller.
    void CallUnguarded(Arguments... arguments) const {
        for (const Entry& entry : std::vector<Entry>(mEntries)) entry.CallUnguarded(arguments...);
    }

private:
    static auto SameAs(Entry probe) {
        return [probe = std::move(probe)](const Entry& entry) { return entry.IsSame(probe); };
    }

    std::vector<Entry> mEntries;
};

}  // namespace Engine
