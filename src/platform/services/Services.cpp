/*
 * Looks up each outside service in the current environment at the moment of the call. One shared
 * helper turns an empty pointer into a logic error that names what is lacking.
 */
#include "platform/services/Services.h"

#include <stdexcept>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

// The result takes no share in ownership, so it is good only while some shared pointer still holds
// the service.
template <class Service>
Service& Require(const std::shared_ptr<Service>& service, const char* name) {
    if (!service) throw std::logic_error(std::string("this run has no ") + name);
    return *service;
}

}  // namespace

NativeBridge& TheBridge() {
    return Require(TheEnvironment().bridge, "native bridge");
}

AdNetwork& TheAds() {
    return Require(TheEnvironment().ads, "ad network");
}

AttributionService& TheAttribution() {
    return Require(TheEnvironment().attribution, "attribution service");
}

PushService& ThePush() {
    return Require(TheEnvironment().push, "push service");
}

ShareService& TheShareSheet() {
    return Require(TheEnvironment().share, "share sheet");
}

Haptics& TheHaptics() {
    return Require(TheEnvironment().haptics, "haptics");
}

AddressOpener& TheAddressOpener() {
    return Require(TheEnvironment().addresses, "address opener");
}

}  // namespace platform
