#pragma once

#include <cstddef>

struct SDL_Renderer;

namespace platform {

/// Has the driver make the pipelines that painting asks of it before a screen wants them: each blend, filtering,
/// shape of picture and kind of call is drawn once, without a pixel reaching the output. Making a pipeline takes
/// milliseconds, so the twelve states are spread over a step at each of as many frames.
class DriverWarmUp {
public:
    /// The driver makes a pipeline for each kind of pixel it draws into: the painter draws either into the window's
    /// kept picture, which is then copied onto the output, or onto the output itself.
    DriverWarmUp(SDL_Renderer* renderer, bool intoKeptPicture)
        : m_renderer(renderer), m_intoKeptPicture(intoKeptPicture) {}

    /// Draws the next state and leaves the renderer's target, clip, draw colour and blend as they were. False
    /// once every state has been drawn.
    bool Step();
    bool IsDone() const;

private:
    SDL_Renderer* m_renderer;
    bool m_intoKeptPicture;
    std::size_t m_next = 0;
};

}  // namespace platform
