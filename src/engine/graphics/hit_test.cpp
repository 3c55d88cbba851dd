/*
 * Maps between screen points and nodes through the same surroundings that drawing uses, so that
 * taps and visible boxes agree with the picture. GraphicAt walks the kept draw order from its end,
 * where the topmost graphics are, and TakesTapAt decides for each. The other functions work out
 * the surroundings of a single node.
 */
#include "engine/graphics/hit_test.h"

#include "engine/graphics/draw_order.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

bool TakesTapAt(const PlacedGraphic& placed, Vec2 screenPoint) {
    const Surroundings& surroundings = placed.surroundings;
    // Alpha is not asked, neither the graphic's nor its groups', so an unseen area can still catch
    // taps.
    if (!placed.graphic->TakesTaps() || !surroundings.blocksTaps || !surroundings.clip.Contains(screenPoint))
        return false;
    const Node& node = placed.graphic->GetNode();
    const auto point = surroundings.view.ToLocal(node, screenPoint);
    // A node without an area of its own is tapped by what its graphic covers.
    const Rect area = node.LocalRect().IsEmpty() ? placed.graphic->Bounds() : node.LocalRect();
    return point && area.Contains(*point);
}

std::optional<Rect> VisiblePart(const Node& node, const Rect& localRect) {
    // Activity has to be asked here, because SurroundingsOf answers for inactive nodes as well.
    const auto surroundings = node.IsActiveInHierarchy() ? SurroundingsOf(node) : std::nullopt;
    if (!surroundings || surroundings->alpha <= 0) return std::nullopt;
    const Rect part = surroundings->view.ScreenBox(node, localRect).Intersection(surroundings->clip);
    return part.IsEmpty() ? std::nullopt : std::optional(part);
}

}  // namespace

Ref<Graphic> GraphicAt(Vec2 screenPoint) {
    // Usually the order of the frame last drawn, since nothing has moved since.
    const std::vector<PlacedGraphic>& graphics = GraphicsInDrawOrder();
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        if (TakesTapAt(*placed, screenPoint)) return placed->graphic;
    }
    return nullptr;
}

std::optional<Rect> VisibleRect(const Node& node) {
    return VisiblePart(node, node.LocalRect());
}

std::optional<Rect> VisibleRect(const Graphic& graphic) {
    // The surroundings hold only the alpha of the groups, so the graphic's own is tested
    // separately.
    if (!graphic.IsShown() || graphic.GetAlpha() <= 0) return std::nullopt;
    return VisiblePart(graphic.GetNode(), graphic.Bounds());
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
    // A stage node has no surroundings while there is no stage camera; the result is then (0, 0),
    // which a caller cannot tell from the lower left corner.
    const auto surroundings = SurroundingsOf(node);
    return surroundings ? surroundings->view.ToScreen(node.ToWorld({localPoint, 0})) : Vec2(0);
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
    const auto surroundings = SurroundingsOf(node);
    return surroundings ? surroundings->view.ToLocal(node, screenPoint).value_or(Vec2(0)) : Vec2(0);
}

}  // namespace Engine
