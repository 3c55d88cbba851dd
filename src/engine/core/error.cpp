/*
 * Logs errors and passes them to one replaceable observer, with a mutex guarding that observer.
 */
#include "engine/core/error.h"

#include <spdlog/spdlog.h>

#include <mutex>

namespace Engine {
namespace {

std::mutex sObserverMutex;
std::function<void(std::string_view)> sErrorObserver;

}  // namespace

void ReportError(std::string_view message) {
    spdlog::error("{}", message);
    // Held while the observer runs, so an observer must not report or replace itself: the mutex is
    // not recursive.
    const std::scoped_lock lock(sObserverMutex);
    if (sErrorObserver) sErrorObserver(message);
}

void SetErrorObserver(std::function<void(std::string_view)> observer) {
    const std::scoped_lock lock(sObserverMutex);
    sErrorObserver = std::move(observer);
}

}  // namespace Engine
