#pragma once

// The engine as the game uses it: one include, and its everyday names without their namespace.

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween_animation.h"
#include "engine/art/sprite.h"
#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/core/handlers.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/clip.h"
#include "engine/graphics/hit_test.h"
#include "engine/graphics/image.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/text.h"
#include "engine/graphics/veil.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/layout/layout_group.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/platform/storage.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/templates/fields.h"
#include "engine/templates/template.h"
#include "engine/time/clock.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/tap_area.h"
#include "engine/widgets/text_input.h"

// Values and handles
using Engine::Color, Engine::Rect, Engine::SpritePtr, Engine::Vec2, Engine::Vec3;
using Engine::EngineError, Engine::Handlers, Engine::PerRun, Engine::Ref, Engine::WhileAlive;
namespace Colors = Engine::Colors;
namespace Random = Engine::Random;

// The scene
using Engine::Component, Engine::Fields, Engine::Node, Engine::TKeep, Engine::TSearch;

// Time
using Engine::DelayedCall, Engine::Sequence, Engine::TEase, Engine::TLoop, Engine::Tween;
using Engine::EndOfFrame, Engine::NextFrame, Engine::Seconds, Engine::Task, Engine::TaskHandle, Engine::TaskOf;
namespace Time = Engine::Time;
namespace Timer = Engine::Timer;
namespace Tweens = Engine::Tweens;

// Input
using Engine::EventSystem, Engine::PointerEvent, Engine::TKey;
using Engine::IClickHandler, Engine::IDragHandler, Engine::IPointerDownHandler, Engine::IPointerUpHandler;
namespace Input = Engine::Input;

// Graphics
using Engine::Camera, Engine::Canvas, Engine::CanvasGroup, Engine::ClipRect;
using Engine::Graphic, Engine::Image, Engine::Text, Engine::TFill;
namespace Device = Engine::Device;
namespace Screen = Engine::Screen;

// Widgets. The groups Row, Column and Grid keep their namespace, since the game has rows and grids of its own.
using Engine::Button, Engine::ScrollView, Engine::TapArea, Engine::TextInput;
using Engine::ForceLayout, Engine::LayoutElement, Engine::LayoutGroup, Engine::TAxis;

// Animation and sound
using Engine::Animator, Engine::Particles, Engine::Skeleton, Engine::TweenAnimation;
using Engine::AudioPlayer, Engine::PlaySound;
