#pragma once

#include "app/more_apps.h"
#include "app/screen.h"

namespace screens {

/// What the pack screen and the level screen share: a title over things to choose from, a way back, more apps.
class Chooser : public app::Screen {
public:
    void onTouchesBegan(engine::Vec2 point) final;
    void onKeyReleased(engine::Key key) final;

protected:
    Chooser(const char* title, const char* back, engine::SceneFactory previous)
        : titleImage(title), backImage(back), previousScreen(previous) {}

    virtual void addChoices() = 0;
    virtual void pressChoices(engine::Vec2 point) = 0;

private:
    void build() final;

    const char* titleImage;
    const char* backImage;
    engine::SceneFactory previousScreen;
    engine::Sprite* backButton = nullptr;
    app::MoreAppsButton* moreAppsButton = nullptr;
};

} // namespace screens
