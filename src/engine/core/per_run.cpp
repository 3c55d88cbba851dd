/*
 * Resets variables through the list their constructors link, the newest first.
 */
#include "engine/core/per_run.h"

namespace Engine {

void PerRunBase::ResetAll() {
    for (PerRunBase* variable = sFirst; variable; variable = variable->mNext) variable->Reset();
}

}  // namespace Engine
