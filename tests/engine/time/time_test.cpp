/*
 * Steps a world by frames of 1/30 s and checks what timers, tasks, tweens and sequences have done
 * by then. The numbers of steps follow from that length: three steps are 0.1 s. Many callbacks
 * append to a string or list, so one check tells both which ran and in what order.
 */
#include "engine/world_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using GameTime = WorldTest;

TEST_F(GameTime, DelayedCallsRunByDueTimeThenInTheOrderMade) {
    std::string calls;
    const Ref<Probe> owner = MakeProbe("owner");
    Timer::After(0.02f, [&] { calls += 'c'; });
    Timer::After(0.01f, owner, [&] { calls += 'a'; });
    Timer::After(0.01f, [&] {
        calls += 'b';
        // Made during a call, so even a delay of 0 waits for the next frame.
        Timer::After(0, [&] { calls += 'd'; });
    });
    const DelayedCall cancelled = Timer::After(0, [&] { calls += 'x'; });
    cancelled.Cancel();
    // A hidden owner still gets its call, which adds the a.
    owner->SetActive(false);
    Step();
    EXPECT_EQ(calls, "abc");
    Step();
    EXPECT_EQ(calls, "abcd");
}

TEST_F(GameTime, CancelAllWorksFromInsideACallAndSparesEverythingElse) {
    std::string calls;
    const Ref<Probe> probe = MakeProbe("probe");
    const Ref<Node> doomed = Node::Create("doomed");
    // CancelAll runs as a timer itself and takes away x, due in the same frame. CallAfter, tweens
    // and the delayed Destroy go on.
    Timer::After(0, Timer::CancelAll);
    const DelayedCall sameFrame = Timer::After(0, [&] { calls += 'x'; });
    probe->CallAfter(0.1f, [&] { calls += 'a'; });
    Tweens::Scale(probe->GetNode(), 2, 0.2f).OnComplete([&] { calls += 'b'; });
    doomed->Destroy(0.1f);
    EXPECT_TRUE(sameFrame.IsPending());
    Step(10);
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(doomed);
}

TaskOf<int> Doubled(int value) {
    co_await Seconds(0.09f);
    if (value < 0) throw EngineError("negative");
    co_return value * 2;
}

Task CountUp(std::shared_ptr<std::vector<int>> seen, int first) {
    for (int value = first;;) {
        seen->push_back(value);
        // 0.09 s takes three frames, so from 1 the values 2 and 4 come at frames 3 and 6, and
        // seven steps stop short of 8. A negative value throws through this await and ends the
        // loop.
        value = co_await Doubled(value);
    }
}

TEST_F(GameTime, ATaskStartsAtOnceAndEndsWithItsHost) {
    const auto seen = std::make_shared<std::vector<int>>();
    const Ref<Probe> host = MakeProbe("host");
    const TaskHandle task = host->StartTask(CountUp(seen, 1));
    EXPECT_THAT(*seen, ElementsAre(1));
    Step(7);
    EXPECT_THAT(*seen, ElementsAre(1, 2, 4));

    // Hiding the host stops the task for good; showing it again does not resume it.
    host->SetActive(false);
    host->SetActive(true);
    Step(7);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(seen->size(), 3);
    EXPECT_EQ(seen.use_count(), 1) << "the stopped task must free its arguments";

    host->StartTask(CountUp(seen, -1));
    Step(7);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("negative")));
}

TEST_F(GameTime, ATweenReadsItsStartWhenItBeginsAndEndsSilentlyWithItsTarget) {
    const Ref<Node> node = Node::Create("node");
    node->SetActive(false);
    bool isComplete = false;
    const Tween tween = Tweens::LocalMoveX(*node, 200, 1).SetDelay(0.5f).OnComplete([&] { isComplete = true; });
    Step(5);
    node->SetLocalX(100);
    Step(25);
    // The delay takes 15 frames and the start is read after it, so it is 100, not 0. 15 more
    // frames are half of the tween, where out-quad is 0.75: 100 + 0.75 * 100 = 175.
    EXPECT_NEAR(node->LocalPosition().x, 175, 0.01) << "out-quad at half time";

    node->Destroy();
    Step(30);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(isComplete);
}

TEST_F(GameTime, ASequenceKeepsItsOrderHoweverLongTheFrame) {
    const Ref<Node> node = Node::Create("node");
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(node->LocalPosition().x); };
    const Sequence sequence = Tweens::MakeSequence(*node);
    sequence.Append(Tweens::LocalMoveX(*node, 10, 0.1f)).AppendCallback(look).AppendInterval(0.05f);
    sequence.Append(Tweens::LocalMoveX(*node, 30, 0.1f)).InsertCallback(0, look).OnComplete(look);
    mWorld->Step(5);
    EXPECT_NEAR(Time::Now(), Time::KLongestFrame, 1e-6);
    // One frame covers all 0.25 s. The first move starts at 0 like the inserted look but was added
    // earlier, so it has reached 10 when that look runs.
    EXPECT_THAT(seen, ElementsAre(10, 10, 30));
}

TEST_F(GameTime, LoopsPauseRestartAndShake) {
    const Ref<Node> node = Node::Create("node");
    const Tween bob =
        Tweens::LocalMoveY(*node, 30, 1).SetEase(TEase::ELinear).SetLoops(Tween::KForever, TLoop::EBackAndForth);
    Step(40);
    // 40 frames are 1.33 s: up to 30 in the first second, then a third of the way back.
    EXPECT_NEAR(node->LocalPosition().y, 20, 0.01);
    bob.Pause();
    Step(5);
    EXPECT_NEAR(node->LocalPosition().y, 20, 0.01);
    bob.Restart();
    Step(3);
    EXPECT_NEAR(node->LocalPosition().y, 3, 0.01);
    bob.Kill();

    const Vec3 rest = node->LocalPosition();
    Tweens::Shake(*node, {20, 20, 0}, 0.5f);
    Step(3);
    EXPECT_GT(glm::distance(node->LocalPosition(), rest), 5);
    // Begins while the first shake has the node off its place, and must still bring it to rest at
    // the old spot.
    Tweens::Shake(*node, {20, 20, 0}, 0.5f);
    Step(20);
    EXPECT_NEAR(glm::distance(node->LocalPosition(), rest), 0, 1e-3);
}

TEST(Easing, KnownValues) {
    const std::tuple<const char*, float, float> cases[] = {
        {"linear", 0.3f, 0.3f},           {"in-quad", 0.5f, 0.25f}, {"out-quint", 0.5f, 0.96875f},
        {"in-out-sine", 0.25f, 0.14645f}, {"out-expo", 0.1f, 0.5f}, {"out-back", 0.5f, 1.0877f},
        {"out-bounce", 0.5f, 0.765625f},  {"in-out-bounce", 1, 1}};
    for (const auto& [name, time, expected] : cases)
        EXPECT_NEAR(Ease(ParseEase(name).value(), time), expected, 1e-4) << name;
}

}  // namespace
}  // namespace Engine
