#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/services/NativeBridge.h"

namespace platform {
class Json;
}

namespace Torvane::SDK {

class GameEventArgs;

/// The SDK's root: it makes the controllers, starts the outside services, counts the play time and follows the app
/// in and out of the foreground. Signing in is left to the host, through TvSDK::Torvane::Init.
class TorvaneSDK final : public platform::Component, public platform::NativeReceiver {
public:
    /// Null before the SDK's scene is there.
    static TorvaneSDK* Inst();

    /// For services that have no component of their own to run a routine on.
    static platform::Job CreateCoroutine(platform::Routine routine);
    static void CloseCoroutine(platform::Job handle) { handle.Cancel(); }

    /// The native side's answer with the device id.
    void UniqueIdBack(const std::string& s);
    void OnNativeMessage(std::string_view method, const std::string& text) override;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    /// Defined in app/Controllers.cpp, the one place that knows them all.
    void InitController();
    void ForwardToAttribution(const GameEventArgs& args);
    void StartAttribution();
    void StartPush();
    void OnPushChecked(bool available, const std::string& status);
    void OnTokenReceived();
    void OnMessageReceived(const platform::Json& notification);

    void CheckMinute();
    void Leave();
    void Return();

    /// When the app last came to the front, in UTC milliseconds since 1970.
    std::string entry_time;
    /// Seconds, over all launches. A float would stop counting frames after a few days.
    double playTime = 0;
    /// The last play minute that was reported, in any run.
    int uploadMinute = 0;
    /// The last whole play minute that this run has seen.
    int minute = 0;
    bool isOnline = false;
};

}  // namespace Torvane::SDK
