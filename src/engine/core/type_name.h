#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// The name of a class as it is written, without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
