#pragma once

#include "platform/asset_files.h"

#include <SDL_mixer.h>

namespace platform {

/// Sound through SDL_mixer. Until it is opened, and wherever there is no sound device, it is silent.
class MixerAudio final : public engine::Audio {
public:
    explicit MixerAudio(AssetFiles& assetFiles) : assets(assetFiles) {}
    ~MixerAudio() override;

    /// Says whether there is a sound device.
    bool open();

    void playEffect(std::string_view file) override { play(file, 0); }
    void loopEffect(std::string_view file) override { play(file, -1); }
    void stopLoop(std::string_view file) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

private:
    static constexpr int everyChannel = -1;

    void play(std::string_view file, int repeats);

    AssetFiles& assets;
    bool isOpen = false;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> chunks;
};

} // namespace platform
