/*
 * Turns plain text into signed, enciphered requests, hands them straight to a server object in
 * memory and deciphers the answers. Get, Post and Put add the current token, and Send carries the
 * request through Handle to EnvelopeOf; sign-in and the game calls are built on Post. The
 * constructor makes the server before it signs in, and later calls rely on the token that this
 * leaves behind.
 */
#include "support/GameServerTest.h"

#include "platform/crypto/Crypto.h"
#include "platform/web/Url.h"
#include "sandbox/server/Cipher.h"

using platform::Json;

// The signature is the MD5 of the plain text, not of the enciphered one. The same text then
// travels as the cdata parameter of a GET, or as the body for any other method.
platform::WebRequest SignedRequest(const sandbox::GameServer& server, std::string method, std::string_view path,
                                   std::string_view plain, std::string_view token) {
    const sandbox::Credentials& app = server.GetCredentials();
    platform::WebRequest request{.method = std::move(method), .url = server.Address() + std::string(path)};
    request.headers = {{"Authorization", "Basic " + platform::ToBase64(app.appKey + ":" + app.appSecret)},
                       {"sign", platform::Md5Hex(plain)},
                       {"Content-Type", "application/json"}};
    // The fixture's first sign-in has no token yet, so the header is left out rather than sent
    // empty.
    if (!token.empty()) request.headers.emplace_back("accesstoken", token);
    if (request.method == "GET") {
        request.url += "?cdata=" + platform::FormEncode(sandbox::Encipher(plain));
    } else {
        request.body = sandbox::Encipher(plain);
    }
    return request;
}

Json EnvelopeOf(std::string_view body) {
    return Json::Parse(sandbox::Decipher(body).value_or("")).value_or(Json());
}

GameServerTest::GameServerTest() : clock(std::make_shared<platform::VirtualWallClock>(kStartSeconds * 1000)) {
    Restart({});
    SignIn();
}

void GameServerTest::Restart(const std::filesystem::path& folder) {
    // Assignment alone would build the new server while the old one still lives; resetting first
    // keeps two from working over one folder. The clock is shared, so time carries on.
    server.reset();
    server = std::make_unique<sandbox::GameServer>(sandbox::GameServer::Options{.folder = folder, .clock = clock});
}

Json GameServerTest::SignIn(std::string_view device) {
    Json data = Post("/user/login", Json::Object({{"android_id", device}}))["data"];
    token = data["access_token"].Text();
    return data;
}

Json GameServerTest::Send(const platform::WebRequest& request) {
    const sandbox::HttpRequest received{request.method, platform::UrlPath(request.url), platform::UrlQuery(request.url),
                                        request.headers, request.body};
    return EnvelopeOf(server->Handle(received).body);
}

Json GameServerTest::Post(std::string_view path, const Json& body) {
    return Send(SignedRequest(*server, "POST", path, body.Dump(), token));
}

Json GameServerTest::Put(std::string_view path, const Json& body) {
    return Send(SignedRequest(*server, "PUT", path, body.Dump(), token));
}

Json GameServerTest::Get(std::string_view path, std::string_view query) {
    return Send(SignedRequest(*server, "GET", path, query, token));
}

Json GameServerTest::Double(std::string_view game) {
    return Post("/game/" + std::string(game) + "/doubled", Json::Object({{"game", game}}));
}

Json GameServerTest::Begin(std::string_view game) {
    return Post("/game/event/begin", Json::Object({{"game", game}}))["data"]["adv"];
}

Json GameServerTest::End(std::string_view game, const Json& exts) {
    return Post("/game/event/end", Json::Object({{"game", game}, {"exts", exts}}))["data"]["adv"];
}
