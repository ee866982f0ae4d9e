#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace platform {

class DriverWarmUp;
class Painter;

/// The desktop window: hands the player's input and the app's lifecycle to the current runtime, and shows its scene.
class Window {
public:
    /// Throws a one-line error when there is no display.
    explicit Window(const std::string& title);
    ~Window();

    /// Waits until the next frame is due, or longer while minimised, and passes on what happened meanwhile.
    /// While nothing but endless loops has moved for a moment, frames come half as often, but input as it comes.
    /// Gives the real seconds since the last call.
    double AwaitFrame();
    /// Paints the scene unless it looks as it did.
    void Show();
    bool IsClosed() const { return m_closed; }

private:
    struct Video {
        Video();
        ~Video();
    };
    using Time = std::chrono::steady_clock::time_point;
    /// Where the picture that is on show is kept, so that a frame need paint only what changed. Until the first
    /// frames have shown whether the back buffer survives a present, nowhere: each is painted whole.
    enum class Keeping { Unknown, BackBuffer, Target };

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void FollowTextFocus();
    bool IsResting() const;
    /// Points the renderer at where the picture is kept; false when that was lost and must be painted whole.
    bool AimAtKeptPicture();
    void ShowKeptPicture();
    /// Until it is known where the picture is best kept, each present also finds that out.
    void Present();
    /// Once the game's first picture is on show, a step at each frame until the driver has all its pipelines.
    void WarmUpDriver();
    /// Paints the frame where it differs from the one on show.
    void ShowFrame();
    void MakeHeldBackTextures();
    Vec2 Size() const;
    /// In the renderer's pixels, which a dense display has more of than the window has points.
    glm::ivec2 OutputSize() const;
    Vec2 ToDesign(Vec2 point) const;

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_renderer;
    std::unique_ptr<Painter> m_painter;
    std::unique_ptr<DriverWarmUp> m_warmUp;
    bool m_warmedUp = false;
    DrawList m_frame;
    DrawList m_shown;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> m_target;
    Keeping m_keeping = Keeping::Unknown;
    std::size_t m_probesDone = 0;
    bool m_backBufferSurvives = true;
    Time m_lastFrame;
    /// When the latest frame was due.
    Time m_frameDue;
    Time m_lastMotion;
    /// The system's ids of the fingers that are down, by our finger number.
    std::vector<std::optional<std::int64_t>> m_fingers;
    /// The main thread's processor time at the end of the latest Show.
    double m_lastShowCpu = 0;
    bool m_stale = true;
    bool m_minimised = false;
    bool m_closed = false;
};

}  // namespace platform
