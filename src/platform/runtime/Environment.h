#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class AddressOpener;
class AdNetwork;
class AttributionService;
class AudioDevice;
class Haptics;
class NativeBridge;
class PushService;
class ShareService;
class WallClock;
class WebClient;

enum class PlatformKind { Android, IPhone, Desktop, Editor };

/// Everything a run takes from the world outside it.
struct Environment {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    /// JSON text keyed by settings asset, whose members replace the shipped ones; may be empty.
    std::string settings;

    PlatformKind kind = PlatformKind::Android;
    std::string language = "en";
    std::string appIdentifier = "com.torvane.lumo";
    std::string appVersion = LUMO_VERSION;
    std::string deviceModel = "Lumo Sandbox";
    std::string deviceName = "sandbox";
    std::uint64_t seed = 0;

    std::shared_ptr<WallClock> wallClock;
    std::shared_ptr<WebClient> web;
    /// Absent in a silent run.
    std::shared_ptr<AudioDevice> audio;

    std::shared_ptr<NativeBridge> bridge;
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<PushService> push;
    std::shared_ptr<ShareService> share;
    std::shared_ptr<Haptics> haptics;
    std::shared_ptr<AddressOpener> addresses;
};

}  // namespace platform
