/*
 * Holds the game clock and, once a frame, steps the actions and then fires the timers that are
 * due. Ending an entry only marks it; the marked ones are removed at the close of advance, so
 * pointers and iterators held during the frame stay valid whatever the callbacks do. Owners are
 * known by address alone, so a node must be forgotten before it is destroyed.
 */
#include "engine/scheduler.h"

#include "engine/node.h"

#include <utility>

namespace engine {

void Scheduler::run(Node& owner, Action action) { running.push_back({{owner}, std::move(action), time, {}}); }

void Scheduler::stopActions(const Node& owner) {
    for (Running& each : running) {
        each.performance.stopped |= &each.performance.node == &owner;
    }
}

void Scheduler::schedule(const Node& owner, std::string_view name, Seconds delay, bool repeats,
                         std::function<void()> call) {
    const auto same = [&](const Timer& timer) {
        return !timer.cancelled && timer.owner == &owner && timer.name == name;
    };
    // Cancelled timers do not count, so a one-shot may schedule its own name again from inside its
    // call.
    if (std::ranges::none_of(timers, same)) {
        timers.push_back({&owner, std::string(name), time + delay, repeats, std::move(call)});
    }
}

void Scheduler::unschedule(const Node& owner, std::string_view name) {
    for (Timer& timer : timers) {
        timer.cancelled |= timer.owner == &owner && timer.name == name;
    }
}

void Scheduler::forget(const Node& owner) {
    stopActions(owner);
    for (Timer& timer : timers) {
        timer.cancelled |= timer.owner == &owner;
    }
}

void Scheduler::advance(Seconds elapsed) {
    time += elapsed;

    std::vector<Timer*> due;
    // Gathered before any callback runs, so a timer added during this frame waits for the next,
    // even with no delay.
    for (Timer& timer : timers) {
        if (reached(time, timer.due)) {
            due.push_back(&timer);
        }
    }
    // Stable, so timers due at the same moment fire in the order they were added.
    std::ranges::stable_sort(due, {}, &Timer::due);

    stepActions();
    for (Timer* timer : due) {
        fire(*timer);
    }

    running.remove_if([](const Running& each) { return each.performance.stopped; });
    timers.remove_if([](const Timer& timer) { return timer.cancelled; });
}

void Scheduler::stepActions() {
    auto each = running.begin();
    // Counted beforehand, so actions added on the way are not stepped yet.
    for (std::size_t left = running.size(); left > 0; --left, ++each) {
        if (each->performance.stopped) {
            continue;
        }
        if (!each->pose) {
            each->pose = each->action.begin(each->performance);
        }
        const Seconds elapsed = time - each->start;
        const bool over = reached(elapsed, each->action.duration);
        // The last pose gets the exact duration, not the overshoot of a late frame.
        each->pose(over ? each->action.duration : elapsed);
        each->performance.stopped |= over;
    }
}

void Scheduler::fire(Timer& timer) {
    if (timer.cancelled || timer.owner->isLeaving()) {
        return;
    }
    if (timer.repeats) {
        timer.call();
        return;
    }
    timer.cancelled = true;
    // Sets the clock back for the call. Due at 1.00 but fired at 1.01, a one-shot that schedules
    // 0.5 s gets 1.50, not 1.51. The min keeps the clock from jumping ahead when reached() lets a
    // timer go a hair early.
    const Seconds frameTime = std::exchange(time, std::min(time, timer.due));
    timer.call();
    time = frameTime;
}

} // namespace engine
