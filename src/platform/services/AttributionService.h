#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

/// Tells where an installation came from, collects events and makes invite links. Answers come in a later frame.
class AttributionService {
public:
    using Values = std::map<std::string, std::string>;
    /// Exactly one of the two texts is empty.
    using Answer = std::function<void(const std::string& result, const std::string& error)>;

    virtual ~AttributionService() = default;

    /// After `Start`, `onConversion` hears the conversion data as JSON text.
    virtual void Init(const std::string& devKey, const std::string& appId, Answer onConversion) = 0;
    virtual void Start() = 0;
    virtual bool IsStopped() const = 0;

    virtual void SendEvent(const std::string& name, const Values& values) = 0;

    virtual void SetInviteLinkId(const std::string& oneLinkId) = 0;
    virtual void MakeInviteLink(const Values& parameters, Answer onLink) = 0;
};

}  // namespace platform
