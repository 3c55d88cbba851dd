#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// A programming error or a broken resource. The engine catches it around each notice, handler, task step and
// callback, so it ends that call and never the frame loop.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Logs a caught error and tells the observer. Safe from any thread.
void ReportError(std::string_view message);

// Tests install an observer, so that a caught error fails them. An empty function removes it.
void SetErrorObserver(std::function<void(std::string_view)> observer);

// Runs a call into game code, reporting whatever it throws.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        ReportError(error.what());
    }
}

}  // namespace Engine
