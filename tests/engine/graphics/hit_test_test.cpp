#include <gtest/gtest.h>

#include "engine/graphics/pictures.h"

namespace {

using Engine::GraphicAt;
using Engine::VisibleRect;
using Testing::AddImage;

constexpr Vec2 KMiddle{540, 960};

class HitTest : public testing::Test {
protected:
    static Graphic* At(Vec2 point) { return GraphicAt(point); }

    Engine::World mWorld;
    Ref<Node> mCanvas = Testing::AddCanvas();
};

TEST_F(HitTest, TheTopmostGraphicThatTakesTapsWins) {
    const Ref<Image> back = AddImage(mCanvas, Vec3(0), {400, 400});
    const Ref<Image> front = AddImage(mCanvas, Vec3(0), {100, 100}, Colors::KClear);
    EXPECT_EQ(At(KMiddle), front.Get());
    EXPECT_EQ(At(KMiddle + 60.0f), back.Get());

    front->GetNode().SetLocalRotation({0, 180, 0});
    EXPECT_EQ(At(KMiddle), front.Get()) << "a card that shows its back";
    front->GetNode().SetLocalScale(0);
    EXPECT_EQ(At(KMiddle), back.Get());

    back->SetTakesTaps(false);
    EXPECT_EQ(At(KMiddle), nullptr);
}

TEST_F(HitTest, ClipsAndGroupsApplyToAllBelow) {
    const Ref<Node> holder = Node::Create("holder", mCanvas);
    holder->SetSize({100, 100});
    holder->Add<ClipRect>();
    const Ref<CanvasGroup> group = holder->Add<CanvasGroup>();
    const Ref<Image> image = AddImage(holder, {50, 0, 0}, {100, 400});
    EXPECT_EQ(At(KMiddle + 10.0f), image.Get());
    EXPECT_EQ(At(KMiddle + 60.0f), nullptr);
    EXPECT_EQ(VisibleRect(*image), (Rect{{540, 910}, {590, 1010}}));

    group->SetAlpha(0);
    EXPECT_FALSE(VisibleRect(*image));
    EXPECT_EQ(At(KMiddle + 10.0f), image.Get());
    group->SetBlocksTaps(false);
    EXPECT_EQ(At(KMiddle + 10.0f), nullptr);
}

TEST_F(HitTest, FollowsTheScreenAndTheInterfaceCamera) {
    const Ref<Image> image = AddImage(mCanvas, {100, 0, 0}, {100, 100});
    Screen::SetSize({540, 1200});
    EXPECT_EQ(mCanvas->Size(), Vec2(1080, 2400));
    EXPECT_EQ(Engine::LocalToScreen(image->GetNode()), Vec2(320, 600));

    const Ref<Node> camera = Node::Create("UICamera", mCanvas);
    camera->Add<Camera>();
    camera->SetLocalPosition(100, 0);
    EXPECT_EQ(At({270, 600}), image.Get());
    camera->SetLocalPosition(5000, 0);
    EXPECT_FALSE(VisibleRect(*image));
}

TEST_F(HitTest, TheStageIsSeenInPerspectiveBehindTheInterface) {
    const Ref<Node> stage = Testing::AddStage({0, 0, 40});
    const Ref<Image> near = AddImage(stage, {0, 0, 10}, {2, 2});
    const Ref<Image> far = AddImage(stage, {0, 0, -10}, {20, 20});
    AddImage(stage, {0, 0, 50}, {100, 100});  // Behind the camera.
    EXPECT_EQ(At(KMiddle), near.Get());
    EXPECT_EQ(At(KMiddle + 100.0f), far.Get());

    // Half the field of view is 30 degrees, and looking along -z puts greater x on the left.
    const Vec2 point = Camera::Main()->WorldToScreen({5, 50 / std::sqrt(3.0f), -10});
    EXPECT_LT(point.x, KMiddle.x);
    EXPECT_NEAR(point.y, 1920, 0.1);
    EXPECT_NEAR(Engine::ScreenToLocal(far->GetNode(), point).x, 5, 0.01);

    const Ref<Image> cover = AddImage(mCanvas, Vec3(0), {50, 50});
    EXPECT_EQ(At(KMiddle), cover.Get());
    Camera::Main()->SetDepth(1);
    EXPECT_EQ(At(KMiddle), near.Get());
}

TEST_F(HitTest, PartsOfOnePlaneKeepTheirOrderHoweverTheCameraTurns) {
    const Ref<Node> stage = Testing::AddStage({0, 10, 40});
    AddImage(stage, {1, 3, 0}, {10, 10});
    const Ref<Image> later = AddImage(stage, {-1, 0, 0}, {10, 10});
    AddImage(stage, {0, -1, 20}, {100, 100})->GetNode().SetLocalRotation({90, 0, 0});
    for (const float yaw : {175.0f, 180.0f, 185.0f}) {
        Camera::Main()->GetNode().SetLocalRotation({15, yaw, 0});
        EXPECT_EQ(At(Camera::Main()->WorldToScreen({0, 1, 0})), later.Get());
    }
}

}  // namespace
