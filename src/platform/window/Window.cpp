#include "platform/window/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <ctime>
#include <stdexcept>
#include <thread>

#include "platform/draw/DriverWarmUp.h"
#include "platform/draw/Painter.h"
#include "platform/input/Input.h"
#include "platform/runtime/Motion.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Stage.h"
#include "platform/web/WebClient.h"

namespace platform {
namespace {

using Key = PointerTarget::Key;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kFrameTime = std::chrono::microseconds(16'667);
constexpr auto kRestingFrameTime = 2 * kFrameTime;
/// How long the full rate holds after the last input or one-shot motion.
constexpr auto kFullRateHold = std::chrono::milliseconds(500);
constexpr float kShareOfDisplay = 0.9f;
constexpr float kSmallestScale = 0.5f;
constexpr int kTransferPollMilliseconds = 50;
constexpr int kPreparingThreads = 2;
/// Of the main thread's time in a frame that builds a screen, beyond which its textures are left to the next frame.
constexpr double kHeldTexturesUntilMs = 2;

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
    {SDLK_ESCAPE, Key::Escape},
};

[[noreturn]] void ThrowNoWindow(std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

SDL_Window* OpenWindow(const std::string& title) {
    SDL_Rect display{0, 0, 1366, 768};
    SDL_GetDisplayUsableBounds(0, &display);
    const glm::ivec2 size = kDesignSize * std::min(1.f, display.h * kShareOfDisplay / kDesignSize.y);
    const glm::ivec2 smallest = kDesignSize * kSmallestScale;

    // Asking for OpenGL now spares the renderer from closing this window and opening another.
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    if (!window) window = open(0);
    if (!window) ThrowNoWindow(SDL_GetError());
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    return window;
}

SDL_Color ReadCorner(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_Color pixel{};
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    return pixel;
}

/// Whether what is painted after a present lands on the picture that was presented is learnt from the first frames:
/// a mark in the top left pixel, a shade off the backdrop, painted over each, tells that from buffers that take turns
/// or come back empty.
constexpr Uint8 kProbeShades[] = {1, 2};

void PaintProbeMark(SDL_Renderer* renderer, Uint8 shade) {
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, kBackgroundColor.r + shade, kBackgroundColor.g, kBackgroundColor.b, 0xFF);
    SDL_RenderFillRect(renderer, &corner);
}

bool ProbeMarkSurvived(SDL_Renderer* renderer, Uint8 shade) {
    return ReadCorner(renderer).r == kBackgroundColor.r + shade;
}

/// All but a pointer that only hovers, which moves nothing.
bool MayMoveSomething(const SDL_Event& event) {
    return event.type != SDL_MOUSEMOTION || event.motion.state != 0;
}

/// Until the time, or until an event comes that may move something. A pointer that only hovers is handed to `hover` on
/// the way, so that it cannot bring the frames on faster than the resting beat.
template <class Hover>
void AwaitEvent(SteadyClock::time_point due, const Hover& hover) {
    for (auto now = SteadyClock::now(); now < due; now = SteadyClock::now()) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - now);
        if (!SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()))) continue;
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
            if (MayMoveSomething(event)) return;
            SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
            hover(event);
        }
    }
}

void Paste() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text) TheInput().Type(text.get());
}

void HandleKeyDown(const SDL_Keysym& key) {
    const bool command = key.mod & (KMOD_CTRL | KMOD_GUI);
    if ((command && key.sym == SDLK_v) || ((key.mod & KMOD_SHIFT) && key.sym == SDLK_INSERT)) return Paste();
    for (const auto& [code, meaning] : kKeys) {
        if (code == key.sym) TheInput().PressKey(meaning);
    }
}

/// The painter asks nothing of OpenGL that takes a shader, and without them software OpenGL pages in much less of its
/// compiler. The environment may still ask for them.
SDL_Renderer* MakeRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoWindow(fmt::format("there is no display ({})", SDL_GetError()));

    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        ThrowNoWindow("there is no display");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title)
    : m_window(OpenWindow(title), SDL_DestroyWindow),
      m_renderer(MakeRenderer(m_window.get()), SDL_DestroyRenderer),
      m_target(nullptr, SDL_DestroyTexture) {
    if (!m_renderer) ThrowNoWindow(SDL_GetError());
    m_painter = std::make_unique<Painter>(m_renderer.get(), kPreparingThreads);
    // The game takes a while to get its first frame ready; meanwhile the window shows the backdrop rather than
    // whatever was behind it.
    m_painter->Paint(m_frame);
    SDL_RenderPresent(m_renderer.get());
    m_lastFrame = m_frameDue = m_lastMotion = SteadyClock::now();
}

Window::~Window() = default;

double Window::AwaitFrame() {
    if (m_minimised) {
        // Only transfers on the wire need moving on; an answer held for the resume needs nothing until then.
        const bool onTheWire = TheEnvironment().web->Pending() > 0;
        SDL_WaitEventTimeout(nullptr, onTheWire ? kTransferPollMilliseconds : -1);
    } else if (IsResting()) {
        AwaitEvent(m_frameDue + kRestingFrameTime, [this](const SDL_Event& event) { Handle(event); });
    } else {
        std::this_thread::sleep_until(m_frameDue + kFrameTime);
    }

    // A frame that comes late is not made up for; one that input brings early sets the beat.
    const Time now = SteadyClock::now();
    m_frameDue = std::clamp(m_frameDue + (IsResting() ? kRestingFrameTime : kFrameTime), now - kFrameTime, now);
    FollowTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    return std::chrono::duration<double>(now - std::exchange(m_lastFrame, now)).count();
}

void Window::Show() {
    if (Slot<Motion>().TakeOneShot()) m_lastMotion = SteadyClock::now();
    if (!m_minimised) ShowFrame();
    m_lastShowCpu = ThreadCpuMilliseconds();
}

void Window::ShowFrame() {
    m_frame.Clear(m_painter->CurrentLetterbox().scale);
    TheStage().Draw(m_frame);
    MakeHeldBackTextures();
    // A picture that has just been prepared lies outside what changed in the list.
    if (m_painter->HasArrivals()) m_stale = true;
    if (!m_stale && m_frame == m_shown) return;

    if (!AimAtKeptPicture()) m_stale = true;
    m_painter->PaintFrame(m_shown, m_frame, std::exchange(m_stale, false));
    ShowKeptPicture();
    Present();
    std::swap(m_frame, m_shown);
    WarmUpDriver();
}

// A screen built in this frame is painted in the next one, which makes the textures that this one has no time left
// for: the frame so far is the main thread's time since the last Show, its step and its list.
void Window::MakeHeldBackTextures() {
    const double frameStart = m_lastShowCpu;
    m_painter->MakeTexturesFor(TheStage().HeldBack(),
                               [&] { return ThreadCpuMilliseconds() - frameStart >= kHeldTexturesUntilMs; });
}

// The first pictures are the loading screen's, which has time to spare; the picture before them is only the backdrop.
// The warm-up waits to know where the painter draws.
void Window::WarmUpDriver() {
    if (m_warmedUp || m_shown.Batches().empty() || m_keeping == Keeping::Unknown) return;
    if (!m_warmUp) m_warmUp = std::make_unique<DriverWarmUp>(m_renderer.get(), m_keeping == Keeping::Target);
    if (m_warmUp->Step()) return;
    m_warmUp.reset();
    m_warmedUp = true;
}

void Window::Present() {
    if (m_probesDone == std::size(kProbeShades)) return SDL_RenderPresent(m_renderer.get());

    const Uint8 shade = kProbeShades[m_probesDone++];
    PaintProbeMark(m_renderer.get(), shade);
    SDL_RenderPresent(m_renderer.get());
    m_backBufferSurvives = m_backBufferSurvives && ProbeMarkSurvived(m_renderer.get(), shade);
    if (m_probesDone < std::size(kProbeShades)) return;
    m_keeping = m_backBufferSurvives ? Keeping::BackBuffer : Keeping::Target;
    m_stale = true;  // the mark is still on the picture
}

bool Window::IsResting() const {
    return SteadyClock::now() - m_lastMotion >= kFullRateHold;
}

bool Window::AimAtKeptPicture() {
    if (m_keeping == Keeping::BackBuffer) return true;
    if (m_keeping == Keeping::Unknown) return false;
    SDL_SetRenderTarget(m_renderer.get(), nullptr);
    const glm::ivec2 size = OutputSize();
    glm::ivec2 kept{-1, -1};
    if (m_target) SDL_QueryTexture(m_target.get(), nullptr, nullptr, &kept.x, &kept.y);
    const bool fits = kept == size;
    if (!fits) {
        m_target.reset(
            SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    }
    // Without a target the frame is painted whole into the window, as with no picture kept.
    if (m_target) SDL_SetRenderTarget(m_renderer.get(), m_target.get());
    return fits && m_target;
}

void Window::ShowKeptPicture() {
    if (m_keeping != Keeping::Target || !m_target) return;
    SDL_SetRenderTarget(m_renderer.get(), nullptr);
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    SDL_SetTextureBlendMode(m_target.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(m_renderer.get(), m_target.get(), nullptr, nullptr);
}

void Window::Handle(const SDL_Event& event) {
    if (MayMoveSomething(event)) m_lastMotion = SteadyClock::now();
    switch (event.type) {
        case SDL_QUIT: m_closed = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        case SDL_MOUSEWHEEL: TheInput().Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_TEXTINPUT: TheInput().Type(event.text.text); break;
        case SDL_KEYDOWN: HandleKeyDown(event.key.keysym); break;
        case SDL_KEYUP:
            if (const auto key = event.key.keysym.sym; key >= SDLK_a && key <= SDLK_z) {
                TheInput().ReleaseLetter(static_cast<char>(key));
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            m_painter->ForgetTextures();
            m_target.reset();
            m_stale = true;
            break;
        case SDL_RENDER_TARGETS_RESET: m_stale = true; break;
        default: break;
    }
}

void Window::HandleWindow(const SDL_Event& event) {
    Runtime& runtime = Runtime::Current();
    m_stale = true;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            m_minimised = true;
            runtime.Pause(PauseCause::Minimised);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (std::exchange(m_minimised, false)) runtime.Resume(PauseCause::Minimised);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: runtime.SetFocus(false); break;
        default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) return TheInput().Move(ToDesign({event.motion.x, event.motion.y}));
    if (event.button.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONUP) return TheInput().Release();
    TheInput().Press(ToDesign({event.button.x, event.button.y}));
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    auto finger = std::find(m_fingers.begin(), m_fingers.end(), touch.fingerId);
    if (finger == m_fingers.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        finger = std::find(m_fingers.begin(), m_fingers.end(), std::nullopt);
        if (finger == m_fingers.end()) finger = m_fingers.emplace(finger);
        *finger = touch.fingerId;
    }

    const int id = static_cast<int>(finger - m_fingers.begin()) + 1;
    const Vec2 position = ToDesign(Vec2{touch.x, touch.y} * Size());
    if (event.type == SDL_FINGERDOWN) return TheInput().Press(position, id);
    if (event.type == SDL_FINGERMOTION) return TheInput().Move(position, id);
    TheInput().Release(id);
    finger->reset();
}

// An input method or an on-screen keyboard comes up only for a text field.
void Window::FollowTextFocus() {
    const bool wanted = TheInput().WantsText();
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

glm::ivec2 Window::OutputSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(m_renderer.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::Size() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToDesign(Vec2 point) const {
    return Letterbox::Fit(Size()).ToDesign(point);
}

}  // namespace platform
