/*
 * Demangles a type's name and cuts off its qualifiers.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, so free must release it; on failure it gives null.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' spares the arguments: "Engine::PerRun<Engine::Color>"
    // gives "PerRun<Engine::Color>".
    const size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace Engine
