/*
 * Advances simulated time and checks schedules, actions and scene changes against exact moments.
 * Most cases put a node on the stage, give it work and compare its state after a wait. Together
 * they pin down that leftover time carries over from step to step, that removed nodes run nothing
 * more, and that a leaving scene gets no input.
 */
#include "engine/sprite.h"
#include "support/stage.h"

namespace {

using namespace engine;
using namespace engine::actions;
using namespace support;

using Time = Stage;

TEST_F(Time, AChainOfSchedulesAndActionsTakesItsTimeAtAnyFrameRate) {
    for (const int rate : {7, 24, 60, 144}) {
        auto* node = add<Node>();
        bool done = false;
        node->scheduleOnce("start", 0.8, [&] {
            node->run(sequence({delay(0.3), rotateTo(33, 720), delay(1), call([&] { done = true; })}));
        });
        int frames = 0;
        for (; !done; ++frames) {
            game.advance(1.0 / rate);
        }
        // The chain takes 0.8 + 0.3 + 33 + 1 = 35.1 seconds. At 7 frames a second that is 245.7,
        // so 246 frames; rounding up at each step would give more. The small subtraction stops a
        // floating-point error from turning an exact 2106 into 2107.
        EXPECT_EQ(frames, std::ceil(35.1 * rate - 1e-6)) << rate << " frames a second";
    }
}

TEST_F(Time, AStallOrTheBackgroundDoesNotRunTheClockDown) {
    game.advance(30);
    game.stopAnimation();
    wait(30);
    // The 30 second stall counts as one frame of 1/60, and the stopped time as nothing.
    EXPECT_NEAR(game.scheduler.now(), 1.0 / 60, 1e-9);
}

TEST_F(Time, RotateToTakesOneTurnOffALongWay) {
    const struct {
        // From 0 to 720 loses one turn and ends at 360. From 370 the start is taken as 10, so
        // halfway to 30 is 20. From 350 to 0 goes the short way, up to 360.
        float from, target, halfway, end;
    } cases[] = {
        {0, 720, 180, 360}, {100.3F, 720, 230.15F, 360}, {370, 30, 20, 30}, {6, -6, 0, -6}, {350, 0, 355, 360}};
    for (const auto& turn : cases) {
        auto* node = add<Node>();
        node->rotation = turn.from;
        node->run(rotateTo(1, turn.target));
        wait(0.5);
        EXPECT_NEAR(node->rotation, turn.halfway, 0.01) << "from " << turn.from;
        wait(0.5);
        EXPECT_EQ(node->rotation, turn.end) << "from " << turn.from;
    }
}

TEST_F(Time, EasedScalesOvershootAndThenLandExactly) {
    auto* node = add<Node>();
    node->run(sequence({easeBackIn(scaleTo(0.37, 0.3F)), easeBackOut(scaleTo(0.41, 0))}));
    wait(0.1);
    EXPECT_GT(node->scale.x, 1);
    // Now 0.65 seconds in, the second scale has run 0.28 of its 0.41 and is past its target of 0.
    wait(0.55);
    EXPECT_LT(node->scale.x, 0);
    wait(0.2);
    EXPECT_EQ(node->scale, Vec2());
}

TEST_F(Time, ForeverKeepsStepAndTogetherRunsEachPartOnce) {
    int calls = 0;
    add<Node>()->run(forever({together({call([&] { ++calls; }), delay(0.07)})}));
    wait(70.05, 20);
    // A round takes 0.07 seconds, and 70.05 / 0.07 is 1000.7: 1000 full rounds plus the call that
    // opens the next.
    EXPECT_EQ(calls, 1001);
}

TEST_F(Time, APendingOneShotKeepsItsTimeAndNeverRunsInsideTheCall) {
    auto* node = add<Node>();
    std::vector<std::string> ran;
    node->scheduleOnce("late", 0.5, [&] { ran.emplace_back("first request"); });
    node->scheduleOnce("cancelled", 0.1, [&] { ran.emplace_back("cancelled"); });
    node->scheduleOnce("now", 0, [&] { node->scheduleOnce("now", 0, [&] { ran.emplace_back("chained"); }); });
    node->unschedule("cancelled");
    wait(1.0 / 60);
    EXPECT_THAT(ran, IsEmpty());
    // The key is still pending, so this neither replaces the first request nor moves its time; it
    // never runs at all.
    node->scheduleOnce("late", 0.5, [&] { ran.emplace_back("second request"); });
    wait(29.0 / 60);
    EXPECT_THAT(ran, ElementsAre("chained", "first request"));
    wait(1);
    EXPECT_THAT(ran, SizeIs(2));
}

TEST_F(Time, ANodeCanRemoveItselfFromItsOwnCallbacks) {
    int afterwards = 0;
    const auto count = [&] { ++afterwards; };
    const auto doomed = [&] {
        auto* node = add<Listener>();
        node->addChild(std::make_unique<Node>())->scheduleOnce("child", 0.2, count);
        node->run(sequence({delay(0.2), call(count)}));
        return node;
    };
    Listener* byAction = doomed();
    // The count after the removing call belongs to the same sequence and must not run either.
    byAction->run(sequence({call([=] { byAction->removeFromParent(); }), call(count)}));
    Listener* bySchedule = doomed();
    bySchedule->scheduleEveryFrame("go", [=] { bySchedule->removeFromParent(); });
    Listener* byTouch = doomed();
    byTouch->onDown = [=] { byTouch->removeFromParent(); };

    game.input.touchDown(0, {});
    wait(1);
    EXPECT_EQ(afterwards, 0);
}

TEST_F(Time, TheFirstSceneChangeWinsAndTheLeavingSceneOnlyAnimates) {
    auto* old = add<Listener>();
    bool fired = false;
    old->scheduleOnce("pending", 0.1, [&] { fired = true; });
    old->run(rotateBy(1, 100));
    old->onDown = [&] { game.director.changeScene([] { return std::make_unique<Scene>("first"); }); };
    game.input.touchDown(0, {});
    // Refused before its factory is called; the exception would show if it were.
    EXPECT_FALSE(game.director.changeScene([]() -> std::unique_ptr<Scene> { throw std::logic_error("built"); }));

    // Halfway through the half second change the screen is fully dark. The old scene has turned 25
    // of its 100 degrees, but its schedule due at 0.1 did not fire and enabling input brought it
    // no touch or key.
    wait(0.25);
    game.input.enable();
    game.input.touchDown(0, {});
    game.input.releaseKey(Key::back);
    EXPECT_NEAR(game.director.frame().darkness, 1, 1e-4);
    EXPECT_NEAR(old->rotation, 25, 0.01);
    EXPECT_THAT(old->downs, SizeIs(1));
    EXPECT_EQ(old->keys, 0);
    EXPECT_EQ(game.director.runningScene()->name, "empty");

    wait(0.25);
    EXPECT_EQ(game.director.runningScene()->name, "first");
    EXPECT_FALSE(fired);
}

} // namespace
