/*
 * Builds actions, each a duration with a `begin` function. Beginning one reads the node's state
 * and returns a pose, which is then called with the time elapsed in that action. `change` makes
 * the simple ones from a function of progress, while `chain`, `together` and `ease` wrap other
 * actions and hand them their own local time. Poses hold the node or the performance by reference,
 * so both have to outlive them.
 */
#include "engine/action.h"

#include "engine/node.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::actions {
namespace {

using Pose = Action::Pose;

float progressOf(Seconds elapsed, Seconds duration) {
    // A zero duration counts as finished at once, which also avoids dividing by zero.
    return duration > 0 ? static_cast<float>(elapsed / duration) : 1;
}

Vec2 lerp(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// `prepare` reads the node when the action begins, and returns what to do with the progress.
template <class Prepare> Action change(Seconds duration, Prepare prepare) {
    return {duration, [=](Performance& run) -> Pose {
                return [duration, apply = prepare(run.node)](Seconds elapsed) { apply(progressOf(elapsed, duration)); };
            }};
}

Action glide(Seconds duration, Vec2 Node::*property, Vec2 target) {
    return change(duration, [=](Node& node) {
        return [=, &node, from = node.*property](float progress) { node.*property = lerp(from, target, progress); };
    });
}

auto turning(Node& node, float from, float to) {
    return [=, &node](float progress) { node.rotation = std::lerp(from, to, progress); };
}

Action setVisible(bool visible) {
    return change(0, [=](Node& node) { return [=, &node](float) { node.visible = visible; }; });
}

Action chain(std::vector<Action> steps, Seconds duration, bool repeats) {
    return {duration, [repeats, steps = std::move(steps)](Performance& run) -> Pose {
                // The index, start time and pose belong to this one run, and the steps are copied,
                // so runs of the same action do not disturb one another.
                return [&run, repeats, steps, index = 0UL, stepStart = 0.0, pose = Pose()](Seconds elapsed) mutable {
                    // One frame can finish several steps. In a sequence of 0.2 and 0.3 seconds, an
                    // elapsed 0.25 gives the first step its full 0.2 and the second 0.05. A
                    // callback may stop the run between steps, hence the second test.
                    while (index < steps.size() && !run.stopped) {
                        const Action& step = steps[index];
                        if (!pose) {
                            // Begun only when its turn comes, so that it starts from the state the
                            // step before has left.
                            pose = step.begin(run);
                        }
                        if (!reached(elapsed, stepStart + step.duration)) {
                            // When the step has only just begun it gets exactly 0, so rounding
                            // cannot hand it a negative time.
                            pose(reached(stepStart, elapsed) ? 0 : elapsed - stepStart);
                            return;
                        }
                        // Emptied before the call, so that the next step, or this one in a later
                        // round, begins afresh. Passing the full duration makes a step end on its
                        // target however the frames fall.
                        std::exchange(pose, nullptr)(step.duration);
                        stepStart += step.duration;
                        index = repeats ? (index + 1) % steps.size() : index + 1;
                    }
                };
            }};
}

Seconds totalDuration(const std::vector<Action>& steps) {
    Seconds total = 0;
    for (const Action& step : steps) {
        total += step.duration;
    }
    return total;
}

double backIn(double t) {
    constexpr double pull = 1.7; // goes a tenth of the way beyond the end
    // Falls to about -0.1 near t = 0.42, yet gives exactly 0 at 0 and 1 at 1.
    return t * t * (t + pull * (t - 1));
}

Action ease(Action action, double (*curve)(double)) {
    const Seconds duration = action.duration;
    return {duration, [=, inner = std::move(action)](Performance& run) -> Pose {
                return [=, pose = inner.begin(run)](Seconds elapsed) {
                    // The inner pose gets bent time, which may be negative or beyond the duration.
                    // `lerp` extrapolates and copes with that; a chain counts on time going
                    // forward and would not. At the end the curve is skipped, so the action lands
                    // exactly, and a zero duration is not divided by.
                    pose(elapsed < duration ? duration * curve(elapsed / duration) : duration);
                };
            }};
}

} // namespace

Action delay(Seconds duration) {
    return tween(duration, [](float) {});
}

Action call(std::function<void()> callback) {
    return tween(0, [callback = std::move(callback)](float) { callback(); });
}

Action sequence(std::vector<Action> steps) {
    const Seconds duration = totalDuration(steps);
    return chain(std::move(steps), duration, false);
}

Action forever(std::vector<Action> steps) {
    // Steps without any length would keep the loop in `chain` turning for good, as each is over at
    // once and the index wraps round.
    assert(totalDuration(steps) > 0);
    return chain(std::move(steps), std::numeric_limits<Seconds>::infinity(), true);
}

Action together(std::vector<Action> parts) {
    // There has to be at least one part, as an empty list has no maximum.
    const Seconds longest = std::ranges::max(parts, {}, &Action::duration).duration;
    return {longest, [parts = std::move(parts)](Performance& run) -> Pose {
                std::vector<std::pair<Seconds, Pose>> unfinished;
                for (const Action& part : parts) {
                    unfinished.emplace_back(part.duration, part.begin(run));
                }
                return [&run, unfinished](Seconds elapsed) mutable {
                    for (const auto& [duration, pose] : unfinished) {
                        if (!run.stopped) {
                            // Time is capped at the part's own duration, so a shorter part ends
                            // exactly while the rest go on.
                            pose(reached(elapsed, duration) ? duration : elapsed);
                        }
                    }
                    // Finished parts are dropped after their last pose, so a `call` fires once and
                    // an ended change no longer overwrites the node.
                    std::erase_if(unfinished, [=](const auto& part) { return reached(elapsed, part.first); });
                };
            }};
}

Action tween(Seconds duration, std::function<void(float)> apply) {
    return change(duration, [apply = std::move(apply)](Node&) { return apply; });
}

Action moveTo(Seconds duration, Vec2 position) { return glide(duration, &Node::position, position); }
Action place(Vec2 position) { return moveTo(0, position); }
Action scaleTo(Seconds duration, Vec2 scale) { return glide(duration, &Node::scale, scale); }
Action scaleTo(Seconds duration, float scale) { return scaleTo(duration, {scale, scale}); }

Action rotateTo(Seconds duration, float degrees) {
    return change(duration, [=](Node& node) {
        const float from = std::fmod(node.rotation, 360.F);
        float to = degrees;
        if (to - from > 180) {
            to -= 360;
        } else if (to - from < -180) {
            // From 350 towards 0 the way is -350, so the target becomes 360 and the node turns 10
            // degrees onward.
            to += 360;
        }
        return turning(node, from, to);
    });
}

Action rotateBy(Seconds duration, float degrees) {
    return change(duration, [=](Node& node) { return turning(node, node.rotation, node.rotation + degrees); });
}

Action fadeIn(Seconds duration) {
    return change(duration, [](Node& node) {
        // Starts from the present opacity, so a half-faded node does not jump.
        return [&node, from = static_cast<float>(node.opacity)](float progress) {
            node.opacity = static_cast<std::uint8_t>(std::lerp(from, 255.F, progress));
        };
    });
}

Action show() { return setVisible(true); }
Action hide() { return setVisible(false); }

Action easeBackIn(Action action) { return ease(std::move(action), backIn); }

Action easeBackOut(Action action) {
    // The same curve turned round: at t = 0.58 it gives 1 - backIn(0.42), about 1.1, which is
    // beyond the target.
    return ease(std::move(action), [](double t) { return 1 - backIn(1 - t); });
}

} // namespace engine::actions
