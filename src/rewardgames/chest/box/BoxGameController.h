#pragma once

#include "core/login/Vocabulary.h"
#include "frame/view/BaseController.h"
#include "rewardgames/chest/box/BoxGameView.h"

namespace Torvane::SDK {

/// The chest: it opens for free or after a video, and ends in the result dialog.
class BoxGameController final : public LayeredController<BoxGameView> {
public:
    /// Is given the chest's game code.
    using Hook = platform::Handler<const std::string&>;

    BoxGameController();

    /// `adv` is a begin block of the source's game; without its `ads` nothing happens. The opener files the
    /// interstitial settings. `viewImp` hears `OnOpen` now, and later `UserClose` or `SettleComplete`.
    void Show(DataSourcePtr source, const std::optional<Adv>& adv, DelegatePtr viewImp, const std::string& title = {});
    /// Closes a chest that runs under this code, and tells nobody.
    void Remove(eGameCode code);
    /// An invisible no-thanks button can still be tapped.
    void SetBtnCloseState(bool visible);

    /// The end's block replaces the cached one of the game code.
    void SendEndGame(std::function<void(const Adv&)> act, std::function<void(const std::string& msg)> faildBack) const;
    void NoThanks();

    /// Runs when the player confirms a chest's result.
    void RegisterActivityComplete(Hook action) { unlockBtnClick.Add(std::move(action)); }
    void ActivityComplete() const;
    void RegisterNothanks(Hook action) { nothanksBtnClick.Add(std::move(action)); }

    static void AddInterstitial(eGameCode code, int value);
    static void AddInteinterstitialMax(eGameCode code, int value);
    static void AddInterstitialClose(eGameCode code, int value);
    static void AddInterstitialBegin(eGameCode code, int value);

private:
    bool Runs(eGameCode code) const;

    DataSourcePtr dataSource;
    DelegatePtr mViewImp;
    platform::Signal<const std::string&> unlockBtnClick;
    platform::Signal<const std::string&> nothanksBtnClick;
};

}  // namespace Torvane::SDK
