#include "engine/graphics/renderer/renderer.h"

#include <glm/gtc/type_precision.hpp>

#include <algorithm>
#include <thread>

#include "engine/core/per_run.h"
#include "engine/graphics/art_ahead.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/ready_art.h"
#include "engine/graphics/veil.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// A subtree is gone through again while it still misses art, at most so often in a round, since a pass orders only
// so much at once, and what was made may have to give way at once to what is shown.
constexpr int KMostPassesAhead = 8;
// Half a second.
constexpr int KFramesAtRestBeforeRound = 15;
// A tenth of a second, after which a frame shows what art it has.
constexpr int KMostFramesHeld = 3;
// Of the window: a frame is kept back for art missing from a window that has just opened, not for a small picture
// that has just appeared in an animation, which would stop.
constexpr int64_t KShareOfWindowMissingToHold = 16;

struct RequestsAhead {
    std::vector<Ref<Node>> roots;
    int64_t count = 0;
};
PerRun<RequestsAhead> sArtAhead;

class OverlayPictures final : public Overlay {
public:
    void Draw(const SpritePtr& sprite, const Rect& screenRect, Color tint, int depth) override {
        if (sprite) mPictures.push_back({sprite, screenRect, tint, depth});
    }

    void PaintAll(RenderResources& resources, const Viewport& viewport) {
        const Surroundings wholeScreen{View::Through(nullptr), Screen::Bounds()};
        ScenePainter painter(resources, viewport, wholeScreen, nullptr);
        const auto toCanvas = [](Vec2 point) { return (point - Screen::Size() * 0.5f) / Canvas::ScaleFactor(); };

        std::ranges::stable_sort(mPictures, std::greater(), &Picture::depth);
        for (const Picture& picture : mPictures) {
            const Rect rect{toCanvas(picture.rect.min), toCanvas(picture.rect.max)};
            // A fade stretches a few pixels over the whole screen.
            const Vec2 rasterSize = glm::min(rect.Size(), picture.sprite->Size());
            painter.DrawQuads({picture.sprite.get(), rasterSize}, MakeQuad(rect, {{0, 0}, {1, 1}}, picture.tint));
        }
    }

private:
    struct Picture {
        SpritePtr sprite;
        Rect rect;
        Color tint;
        int depth;
    };

    std::vector<Picture> mPictures;
};

// A veil (see veil.h) that the graphics beneath it take in, in this frame.
struct VeilTakenIn {
    size_t index;  // Of its image in the draw order.
    const Node* over;
    Color color;
    Rect rect;  // In screen pixels.
};

// The veil of the frame, once it stays as it was in the last frame, so that one that fades is drawn as it is.
std::optional<VeilTakenIn> VeilToTakeIn(RenderResources& resources, const std::vector<PlacedGraphic>& placed) {
    std::optional<VeilTakenIn> found;
    for (const Ref<Veil>& veil : Veil::All()) {
        const Node& node = veil->GetNode();
        const auto* image = node.FindComponent<Image>();
        if (!veil->IsEnabled() || !veil->Over() || !image || image->GetSprite() || image->IsGrey() ||
            image->GetBlend() != TBlend::EAlpha || image->GetFill() < 1)
            continue;
        const auto place = std::ranges::find(placed, image, &PlacedGraphic::graphic);
        if (place == placed.end()) continue;
        const Surroundings& surroundings = place->surroundings;
        // Upright on a flat screen, so that its box is all that it covers.
        const Mat4& toWorld = node.LocalToWorld();
        if (surroundings.view.IsPerspective() || toWorld[0].y != 0 || toWorld[1].x != 0) continue;
        Color color = image->GetColor();
        color.a *= surroundings.alpha;
        const Rect rect = surroundings.view.ScreenBox(node, image->Bounds()).Intersection(surroundings.clip);
        if (!(color.a > 0 && color.a < 1) || rect.IsEmpty()) continue;
        found = {static_cast<size_t>(place - placed.begin()), veil->Over().Get(), color, rect};
        break;
    }
    const RenderResources::SeenVeil seen =
        found ? RenderResources::SeenVeil{placed[found->index].graphic, found->color, found->rect}
              : RenderResources::SeenVeil{};
    const bool isSteady = found && seen == resources.lastVeil;
    resources.lastVeil = seen;
    return isSteady ? found : std::nullopt;
}

// A graphic beneath the veil takes it in within the veil's rectangle, and is drawn as it is around it. Whether it
// could.
bool PaintUnderVeil(RenderResources& resources, const Viewport& viewport, const PlacedGraphic& placed,
                    const VeilTakenIn& veil) {
    const Node& node = placed.graphic->GetNode();
    const Rect& clip = placed.surroundings.clip;
    const auto paintWithin = [&](const Rect& part, bool takesInVeil) {
        if (part.IsEmpty()) return true;
        Surroundings surroundings = placed.surroundings;
        surroundings.clip = part;
        ScenePainter painter(resources, viewport, surroundings, &node);
        if (takesInVeil) painter.TakeInVeil(veil.color);
        Guarded([&] { placed.graphic->Draw(painter); });
        return !painter.HasMissedVeil();
    };
    if (!paintWithin(clip.Intersection(veil.rect), true)) return false;
    const Rect covered = placed.surroundings.view.ScreenBox(node, placed.graphic->Bounds()).Intersection(clip);
    if (covered.Intersection(veil.rect) == covered) return true;
    const Rect& inner = veil.rect;
    const float low = std::max(clip.min.y, inner.min.y);
    const float high = std::min(clip.max.y, inner.max.y);
    for (const Rect& around : {Rect{clip.min, {clip.max.x, std::min(clip.max.y, inner.min.y)}},
                               Rect{{clip.min.x, std::max(clip.min.y, inner.max.y)}, clip.max},
                               Rect{{clip.min.x, low}, {std::min(clip.max.x, inner.min.x), high}},
                               Rect{{std::max(clip.min.x, inner.max.x), low}, {clip.max.x, high}}}) {
        paintWithin(around, false);
    }
    return true;
}

// Whether the veil, where there is one, was taken in.
bool PaintGraphics(RenderResources& resources, const Viewport& viewport, const std::vector<PlacedGraphic>& placed,
                   const std::optional<VeilTakenIn>& veil) {
    for (size_t index = 0; index < placed.size(); ++index) {
        const PlacedGraphic& one = placed[index];
        if (one.surroundings.alpha <= 0 || (veil && index == veil->index)) continue;
        const Node& node = one.graphic->GetNode();
        if (veil && index < veil->index && (&node == veil->over || node.IsBelow(*veil->over))) {
            if (!PaintUnderVeil(resources, viewport, one, *veil)) return false;
            continue;
        }
        ScenePainter painter(resources, viewport, one.surroundings, &node);
        Guarded([&] { one.graphic->Draw(painter); });
    }
    return true;
}

SDL_Rect ToSdlRect(const Rect& rect) {
    const glm::ivec2 corner = rect.min;
    const glm::ivec2 size = rect.Size();
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

Viewport Renderer::CurrentViewport() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(mTarget, &size.x, &size.y);
    return Viewport::Letterboxed(size);
}

void Renderer::DrawFrame() {
    Gather(false);
    Submit();
    MakeArtAhead();
}

// One subtree a frame, once the workers are done with what came before.
void Renderer::MakeArtAhead() {
    SpriteCache& sprites = mResources.sprites;
    std::vector<Ref<Node>>& roots = sArtAhead->roots;
    RoundAhead& round = mRoundAhead;
    const bool isAtRest = !sprites.HasWork() && sprites.StandInsOfFrame() == 0;
    round.framesAtRest = isAtRest ? round.framesAtRest + 1 : 0;
    if (roots.empty() || !isAtRest) return;
    const int64_t rastersDrawn = sprites.RastersMade() - sprites.RastersMadeAhead();
    if (round.next >= roots.size()) {
        if (round.rastersDrawn == rastersDrawn && round.requests == sArtAhead->count) return;
        // A player who taps on at once should not find the workers busy.
        if (round.framesAtRest < KFramesAtRestBeforeRound) return;
        round = {0, 0, rastersDrawn, sArtAhead->count, round.framesAtRest};
        std::erase_if(roots, [](const Ref<Node>& root) { return !root; });
        if (roots.empty()) return;
    }
    const Ref<Node>& root = roots[round.next];
    // What is shown is drawn already, and what is hidden with all around it, as in another scene, is not about to be.
    int missing = 0;
    if (root && !root->IsActive() && root->Parent() && root->Parent()->IsActiveInHierarchy()) {
        const Viewport viewport = CurrentViewport();
        for (const PlacedGraphic& placed : GraphicsBelow(*root)) {
            ScenePainter painter(mResources, viewport, placed.surroundings, &placed.graphic->GetNode(),
                                 ScenePainter::TPurpose::EAhead);
            Guarded([&] { placed.graphic->Draw(painter); });
            missing += painter.PicturesMissing();
        }
    }
    if (missing == 0 || ++round.passes >= KMostPassesAhead)
        round = {round.next + 1, 0, round.rastersDrawn, round.requests, round.framesAtRest};
}

std::chrono::steady_clock::time_point Renderer::AwaitNextFrame(std::chrono::steady_clock::time_point due) {
    if (mFramesHeld > 0) {
        mResources.sprites.AwaitOrders(due);
    } else {
        std::this_thread::sleep_until(due);
    }
    return std::min(due, std::chrono::steady_clock::now());
}

void Renderer::DrawExactFrame() {
    Gather(true);
    mResources.sprites.WaitForWorkers();
    Gather(true);
    // What a presented window holds is lost, and whoever reads the screen may read the window.
    LoseWindow();
    Submit();
}

std::unique_ptr<RenderResources> Renderer::OrderArtAhead(Vec2 windowSize) {
    auto ahead = std::make_unique<RenderResources>(nullptr);
    Paint(*ahead, Viewport::Letterboxed(windowSize));
    return ahead;
}

void Renderer::Gather(bool isExact) {
    const Viewport viewport = CurrentViewport();
    mResources.drawList.Clear(viewport.rect.Width() * viewport.rect.Height());
    mResources.pages.BeginFrame();
    mResources.sprites.BeginFrame(isExact, viewport.scale);
    // The last frame was kept back for it.
    const bool isArtAwaited = mFramesHeld > 0;
    mResources.sprites.AwaitArt(isArtAwaited);
    const SDL_Rect screen = ToSdlRect(viewport.rect);
    const int64_t areaToHold =
        (int64_t{screen.w} * screen.h + KShareOfWindowMissingToHold - 1) / KShareOfWindowMissingToHold;
    mResources.sprites.SetAreaMissingToHold(MayHold() ? std::optional(areaToHold) : std::nullopt);
    mResources.glyphs.BeginFrame(isArtAwaited);
    Paint(mResources, viewport);
    mResources.pages.EndFrame(mResources.sprites.BytesOnOrder());
}

void Renderer::Paint(RenderResources& resources, const Viewport& viewport) {
    const std::vector<PlacedGraphic>& placed = GraphicsInDrawOrder();
    // The software renderer settles the edges of the parts within the veil and around it its own way.
    const bool mayTakeInVeil = !resources.ordersAhead && !resources.isSoftware;
    const std::optional<VeilTakenIn> veil = mayTakeInVeil ? VeilToTakeIn(resources, placed) : std::nullopt;
    if (!PaintGraphics(resources, viewport, placed, veil)) {
        // Drawn again with the veil over what lies beneath, as it is, once its pictures for the veil are ordered.
        resources.drawList.Clear(viewport.rect.Width() * viewport.rect.Height());
        PaintGraphics(resources, viewport, placed, std::nullopt);
    }

    for (const Ref<const Node>& node : TakeNodesToMakeReady()) {
        for (const PlacedGraphic& placed : GraphicsBelow(*node)) {
            ScenePainter painter(resources, viewport, placed.surroundings, &placed.graphic->GetNode(),
                                 ScenePainter::TPurpose::EReady);
            Guarded([&] { placed.graphic->DrawAllArt(painter); });
        }
    }

    OverlayPictures overlay;
    World::Current().DrawOverlay(overlay);
    Guarded([&] { overlay.PaintAll(resources, viewport); });
    resources.drawList.Finish();
}

void Renderer::Submit() {
    const SpriteCache& sprites = mResources.sprites;
    const SDL_Rect screen = ToSdlRect(CurrentViewport().rect);
    if (sprites.IsKeptBack()) {
        ++mFramesHeld;
        return;
    }
    mFramesHeld = 0;
    mIsPictureWhole = sprites.StandInsOfFrame() == 0;
    KeptPicture::Look look{.screen = screen};
    SDL_GetRendererOutputSize(mTarget, &look.size.x, &look.size.y);
    if (const Ref<Camera> camera = Camera::Main(); camera && camera->Background() != Colors::KBlack) {
        const Color color = camera->Background();
        const glm::u8vec3 bytes = glm::round(Vec3(color.r, color.g, color.b) * float{UINT8_MAX});
        look.background = {bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE};
    }
    mPicture.Draw(mResources.drawList, look, mResources.pages.TakeUploads());
}

bool Renderer::MayHold() const {
    return mIsPictureWhole && mFramesHeld < KMostFramesHeld;
}

void PrepareArtAhead(Node& root) {
    sArtAhead->roots.emplace_back(&root);
    ++sArtAhead->count;
}

Bitmap Renderer::ReadScreen() const {
    const SDL_Rect screen = ToSdlRect(CurrentViewport().rect);
    Bitmap bitmap{screen.w, screen.h, Pixels(Bitmap::KPixelBytes * screen.w * screen.h)};
    const int pitch = static_cast<int>(Bitmap::KPixelBytes * screen.w);
    if (mPicture.Read(screen, bitmap.pixels.data(), pitch) != 0) {
        throw EngineError(std::string("cannot read the screen: ") + SDL_GetError());
    }
    return bitmap;
}

void Renderer::ForgetTextures() {
    mResources.drawList.Clear();
    mResources.pages.Clear();
    mPicture.Forget();
}

}  // namespace Engine
