#pragma once

#include "sandbox/device/Device.h"
#include "support/RuntimeTest.h"

/// A bare runtime on the sandbox's phone, whose ads play a second, pay and close.
class PhoneTest : public RuntimeTest {
protected:
    PhoneTest() {
        device.Equip(environment);
        Restart();
    }

    sandbox::Device device{1, sandbox::AdMode::Reward};
};
