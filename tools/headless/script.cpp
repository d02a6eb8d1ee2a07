/*
 * Plays a text script against a game, one command a line. Each line is parsed in full before the
 * game is touched, so a malformed one has no effect. Playing stops at the first failure, and the
 * status tells bad input from trouble with files.
 */
#include "headless/script.h"

#include "engine/log.h"

#include <cmath>
#include <ostream>
#include <sstream>

namespace headless {
namespace {

// At 60 frames a second this is already 600 million frames.
constexpr Seconds longestWait = 1e7;
constexpr float furthestPoint = 1e12F; // far outside the screen, yet safe to calculate with

/// Reads the rest of a line, which must be exactly these values.
template <class... Values> bool take(std::istream& line, Values&... values) {
    std::string surplus;
    // Reads left to right and stops at the first value that fails; then nothing but blanks may
    // remain, so "wait 1 2" is refused. With no values the fold is true, and just the surplus is
    // checked.
    return (... && static_cast<bool>(line >> values)) && !(line >> surplus);
}

ExitStatus playLine(HeadlessGame& game, const std::string& text, std::ostream& out) {
    static const std::map<std::string, void (HeadlessGame::*)(Vec2)> touches{
        {"down", &HeadlessGame::down}, {"move", &HeadlessGame::move}, {"up", &HeadlessGame::up}};
    static const std::map<std::string, void (HeadlessGame::*)()> signals{{"back", &HeadlessGame::back},
                                                                         {"background", &HeadlessGame::background},
                                                                         {"foreground", &HeadlessGame::foreground}};

    std::istringstream line(text);
    std::string command;
    Vec2 point;
    Seconds duration = 0;
    std::string file;
    // A blank line is allowed, and still counts in the line numbers.
    if (!(line >> command)) {
        return success;
    }
    // The name is tested first because take uses up the line. A failed take falls through to
    // badInput, as the later branches want other names.
    if (touches.contains(command) && take(line, point.x, point.y) && std::hypot(point.x, point.y) <= furthestPoint) {
        (game.*touches.at(command))(point);
    } else if (signals.contains(command) && take(line)) {
        (game.*signals.at(command))();
    } else if (command == "wait" && take(line, duration) && duration >= 0 && duration <= longestWait) {
        game.wait(duration);
    } else if (command == "dump" && take(line)) {
        // std::endl flushes, so a failed write is noticed at this dump. Dumping also empties the
        // game's list of events.
        if (!(out << game.dump() << std::endl)) {
            engine::error("cannot write the dump");
            return fileProblem;
        }
    } else if (command == "shot" && std::getline(line >> std::ws, file)) {
        // The name is the rest of the line and may hold spaces; this cuts trailing blanks and the
        // carriage return of a Windows line ending.
        file.erase(file.find_last_not_of(" \t\r") + 1);
        if (!game.saveShot(file)) {
            engine::error("cannot write " + file);
            return fileProblem;
        }
    } else {
        return badInput;
    }
    return success;
}

} // namespace

ExitStatus playScript(HeadlessGame& game, std::istream& script, std::ostream& out) {
    std::string line;
    for (int number = 1; !game.hasQuit() && std::getline(script, line); ++number) {
        const ExitStatus status = playLine(game, line, out);
        // Only bad input is reported here, since playLine has already logged file problems.
        if (status == badInput) {
            engine::error(
                engine::format("cannot read line %d, \"%s\"; expected %s", number, line.c_str(), commandSummary));
        }
        if (status != success) {
            return status;
        }
    }
    // Unusable assets do not stop the script; they show in the status once it has run through.
    return game.allAssetsWereUsable() ? success : fileProblem;
}

} // namespace headless
