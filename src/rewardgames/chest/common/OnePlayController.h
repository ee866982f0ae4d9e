#pragma once

#include "core/login/Vocabulary.h"
#include "core/tracking/eventGameTrack.h"
#include "frame/view/BaseController.h"
#include "rewardgames/chest/common/OnePlayView.h"
#include "rewardgames/chest/pacing/PacingModels.h"

namespace Torvane::SDK {

/// Opens, settles and removes pick-one, the card or the offline gift. A game derives from `OnePlayControllerOf`.
class OnePlayController : public BaseController {
public:
    using Answered = std::function<void(const Adv&)>;
    using EndFailed = std::function<void(const std::string& msg)>;

    /// `adv` is a begin block of the source's game. `viewImp` hears `OnShow` now, and later one closing.
    virtual void Show(DataSourcePtr source, const Adv& adv, DelegatePtr viewImp);
    /// If the latest opening ran under that code, its delegate hears `DeveloperClose`, even when the game has closed.
    void Remove(eGameCode gameCode);

    // A reply's block replaces the model's `beginData`, even when the view has gone.
    void SendBegin(Answered act) const;
    void SendEnd(Answered act, EndFailed failed) const;

    virtual InterstitialPacing& Pacing() const = 0;
    OnePlayView* OpenWindow() override;

protected:
    struct Traits {
        const char* viewPath;
        eventGameTrack displayEvent;
        bool endsUnderOverlay = false;
    };

    OnePlayController(std::string name, const Traits& traits);

    /// Takes over the pacing settings of a block.
    void FileSettings(const Adv& adv) const;
    void TrackDisplay(int adNeed) const;

    platform::Ref<OnePlayView> mView;
    DataSourcePtr dataSource;
    DelegatePtr mViewImp;

private:
    virtual OnePlayView* OpenView() = 0;
    virtual void KeepBlock(const Adv& adv) const = 0;
    std::function<void(const ExcitationRewardRes&)> OnReply(Answered act, EndFailed failed) const;

    const Traits m_traits;
};

template <class ViewType, class ModelType>
class OnePlayControllerOf : public OnePlayController {
public:
    InterstitialPacing& Pacing() const override { return ModelType::Inst(); }

protected:
    explicit OnePlayControllerOf(const Traits& traits) : OnePlayController(platform::ShortName<ViewType>(), traits) {
        SetModel<ModelType>();
    }

private:
    OnePlayView* OpenView() override { return BaseController::OpenWindow<ViewType>(); }
    void KeepBlock(const Adv& adv) const override { ModelType::Inst().beginData = adv; }
};

}  // namespace Torvane::SDK
