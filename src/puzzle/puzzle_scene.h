#pragma once

#include "app/screen.h"
#include "overlays/particle.h"
#include "overlays/settings_panel.h"
#include "puzzle/hints.h"
#include "puzzle/level_clock.h"
#include "puzzle/picture_cards.h"
#include "puzzle/popup.h"
#include "puzzle/selection.h"
#include "puzzle/stars.h"

namespace puzzle {

/// The puzzle, for the level in `whichCategory` and `whichLevel`. It joins the cards, the grid, the clock, the
/// hints and the stars into a game; a theme gives it a profile and, rarely, overrides one of the steps below.
class PuzzleScene : public app::Screen {
public:
    /// Fails, changing nothing, when the theme has no such level.
    [[nodiscard]] bool init() final;
    [[nodiscard]] std::string_view className() const final { return theme.name; }

    void onTouchesBegan(Vec2 point) final;
    void onTouchesMoved(Vec2 point) final { selection->move(point); }
    void onTouchesEnded(Vec2 /*point*/) final { selection->end(); }
    void onKeyReleased(engine::Key key) final;

protected:
    PuzzleScene(const SceneProfile& profile, engine::SceneFactory another);

    // Steps that a theme may override.

    void build() override;
    /// The record of the level to play, or null.
    [[nodiscard]] virtual const LevelRecord* whichObjects() const;
    [[nodiscard]] virtual std::string pictureFor(const Word& word, int number) const;
    virtual void presentCards() { cards->playIntro(); }
    /// Tries a touch on every button and on the grid. A hit does not stop the later tests.
    virtual void press(Vec2 point);
    virtual void onLetterCollected(std::size_t /*slot*/, std::size_t /*ansCount*/) {}
    [[nodiscard]] virtual Seconds burstDelayFor(std::size_t /*slot*/) const { return theme.burstDelay; }
    virtual void onLevelComplete();
    virtual void onNextButton() { MoveToNext(); }
    /// Brings up level `whichLevel`.
    virtual void openLevel() { reload(); }
    /// The last level of the grid size is behind, and `whichLevel` is 1 again.
    virtual void onGridSizeFinished() { giveEndOfCategoryCue(); }

    // What the overrides are made of.

    void pressResultButtons(Vec2 point);
    void pressVideoButtons(Vec2 point);
    void pressPlayButton(Vec2 point);
    void pressHintButton(Vec2 point);
    /// Says whether one was hit.
    bool pressGridSizeButtons(Vec2 point);

    void MoveToNext();
    void scheduleMoveToNext(Seconds delay);
    void reload() { leaveFor(ownFactory); }
    void giveEndOfCategoryCue();
    void showLevelCompleteBurst(Seconds delay);
    /// Takes the cards, the letters, the clock hand and the stars off the screen.
    void removeLevel();
    /// Makes the cards of the level in `whichLevel`, out of sight, so that their pictures load while the board is
    /// empty.
    void prepareLevel();
    /// Puts the cards, letters, hand and stars back for that level, ready for the play button.
    void rebuildLevel();

    const SceneProfile& theme;
    const std::size_t gridIndex;

    std::unique_ptr<Hints> hints;
    std::unique_ptr<PictureCards> cards;
    std::unique_ptr<Selection> selection;
    std::unique_ptr<LevelClock> clock;
    engine::Sprite* playButton = nullptr;
    Popup* resultPopup = nullptr;
    Popup* videoPopup = nullptr;

private:
    [[nodiscard]] bool prepare() final;
    void addVideoPopup();
    void addCards();
    void addGridSizeButtons();
    void addResultPopup();

    void MatchWords(std::size_t slot);
    void starEffect(std::size_t slot);
    void ShowAns();
    void clockStart();
    void leaveFor(engine::SceneFactory next);

    engine::SceneFactory ownFactory;
    const LevelRecord* level = nullptr;
    bool cueGiven = false;

    overlays::setting_penal* settingsPanel = nullptr;
    overlays::Particle* particleLayer = nullptr;
    std::unique_ptr<LetterGrid> grid;
    std::unique_ptr<Stars> stars;
    engine::Sprite* gridPanel = nullptr;
    PerGrid<engine::Sprite*> gridSizeButtons{};
    engine::Sprite* retryButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* videoYesButton = nullptr;
    engine::Sprite* videoNoButton = nullptr;
};

/// The base of a theme's class, which must have a static `profile`.
template <class Self> class ThemedScene : public PuzzleScene, public app::ScreenFactory<Self> {
public:
    ThemedScene() : PuzzleScene(Self::profile, Self::createScene) {}
};

} // namespace puzzle
