#pragma once

#include "core/login/LoginBackData.h"
#include "frame/events/GameEventManager.h"
#include "sandbox/device/Device.h"
#include "sandbox/server/GameServer.h"
#include "sandbox/server/transport/DirectWebClient.h"
#include "support/RuntimeTest.h"

/// The SDK's core on the sandbox's phone and server, with no root object and no screens: the test itself starts the
/// sign-in and gives the attribution answer. The phone's ids are "gaid-1" and "bid-1".
class ClientTest : public RuntimeTest {
protected:
    ClientTest();

    /// Restarts with this server's address and credentials.
    void Connect(const sandbox::GameServer& to, std::shared_ptr<platform::WebClient> client);
    void BeginSignIn();
    /// The whole chain, for an organic installation.
    void SignIn();
    /// Long enough for any chain of requests to be answered.
    void Settle() { Wait(0.5); }
    /// The arguments of each time that the event is raised from now on, in this run.
    std::shared_ptr<std::vector<Torvane::SDK::GameEventArgs>> Listen(Torvane::SDK::eventType type);
    /// Sets the currency entry of the run's language.
    void ShowCashAs(const std::string& symbol, float exchangeRate);

    /// The columns of the "/stat" records whose event has this name.
    std::vector<std::vector<std::string>> Uploaded(std::string_view eventName) const;
    std::vector<std::vector<std::string>> UploadedUserInfo() const;

    sandbox::GameServer server;
    std::shared_ptr<sandbox::DirectWebClient> web = std::make_shared<sandbox::DirectWebClient>(server);
    sandbox::Device device;
    std::vector<Torvane::SDK::LoginBackData> signIns;
};
