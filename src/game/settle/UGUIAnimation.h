#pragma once

#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/scene/Node.h"

namespace SDKWrapper {

/// Shows a series of pictures on its node's image, at most one step in a frame. In a template:
/// `<UGUIAnimation fps frames autoPlay loop forward snap/>`.
class UGUIAnimation final : public platform::Component {
public:
    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

    /// Forwards from the present picture.
    void Play();
    /// Backwards from the last one.
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    /// On the first picture.
    void Stop();
    /// Forwards from the first picture; `action` runs one step after the last.
    void Rewind(platform::Action action);
    /// An index without a picture changes nothing.
    void SetSprite(int idx);

    float FPS = 5;
    std::vector<platform::SpritePtr> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;
    /// Whether the node takes each picture's own size.
    bool Snap = true;

private:
    void Configure(const platform::Attributes& attributes) override;
    void Awake() override;
    void Update() override;

    int m_curFrame = 0;
    float m_delta = 0;
    platform::Action m_completeAction;
};

}  // namespace SDKWrapper
