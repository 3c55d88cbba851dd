/*
 * Registers the invisible tap target as a component; its methods are defined in-class.
 */
#include "engine/widgets/tap_area.h"

#include "engine/templates/fields.h"

namespace Engine {

REGISTER_COMPONENT(TapArea);

}  // namespace Engine
