#pragma once

#include <cstdint>
#include <memory>

#include "platform/services/NativeBridge.h"
#include "sandbox/device/PhoneState.h"

namespace sandbox {

/// The phone's own code, and the mail and store apps behind its intents.
class NativeSide final : public platform::NativeBridge {
public:
    NativeSide(std::shared_ptr<PhoneState> state, std::uint64_t seed) : m_state(std::move(state)), m_seed(seed) {}

    void Call(std::string_view className, std::string_view method, const Arguments& arguments) override;
    std::string CallForText(std::string_view className, std::string_view method, const Arguments& arguments) override;
    bool CallForBool(std::string_view className, std::string_view method, const Arguments& arguments) override;
    void StartActivity(const platform::Intent& intent) override;

private:
    /// 32 hexadecimal digits. They are kept in the data folder, so the phone stays the same whatever the seed.
    std::string Serial() const;
    std::string AdvertisingId() const;
    void ComposeMail(const platform::Intent& intent);
    void OpenStore(const std::string& address);

    std::shared_ptr<PhoneState> m_state;
    std::uint64_t m_seed;
};

}  // namespace sandbox
