// A toddler's hands: larkspire-monkey FIRST_SEED SEEDS EVENTS plays EVENTS random commands for each seed, and
// checks after every one what must always hold. On a failure, standard output is a script for larkspire-replay.

#include "app/game_state.h"
#include "engine/log.h"
#include "headless/script.h"
#include "support/player.h"

#include <unistd.h>

#include <cmath>
#include <csignal>
#include <iostream>
#include <set>
#include <sstream>

// A sanitizer's finding ends in abort(), as a failed check does, so that the script is printed for it too.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
// Present only under LeakSanitizer; it lets each seed be checked on its own rather than all of them at exit.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace {

using namespace support;
using engine::format;

// Every command of the current seed, one per line. It is global because a signal handler gets no
// object to work with, and each Monkey clears it, so a failure prints only its own run.
std::string script;

void printScript(int signal) {
    // Plain write() may be called from a signal handler, which streams may not.
    std::ignore = write(STDOUT_FILENO, script.data(), script.size());
    // With the default action restored, raising the signal again ends the process as the failure
    // would have done. Otherwise the handler would be entered again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The message goes to standard error, so that standard output holds nothing but the script that
// the abort handler prints.
void require(bool condition, const char* rule) {
    if (!condition) {
        std::cerr << "broken: " << rule << '\n';
        std::abort();
    }
}

// One seeded run of the game. Touches, waits and keys all pass through say(), which records a
// command, plays it and checks the rules, so the recorded text repeats the run.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : random(seed) {
        script.clear();
        // Consecutive seeds take the themes in turn, so as many seeds as there are themes open
        // every one.
        const scenes::Theme& theme = scenes::themes()[seed % scenes::themes().size()];
        // These steps walk from the title to the theme's first level and count as played: one
        // wait, then three rounds of down, up and wait, 10 commands in all. A run of 10 or fewer
        // goes no further.
        wait(5.6);
        for (const std::string& image :
             {std::string("paly_btn_1.png"), format("pack_%d.png", theme.pack), format("lvl_icon_%d.png", theme.id)}) {
            tap(game.the(image).box.centre());
            wait(0.8);
        }
    }

    void play(long commands) {
        // Commands are counted, not actions, so the last action may overshoot the limit. An action
        // that says nothing just leads to another roll.
        while (played < commands) {
            const int roll = random.integer(0, 99);
            if (roll < 38) {
                tapButton();
            } else if (roll < 43) {
                tap(anywhere());
            } else if (roll < 68) {
                traceName();
            } else if (roll < 76) {
                getDistracted();
            } else {
                dawdle();
            }
        }
    }

    std::set<std::string> levelsSeen;

private:
    bool chance(int percent) { return random.integer(0, 99) < percent; }
    // The list must not be empty, as the remainder by zero is undefined; callers check first.
    template <class T> const T& anyOf(const std::vector<T>& items) { return items[random.next() % items.size()]; }
    // Reaches 20 units past each edge of the 1024 by 768 screen.
    Vec2 anywhere() { return {random.real(-20, 1044), random.real(-20, 788)}; }

    void say(const std::string& line) {
        // Recorded before it is played, so a command that breaks something is the last line of the
        // script.
        script += line + '\n';
        ++played;
        std::istringstream command(line);
        require(headless::playScript(game, command, std::cout) == headless::success, "every asset is there");
        require(!game.hasQuit(), "only the title screen's back key quits");
        // Nobody reads the events here; taking them keeps the list from growing through a long
        // run.
        game.takeEvents();
        checkRules();
    }
    // The rounded text is what gets played, so a replay of the script touches exactly the same
    // points.
    void touch(const char* verb, Vec2 point) { say(format("%s %.1f %.1f", verb, double{point.x}, double{point.y})); }
    void wait(Seconds duration) { say(format("wait %.3f", duration)); }
    void tap(Vec2 point) {
        touch("down", point);
        touch("up", point);
    }

    void tapButton() {
        std::vector<Vec2> buttons;
        for (const Shown& node : game.nodes()) {
            for (const auto& [start, weight] : buttonWeights) {
                // Adds the button's centre as many times as its weight, so an even pick favours
                // heavy ones. With Hint (12) and exit_no (60) on screen, exit_no is chosen 60
                // times in 72.
                buttons.insert(buttons.end(), node.content.starts_with(start) ? weight : 0, node.box.centre());
            }
        }
        if (buttons.empty()) {
            tap(anywhere());
            return;
        }
        tap(anyOf(buttons) + Vec2{random.real(-25, 25), random.real(-25, 25)});
    }

    void traceName() {
        const std::vector<std::string> names = game.names();
        if (names.empty()) {
            return;
        }
        std::vector<Vec2> letters = game.locate(anyOf(names));
        if (chance(25)) {
            // Spoils the order of the letters in about a quarter of the traces. Both picks can
            // fall on the same letter, which leaves the name intact.
            std::swap(letters[random.next() % letters.size()], letters[random.next() % letters.size()]);
        }
        const bool unobstructed =
            !engine::director().isFading() && game.images("exit_no").empty() && !game.sees("transpaparent.png");
        const std::size_t squares = game.all("square.png").size();
        touch("down", letters.front());
        // With nothing in the way, the touch must add a marker square at once. The count is taken
        // just before it, since found names have squares of their own.
        require(!unobstructed || abandoned || game.all("square.png").size() > squares, "only a popup blocks touches");
        for (const Vec2 letter : letters) {
            if (chance(3)) {
                getDistracted();
            }
            touch("move", chance(3) ? anywhere() : letter);
        }
        // In 3 of 100 traces the finger is never lifted, so later commands meet a touch still
        // under way.
        if (chance(97)) {
            touch("up", letters.back());
        }
        // A drag that never ended still shows its marker, which hides whether the next touch is answered.
        abandoned = game.sees("square.png") && script.rfind("\nup ") < script.rfind("\nmove ");
    }

    void getDistracted() {
        // Makes 40 in 100 a pause, 36 the back key and 24 a trip to the background. On the title
        // screen back would quit the game and break a rule in say(), so its share goes to the
        // background as well.
        if (chance(40)) {
            dawdle();
        } else if (chance(60) && game.screen() != "MainScreen") {
            say("back");
        } else {
            say("background"); // also cancels a touch that is under way
            dawdle();
            tap(anywhere());
            say("foreground");
        }
    }

    void dawdle() {
        // Apart from a few long waits, the length is even on a logarithmic scale from 1/60 to 3
        // seconds. About half fall below 0.22 seconds, which puts many commands inside short
        // animations.
        wait(chance(6) ? random.real(3, 40) : std::exp(random.real(std::log(1.F / 60), std::log(3.F))));
        if (chance(1)) {
            game.draw({random.integer(1, 700), random.integer(1, 500)});
        }
    }

    // Runs after every command. Rules about the popup and the current level are left out during a
    // fade, when the scenes are changing over.
    void checkRules() {
        const auto themes = scenes::themes();
        const auto theme =
            std::ranges::find(themes, game.screen(), [](const auto& each) { return each.profile->name; });
        const bool fading = engine::director().isFading();
        // The limit is zero outside a level and also during a fade, so the ticking must stop as
        // soon as a scene starts to leave.
        require(game.loops().size() <= (theme == themes.end() || fading ? 0 : 1),
                "one tick at most, and only in a level");
        require(fading || app::isEndPopShow == game.sees("exit_no.png"),
                "isEndPopShow is set just while the popup shows");
        for (const scenes::Theme& each : themes) {
            const int hints = engine::store().getInt(each.profile->name);
            require(hints >= 0 && hints <= 3, "hints stay within 0 to 3");
        }
        if (theme != themes.end() && !fading) {
            // Categories count from 1 and the list from 0. A category out of range makes at()
            // throw, and the uncaught exception ends in abort(), which prints the script as well.
            const auto levels = theme->profile->levels.at(static_cast<std::size_t>(app::whichCategory - 1));
            require(app::whichLevel >= 1 && app::whichLevel <= std::ssize(levels), "the level exists");
            levelsSeen.insert(format("%s %d %d", game.screen().c_str(), app::whichCategory, app::whichLevel));
        }
    }

    /// Ways out of a puzzle are rare, so that most of the time is spent in one.
    static constexpr std::pair<const char*, std::size_t> buttonWeights[] = {
        {"Hint", 12},   {"on_btn", 10},   {"off_btn", 3},  {"top_btn", 1},   {"vdo_yes", 8},   {"vdo_no", 12},
        {"pop_", 20},   {"exit_no", 60},  {"exit_yes", 6}, {"exit_more", 6}, {"Setting_1", 1}, {"Setting_2", 1},
        {"NextBtn", 1}, {"more-apps", 1}, {"paly_btn", 5}, {"pack_", 5},     {"lvl_icon", 5},  {"StartScreen", 1},
    };

    engine::Random random;
    Player game;
    long played = 0;
    bool abandoned = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: larkspire-monkey FIRST_SEED SEEDS EVENTS\n";
        return 2;
    }
    // Set before any seed runs, because every broken rule ends in abort().
    std::signal(SIGABRT, printScript);
#ifndef __SANITIZE_ADDRESS__ // which reports these itself, and then aborts
    for (const int signal : {SIGSEGV, SIGFPE, SIGBUS}) {
        std::signal(signal, printScript);
    }
#endif
    const auto first = static_cast<std::uint32_t>(std::stoul(argv[1]));
    std::set<std::string> levelsSeen;
    for (std::uint32_t seed = first; seed < first + std::stoul(argv[2]); ++seed) {
        Monkey monkey(seed);
        monkey.play(std::stol(argv[3]));
        // Collects the distinct levels of all seeds for the closing line, which shows how much of
        // the game was reached.
        levelsSeen.merge(monkey.levelsSeen);
        // The weak function is null without the sanitizer, so its address has to be tested before
        // the call.
        require(__lsan_do_recoverable_leak_check == nullptr || __lsan_do_recoverable_leak_check() == 0,
                "nothing leaks");
    }
    std::cerr << "nothing broke, in " << levelsSeen.size() << " different levels\n";
}
