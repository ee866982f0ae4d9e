#pragma once

#include <memory>

#include "platform/services/AddressOpener.h"
#include "platform/services/AttributionService.h"
#include "platform/services/Haptics.h"
#include "platform/services/PushService.h"
#include "sandbox/device/PhoneState.h"

// The phone's smaller services.
namespace sandbox {

// The object holds only what lasts. The callback and the link id of the current run are kept
// outside it, so a new run starts without them.
class Attribution final : public platform::AttributionService {
public:
    explicit Attribution(std::shared_ptr<PhoneState> state) : m_state(std::move(state)) {}

    void Init(const std::string& devKey, const std::string& appId, Answer onConversion) override;
    void Start() override;
    bool IsStopped() const override { return false; }
    void SendEvent(const std::string& name, const Values& values) override;
    void SetInviteLinkId(const std::string& oneLinkId) override;
    void MakeInviteLink(const Values& parameters, Answer onLink) override;

private:
    std::shared_ptr<PhoneState> m_state;
};

/// Hands out a token, and never a message.
class Push final : public platform::PushService {
public:
    void CheckDependencies(Checked onChecked) override;
};

// Shows a sheet in place of the system's share dialog, and calls Done once that sheet has closed.
class Sharing final : public platform::ShareService {
public:
    explicit Sharing(std::shared_ptr<PhoneState> state) : m_state(std::move(state)) {}

    void Share(const platform::ShareContent& content, Done done) override;

private:
    std::shared_ptr<PhoneState> m_state;
};

class Vibration final : public platform::Haptics {
public:
    explicit Vibration(std::shared_ptr<PhoneState> state) : m_state(std::move(state)) {}

    // Counting is the whole effect.
    void LightImpact() override { ++m_state->journal.impacts; }

private:
    std::shared_ptr<PhoneState> m_state;
};

class Browser final : public platform::AddressOpener {
public:
    explicit Browser(std::shared_ptr<PhoneState> state) : m_state(std::move(state)) {}

private:
    // Private here, so outside code reaches it only through the AddressOpener interface.
    bool OpenWebAddress(const std::string& address) override;

    std::shared_ptr<PhoneState> m_state;
};

}  // namespace sandbox
