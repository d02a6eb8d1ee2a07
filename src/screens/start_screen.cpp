/*
 * Lays out the splash and starts everything on it at once: a looping timer picture, three dots and
 * a progress bar. All of it runs on fixed times, and no loading is measured. A one-shot schedule,
 * independent of those animations, changes to MainScreen.
 */
#include "screens/start_screen.h"

#include "engine/log.h"
#include "screens/main_screen.h"

namespace screens {
namespace {

using namespace engine::actions;
using engine::Seconds;
using engine::Vec2;

constexpr Vec2 timerPlace{519, 590};
constexpr Vec2 captionPlace{512, 492};
constexpr std::array<Vec2, 3> dotPositions{{{585, 485}, {595, 485}, {603, 485}}};
constexpr Vec2 iconPlace{512, 317};
constexpr Vec2 progressBackPlace{511, 73};
constexpr Vec2 barCornerInBack{511, 1};

constexpr int timerFrames = 5;
constexpr Seconds fillsIn = 5.0;
// A tenth of a second after the bar is full, so the full bar is still drawn.
constexpr Seconds handsOverAfter = 5.1;

} // namespace

void StartScreen::build() {
    addSprite("StartScreen_BG.png", app::screenCentre);
    addTimer();
    addSprite("startscreen_loading.png", captionPlace);
    addDots();
    addSprite("StartScreen_Icon.png", iconPlace);
    addProgressBar();
    scheduleOnce("levelRedirect", handsOverAfter, levelRedirect);
}

void StartScreen::addTimer() {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= timerFrames; ++frame) {
        frames.push_back(engine::format("StartScreen_Timer%d.png", frame));
    }
    engine::Sprite* timerSprite = addSprite(frames.back(), timerPlace);
    timerSprite->run(forever({timerSprite->animation(frames, 0.3)}));
}

void StartScreen::addDots() {
    for (std::size_t i = 0; i < loadingDots.size(); ++i) {
        // The dots appear after 1, 2 and 3 seconds. Subtracting the same delay from 4 makes every
        // loop last 4.1 seconds, which keeps the dots in step. Each loop ends by shrinking all
        // three, ready for the next round.
        const auto appearsAfter = static_cast<Seconds>(i + 1);
        loadingDots[i] = addScaledSprite("Startscreen_dot.png", dotPositions[i], 0);
        loadingDots[i]->run(
            forever({delay(appearsAfter), scaleTo(0.1, 1), delay(4 - appearsAfter), call([this] { dotAction(); })}));
    }
}

void StartScreen::addProgressBar() {
    engine::Sprite* back = addSprite("StartScreen_ProgressBack.png", progressBackPlace);
    auto* progressBar = back->addChild(std::make_unique<engine::ProgressBar>("StartScreen_ProgressFront.png"));
    progressBar->anchor = {1, 0};
    progressBar->position = at(barCornerInBack);
    progressBar->run(progressBar->progressTo(fillsIn, 100));
}

void StartScreen::dotAction() {
    for (engine::Sprite* dot : loadingDots) {
        dot->run(scaleTo(0.1, 0));
    }
}

void StartScreen::levelRedirect() { engine::director().changeScene(MainScreen::createScene); }

} // namespace screens
