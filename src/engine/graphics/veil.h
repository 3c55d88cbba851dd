#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Engine {

// Makes the plain image of its node a veil over a part of the screen: while its colour stays as it was in the last
// frame, the graphics below `over` that are drawn before it take that colour into their own pictures within its
// rectangle, instead of its being blended over them, which looks the same and blends nothing there. Whatever shows
// through within the rectangle must come from those graphics, as over an opaque ground that they lay first.
//
//     <Image id="mask" color="#0a0624"><Veil over="board"/></Image>
class Veil final : public Component {
public:
    // The node whose graphics take it in.
    const Ref<Node>& Over() const { return mOver; }
    void SetOver(Ref<Node> over) { mOver = std::move(over); }

    void ListFields(Fields& fields) override;
    void OnCreated() override;

    // Those that are there.
    static const std::vector<Ref<Veil>>& All();

private:
    Ref<Node> mOver;
};

}  // namespace Engine
