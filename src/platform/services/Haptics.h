/*
 * Interface through which the app asks for light haptic feedback.
 */
#pragma once

namespace platform {

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void LightImpact() = 0;
};

}  // namespace platform
