// How a PuzzleScene is put on the screen. Its play is in puzzle_play.cpp.

#include "puzzle/puzzle_scene.h"

#include "app/game_state.h"
#include "engine/log.h"

namespace puzzle {
namespace {

constexpr Vec2 gridPanelPlace{733, 295};
constexpr Vec2 playButtonPlace{118, 143};
constexpr Vec2 topPanelPlace{738, 621};
constexpr PerGrid<Vec2> gridSizePlaces{{{641, 626}, {735, 626}, {830, 626}}};
constexpr Vec2 videoYesPlace{440, 290};
constexpr Vec2 videoNoPlace{591, 290};

constexpr int resultOrder = 6; // over the letters and check marks, those of a level built later too
// Children at this order cover the result popup at 6, which is why the result buttons do not react
// while the video offer is shown.
constexpr int overlayOrder = 10;

} // namespace

// Categories count from 1 and grid indexes from 0. A category of 0 wraps to a huge index, which
// `init` turns away just as it does one that is too large.
PuzzleScene::PuzzleScene(const SceneProfile& profile, engine::SceneFactory another)
    : theme(profile), gridIndex(static_cast<std::size_t>(app::whichCategory - 1)), ownFactory(another) {}

// The record is looked up first, so a missing level ends `init` before `Screen::init` is called,
// and `build` can dereference `level`.
bool PuzzleScene::init() {
    level = gridIndex < grids.size() ? whichObjects() : nullptr;
    return level != nullptr && Screen::init();
}

// `whichLevel` counts from 1: in a table of 5, levels 1 to 5 give indexes 0 to 4, while 6 and, by
// unsigned wrapping, 0 give null.
const LevelRecord* PuzzleScene::whichObjects() const {
    const std::span<const LevelRecord> levels = theme.levels.at(gridIndex);
    const auto index = static_cast<std::size_t>(app::whichLevel - 1);
    return index < levels.size() ? &levels[index] : nullptr;
}

std::string PuzzleScene::pictureFor(const Word& /*word*/, int number) const {
    return engine::format(theme.pictures, number);
}

bool PuzzleScene::prepare() {
    auto panel = overlays::setting_penal::create();
    auto particles = overlays::Particle::create();
    // Both are created before either is added, so a failure leaves no child behind.
    if (!panel || !particles) {
        return false;
    }
    settingsPanel = addChild(std::move(panel), overlayOrder);
    particleLayer = addChild(std::move(particles), overlayOrder);
    app::isOn = false;
    return true;
}

// The order matters: `Selection` refers to the grid and `LevelClock` to the play button, so those
// two must exist first. `TouchOn` comes last, when the popups and buttons that `press` tests are
// in place.
void PuzzleScene::build() {
    addSprite(theme.background, app::screenCentre);
    hints = std::make_unique<Hints>(*this, theme.name);
    addVideoPopup();
    gridPanel = addSprite(theme.gridPanel, gridPanelPlace);
    addCards();
    presentCards();

    grid = std::make_unique<LetterGrid>(*this, theme, gridIndex);
    grid->wordsPositionSet(*level);
    selection = std::make_unique<Selection>(
        *grid, Selection::Listener{
                   .onLetter = [this](std::size_t slot, std::size_t ansCount) { onLetterCollected(slot, ansCount); },
                   .onComplete = [this](std::size_t slot) { MatchWords(slot); },
               });

    playButton = addSprite(LevelClock::standingImage, playButtonPlace);
    addGridSizeButtons();
    // The callback reads `resultPopup` when the clock calls it, so the popup can be made after the
    // clock, as it is here.
    clock = std::make_unique<LevelClock>(*this, *playButton, theme.clock, [this] { resultPopup->show(); });
    stars = std::make_unique<Stars>(*this, theme.stars);
    addResultPopup();
    TouchOn();
}

void PuzzleScene::addVideoPopup() {
    videoPopup = addChild(std::make_unique<Popup>("vdo_popup.png"), overlayOrder);
    videoYesButton = videoPopup->addSprite("vdo_yes.png", videoYesPlace);
    videoNoButton = videoPopup->addSprite("vdo_no.png", videoNoPlace);
}

void PuzzleScene::addCards() {
    std::vector<std::string> images;
    for (std::size_t slot = 0; slot < level->wordCount(); ++slot) {
        images.push_back(pictureFor(level->words()[slot], level->pictureOf(slot)));
    }
    cards = std::make_unique<PictureCards>(*this, theme.drawOrders.cards, *level, images);
}

void PuzzleScene::addGridSizeButtons() {
    addSprite("top_panel.png", topPanelPlace);
    for (std::size_t i = 0; i < gridSizeButtons.size(); ++i) {
        const int look = i == gridIndex ? 2 : 1;
        gridSizeButtons[i] = addSprite(engine::format("top_btn_%zu_%d.png", i + 1, look), gridSizePlaces[i]);
    }
}

void PuzzleScene::addResultPopup() {
    resultPopup = addChild(std::make_unique<Popup>("Pop.png"), resultOrder);
    retryButton = resultPopup->addSprite("pop_retry.png", theme.resultButtons.retry);
    if (const std::optional<Vec2> next = theme.resultButtons.next) {
        nextButton = resultPopup->addSprite("pop_next.png", *next);
    }
}

void PuzzleScene::removeLevel() {
    takesTouches = false;
    // This releases the letters of a live name, so it must come before the letters are removed.
    selection->end();
    cards->remove();
    grid->removeLetters();
    clock->removeHand();
    stars->hide();
}

// `whichLevel` must already name the coming level, and one that exists, for `addCards`
// dereferences the record.
void PuzzleScene::prepareLevel() {
    level = whichObjects();
    addCards();
    cards->holdBack();
}

void PuzzleScene::rebuildLevel() {
    cards->bringOut();
    grid->wordsPositionSet(*level);
    // Restarting releases the letters of each slot, so the new ones are laid out beforehand.
    selection->restart();
    clock->restoreHand();
    stars->showEmpty();
    takesTouches = true;
}

} // namespace puzzle
