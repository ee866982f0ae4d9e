#pragma once

#include <cstddef>

struct SDL_Renderer;

namespace platform {

/// Has the driver make the pipelines that painting asks of it before a screen wants them: each blend, filtering,
/// shape of picture and kind of call is drawn once, without a pixel reaching the output. Making a pipeline takes
/// milliseconds, so the states are spread over a step at each of a few dozen frames.
class DriverWarmUp {
public:
    explicit DriverWarmUp(SDL_Renderer* renderer) : m_renderer(renderer) {}

    /// Draws the next state and leaves the renderer's target, clip, draw colour and blend as they were. False
    /// once every state has been drawn.
    bool Step();
    bool IsDone() const;

private:
    SDL_Renderer* m_renderer;
    std::size_t m_next = 0;
};

}  // namespace platform
