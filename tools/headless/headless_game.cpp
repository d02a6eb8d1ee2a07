#include "headless/headless_game.h"

#include "app/game_application.h"
#include "app/game_state.h"
#include "platform/events.h"
#include "platform/files.h"

#include <SDL_image.h>

#include <utility>

namespace headless {
namespace {

constexpr std::uint32_t seed = 1;

/// Lets one process start the game many times.
void resetGameState() {
    static const std::tuple state = std::tie(app::whichPack, app::whichCategory, app::whichLevel, app::isOn,
                                             app::exitopen, app::SoundOnOff, app::isEndPopShow);
    static const auto atStart = std::apply([](auto... values) { return std::tuple(values...); }, state);
    auto variables = state;
    variables = atStart;
}

/// Sounds are not decoded here, but a file must at least begin like an mp3: with a tag or a frame.
bool looksLikeMp3(const std::filesystem::path& path) {
    const std::string content = platform::readFile(path).value_or("");
    return content.starts_with("ID3") || (content.size() > 4 && content[0] == '\xFF' && (content[1] & 0xE0) == 0xE0);
}

} // namespace

engine::ParticleDescription HeadlessGame::RecordedAssets::particles(std::string_view file) {
    events.push_back("burst:" + std::string(file));
    return AssetFiles::particles(file);
}

void HeadlessGame::RecordedAudio::playEffect(std::string_view file) {
    events.push_back("sound:" + std::string(file));
    if (!looksLikeMp3(assets.pathOf(file))) {
        assets.reportUnusable(file);
    }
}

void HeadlessGame::RecordedAudio::loopEffect(std::string_view file) {
    playEffect(file);
    loops.emplace_back(file);
}

void HeadlessGame::RecordedHost::call(std::string_view method) {
    events.push_back("host:" + std::string(method));
    DesktopHost::call(method);
}

HeadlessGame::HeadlessGame(engine::Store settings, const std::filesystem::path& assetFolder)
    : assets(assetFolder, events), store(std::move(settings)), engine(assets, audio, store, seed) {
    resetGameState();
    app::nativeStartHook();
    if (!engine.launch()) {
        engine.quit();
    }
}

void HeadlessGame::wait(Seconds duration) {
    const Seconds frame = engine.view.frameInterval;
    for (owed += duration; owed >= frame / 2; owed -= frame) {
        engine.advance(frame);
    }
}

void HeadlessGame::touch(SDL_EventType type, Vec2 point) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.x = point.x / engine.view.designSize.width;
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

std::vector<std::string> HeadlessGame::takeEvents() { return std::exchange(events, {}); }

platform::Bitmap& HeadlessGame::draw(SDL_Point size) {
    compositor.draw(painter.paint(engine.director.frame(), engine.view.designSize, size));
    return compositor.picture();
}

bool HeadlessGame::saveShot(const std::filesystem::path& file) {
    return IMG_SavePNG(draw().asSurface(SDL_PIXELFORMAT_XRGB8888).get(), file.c_str()) == 0;
}

} // namespace headless
