#pragma once

#include <functional>

#include "core/login/Vocabulary.h"
#include "frame/view/BaseController.h"
#include "rewardgames/spin/lucky/RaffleRecords.h"
#include "rewardgames/spin/lucky/TvRaffleView.h"

namespace Torvane::SDK {

class TvRaffleModel final : public BaseModel {};

/// The lucky page: raffles above, the lucky spin below. Every `failed` may be absent.
class TvRaffleController final : public LayeredController<TvRaffleView> {
public:
    using BlockReply = std::function<void(const Adv&)>;

    TvRaffleController();
    static TvRaffleController& Instance();

    void Show(const DelegatePtr& viewImp);
    /// Moves the cash line of the open page by `cash`; 0 just redraws it.
    void ShowCach(double cash);

    /// Begins both games. `act` runs once both have answered, `failed` for each that fails.
    static void Begin(std::function<void(const Adv& raffle, const Adv& spin)> act, platform::Action failed,
                      bool showLoading);
    /// With `showLoading` the overlay stays up after a success, for the caller to hide.
    static void SendBegin(eGameCode gameCode, BlockReply act, platform::Action failed, bool showLoading);
    static void SendEnd(eGameCode gameCode, std::optional<std::string> id, BlockReply act, platform::Action failed);
    static void SendGetRecord(std::function<void(const std::vector<RecordData>&)> act);
    static void SendDouble(eGameCode gameCode, std::function<void(const DoubledAwardInfo&)> act,
                           platform::Action failed = {});

private:
    void OpenPage(const Adv& raffle, const Adv& spin, const DelegatePtr& viewImp);
    void OnBeginFailed();

    /// Of the latest opening, until it has heard of a failure.
    DelegatePtr mViewImp;
};

}  // namespace Torvane::SDK
