/*
 * Plays the game as a child would, by looking at the nodes that show and touching points among
 * them. The queries filter nodes(), locate turns a name into the centres of its letters, and trace
 * and solve make strokes from these. What is missing is mostly thrown as an error that names it,
 * so a test stops where it went wrong.
 */
#include "support/player.h"

#include "app/game_state.h"

#include <limits>
#include <stdexcept>

namespace support {
namespace {

template <class Keep> std::vector<Shown> only(std::vector<Shown> nodes, Keep keep) {
    std::erase_if(nodes, std::not_fn(keep));
    return nodes;
}

std::vector<std::string> contentsOf(const std::vector<Shown>& nodes) {
    std::vector<std::string> contents(nodes.size());
    std::ranges::transform(nodes, contents.begin(), &Shown::content);
    return contents;
}

} // namespace

const scenes::Theme& themeNamed(std::string_view name) {
    for (const scenes::Theme& theme : scenes::themes()) {
        if (theme.profile->name == name) {
            return theme;
        }
    }
    throw std::runtime_error("there is no theme " + std::string(name));
}

std::vector<Shown> Player::all(std::string_view content) const {
    return only(nodes(), [=](const Shown& node) { return node.content == content; });
}

// If several match, the last in the list is returned.
Shown Player::the(std::string_view content) const {
    const std::vector<Shown> found = all(content);
    if (found.empty()) {
        throw std::runtime_error(std::string(content) + " does not show on " + screen());
    }
    return found.back();
}

std::vector<std::string> Player::images(std::string_view part) const {
    return contentsOf(only(nodes(), [=](const Shown& node) { return node.content.find(part) != std::string::npos; }));
}

std::vector<std::string> Player::names() const {
    // Single letters are left out by their length, so what remains are whole names.
    return contentsOf(only(nodes(), [](const Shown& node) { return node.isText && node.content.size() > 1; }));
}

std::vector<Shown> Player::gridLetters() const {
    return only(nodes(), [](const Shown& node) { return node.isText && node.box.min.x > 450; });
}

std::vector<Vec2> Player::locate(std::string_view name) const {
    const std::vector<Shown> letters = gridLetters();
    std::string spelled;
    // Each letter must be one byte long, so that a position in spelled is also an index into
    // letters.
    for (const Shown& letter : letters) {
        spelled += letter.content;
    }
    // A name's letters are drawn one after another, and after the fillers, which may spell it by chance.
    const std::size_t first = spelled.rfind(name);
    if (first == std::string::npos) {
        throw std::runtime_error(std::string(name) + " is not in the grid");
    }
    std::vector<Vec2> places;
    // With the letters X, C, A, T, the name CAT is found at 1, and the places are those of indices
    // 1 to 3.
    for (const Shown& letter : std::span(letters).subspan(first, name.size())) {
        places.push_back(letter.box.centre());
    }
    return places;
}

int Player::halfStars() const {
    // A whole star counts as two halves, so two whole ones and a half give 5.
    return static_cast<int>(2 * all("common_star.png").size() + all("half_star.png").size());
}

void Player::tap(Vec2 point) {
    down(point);
    up(point);
}

void Player::stroke(const std::vector<Vec2>& points) {
    // The list must not be empty. With a single point this is the same as a tap.
    down(points.front());
    for (const Vec2 point : std::span(points).subspan(1)) {
        move(point);
    }
    up(points.back());
}

void Player::trace(std::string_view name) {
    const std::vector<Vec2> letters = locate(name);
    // Only the two ends are touched, with no points between them.
    stroke({letters.front(), letters.back()});
}

void Player::solve() {
    // The names are gathered before the first stroke, so changes on screen during the loop do not
    // disturb it.
    for (const std::string& name : names()) {
        trace(name);
    }
}

void Player::startOpening(std::string_view theme, int gridSize, int level) {
    // The scene is created from a function passed without arguments, so the choice travels in
    // these globals and has to be set first.
    app::whichPack = themeNamed(theme).pack;
    app::whichCategory = gridSize;
    app::whichLevel = level;
    engine::director().changeScene(themeNamed(theme).createScene);
}

void Player::open(std::string_view theme, int gridSize, int level) {
    startOpening(theme, gridSize, level);
    wait(2.5);
    // Events from the opening are dropped here, so a test sees only those that it causes itself.
    takeEvents();
}

Seconds Player::waitFor(std::string_view content) {
    // The look comes before the wait, so content that already shows gives 0. The last look is
    // after 3,600 frames, or 60 seconds.
    for (int frames = 0; frames <= 3600; ++frames, wait(1.0 / 60)) {
        if (sees(content)) {
            return frames / 60.0;
        }
    }
    // Infinity makes any check for an upper limit fail without a special case.
    return std::numeric_limits<Seconds>::infinity();
}

} // namespace support
