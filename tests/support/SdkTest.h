#pragma once

#include "core/facade/TvSDK.h"
#include "platform/resources/Templates.h"
#include "support/ClientTest.h"

/// The whole SDK with the test as its host: the root object and its controllers, but no game that would sign in.
class SdkTest : public ClientTest {
protected:
    /// Begins a run with the SDK's scene in it.
    void Launch() {
        Restart();
        platform::TheTemplates().Instantiate("Scene/TorvaneSDK");
        Step();
    }

    void Init() {
        Torvane::SDK::TvSDK::Torvane::Init([this](const auto& result) { signIns.push_back(result); });
        Wait(3);
    }
};
