#pragma once

#include <functional>
#include <string>

#include "platform/json/Json.h"
#include "platform/web/WebClient.h"

namespace sandbox {

/// What becomes of a request to a `DirectWebClient`: `Script::Refuse(7, "no").ForGame("slot").After(2)`.
class Script {
public:
    // The server never sees the request:

    /// A transport error.
    static Script Drop();
    /// The body is sent as it stands.
    static Script Status(int status, std::string body = {});
    static Script Raw(std::string body) { return Status(200, std::move(body)); }
    /// Any text, enciphered.
    static Script Enciphered(std::string_view text);
    /// A success envelope around `data`.
    static Script Data(platform::Json data);
    static Script Refuse(int code = 1, std::string_view message = "refused");

    // The server handles the request when it is sent:

    static Script Real() { return {}; }
    /// A transport error in place of the answer.
    static Script LoseAnswer();
    /// `edit` is given the deciphered envelope.
    static Script Edit(std::function<void(platform::Json&)> edit);
    /// Replaces values of the envelope: `Set({{"data.adv.rewards.0.total", "0.5"}, {"data.adv.doubled", 0}})`.
    static Script Set(std::vector<platform::Json::Member> values);

    /// The outcome is kept back until `DirectWebClient::Release`.
    Script Held() const;
    /// The outcome is kept back for that long on the server's clock.
    Script After(double seconds) const;
    /// Applies only to requests whose `game` is this code.
    Script ForGame(std::string code) const;
    /// `hear` is given the server's own answer, whenever the server handles the request, whatever becomes of it.
    Script Heard(std::function<void(const platform::WebResponse&)> hear) const;

private:
    friend class DirectWebClient;
    using Serve = std::function<platform::WebResponse()>;
    using Outcome = std::function<platform::WebResponse(const Serve&)>;

    Script() = default;
    explicit Script(Outcome outcome) : m_outcome(std::move(outcome)) {}

    Outcome m_outcome = [](const Serve& serve) { return serve(); };
    bool m_held = false;
    double m_delay = 0;
    std::string m_game;
};

}  // namespace sandbox
