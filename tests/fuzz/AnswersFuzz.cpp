// The game server's answers, through the client's whole way in: the transfer's end, the transport cipher, the
// envelope and each reply record that a request of the client decodes, and what the client then does with it.
//
// The input is the deciphered body. It is answered enciphered, as the server does, and then as it came, which covers
// damaged cipher text, both with a success and with an error status.

#include "core/server/AccountRecords.h"
#include "core/server/LoginRecords.h"
#include "core/server/ServerNet.h"
#include "core/server/SocialRecords.h"
#include "frame/net/EncryUtil.h"
#include "fuzz/FuzzGround.h"
#include "game/config/SDKMgr.h"
#include "rewardgames/spin/lucky/RaffleRecords.h"

using namespace Torvane::SDK;

namespace {

constexpr int kErrorStatus = 502;

void AskEverything() {
    ServerNet::LoginToVRX(SendLoginVRX{}, nullptr);
    ServerNet::LoginToAB(SendLoginAB{}, nullptr);
    // The game keeps the remote item "RewardConfig" out of the configuration's answer.
    SDKWrapper::SDKMgr::FetchRewardConfig({});
    ServerNet::BeginGame("scratch", nullptr, false);
    ServerNet::EndGame(
        "chest",
        [](const ExcitationRewardRes& reply) {
            // What a chest's entrance reads of a game's answer.
            if (const Adv* adv = reply.GetAdv()) ServerNet::StringToObject(adv->extensions.Dump());
        },
        false, true);
    ServerNet::DoubleReward("wheel", nullptr, false);
    ServerNet::FetchAllWithdrawLimit(nullptr, false);
    ServerNet::WithdrawLimit(0, nullptr);
    ServerNet::WithdrawRecord(GetWithddrawRecordRes{}, nullptr, false);
    ServerNet::AccountPay(AccountPayRequest{}, nullptr);
    ServerNet::FetchInviteList(nullptr);
    ServerNet::SendGetRecruitInfo(nullptr);
    ServerNet::SendGetRecruitDetail("slot", nullptr);
    ServerNet::SendGetRaffleRecord<RaffleRecordRes>(nullptr, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Ground& ground = fuzz::Ground::Get();
    ground.Restart();
    const std::string body(fuzz::BytesOf(data, size));
    ground.Answer({.status = 200, .body = EncryUtil::EntryData(body)}, AskEverything);
    ground.Answer({.status = 200, .body = body}, AskEverything);
    ground.Answer({.status = kErrorStatus, .body = body}, AskEverything);
    return 0;
}
