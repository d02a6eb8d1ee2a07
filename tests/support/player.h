#pragma once

#include "headless/headless_game.h"
#include "scenes/themes.h"

#include <optional>

namespace support {

using engine::Seconds;
using engine::Vec2;
using headless::Shown;

[[nodiscard]] const scenes::Theme& themeNamed(std::string_view name);

/// Plays as a child does: by what is on the screen, knowing nothing of the level tables.
class Player : public headless::HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    [[nodiscard]] std::vector<Shown> all(std::string_view content) const;
    [[nodiscard]] bool sees(std::string_view content) const { return !all(content).empty(); }
    /// The topmost. Throws if there is none.
    [[nodiscard]] Shown the(std::string_view content) const;
    /// The images whose names contain `part`, in draw order.
    [[nodiscard]] std::vector<std::string> images(std::string_view part) const;

    /// The names on the cards, in slot order.
    [[nodiscard]] std::vector<std::string> names() const;
    [[nodiscard]] std::vector<Shown> gridLetters() const;
    /// Where the letters of a name are, first to last.
    [[nodiscard]] std::vector<Vec2> locate(std::string_view name) const;
    [[nodiscard]] std::size_t checkMarks() const { return all("rightSign.png").size(); }
    [[nodiscard]] int halfStars() const;
    [[nodiscard]] float handAngle() const { return the("air_time.png").rotation; }

    void tap(Vec2 point);
    void press(std::string_view image) { tap(the(image).box.centre()); }
    /// One touch through the points, a quick stroke from each to the next.
    void stroke(const std::vector<Vec2>& points);
    /// One quick stroke from a name's first letter to its last.
    void trace(std::string_view name);
    void solve();

    /// Goes straight to a level, without the menus, and lets no time pass.
    void startOpening(std::string_view theme, int gridSize = 1, int level = 1);
    /// The same, but waits until the level has arrived, and drops the events so far.
    void open(std::string_view theme, int gridSize = 1, int level = 1);

    /// Waits frame by frame for something to show, and says how long that took: infinity after a minute.
    Seconds waitFor(std::string_view content);
};

} // namespace support
