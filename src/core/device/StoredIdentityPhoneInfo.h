#pragma once

#include "core/device/IPhoneInfo.h"
#include "platform/json/Record.h"

namespace Torvane::SDK {

/// What Android and the desktop share: an identity in the settings store, and the facts that the runtime knows.
class StoredIdentityPhoneInfo : public IPhoneInfo {
public:
    struct UniqueIDData {
        std::string GAID;
        std::string BID;
        LUMO_FIELDS(GAID, BID)
    };

    void ReadUnique(const std::string& s) override;
    void GetUniqueId(platform::Action act) override;

    std::string gaid() const override { return m_identity.GAID; }
    std::string batid() const override { return m_identity.BID; }
    std::string brand() const override;
    std::string deviceModel() const override;
    std::string language() const override;
    std::string VersionName() const override;

private:
    /// The answer goes to `ReadUnique`, now or later.
    virtual void RequestAdvertisingId() = 0;

    UniqueIDData m_identity;
    platform::Action m_pending;
};

}  // namespace Torvane::SDK
