#pragma once

#include "engine/action.h"

#include <list>
#include <string>
#include <string_view>

namespace engine {

/// The game's clock and all that waits on it. Callbacks may start and stop anything, themselves included;
/// what they start runs from the next frame on. Used through Node.
class Scheduler {
public:
    void run(Node& owner, Action action);
    void stopActions(const Node& owner);

    void schedule(const Node& owner, std::string_view name, Seconds delay, bool repeats, std::function<void()> call);
    void unschedule(const Node& owner, std::string_view name);

    /// Ends all actions and schedules of a node.
    void forget(const Node& owner);

    /// One frame: the actions, then the schedules that are due, earliest first.
    void advance(Seconds elapsed);

    /// While a one-shot runs this is the moment that it was due, so what it starts loses nothing to the frame rate.
    [[nodiscard]] Seconds now() const { return time; }

private:
    struct Running {
        Performance performance;
        Action action;
        Seconds start;
        Action::Pose pose;
    };
    struct Timer {
        const Node* owner;
        std::string name;
        Seconds due;
        bool repeats;
        std::function<void()> call;
        bool cancelled = false;
    };

    void stepActions();
    void fire(Timer& timer);

    Seconds time = 0;
    // Lists, because a callback may add to them while one of their entries is in use.
    std::list<Running> running;
    std::list<Timer> timers;
};

} // namespace engine
