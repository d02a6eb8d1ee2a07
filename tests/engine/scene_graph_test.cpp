/*
 * Builds small node trees on a stage and checks three things: what a frame lists as shown or
 * upcoming, where boxes fall, and which nodes receive a touch. Input goes through the game's own
 * input object, and Listener nodes record what reaches them in their own coordinates. The expected
 * numbers assume a stage 1024 wide and 768 high.
 */
#include "engine/sprite.h"
#include "support/stage.h"

namespace {

using namespace engine;
using namespace support;

using SceneGraph = Stage;

TEST_F(SceneGraph, DrawsByOrderThenByAgeAndSkipsWhatIsHiddenThroughAParent) {
    const auto sprite = [](Node* parent, const char* name, int order) {
        return parent->addChild(std::make_unique<Sprite>(name), order);
    };
    // Order counts among siblings: "child" has 9 but is still drawn before "top" with 5, because
    // it belongs to "parent" with 0.
    auto* layer = add<Layer>();
    sprite(layer, "top", 5);
    sprite(sprite(layer, "parent", 0), "child", 9);
    sprite(layer, "younger", 0);
    // The unary plus turns each lambda into a plain function pointer, giving the list one element
    // type.
    for (const auto hide :
         {+[](Node& n) { n.visible = false; }, +[](Node& n) { n.opacity = 0; }, +[](Node& n) { n.scale.y = 0; }}) {
        auto* hidden = add<Layer>();
        sprite(hidden, "hidden", 0);
        hide(*hidden);
    }
    const auto named = [](const char* name) { return Field(&Drawable::content, name); };
    EXPECT_THAT(game.director.frame().shown,
                ElementsAre(named("parent"), named("child"), named("younger"), named("top")));
}

TEST_F(SceneGraph, AHiddenNodeThatLoadsAheadIsUpcomingUntilItShows) {
    auto* card = add<Layer>()->addChild(std::make_unique<Sprite>("card"));
    // Hidden by its own flag, the picture stays out of the upcoming list although its parent loads
    // ahead.
    card->addChild(std::make_unique<Sprite>("picture"))->visible = false;
    card->visible = false;
    card->loadAhead = true;
    const auto named = [](const char* name) { return Field(&Drawable::content, name); };
    EXPECT_THAT(game.director.frame().shown, IsEmpty());
    EXPECT_THAT(game.director.frame().upcoming, ElementsAre(named("card")));

    card->visible = true;
    card->loadAhead = false;
    EXPECT_THAT(game.director.frame().shown, ElementsAre(named("card")));
    EXPECT_THAT(game.director.frame().upcoming, IsEmpty());
}

TEST_F(SceneGraph, BoxesFollowAnchorScaleAndClockwiseRotation) {
    auto* hand = add<Sprite>("hand");
    hand->position = {200, 100};
    hand->anchor = {0.5F, 0};
    hand->scale = {0.5F, 2};
    hand->rotation = 90;
    // The numbers imply a picture of 100 by 50. Scaling makes it 50 by 100, and the clockwise
    // quarter turn points its height to the right: x from 200 to 300, y 25 either side of 100.
    EXPECT_THAT(hand->boundingBox().min, IsAt(200, 75));
    EXPECT_THAT(hand->boundingBox().max, IsAt(300, 125));

    hand->scale = {};
    EXPECT_FALSE(hand->isHit(hand->position));
}

TEST_F(SceneGraph, TouchesGoToTheTopmostLayerFirstEachInItsOwnSpace) {
    auto* squashed = add<Listener>();
    squashed->anchor = {0.5F, 1};
    squashed->scale.y = 0.5F;
    auto* inner = squashed->addChild(std::make_unique<Listener>());
    inner->position = {100, 0};
    Listener* newcomer = nullptr;
    inner->onDown = [&] {
        EXPECT_THAT(squashed->downs, IsEmpty());
        newcomer = add<Listener>();
    };

    // The layer is squashed towards its top edge, so 576 is 192 below 768 on the stage and 384
    // below it inside. The inner node also subtracts its own x of 100.
    game.input.touchDown(0, {300, 576});
    EXPECT_THAT(squashed->downs, ElementsAre(IsAt(300, 384)));
    EXPECT_THAT(inner->downs, ElementsAre(IsAt(200, 384)));
    EXPECT_THAT(newcomer->downs, IsEmpty());
}

TEST_F(SceneGraph, AQuickStrokeArrivesAsSmallStepsFromTheTouchDownPoint) {
    auto* layer = add<Listener>();
    game.input.touchMove(0, {5, 5}); // hovering
    game.input.touchDown(0, {100, 100});
    game.input.touchMove(0, {400, 500});

    ASSERT_THAT(layer->moves, Not(IsEmpty()));
    EXPECT_THAT(layer->moves.front(), IsAt(100, 100));
    EXPECT_THAT(layer->moves.back(), IsAt(400, 500));
    const auto leap = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) > 5; };
    // The stroke is 500 long, so steps of at most 5 mean at least 100 moves.
    EXPECT_EQ(std::ranges::adjacent_find(layer->moves, leap), layer->moves.end());

    game.input.cancelTouches();
    // Cancelling has already ended the touch at its last point, so this release must add no second
    // up.
    game.input.touchUp(0, {0, 0});
    EXPECT_THAT(layer->ups, ElementsAre(IsAt(400, 500)));
}

} // namespace
