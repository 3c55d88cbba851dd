#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/handlers.h"

// Why a request ended without success.
enum class TFailure {
    // The server answered with an error, which has been shown as a toast.
    ERefused,
    // There was no connection.
    ENotSent,
    // No answer will come: the link was lost, the answer was unreadable, or a newer request of this kind took its
    // place.
    ELost,
};

// Whom a request tells of its end: the first function runs once the answer has been applied, the second when the
// request ends in any other way. Each may take its argument (the answer; the TFailure) or none. With an owner they may
// be its methods, and are skipped once it is destroyed.
//
//     role.ReqOpenChest(id, {this, &XChestDetails::ShowReward});
//     role.ReqClanJoin(id, {this, [this] { CloseUIForm(); }, [this] { mIsRequesting = false; }});
//     role.ReqMailList([] { ... });
//     role.ReqClanChat(text);
template <class Answer>
class Reply {
public:
    Reply() = default;
    Reply(std::nullptr_t) {}

    template <class OnSuccess>
    requires std::is_invocable_v<OnSuccess&, const Answer&> || std::is_invocable_v<OnSuccess&> Reply(
        OnSuccess onSuccess)
        : Reply(KNoOwner, std::move(onSuccess)) {}

    template <class Owner, class OnSuccess, class OnFailure = std::nullptr_t>
    Reply(Owner* owner, OnSuccess onSuccess, OnFailure onFailure = nullptr) {
        Bind(mOnSuccess, owner, std::move(onSuccess));
        Bind(mOnFailure, owner, std::move(onFailure));
    }

    void Succeed(const Answer& answer) const { mOnSuccess(answer); }
    void Fail(TFailure failure) const { mOnFailure(failure); }

private:
    static constexpr const void* KNoOwner = nullptr;

    template <class Event, class Owner, class Function>
    static void Bind(Event& event, Owner* owner, Function function) {
        event.Add(owner, std::move(function));
    }
    template <class Event, class Owner, class Signature>
    static void Bind(Event& event, Owner* owner, std::function<Signature> function) {
        if (function) event.Add(owner, std::move(function));
    }
    template <class Event, class Owner>
    static void Bind(Event&, Owner*, std::nullptr_t) {}

    Engine::Handlers<const Answer&> mOnSuccess;
    Engine::Handlers<TFailure> mOnFailure;
};
