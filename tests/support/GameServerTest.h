#pragma once

#include <gtest/gtest.h>

#include "sandbox/server/GameServer.h"

/// A request as a client would make it. For a GET, `plain` is the query's text.
platform::WebRequest SignedRequest(const sandbox::GameServer& server, std::string method, std::string_view path,
                                   std::string_view plain, std::string_view token = {});
/// Null for a body that is no enciphered JSON.
platform::Json EnvelopeOf(std::string_view body);

/// The sandbox's server on a virtual clock with one player signed in, spoken to by hand and without the app.
class GameServerTest : public testing::Test {
protected:
    using Json = platform::Json;

    /// 2026-03-09 12:00:00 UTC.
    static constexpr std::int64_t kStartSeconds = 1'773'057'600;

    GameServerTest();

    /// Replaces the server with one over `folder`; the token is kept.
    void Restart(const std::filesystem::path& folder);
    /// Keeps the token for later calls, and returns the answer's `data`.
    Json SignIn(std::string_view device = "phone");

    // These return the envelope.
    Json Send(const platform::WebRequest& request);
    Json Post(std::string_view path, const Json& body = Json::Object());
    Json Put(std::string_view path, const Json& body = Json::Object());
    Json Get(std::string_view path, std::string_view query = "random=1");
    Json Double(std::string_view game);

    // These return the game block, which is null when the call is refused.
    Json Begin(std::string_view game);
    Json End(std::string_view game, const Json& exts = {});

    double Cash() { return server->Balance(sandbox::Currency::Cash); }
    double Coins() { return server->Balance(sandbox::Currency::Coins); }

    std::shared_ptr<platform::VirtualWallClock> clock;
    std::unique_ptr<sandbox::GameServer> server;
    std::string token;
};
