#pragma once

#include "frame/view/BaseController.h"
#include "rewardgames/spin/common/SpinGameView.h"

namespace Torvane::SDK {

struct SpinGameModel {
    /// The block of the latest successful begin or end call, or the one that the dispatcher handed in.
    Adv beginData;
    /// Plays finished since the dispatcher last opened the game.
    int level = 0;
};

/// Opens a game of the family, settles its plays with the server and removes it. A game derives from
/// `SpinGameControllerOf`.
class SpinGameController : public BaseController {
public:
    using Settled = std::function<void(const Adv&)>;
    using EndFailed = std::function<void(const MsgAckRoot&)>;

    /// Checks sign-in and the entrance switch, begins the game on the server and opens it.
    virtual void Show(const DelegatePtr& viewImp);
    /// For the dispatcher, which has begun the game already: opens it at once.
    void Show(DataSourcePtr source, const Adv& adv, DelegatePtr viewImp);
    /// Closes the game if its latest opening ran under that code. The banner stays.
    void Remove(eGameCode code);

    /// `action` runs once for each settled play, in the views that are made from now on.
    void RegisterActivityComplete(platform::Handler<> action) { m_activityHook.Add(std::move(action)); }

    /// Settles one play. `Bind` both callbacks: the model follows the reply even when the view has gone.
    void SendGameEnd(Settled act, EndFailed failed);

    SpinGameView* OpenWindow() override;

    const SpinGame& Game() const { return m_game; }
    const SpinGameModel& Model() const { return *m_model; }

protected:
    SpinGameController(std::string name, const SpinGame& game);

    /// A plain opening that has passed its gate.
    void Begin(const DelegatePtr& viewImp);
    virtual void OnBegun(const Adv& adv, const DelegatePtr& viewImp);
    virtual void OnBeginFailed(const MsgAckRoot& reply, const DelegatePtr& viewImp);
    void TrackRefusal(const std::string& reason) const;

    platform::Ref<SpinGameView> mView;
    DelegatePtr mViewImp;
    DataSourcePtr dataSource;

private:
    template <class, class>
    friend class SpinGameControllerOf;

    virtual SpinGameView* OpenView() = 0;
    void OpenGame(const Adv& adv, const DelegatePtr& viewImp);

    const SpinGame& m_game;
    SpinGameModel* m_model = nullptr;
    platform::Signal<> m_activityHook;
};

/// ModelType derives from `PublishedModel` and from `SpinGameModel`.
template <class ViewType, class ModelType>
class SpinGameControllerOf : public SpinGameController {
protected:
    explicit SpinGameControllerOf(const SpinGame& game) : SpinGameController(platform::ShortName<ViewType>(), game) {
        m_model = &SetModel<ModelType>();
    }

    /// Null while the game is closed.
    ViewType* GameView() const { return static_cast<ViewType*>(mView.Get()); }

private:
    SpinGameView* OpenView() override { return BaseController::OpenWindow<ViewType>(); }
};

}  // namespace Torvane::SDK
