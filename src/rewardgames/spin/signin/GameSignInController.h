#pragma once

#include "core/library/Callbacks.h"
#include "core/login/Vocabulary.h"
#include "frame/view/BaseController.h"
#include "rewardgames/spin/signin/GameSignInView.h"

namespace Torvane::SDK {

/// The sign-in's payload in a block.
struct SignIn {
    std::optional<CheckInfo> checkin;
    LUMO_FIELDS(checkin)
};

class GameSignInModel final : public PublishedModel<GameSignInModel> {
public:
    /// The days claimed; stored.
    static int SignDays();
    static void SetSignDays(int days);

    /// The block of the latest begin or end call. Openings use it for the rest of the run.
    std::optional<Adv> beginData;
    /// True until a reply says otherwise, so that nothing nags a player who is offline.
    bool SignToday = true;
};

/// The calendar of seven daily rewards, which the server keeps. The last day is a chest.
class GameSignInController final : public LayeredController<GameSignInView> {
public:
    using CompleteHandler = platform::Handler<bool>;

    GameSignInController();

    void Show(eGameCode gamecode, DelegatePtr viewImp);

    /// Claims the day that `offer` names, or opens its chest. Does nothing while a video or an earlier claim is out.
    void Claim(const SignInOffer& offer, bool byVideo);

    /// For the chest, with the block that settled the last day.
    void Reflesh(const DataSourcePtr& dataSource, const Adv& data);
    void SignInComplete(bool complete) { signincomplete(complete); }

    /// Asks the server anew; each listener then hears whether all seven days are claimed. Once they are, `action`
    /// hears that at once and is not kept. It may be empty.
    void RegeistSignInComplete(CompleteHandler action);
    void UnregeistSignInComplete(const CompleteHandler& action) { signincomplete.Remove(action); }
    /// `act` runs after the claim of any day but the last.
    void RegisterTodayComplete(platform::Handler<> act) { Todayfinish.Add(std::move(act)); }
    void UnregisterTodayComplete(const platform::Handler<>& act) { Todayfinish.Remove(act); }

    static bool HasSignToday() { return GameSignInModel::Inst().SignToday; }
    static int HasSignDays() { return GameSignInModel::SignDays(); }

    /// Gives the block that is held, else a fresh one; null when the server has none.
    void SendGetBeginData(std::function<void(const Adv*)> act);
    /// Claims today. A failure is shown and tracked here.
    void OpenBox(std::function<void(const Adv&)> act, int today);
    /// `act` is always given a payload with a block.
    void SendEndGame(std::function<void(const ExcitationRewardData&)> act,
                     std::function<void(const MsgAckRoot&)> faildBack);

private:
    enum class Step { Idle, Watching, Claiming };

    void Open(const Adv* data, const DelegatePtr& viewImp);
    void OnStateFetched(const ExcitationRewardRes& reply);

    void OpenChest(const SignInOffer& offer) const;
    void WatchVideo(const SignInOffer& offer);
    void ClaimOnce(const SignInOffer& offer);
    void ClaimTwice(const SignInOffer& offer);
    void CreditAgain(const SignInOffer& offer, const Adv& block);
    /// Gives the day that the calendar then shows as today.
    int Redraw(const SignInOffer& offer, const Adv& block);
    void ShowResult(const SignInOffer& offer, const Adv& block);

    GameSignInModel& m_model;
    DelegatePtr mViewImp;
    platform::Signal<bool> signincomplete;
    platform::Signal<> Todayfinish;
    Step m_step = Step::Idle;
};

}  // namespace Torvane::SDK
