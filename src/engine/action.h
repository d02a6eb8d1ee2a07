#pragma once

#include "engine/geometry.h"
#include "engine/seconds.h"

#include <functional>
#include <vector>

namespace engine {

class Node;

/// One run of an action on a node.
struct Performance {
    Node& node;
    bool stopped = false;
};

/// A description of a change over time. It is a plain value: the same one can run on many nodes, or again.
struct Action {
    /// Brings the node to its state at `elapsed`. Time only goes forward, and ends exactly on the duration.
    using Pose = std::function<void(Seconds elapsed)>;

    Seconds duration = 0;
    /// Reads what the change starts from.
    std::function<Pose(Performance&)> begin;
};

namespace actions {

[[nodiscard]] Action delay(Seconds duration);
[[nodiscard]] Action call(std::function<void()> callback);
/// Time left over from one step is carried into the next.
[[nodiscard]] Action sequence(std::vector<Action> steps);
/// Where two of them change the same thing, the later one shows.
[[nodiscard]] Action together(std::vector<Action> parts);
/// The steps as a sequence, over and over. They must take some time.
[[nodiscard]] Action forever(std::vector<Action> steps);

/// Calls `apply` with the progress, from 0 to exactly 1.
[[nodiscard]] Action tween(Seconds duration, std::function<void(float progress)> apply);

[[nodiscard]] Action moveTo(Seconds duration, Vec2 position);
[[nodiscard]] Action place(Vec2 position);
[[nodiscard]] Action scaleTo(Seconds duration, Vec2 scale);
[[nodiscard]] Action scaleTo(Seconds duration, float scale);
/// Starts from the node's angle modulo 360, and takes one full turn off a way of more than 180 degrees:
/// towards 720, any angle from 0 up turns clockwise to 360.
[[nodiscard]] Action rotateTo(Seconds duration, float degrees);
[[nodiscard]] Action rotateBy(Seconds duration, float degrees);
[[nodiscard]] Action fadeIn(Seconds duration);
[[nodiscard]] Action show();
[[nodiscard]] Action hide();

/// For a move or a scale: draws back before it sets off.
[[nodiscard]] Action easeBackIn(Action action);
/// For a move or a scale: overshoots before it settles.
[[nodiscard]] Action easeBackOut(Action action);

} // namespace actions
} // namespace engine
