/*
 * Runs the app frame by frame on the services that the constructor sets up. Each pointer or text
 * call hands its event to the input and then steps a frame, so the app has had a frame to react
 * when the call returns. StepOnce moves the clock, the app and the window on together, and needs a
 * run that Launch has started.
 */
#include "app/drive/Driver.h"

#include <fstream>

#include "app/drive/Openers.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/draw/Screenshot.h"
#include "platform/input/Input.h"
#include "platform/input/Probe.h"
#include "platform/scene/Stage.h"
#include "platform/web/CurlWebClient.h"
#include "platform/window/Window.h"

namespace app {

using namespace platform;

Driver::Driver(const Options& options, std::int64_t utcMilliseconds)
    : m_clock(std::make_shared<VirtualWallClock>(utcMilliseconds)), m_world(options, m_clock) {
    std::shared_ptr<WebClient> web;
    if (m_world.NeedsOwnServer()) {
        m_world.UseServer(m_server.emplace(m_world.OwnServerOptions()));
        web = m_network = std::make_shared<sandbox::DirectWebClient>(*m_server);
    } else {
        web = std::make_shared<CurlWebClient>(options.caFile);
    }
    // The latent client gets the stepped time as its clock, so time passes for it with frames and
    // not with real seconds.
    m_web = std::make_shared<sandbox::LatentWebClient>(std::move(web), [this] { return m_secondsStepped; });
    GetEnvironment().web = m_web;
    GetDevice().SetAdMode(sandbox::AdMode::Reward);

    if (!options.window) return;
    m_window = std::make_unique<Window>("Lumo");
    GetEnvironment().audio = std::make_shared<MixerAudioDevice>();
    MixerAudioDevice::LoadAhead();
}

// The sound device goes before the window, and the web client before the server.
Driver::~Driver() {
    Kill();
    GetEnvironment() = {};
}

void Driver::Launch() {
    Quit();
    Environment environment = GetEnvironment();
    // The seed is changed in a copy, so from a base seed of 7 the launches get 7, 8 and 9: each
    // differs from the last, yet a new driver repeats the series.
    environment.seed += m_launches++;
    m_app.emplace(std::move(environment));
    Step();
}

void Driver::Quit() {
    if (m_app) m_app->Quit();
    Kill();
}

void Driver::Kill() {
    m_app.reset();
}

bool Driver::IsRunning() const {
    return m_app && !(m_window && m_window->IsClosed());
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepOnce();
}

// Half a frame of tolerance absorbs rounding and picks the nearest count: at 60 frames a second,
// 0.02 seconds takes one frame and 0.03 takes two. A closed window or a missing run ends the wait
// early.
void Driver::Wait(double seconds) {
    while (seconds > kFrame / 2 && IsRunning()) seconds -= StepOnce();
}

double Driver::StepOnce() {
    const double seconds = m_window ? m_window->AwaitFrame() : m_frameSeconds;
    m_secondsStepped += seconds;
    // The clock moves before the app steps, so the app sees the time at which the frame ends.
    m_clock->Advance(seconds);
    m_app.value().Step(seconds);
    if (m_window) m_window->Show();
    if (m_afterFrame) m_afterFrame();
    return seconds;
}

void Driver::Pause() {
    Runtime::Current().SetFocus(false);
    Runtime::Current().Pause(PauseCause::Minimised);
}

void Driver::Resume() {
    Runtime::Current().Resume(PauseCause::Minimised);
    Runtime::Current().SetFocus(true);
}

void Driver::Tap(std::string_view path) {
    Tap(Probe::Require(path));
}

void Driver::Tap(const Node& node) {
    Press(Probe::Aim(node));
    Release();
}

void Driver::Press(Vec2 position) {
    TheInput().Press(position);
    Step();
}

void Driver::Move(Vec2 position) {
    TheInput().Move(position);
    Step();
}

void Driver::Release() {
    TheInput().Release();
    Step();
}

void Driver::Type(std::string text) {
    if (!TheInput().WantsText()) throw std::runtime_error("no text field has the focus");
    TheInput().Type(std::move(text));
    Step();
}

void Driver::Open(std::string_view group, const std::vector<std::string>& arguments) {
    OpenGroup(group, {arguments, m_heard});
}

Bitmap Driver::Shot(float scale) {
    DrawList list;
    list.Clear(scale);
    TheStage().Draw(list);
    return Screenshot(list, Vec2(glm::ivec2(kDesignSize * scale)));
}

void Driver::Shot(const std::filesystem::path& file, float scale) {
    const std::string png = Shot(scale).EncodePng();
    std::ofstream out(file, std::ios::binary);
    // Flushed here so that a write that fails late still shows in the check below.
    out << png << std::flush;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace app
