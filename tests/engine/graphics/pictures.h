/*
 * Builds the small node trees that the graphics tests draw and tap: a canvas, images, and a stage
 * with its camera.
 */
#pragma once

#include "engine/engine.h"

namespace Testing {

inline Ref<Node> AddCanvas() {
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    return canvas;
}

inline Ref<Image> AddImage(Node* parent, Vec3 position, Vec2 size, Color color = Colors::KWhite) {
    const Ref<Node> node = Node::Create("image", parent);
    node->SetLocalPosition(position);
    node->SetSize(size);
    const Ref<Image> image = node->Add<Image>();
    image->SetColor(color);
    return image;
}

// An empty stage, and a camera that looks at its origin along -z.
inline Ref<Node> AddStage(Vec3 cameraPosition) {
    const Ref<Node> camera = Node::Create("Main Camera");
    camera->SetLocalPosition(cameraPosition);
    // The half turn about y points the camera along -z: from z 40, a picture at z 10 is 30 units
    // ahead and one at z 50 is behind.
    camera->SetLocalRotation({0, 180, 0});
    camera->Add(std::make_unique<Camera>(Engine::TCamera::EStage));
    const Ref<Node> stage = Node::Create("Stage");
    stage->SetLayer(Engine::TLayer::EStage);
    return stage;
}

}  // namespace Testing
