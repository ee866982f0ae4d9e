#pragma once

#include <functional>
#include <string>

namespace platform {

struct ShareContent {
    std::string subject;
    std::string text;
    /// Empty when nothing is attached.
    std::string filePath;
};

/// The system's share sheet.
class ShareService {
public:
    /// `target` is the app that the player chose, if any.
    using Done = std::function<void(bool shared, const std::string& target)>;

    virtual ~ShareService() = default;

    /// `done` may be absent. It runs once, when the sheet has closed.
    virtual void Share(const ShareContent& content, Done done) = 0;
};

}  // namespace platform
