#include "engine/graphics/draw_order.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/clip.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// The cosine of the greatest angle by which a plane may lean and still count as lying flat, or as facing the camera.
constexpr float KAlignedCosine = 0.7f;
// Rounding leaves the parts of one plane this close together, in world units.
constexpr float KCoplanarTolerance = 0.01f;

std::optional<Surroundings> SurroundingsOfLayer(TLayer layer) {
    const Ref<Camera> camera = layer == TLayer::EStage ? Camera::Main() : Camera::Interface();
    if (layer == TLayer::EStage && !camera) return std::nullopt;
    return Surroundings{View::Through(camera), Screen::Bounds()};
}

// The nodes that a model camera frames, each with its camera; few, and read for every node that is entered.
using Frames = std::vector<std::pair<const Node*, const Camera*>>;

Frames ModelFrames() {
    Frames frames;
    for (const Ref<Camera>& camera : Camera::AllShown()) {
        if (camera->Kind() == TCamera::EModel) frames.emplace_back(camera->GetNode().Parent().Get(), camera.Get());
    }
    return frames;
}

bool IsFramed(const Node& node, const Frames& frames) {
    return std::ranges::any_of(frames, [&](const auto& frame) { return frame.first == &node; });
}

bool IsGroupOrClip(const Component& component) {
    return dynamic_cast<const CanvasGroup*>(&component) || dynamic_cast<const ClipRect*>(&component);
}

void EnterNode(const Node& node, const Frames& frames, Surroundings& surroundings) {
    for (const auto& [framed, camera] : frames) {
        if (framed == &node) surroundings.view = surroundings.view.Framed(*camera);
    }
    for (const auto& component : node.OwnedComponents()) {
        if (!component->IsEnabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            surroundings.alpha *= std::clamp(group->GetAlpha(), 0.0f, 1.0f);
            surroundings.blocksTaps &= group->BlocksTaps();
        } else if (dynamic_cast<const ClipRect*>(component.get())) {
            surroundings.clip = surroundings.clip.Intersection(surroundings.view.ScreenBox(node, node.LocalRect()));
        }
    }
}

// The graphics in tree order, each with the nearest node above it that changes its surroundings, which holds as long
// as the tree's structure does. Their surroundings are worked out afresh from it.
struct Skeleton {
    struct Scope {
        const Node* node;
        int parent;  // Below the layer's own surroundings when there is none.
        TLayer layer;
    };
    struct Entry {
        Graphic* graphic;
        int scope;
    };

    std::vector<Scope> scopes;
    std::vector<Entry> interface;
    std::vector<Entry> stage;
};

void CollectGraphics(const Node& node, int scope, TLayer layer, const Frames& frames, Skeleton& skeleton,
                     std::vector<Skeleton::Entry>& into) {
    // Each component is looked at once: the node's graphics are noted first, and given the node's own scope should it
    // turn out to have one.
    const size_t first = into.size();
    bool changesSurroundings = scope < 0 || IsFramed(node, frames);
    for (const auto& component : node.OwnedComponents()) {
        if (!component->IsEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            if (component->IsShown()) into.push_back({graphic, scope});
        } else {
            changesSurroundings = changesSurroundings || IsGroupOrClip(*component);
        }
    }
    if (changesSurroundings) {
        skeleton.scopes.push_back({&node, scope, layer});
        scope = static_cast<int>(skeleton.scopes.size()) - 1;
        for (size_t index = first; index < into.size(); ++index) into[index].scope = scope;
    }
    for (const Node* child : node.ActiveChildren()) CollectGraphics(*child, scope, layer, frames, skeleton, into);
}

template <class Filter>
void CollectRoots(TLayer layer, Filter filter, const Frames& frames, Skeleton& skeleton,
                  std::vector<Skeleton::Entry>& into) {
    for (const auto& root : World::Current().Roots()) {
        if (root->IsActive() && root->Layer() == layer && filter(*root))
            CollectGraphics(*root, -1, layer, frames, skeleton, into);
    }
}

Skeleton MakeSkeleton() {
    const auto isCanvas = [](const Node& root) { return root.FindComponent<Canvas>() != nullptr; };
    const Frames frames = ModelFrames();
    Skeleton skeleton;
    CollectRoots(TLayer::EInterface, isCanvas, frames, skeleton, skeleton.interface);
    CollectRoots(TLayer::EInterface, std::not_fn(isCanvas), frames, skeleton, skeleton.interface);
    if (Camera::Main())
        CollectRoots(
            TLayer::EStage, [](const Node&) { return true; }, frames, skeleton, skeleton.stage);
    return skeleton;
}

// Of each scope, in the order made, so that a parent comes before its children.
std::vector<Surroundings> SurroundingsOfScopes(const Skeleton& skeleton) {
    const Frames frames = ModelFrames();
    std::vector<Surroundings> all;
    all.reserve(skeleton.scopes.size());
    for (const Skeleton::Scope& scope : skeleton.scopes) {
        std::optional<Surroundings> above =
            scope.parent >= 0 ? std::optional(all[scope.parent]) : SurroundingsOfLayer(scope.layer);
        Surroundings surroundings = above.value_or(Surroundings{});
        if (above) EnterNode(*scope.node, frames, surroundings);
        if (!above) surroundings.clip = {};
        all.push_back(surroundings);
    }
    return all;
}

void Place(const std::vector<Skeleton::Entry>& entries, const std::vector<Surroundings>& scopes,
           std::vector<PlacedGraphic>& placed) {
    for (const Skeleton::Entry& entry : entries) {
        const Surroundings& surroundings = scopes[entry.scope];
        if (!surroundings.clip.IsEmpty()) placed.push_back({entry.graphic, surroundings});
    }
}

// Where a graphic comes among those of the stage; the least is drawn first.
struct StageRank {
    int order = 0;
    bool isStanding = false;  // What lies on the ground is beneath all that stands on it.
    float nearness = 0;

    auto Key() const { return std::tuple(order, isStanding, nearness); }
};

// Measures to a graphic's plane rather than to its middle, so that the parts of one figure are equally far however the
// camera turns.
StageRank RankOnStage(const Graphic& graphic, const Mat4& camera) {
    const Mat4& place = graphic.GetNode().LocalToWorld();
    const Vec3 across = glm::cross(Vec3(place[0]), Vec3(place[1]));
    const Vec3 ahead = glm::normalize(Vec3(camera[2]));
    const Vec3 normal = glm::length(across) > 0 ? glm::normalize(across) : ahead;
    const Vec3 offset = place[3] - camera[3];

    const bool isLying = std::abs(normal.y) > KAlignedCosine;
    const bool isFacing = std::abs(glm::dot(normal, ahead)) > KAlignedCosine;
    const float distance = isLying || isFacing ? std::abs(glm::dot(offset, normal)) : glm::dot(offset, ahead);
    return {graphic.StageOrder(), !isLying, std::isnan(distance) ? 0 : -distance};
}

std::vector<PlacedGraphic> StageGraphics(const Camera& camera, const std::vector<PlacedGraphic>& inTreeOrder) {
    const Mat4& seenFrom = camera.GetNode().LocalToWorld();
    std::vector<std::pair<StageRank, const PlacedGraphic*>> ranked;
    ranked.reserve(inTreeOrder.size());
    // A graphic within the tolerance of an earlier one takes the nearness of the first such, in tree order. Those lie
    // in the band of the tolerance's width that its nearness falls in, or in one beside it. Each band with the graphics
    // in it, in order; a stage has a few hundred graphics at most, so a sorted list does better than a map.
    std::vector<std::pair<int64_t, size_t>> bands;
    bands.reserve(inTreeOrder.size());
    const auto bandOf = [](float nearness) { return static_cast<int64_t>(std::floor(nearness / KCoplanarTolerance)); };
    for (const PlacedGraphic& placed : inTreeOrder) {
        StageRank rank = RankOnStage(*placed.graphic, seenFrom);
        // One that is no finite number is near none.
        const bool isFinite = std::isfinite(rank.nearness) && std::abs(rank.nearness / KCoplanarTolerance) < 1e15f;
        if (isFinite) {
            std::optional<size_t> coplanar;
            const int64_t band = bandOf(rank.nearness);
            for (auto near = std::ranges::lower_bound(bands, std::pair(band - 1, size_t{0}));
                 near != bands.end() && near->first <= band + 1; ++near) {
                const size_t earlier = near->second;
                if (coplanar && earlier > *coplanar) continue;
                if (std::abs(ranked[earlier].first.nearness - rank.nearness) < KCoplanarTolerance) coplanar = earlier;
            }
            if (coplanar) rank.nearness = ranked[*coplanar].first.nearness;
            const std::pair entry(bandOf(rank.nearness), ranked.size());
            bands.insert(std::ranges::upper_bound(bands, entry), entry);
        }
        ranked.emplace_back(rank, &placed);
    }
    // The graphics lie in tree order in one vector, so their places break ties as a stable sort would.
    std::ranges::sort(ranked, {},
                      [](const auto& entry) { return std::tuple_cat(entry.first.Key(), std::tuple(entry.second)); });

    std::vector<PlacedGraphic> sorted;
    sorted.reserve(ranked.size());
    for (const auto& entry : ranked) sorted.push_back(*entry.second);
    return sorted;
}

// What was last worked out, and from which state of the tree.
struct DrawOrder {
    const World* world = nullptr;
    uint64_t structure = 0;
    uint64_t placement = 0;
    Skeleton skeleton;
    std::vector<PlacedGraphic> graphics;
};

DrawOrder& LastDrawOrder() {
    static DrawOrder sLast;
    return sLast;
}

}  // namespace

const std::vector<PlacedGraphic>& GraphicsInDrawOrder() {
    DrawOrder& last = LastDrawOrder();
    const bool isSameTree = last.world == &World::Current() && last.structure == TreeChanges::Structure();
    if (!isSameTree) {
        last.skeleton = MakeSkeleton();
        last.world = &World::Current();
        last.structure = TreeChanges::Structure();
    }
    // Working them out reads the transforms that they depend on, so a change to one after this is counted.
    const uint64_t placement = TreeChanges::Placement();
    if (isSameTree && last.placement == placement) return last.graphics;

    const std::vector<Surroundings> scopes = SurroundingsOfScopes(last.skeleton);
    last.graphics.clear();
    Place(last.skeleton.interface, scopes, last.graphics);
    if (const Ref<Camera> stageCamera = Camera::Main(); stageCamera && !last.skeleton.stage.empty()) {
        std::vector<PlacedGraphic> inTreeOrder;
        Place(last.skeleton.stage, scopes, inTreeOrder);
        const Ref<Camera> interfaceCamera = Camera::Interface();
        const bool isStageInFront = stageCamera->Depth() > (interfaceCamera ? interfaceCamera->Depth() : 0);
        const std::vector<PlacedGraphic> stage = StageGraphics(*stageCamera, inTreeOrder);
        last.graphics.insert(isStageInFront ? last.graphics.end() : last.graphics.begin(), stage.begin(), stage.end());
    }
    last.placement = TreeChanges::Placement();
    return last.graphics;
}

namespace {

void CollectBelow(const Node& node, const Frames& frames, Surroundings surroundings, std::vector<PlacedGraphic>& into) {
    EnterNode(node, frames, surroundings);
    if (surroundings.clip.IsEmpty() || surroundings.alpha <= 0) return;
    for (const auto& component : node.OwnedComponents()) {
        auto* graphic =
            component->IsEnabled() && component->IsCreated() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
        if (graphic) into.push_back({graphic, surroundings});
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive()) CollectBelow(*child, frames, surroundings, into);
    }
}

std::optional<Surroundings> SurroundingsWithin(const Node& node, const Frames& frames) {
    auto surroundings = node.Parent() ? SurroundingsWithin(*node.Parent(), frames) : SurroundingsOfLayer(node.Layer());
    if (surroundings) EnterNode(node, frames, *surroundings);
    return surroundings;
}

}  // namespace

std::vector<PlacedGraphic> GraphicsBelow(const Node& root) {
    const Frames frames = ModelFrames();
    std::vector<PlacedGraphic> graphics;
    const std::optional<Surroundings> above =
        root.Parent() ? SurroundingsWithin(*root.Parent(), frames) : SurroundingsOfLayer(root.Layer());
    if (above) CollectBelow(root, frames, *above, graphics);
    return graphics;
}

std::optional<Surroundings> SurroundingsOf(const Node& node) {
    return SurroundingsWithin(node, ModelFrames());
}

}  // namespace Engine
