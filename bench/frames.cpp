// Times single frames, drawn to a real window, and weighs the heap over many scene changes. For run.py.

#include "platform/canvas.h"
#include "support/player.h"

#include <malloc.h>

#include <chrono>
#include <iostream>
#include <thread>

namespace {

using support::Seconds;

class Bench {
public:
    /// The slowest frame of what follows, in milliseconds; `begin` counts into the first.
    double slowestFrame(const std::function<void()>& begin, Seconds duration) {
        using Clock = std::chrono::steady_clock;
        Clock::time_point start = Clock::now();
        begin();
        std::chrono::duration<double, std::milli> slowest{};
        // The fraction is cut off: 2.5 seconds make 150 frames and 1.25 make 75.
        for (int frames = static_cast<int>(duration * 60); frames > 0; --frames) {
            step(1.0 / 60);
            // Taken before the sleep, so that a frame is charged for its work and not for its
            // waiting.
            slowest = std::max<decltype(slowest)>(slowest, Clock::now() - start);
            std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
            // Restarted after the sleep, so that oversleeping is not charged to the next frame.
            start = Clock::now();
        }
        return slowest.count();
    }

    void step(Seconds duration) {
        game.wait(duration);
        game.takeEvents();
        SDL_PumpEvents();
        canvas->show(painter.paint(engine::director().frame(), engine::view().designSize, canvas->pixelSize()));
    }

    support::Player game;

private:
    // The order matters: members are built from the top, the painter is handed `assets`, and the
    // canvas is opened from the current engine's view.
    platform::AssetFiles assets{platform::AssetFiles::besideProgram()};
    platform::Painter painter{assets};
    std::unique_ptr<platform::Canvas> canvas = platform::openCanvas(engine::view());
};

void timeFrames(Bench& bench) {
    double fade = 0;
    double burst = 0;
    double nextLevel = 0;
    // One untimed frame, so that the cost of the very first drawing stays out of the figures.
    bench.step(0);
    for (const scenes::Theme& theme : scenes::themes()) {
        fade = std::max(fade, bench.slowestFrame([&] { bench.game.startOpening(theme.profile->name, 3); }, 2.5));
        burst = std::max(burst, bench.slowestFrame([&] { bench.game.solve(); }, 1.25));
        // Nothing is begun here; these 150 frames carry on from the solved puzzle.
        nextLevel = std::max(nextLevel, bench.slowestFrame([] {}, 2.5));
    }
    std::cout << "fade " << fade << "\nburst " << burst << "\nnext-level " << nextLevel << '\n';
}

void weighHeap(Bench& bench) {
    // Whole rounds of the themes, so that the cache holds the same pictures at each weighing.
    const auto heapAfter = [&](std::size_t changes) {
        const auto themes = scenes::themes();
        for (std::size_t i = 0; i < changes; ++i) {
            bench.game.startOpening(themes[i % themes.size()].profile->name, 3);
            bench.step(2.5);
        }
        const struct mallinfo2 heap = mallinfo2();
        // Bytes in use in the heap proper, plus those in blocks that malloc has mapped on their
        // own, where large buffers can end up.
        return static_cast<long>(heap.uordblks + heap.hblkhd);
    };
    // The first weighing follows a warm-up of 20 rounds and the second comes 56 rounds later,
    // after 76 in all, so memory kept at each scene change shows as a difference.
    const long before = heapAfter(20 * scenes::themes().size());
    const long after = heapAfter(56 * scenes::themes().size());
    std::cout << "heap-before " << before << "\nheap-after " << after << '\n';
}

} // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << SDL_GetError() << '\n';
        return 1;
    }
    // SDL has to be up by now, because the constructor opens the canvas.
    Bench bench;
    timeFrames(bench);
    weighHeap(bench);
}
