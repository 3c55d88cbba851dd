#pragma once

// What nearly every screen needs of the interface and the floors below it, in one include.

#include "framework/framework.h"
#include "ui/effects/animation_effect.h"
#include "ui/text/texts.h"
#include "ui/widgets/images.h"
#include "ui/widgets/newbie_rect.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_mask_mgr.h"
#include "ui/windows/xcanvas.h"
