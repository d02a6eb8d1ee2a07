/*
 * Runs the game inside a test or tool, with input, time and output in the caller's hands. Input is
 * made into SDL events and handed to the platform's own delivery, while wait moves the engine on
 * frame by frame. The recording assets, audio and host add to one shared list before passing a
 * call on, which keeps sounds, bursts and host calls in their true order. Pictures are painted in
 * memory from the current frame.
 */
#include "headless/headless_game.h"

#include "app/game_application.h"
#include "app/game_state.h"
#include "engine/log.h"
#include "platform/events.h"

#include <SDL_image.h>

#include <fstream>
#include <utility>

namespace headless {
namespace {

constexpr std::uint32_t seed = 1;

/// Lets one process start the game many times.
void resetGameState() {
    // A tuple of references to the game's globals. These belong to the process, so starting
    // another game also resets them for one that is still alive.
    static const std::tuple state = std::tie(app::whichPack, app::whichCategory, app::whichLevel, app::isOn,
                                             app::exitopen, app::SoundOnOff, app::isEndPopShow);
    // Taking the values by copy is what makes this a record and not more references. It is filled
    // on the first call only, so that call must come before a game has changed anything.
    static const auto atStart = std::apply([](auto... values) { return std::tuple(values...); }, state);
    // Assigning to a tuple of references writes through to the variables; the copy is needed
    // because state itself is const.
    auto variables = state;
    variables = atStart;
}

/// Encodes in memory, so that every failure to write the file can be seen.
std::optional<std::string> encodePng(SDL_Surface& surface) {
    std::string bytes;
    const platform::Owned<SDL_RWops, SDL_FreeRW> out(SDL_AllocRW());
    if (!out) {
        return std::nullopt;
    }
    // Only the write function is set. That is enough because the 0 given to IMG_SavePNG_RW leaves
    // the stream open, and its owner just frees it.
    out->hidden.unknown.data1 = &bytes;
    out->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not bytes; fewer than count would mean failure.
        return count;
    };
    return IMG_SavePNG_RW(&surface, out.get(), 0) == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

bool writeWhole(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered, so a full disk may show only now; hence the check
    // comes after it.
    file.close();
    if (file.fail()) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) {
            std::filesystem::remove(path, ignored); // rather than leave half a picture
        }
        return false;
    }
    return true;
}

} // namespace

engine::ParticleDescription HeadlessGame::RecordedAssets::particles(std::string_view file) {
    events.push_back("burst:" + std::string(file));
    return AssetFiles::particles(file);
}

HeadlessGame::RecordedAudio::RecordedAudio(platform::AssetFiles& assetFiles, Events& record)
    : mixer(assetFiles), events(record) {
    // Must come before the mixer opens, when SDL picks its driver. The override priority beats a
    // driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!mixer.open()) {
        engine::error("sounds cannot be checked without SDL's dummy audio driver");
    }
}

void HeadlessGame::RecordedAudio::playEffect(std::string_view file) {
    events.push_back("sound:" + std::string(file));
    mixer.playEffect(file);
}

void HeadlessGame::RecordedAudio::loopEffect(std::string_view file) {
    events.push_back("sound:" + std::string(file));
    mixer.loopEffect(file);
    loops.emplace_back(file);
}

void HeadlessGame::RecordedAudio::stopLoop(std::string_view file) {
    mixer.stopLoop(file);
    // Removes each entry of that name, even if the loop was started more than once.
    std::erase(loops, file);
}

void HeadlessGame::RecordedAudio::stopAllEffects() {
    mixer.stopAllEffects();
    loops.clear();
}

void HeadlessGame::RecordedHost::call(std::string_view method) {
    events.push_back("host:" + std::string(method));
    DesktopHost::call(method);
}

HeadlessGame::HeadlessGame(engine::Store settings, const std::filesystem::path& assetFolder)
    : assets(assetFolder, events), store(std::move(settings)), engine(assets, audio, store, seed) {
    // The globals must be back at their first values before the launch, or a second game would
    // begin where the last one stopped.
    resetGameState();
    app::nativeStartHook();
    if (!engine.launch()) {
        engine.quit();
    }
}

void HeadlessGame::wait(Seconds duration) {
    const Seconds frame = engine.view.frameInterval;
    // What is left over is carried to the next call, so short waits add up correctly. At 60 Hz,
    // five waits of 0.01 run 1, 0, 1, 0 and 1 frames: three in all, which is 0.05 seconds.
    for (owed += duration; owed >= frame / 2; owed -= frame) {
        engine.advance(frame);
    }
}

void HeadlessGame::touch(SDL_EventType type, Vec2 point) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.x = point.x / engine.view.designSize.width;
    // SDL gives finger positions as fractions with y running down, while design space runs up.
    // With a height of 768, a y of 192 becomes 0.75.
    event.tfinger.y = 1 - point.y / engine.view.designSize.height;
    deliver(event);
}

void HeadlessGame::back() {
    SDL_Event event{};
    event.key.type = SDL_KEYUP;
    event.key.keysym.sym = SDLK_ESCAPE;
    deliver(event);
}

void HeadlessGame::windowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    deliver(event);
}

void HeadlessGame::deliver(const SDL_Event& event) { platform::deliverEvent(event, {1024, 768}, engine); }

// Empties the list but keeps the same vector, to which the recorders hold references.
std::vector<std::string> HeadlessGame::takeEvents() { return std::exchange(events, {}); }

platform::Bitmap& HeadlessGame::draw(SDL_Point size) {
    compositor.draw(painter.paint(engine.director.frame(), engine.view.designSize, size));
    return compositor.picture();
}

bool HeadlessGame::saveShot(const std::filesystem::path& file) {
    // This format has no alpha, so the picture is opaque. If encoding fails, the file is not
    // touched.
    const std::optional<std::string> png = encodePng(*draw().asSurface(SDL_PIXELFORMAT_XRGB8888));
    return png && writeWhole(file, *png);
}

} // namespace headless
