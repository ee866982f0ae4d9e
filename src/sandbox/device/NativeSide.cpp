/*
 * Answers the app's calls into native code from fixed facts, the phone's serial and the shared
 * PhoneState, and plays the mail and store apps. Calls without a result come back later as a
 * message to a node, while calls for a text or a bool answer at once. Whatever class, method or
 * intent is not known here ends in a NativeError. Mail and store intents are first written to the
 * journal and then shown as a Sheet.
 */
#include "sandbox/device/NativeSide.h"

#include <fmt/core.h>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "sandbox/device/Sheet.h"

namespace sandbox {

using namespace platform;

namespace {

constexpr std::string_view kAndroidClass = "com.torvane.quorin.PhoneInfoWrapper";
constexpr std::string_view kIPhoneClass = "IOSPhoneInfo";
constexpr const char* kSerialFile = "sandbox-device.txt";
constexpr std::size_t kSerialLength = 32;
constexpr std::size_t kAndroidIdLength = 16;
// The ids arrive this many real seconds after the call, as a separate message and not as a return
// value.
constexpr double kIdentitySeconds = 0.05;

constexpr std::pair<std::string_view, const char*> kFacts[] = {
    {"country", "US"},
    {"getNetworkType", "wifi"},
    {"getPhoneScreen", "720P(750x1334)"},
    {"getOperator", "Sandbox"},
    {"getOsVersionCode", "33"},
    {"getOsVersionName", "13"},
    {"getMac", "02:00:00:00:00:00"},
    {"VersionCode", "1"},
};

// All of these answer false. They are listed so that an unknown name throws instead of passing for
// a false answer.
constexpr std::string_view kChecks[] = {"isIpad", "checkvpn", "checkroot", "checkagency"};

[[noreturn]] void ThrowNoMethod(std::string_view className, std::string_view method) {
    throw NativeError(fmt::format("there is no native method {}.{}", className, method));
}

// The lambda copies the text but only the pointers of the two names, so the names must outlive the
// delay, as string literals do.
void AnswerLater(const char* nodeName, const char* method, std::string text) {
    TheScheduler().After(RealSeconds(kIdentitySeconds), [=] { SendNativeMessage(nodeName, method, text); });
}

// An absent extra yields an empty value, so a mail without copies gets an empty list and not an
// error.
template <class Value>
Value ExtraOf(const std::map<std::string, Value>& extras, const char* name) {
    const auto found = extras.find(name);
    return found == extras.end() ? Value() : found->second;
}

}  // namespace

void NativeSide::Call(std::string_view className, std::string_view method, const Arguments&) {
    if (className == kAndroidClass && method == "getUniqueId") {
        AnswerLater("TorvaneSDK", "UniqueIdBack", "GAID:" + AdvertisingId());
    } else if (className == kIPhoneClass && method == "getIDFA") {
        AnswerLater("IOSPhoneInfo", "OnGetIDFA", ToUpper(AdvertisingId()));
    } else {
        ThrowNoMethod(className, method);
    }
}

std::string NativeSide::CallForText(std::string_view className, std::string_view method, const Arguments&) {
    if (className != kAndroidClass) ThrowNoMethod(className, method);
    // The first 16 of the digest's 32 hexadecimal digits. The id is derived from the serial, so it
    // lasts as long as the serial does.
    if (method == "android_id") return Md5Hex(Serial()).substr(0, kAndroidIdLength);
    for (const auto& [name, fact] : kFacts) {
        if (name == method) return fact;
    }
    ThrowNoMethod(className, method);
}

bool NativeSide::CallForBool(std::string_view className, std::string_view method, const Arguments& arguments) {
    if (className != kAndroidClass) ThrowNoMethod(className, method);
    // With any other number of arguments the method falls through to the check list, which does
    // not hold it, and so throws.
    if (method == "getAppInstall" && arguments.size() == 1) {
        return m_state->switches.installedApps.contains(arguments.front());
    }
    if (std::ranges::count(kChecks, method) == 0) ThrowNoMethod(className, method);
    return false;
}

void NativeSide::StartActivity(const Intent& intent) {
    if (intent.action == Intent::ACTION_SEND) {
        ComposeMail(intent);
    } else if (intent.action == Intent::ACTION_VIEW && intent.address.starts_with("market://")) {
        OpenStore(intent.address);
    } else {
        throw NativeError("no app takes the intent " + intent.action);
    }
}

std::string NativeSide::Serial() const {
    std::string serial = TheFiles().Read(kSerialFile).value_or("");
    // A missing file reads as an empty text, so it fails the length test just as a cut-off one
    // does. Only then does the seed count: the digest of "phone 7", for seed 7, is written and
    // read back from then on.
    if (serial.size() != kSerialLength) {
        serial = Md5Hex(fmt::format("phone {}", m_seed));
        TheFiles().Write(kSerialFile, serial);
    }
    return serial;
}

std::string NativeSide::AdvertisingId() const {
    std::string id = Serial();
    // Each position allows for the hyphens already put in: 8, 12 + 1, 16 + 2 and 20 + 3. The 32
    // digits become groups of 8, 4, 4, 4 and 12. The positions must stay in rising order for this
    // to work.
    for (const int hyphen : {8, 13, 18, 23}) id.insert(hyphen, "-");
    return id;
}

void NativeSide::ComposeMail(const Intent& intent) {
    const Journal::Mail mail{.to = ExtraOf(intent.lists, Intent::EXTRA_EMAIL),
                             .copies = ExtraOf(intent.lists, Intent::EXTRA_CC),
                             .subject = ExtraOf(intent.texts, Intent::EXTRA_SUBJECT),
                             .text = ExtraOf(intent.texts, Intent::EXTRA_TEXT)};
    // The mail is recorded when it is asked for, even if its sheet still has to wait behind
    // others.
    m_state->journal.mails.push_back(mail);
    Sheet::Present({.title = Translate("sandbox.mailTitle"),
                    .picture = "Sandbox/Mail",
                    .heading = mail.subject,
                    .body = Format(Translate("sandbox.mailTo"), Join(mail.to, ", ")) + '\n' + mail.text},
                   m_state->switches.adMode);
}

void NativeSide::OpenStore(const std::string& address) {
    m_state->journal.addresses.push_back(address);
    Sheet::Present({.title = Translate("sandbox.storeTitle"),
                    .picture = "Sandbox/Store",
                    .heading = Translate("sandbox.storeHeading"),
                    .body = Translate("sandbox.storeBody")},
                   m_state->switches.adMode);
}

}  // namespace sandbox
