#include "engine/graphics/draw_order.h"

#include <algorithm>
#include <cmath>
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

void EnterNode(const Node& node, Surroundings& surroundings) {
    for (const Ref<Camera>& camera : Camera::AllShown()) {
        const bool framesThis = camera->Kind() == TCamera::EModel && camera->GetNode().Parent().Get() == &node;
        if (framesThis) surroundings.view = surroundings.view.Framed(*camera);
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

void CollectGraphics(const Node& node, Surroundings surroundings, std::vector<PlacedGraphic>& graphics) {
    EnterNode(node, surroundings);
    if (surroundings.clip.IsEmpty()) return;
    for (const auto& component : node.OwnedComponents()) {
        auto* graphic = component->IsShown() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
        if (graphic) graphics.push_back({graphic, surroundings});
    }
    for (const Node* child : node.ActiveChildren()) CollectGraphics(*child, surroundings, graphics);
}

template <class Filter>
void CollectRoots(TLayer layer, Filter filter, std::vector<PlacedGraphic>& graphics) {
    const auto surroundings = SurroundingsOfLayer(layer);
    if (!surroundings) return;
    for (const auto& root : World::Current().Roots()) {
        if (root->IsActive() && root->Layer() == layer && filter(*root))
            CollectGraphics(*root, *surroundings, graphics);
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

std::vector<PlacedGraphic> StageGraphics(const Camera& camera) {
    std::vector<PlacedGraphic> inTreeOrder;
    const auto everyRoot = [](const Node&) { return true; };
    CollectRoots(TLayer::EStage, everyRoot, inTreeOrder);

    std::vector<std::pair<StageRank, const PlacedGraphic*>> ranked;
    for (const PlacedGraphic& placed : inTreeOrder) {
        StageRank rank = RankOnStage(*placed.graphic, camera.GetNode().LocalToWorld());
        const auto coplanar = std::ranges::find_if(ranked, [&](const auto& earlier) {
            return std::abs(earlier.first.nearness - rank.nearness) < KCoplanarTolerance;
        });
        if (coplanar != ranked.end()) rank.nearness = coplanar->first.nearness;
        ranked.emplace_back(rank, &placed);
    }
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first.Key(); });

    std::vector<PlacedGraphic> sorted;
    sorted.reserve(ranked.size());
    for (const auto& entry : ranked) sorted.push_back(*entry.second);
    return sorted;
}

}  // namespace

std::vector<PlacedGraphic> GraphicsInDrawOrder() {
    const auto isCanvas = [](const Node& root) { return root.FindComponent<Canvas>() != nullptr; };
    std::vector<PlacedGraphic> graphics;
    CollectRoots(TLayer::EInterface, isCanvas, graphics);
    CollectRoots(TLayer::EInterface, std::not_fn(isCanvas), graphics);

    if (const Ref<Camera> stageCamera = Camera::Main()) {
        const Ref<Camera> interfaceCamera = Camera::Interface();
        const bool isStageInFront = stageCamera->Depth() > (interfaceCamera ? interfaceCamera->Depth() : 0);
        const std::vector<PlacedGraphic> stage = StageGraphics(*stageCamera);
        graphics.insert(isStageInFront ? graphics.end() : graphics.begin(), stage.begin(), stage.end());
    }
    return graphics;
}

std::optional<Surroundings> SurroundingsOf(const Node& node) {
    auto surroundings = node.Parent() ? SurroundingsOf(*node.Parent()) : SurroundingsOfLayer(node.Layer());
    if (surroundings) EnterNode(node, *surroundings);
    return surroundings;
}

}  // namespace Engine
