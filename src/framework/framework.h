#pragma once

// What nearly every screen needs of the engine and the framework, in one include.

#include "engine/engine.h"
#include "framework/debug/xdebug.h"
#include "framework/events/event_trigger_listener.h"
#include "framework/events/notification_center.h"
#include "framework/math/game_math.h"
#include "framework/math/xmath.h"
#include "framework/resources/bundle_mgr.h"
#include "framework/resources/extensions.h"
#include "framework/resources/game_obj_pool.h"
#include "framework/scenes/component_singleton.h"
#include "framework/scenes/director.h"
#include "framework/scenes/scene_hub.h"
#include "framework/sound/xsound_const.h"
#include "framework/text/translator.h"
#include "framework/util/data_dirty.h"
#include "framework/util/xtools.h"
