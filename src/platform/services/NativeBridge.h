#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A native class or method is missing, or the call failed.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A request that the system hands to another app.
struct Intent {
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* ACTION_VIEW = "android.intent.action.VIEW";
    static constexpr const char* EXTRA_EMAIL = "android.intent.extra.EMAIL";
    static constexpr const char* EXTRA_CC = "android.intent.extra.CC";
    static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";

    std::string action;
    std::string address;
    std::string type;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> lists;
    /// With a title, the player picks the app from a chooser.
    std::optional<std::string> chooserTitle;
};

/// Static calls into the phone's own code. Each throws `NativeError` when it fails.
class NativeBridge {
public:
    using Arguments = std::vector<std::string>;

    virtual ~NativeBridge() = default;

    virtual void Call(std::string_view className, std::string_view method, const Arguments& arguments) = 0;
    virtual std::string CallForText(std::string_view className, std::string_view method,
                                    const Arguments& arguments) = 0;
    virtual bool CallForBool(std::string_view className, std::string_view method, const Arguments& arguments) = 0;
    virtual void StartActivity(const Intent& intent) = 0;
};

/// What a component derives from to hear the messages that native code addresses to its node.
class NativeReceiver {
public:
    virtual void OnNativeMessage(std::string_view method, const std::string& text) = 0;

protected:
    ~NativeReceiver() = default;
};

/// The way back from native code: tells the receiver on the node of that name. Without one it logs a warning.
void SendNativeMessage(std::string_view nodeName, std::string_view method, const std::string& text);

}  // namespace platform
