// The sandbox's game server as its listener hands it a request: path, query, headers and body, through the
// credentials, the cipher, the sign, the routes and the ledger.
//
// The input is a request in the form
//
//     POST /game/event/begin?x=1
//     Header: value
//
//     {"game": "scratch"}
//
// whose body is the plain JSON (for a GET, the plain query pairs). Requests that follow one another, so that a game can
// be begun before it is ended, are parted by a line "===". It is signed and enciphered as the client does,
// and reaches the server as a player who has signed in; a header that the input names itself is sent as it is.
// A method written with a leading "!" sends the body as it came and adds no header, so that the server also meets
// what no client would send. Whatever comes in, the answer must be an enciphered envelope and no handler may fail.

#include "fuzz/FuzzGround.h"
#include "platform/crypto/Crypto.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/text/Strings.h"
#include "platform/web/Url.h"
#include "sandbox/server/Cipher.h"
#include "sandbox/server/GameServer.h"

using platform::Json;

namespace {

constexpr std::string_view kParting = "\n===\n";

struct Parsed {
    sandbox::HttpRequest request;
    bool raw = false;
};

std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

Parsed Parse(std::string_view input) {
    Parsed parsed;
    sandbox::HttpRequest& request = parsed.request;
    const std::string_view first = TakeLine(input);
    const std::size_t space = first.find(' ');
    std::string_view method = first.substr(0, space);
    parsed.raw = method.starts_with('!');
    if (parsed.raw) method.remove_prefix(1);
    request.method = method;
    const std::string_view target = space == std::string_view::npos ? "/" : first.substr(space + 1);
    request.path = target.substr(0, target.find('?'));
    request.query = platform::UrlQuery(std::string(target));
    for (std::string_view line = TakeLine(input); !line.empty(); line = TakeLine(input)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) break;
        request.headers.emplace_back(platform::Trim(line.substr(0, colon)), platform::Trim(line.substr(colon + 1)));
    }
    request.body = input;
    return parsed;
}

void AddHeader(sandbox::HttpRequest& request, std::string name, std::string value) {
    if (request.Header(name).empty()) request.headers.emplace_back(std::move(name), std::move(value));
}

/// Signs and enciphers the plain body as the client does.
void Dress(sandbox::HttpRequest& request, const sandbox::GameServer& server, const std::string& token) {
    const sandbox::Credentials& app = server.GetCredentials();
    const std::string plain = std::exchange(request.body, {});
    AddHeader(request, "Authorization", "Basic " + platform::ToBase64(app.appKey + ":" + app.appSecret));
    AddHeader(request, "sign", platform::Md5Hex(plain));
    AddHeader(request, "accesstoken", token);
    if (request.method == "GET") {
        request.query +=
            (request.query.empty() ? "" : "&") + std::string("cdata=") + platform::FormEncode(sandbox::Encipher(plain));
    } else {
        request.body = sandbox::Encipher(plain);
    }
}

Json EnvelopeOf(const sandbox::HttpResponse& response) {
    return Json::Parse(sandbox::Decipher(response.body).value_or("")).value_or(Json());
}

struct Server {
    Server() : clock(std::make_shared<platform::VirtualWallClock>(fuzz::Ground::kStart)) {
        server = std::make_unique<sandbox::GameServer>(sandbox::GameServer::Options{
            .pictureFolder = platform::Resources::FindContentDir() / "pictures" / "Sandbox", .clock = clock});
        sandbox::HttpRequest login{.method = "POST", .path = "/user/login"};
        login.body = R"({"android_id": "phone"})";
        Dress(login, *server, "");
        token = EnvelopeOf(server->Handle(login))["data"]["access_token"].Text();
        fuzz::Require(!token.empty(), "the sandbox refused the sign-in");
    }

    std::shared_ptr<platform::VirtualWallClock> clock;
    std::unique_ptr<sandbox::GameServer> server;
    std::string token;
};

void Send(sandbox::GameServer& server, const std::string& token, std::string_view text,
          const std::vector<std::string>& errors) {
    Parsed parsed = Parse(text);
    if (!parsed.raw) Dress(parsed.request, server, token);
    const sandbox::HttpResponse response = server.Handle(parsed.request);

    fuzz::Require(errors.empty(), errors.empty() ? "" : errors.front());
    if (response.contentType == "image/png") return;
    if (response.status == 404 && response.body == "no such picture") return;
    fuzz::Require(EnvelopeOf(response)["code"].IsInteger(), "an answer that is no enciphered envelope");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> errors;
    const platform::LogListener heard(
        [&](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error) errors.emplace_back(line);
        },
        platform::LogListener::Console::Silence);

    Server fresh;
    std::string_view rest = fuzz::BytesOf(data, size);
    while (!rest.empty()) {
        const std::size_t end = rest.find(kParting);
        Send(*fresh.server, fresh.token, rest.substr(0, end), errors);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + kParting.size());
    }
    return 0;
}
