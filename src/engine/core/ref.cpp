/*
 * Throws for an empty Ref, naming the pointer type, as in "Camera*".
 */
#include "engine/core/ref.h"

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace Engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw EngineError("Used an empty reference: " + TypeName(pointerType));
}

}  // namespace Engine
