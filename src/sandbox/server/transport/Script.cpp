/*
 * Builds the functions that decide a request's outcome. Each is given `serve`, which makes the
 * server handle the request: fixed answers ignore it, while the others call it and then replace or
 * change what it returns. The modifiers work on a copy, so they can be chained and a script can be
 * reused as a base for several variants.
 */
#include "sandbox/server/transport/Script.h"

#include "sandbox/server/Cipher.h"
#include "sandbox/server/JsonPath.h"

namespace sandbox {

using platform::Json;
using platform::WebResponse;

Script Script::Drop() {
    return Script([](const Serve&) { return WebResponse{.error = "Connection refused"}; });
}

Script Script::Status(int status, std::string body) {
    return Script([response = WebResponse{status, std::move(body)}](const Serve&) { return response; });
}

Script Script::Enciphered(std::string_view text) {
    return Raw(Encipher(text));
}

Script Script::Data(Json data) {
    return Enciphered(Json::Object({{"code", 0}, {"msg", "ok"}, {"data", std::move(data)}}).Dump());
}

Script Script::Refuse(int code, std::string_view message) {
    return Enciphered(Json::Object({{"code", code}, {"msg", message}}).Dump());
}

Script Script::LoseAnswer() {
    return Script([](const Serve& serve) {
        // Called for its effects on the server alone; the client learns only of the lost
        // connection.
        serve();
        return WebResponse{.error = "Connection reset"};
    });
}

Script Script::Edit(std::function<void(Json&)> edit) {
    return Script([edit = std::move(edit)](const Serve& serve) {
        WebResponse response = serve();
        // A body that cannot be deciphered or parsed becomes a default `Json`, and `edit` still
        // runs on it. The status stays as the server gave it.
        Json envelope = Json::Parse(Decipher(response.body).value_or("")).value_or(Json());
        edit(envelope);
        response.body = Encipher(envelope.Dump());
        return response;
    });
}

Script Script::Set(std::vector<Json::Member> values) {
    return Edit([values = std::move(values)](Json& envelope) {
        // Values are put in one after another, so a later path sees what the earlier ones changed.
        for (const auto& [path, value] : values) envelope = WithValueAt(std::move(envelope), path, value);
    });
}

Script Script::Held() const {
    Script script = *this;
    script.m_held = true;
    return script;
}

Script Script::After(double seconds) const {
    Script script = *this;
    script.m_delay = seconds;
    return script;
}

Script Script::ForGame(std::string code) const {
    Script script = *this;
    script.m_game = std::move(code);
    return script;
}

Script Script::Heard(std::function<void(const WebResponse&)> hear) const {
    Script script = *this;
    // `hear` wraps `serve` and not the finished outcome. After `Edit` it therefore gets the answer
    // before the edit, after `LoseAnswer` it still gets the lost one, and after `Drop` it is never
    // called. With two listeners, the one added last hears first.
    script.m_outcome = [outcome = m_outcome, hear = std::move(hear)](const Serve& serve) {
        return outcome([&] {
            WebResponse response = serve();
            hear(response);
            return response;
        });
    };
    return script;
}

}  // namespace sandbox
