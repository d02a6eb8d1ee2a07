#pragma once

#include "headless/snapshot.h"
#include "platform/compositor.h"
#include "platform/desktop_host.h"
#include "platform/mixer_audio.h"

namespace headless {

using engine::Seconds;
using engine::Vec2;

/// The real game with the real assets and the desktop host, freshly started, but with no display or sound device
/// and on a virtual 60 Hz clock. Its chance is seeded, so the same input always plays the same.
class HeadlessGame : engine::Pinned {
public:
    explicit HeadlessGame(engine::Store settings = {},
                          const std::filesystem::path& assetFolder = platform::AssetFiles::besideProgram());

    /// Only this moves time.
    void wait(Seconds duration);

    // Input takes the way of a window's: as SDL events. Points are in design space.
    void down(Vec2 point) { touch(SDL_FINGERDOWN, point); }
    void move(Vec2 point) { touch(SDL_FINGERMOTION, point); }
    void up(Vec2 point) { touch(SDL_FINGERUP, point); }
    void back();
    void background() { windowEvent(SDL_WINDOWEVENT_MINIMIZED); }
    void foreground() { windowEvent(SDL_WINDOWEVENT_RESTORED); }

    [[nodiscard]] const std::string& screen() const { return engine.director.runningScene()->name; }
    [[nodiscard]] std::vector<Shown> nodes() const { return shownNodes(engine); }
    /// One entry for each looping effect.
    [[nodiscard]] const std::vector<std::string>& loops() const { return audio.loops; }
    /// The sounds, host calls and bursts since they were last taken, in order.
    std::vector<std::string> takeEvents();
    [[nodiscard]] std::string dump() { return toJson(engine, loops(), takeEvents()); }

    platform::Bitmap& draw(SDL_Point size = {1024, 768});
    [[nodiscard]] bool saveShot(const std::filesystem::path& file);

    [[nodiscard]] bool hasQuit() const { return engine.hasQuit(); }
    [[nodiscard]] bool allAssetsWereUsable() const { return assets.allWereUsable(); }

private:
    using Events = std::vector<std::string>;

    struct RecordedAssets final : platform::AssetFiles {
        RecordedAssets(const std::filesystem::path& assetFolder, Events& record)
            : AssetFiles(assetFolder), events(record) {}
        engine::ParticleDescription particles(std::string_view file) override;

        Events& events;
    };

    /// Decodes and plays each sound as the game does, but on SDL's dummy driver, which has no device.
    struct RecordedAudio final : engine::Audio {
        RecordedAudio(platform::AssetFiles& assetFiles, Events& record);
        void playEffect(std::string_view file) override;
        void loopEffect(std::string_view file) override;
        void stopLoop(std::string_view file) override;
        void stopAllEffects() override;
        void pauseAllEffects() override { mixer.pauseAllEffects(); }
        void resumeAllEffects() override { mixer.resumeAllEffects(); }
        void pauseMusic() override {}
        void resumeMusic() override {}

        platform::MixerAudio mixer;
        Events& events;
        std::vector<std::string> loops;
    };

    struct RecordedHost final : platform::DesktopHost {
        RecordedHost(engine::Store& settings, Events& record) : DesktopHost(settings), events(record) {}
        void call(std::string_view method) override;

        Events& events;
    };

    void touch(SDL_EventType type, Vec2 point);
    void windowEvent(SDL_WindowEventID what);
    void deliver(const SDL_Event& event);

    Events events;
    RecordedAssets assets;
    RecordedAudio audio{assets, events};
    engine::Store store;
    RecordedHost host{store, events};
    engine::Engine engine;
    platform::Painter painter{assets};
    platform::Compositor compositor;
    Seconds owed = 0; ///< waited for, but less than half a frame
};

} // namespace headless
