#include "platform/mixer_audio.h"

#include "engine/log.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int sampleRate = 44'100;
constexpr int bufferFrames = 1024;
constexpr int channelCount = 16;

/// Sound libraries complain at length, straight to standard error, when they find no device.
class Hush : engine::Pinned {
public:
    Hush() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~Hush() override {
        dup2(kept, STDERR_FILENO);
        close(kept);
    }

private:
    int kept = dup(STDERR_FILENO);
};

} // namespace

bool MixerAudio::open() {
    {
        const Hush hush;
        isOpen = Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) == 0;
    }
    if (isOpen) {
        Mix_AllocateChannels(channelCount);
    } else {
        engine::log(engine::format("playing in silence: %s", Mix_GetError()));
    }
    return isOpen;
}

MixerAudio::~MixerAudio() {
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::play(std::string_view file, int repeats) {
    if (!isOpen) {
        return;
    }
    auto known = chunks.find(file);
    if (known == chunks.end()) {
        known = chunks.emplace(file, Mix_LoadWAV(assets.pathOf(file).c_str())).first;
    }
    Mix_Chunk* chunk = known->second.get();
    if (chunk == nullptr) {
        assets.reportUnusable(file);
    } else if (Mix_PlayChannel(everyChannel, chunk, repeats) < 0 && repeats != 0) {
        Mix_PlayChannel(0, chunk, repeats); // a click can be spared when every channel is busy, but not a loop
    }
}

void MixerAudio::stopLoop(std::string_view file) {
    const auto known = chunks.find(file);
    for (int channel = 0; known != chunks.end() && channel < channelCount; ++channel) {
        if (Mix_GetChunk(channel) == known->second.get()) {
            Mix_HaltChannel(channel);
        }
    }
}

// Once the mixer has been closed its channels are freed, so nothing may touch them until it is open again.

void MixerAudio::stopAllEffects() {
    if (isOpen) {
        Mix_HaltChannel(everyChannel);
    }
}

void MixerAudio::pauseAllEffects() {
    if (isOpen) {
        Mix_Pause(everyChannel);
    }
}

void MixerAudio::resumeAllEffects() {
    if (isOpen) {
        Mix_Resume(everyChannel);
    }
}

} // namespace platform
