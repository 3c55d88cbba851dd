#include <gtest/gtest.h>

#include "engine/graphics/draw_order.h"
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

// The order is kept between taps, so each change must show in the very next one. The front image is larger than the
// clip of its holder, which lies over the back image on a canvas of its own.
TEST_F(HitTest, TheNextTapFollowsEveryChangeToTheTree) {
    using Change = std::function<void(Image & back, Image & front, Node & holder)>;
    struct Case {
        std::string_view change;
        Change make;
        bool isFrontInTheMiddle;
        bool isFrontBeyondTheClip;
    };
    const std::vector<Case> cases{
        {"front switched off", [](Image&, Image& front, Node&) { front.GetNode().SetActive(false); }, false, false},
        {"front disabled", [](Image&, Image& front, Node&) { front.SetEnabled(false); }, false, false},
        {"back brought forward", [](Image& back, Image&, Node&) { back.GetNode().Parent()->SetAsLastSibling(); }, false,
         false},
        {"holder's clip moved away", [](Image&, Image&, Node& holder) { holder.SetLocalX(300); }, false, false},
        {"holder's clip switched off", [](Image&, Image&, Node& holder) { holder.Get<ClipRect>()->SetEnabled(false); },
         true, true},
        {"holder's group lets taps through",
         [](Image&, Image&, Node& holder) { holder.Get<CanvasGroup>()->SetBlocksTaps(false); }, false, false},
        {"front moved out of the holder",
         [](Image&, Image& front, Node& holder) { front.GetNode().SetParent(holder.Parent().Get(), TKeep::EWorld); },
         true, true},
        {"front sent behind a sibling that covers it",
         [](Image&, Image& front, Node& holder) {
             AddImage(&holder, Vec3(0), {100, 100}, Colors::KClear);
             front.GetNode().SetAsFirstSibling();
         },
         false, false},
    };
    for (const Case& test : cases) {
        const Ref<Image> back = AddImage(mCanvas, Vec3(0), {400, 400});
        const Ref<Node> otherCanvas = Testing::AddCanvas();
        const Ref<Node> holder = Node::Create("holder", otherCanvas);
        holder->SetSize({100, 100});
        holder->Add<ClipRect>();
        holder->Add<CanvasGroup>();
        const Ref<Image> front = AddImage(holder, Vec3(0), {300, 300});
        ASSERT_EQ(At(KMiddle), front.Get()) << test.change;
        ASSERT_EQ(At(KMiddle + 60.0f), back.Get()) << test.change;

        test.make(*back, *front, *holder);
        const Graphic* middle = At(KMiddle);
        EXPECT_EQ(middle == front.Get(), test.isFrontInTheMiddle) << test.change;
        EXPECT_EQ(At(KMiddle + 60.0f), test.isFrontBeyondTheClip ? front.Get() : back.Get()) << test.change;
        mCanvas->Find("image")->DestroyAtOnce();
        otherCanvas->DestroyAtOnce();
    }
}

// Changes that move nothing that is tapped: only the kept order can tell them.
TEST_F(HitTest, ANarrowerClipAndANewGraphicShowInTheNextTap) {
    const Ref<Image> back = AddImage(mCanvas, Vec3(0), {400, 400});
    const Ref<Node> holder = Node::Create("holder", mCanvas);
    holder->SetSize({100, 100});
    holder->Add<ClipRect>();
    const Ref<Image> front = AddImage(holder, Vec3(0), {300, 300});
    const Ref<Node> cover = Node::Create("cover", mCanvas);
    cover->SetSize({100, 100});
    ASSERT_EQ(At(KMiddle + 30.0f), front.Get());

    holder->SetSize({20, 20});
    EXPECT_EQ(At(KMiddle + 30.0f), back.Get());
    const Ref<Image> added = cover->Add<Image>();
    EXPECT_EQ(At(KMiddle + 30.0f), added.Get());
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

// On the stage the farther is drawn first, but the parts of one plane, which rounding leaves a little apart, keep their
// order in the tree: each takes the distance of the first one that lies within a hundredth of a unit of it.
TEST(StageOrder, TheFartherFirstAndOnePlaneInTheOrderOfTheTree) {
    Engine::World world;
    const Ref<Node> stage = Testing::AddStage({0, 0, 40});
    const auto add = [&](const char* name, float z) {
        const Ref<Image> image = AddImage(stage, {0, 0, z}, {10, 10});
        image->GetNode().SetName(name);
        return image;
    };
    // From the camera: the first at 20; the second at 20.008 and the third at 19.992, of the first one's plane; the
    // fourth at 20.016, within a hundredth of the second's own distance only, which the second no longer has.
    add("first", 20);
    add("second", 19.992f);
    add("third", 20.008f);
    add("fourth", 19.984f);
    add("farthest", 10);
    std::vector<std::string> order;
    for (const Engine::PlacedGraphic& placed : Engine::GraphicsInDrawOrder()) {
        order.emplace_back(placed.graphic->GetNode().Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"farthest", "fourth", "first", "second", "third"}));
}
