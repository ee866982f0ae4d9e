#pragma once

#include "platform/scene/Node.h"

namespace Lumo {

/// The tutorial's hand, and the words that go with it.
class NoviceHand : public platform::Component {
public:
    /// Sweeps from one world position to the other, again and again.
    void Play(platform::Vec2 posLeft, platform::Vec2 posRight);
    void Stop();
};

}  // namespace Lumo
