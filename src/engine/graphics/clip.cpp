/*
 * Binds the layout name to a component that has no behaviour of its own.
 */
#include "engine/graphics/clip.h"

#include "engine/templates/fields.h"

namespace Engine {

static const Registration<ClipRect> sRegistrationOfClip("Clip", TElementKind::EWidget);

}  // namespace Engine
