#pragma once

#include "core/entrance/TvEntrance.h"
#include "core/login/Vocabulary.h"
#include "frame/delegate/ForwardingDelegare.h"
#include "frame/view/BaseController.h"
#include "rewardgames/chest/common/ChestRules.h"

namespace Torvane::SDK {

struct SDKConfigSetting;

class ChestEntranceModel : public BaseModel {
public:
    void SetController(BaseController* c) override;

    /// The game time from which the countdown to the next chest runs.
    double preBoxTime = 0;
};

/// A way to the chest at the server's pace: it opens when the day's count, the countdown and the other views allow.
class ChestEntrance : public BaseController {
public:
    /// The reply's game block goes into the chest's cache.
    void SendBegin() const;
    /// Closes the entrance's view and its chest; the delegate of the latest `Show` hears `DeveloperClose`.
    void Remove();
    /// With the cached game block, and without asking for the limits.
    void OpenChest(const DelegatePtr& viewImp, const std::string& title = {}) const;

protected:
    struct Traits {
        eGameCode code;
        /// What the names of its tracked events and of its ad placements begin with.
        const char* group;
        const char* placement;
        /// Whether a call that passes the countdown restarts it, even when a view is then in the way.
        bool restartsOnPassing = true;
    };

    explicit ChestEntrance(const Traits& traits, std::string name = {}, std::string path = {});

    template <class Model>
    void Install() {
        m_model = &SetModel<Model>();
    }
    void SetGameCode(eGameCode code) { m_traits.code = code; }
    /// Begins the game at each sign-in, if that setting and that entrance are on.
    void BeginAtSignIn(bool SDKConfigSetting::*setting, TvEntrance::EntranceType entrance);

    /// Every `Show` starts with this, and goes on with `Offer`.
    void Adopt(const DelegatePtr& viewImp);
    /// Runs `open` when nothing speaks against it; else the delegate hears why.
    void Offer(const std::function<void(const Adv&)>& open);
    void Refuse(const ChestRules::Refusal& refusal) const;
    /// Tells the delegate, and then tracks the touch-off.
    void ReportShown() const;
    void TellShown() const;
    void TrackShown() const;

    /// By default, the entrance's own view is what can be in the way.
    virtual std::optional<ChestRules::Refusal> FindConflict(float countdown) const;
    /// For an entrance that opens the chest at once.
    static std::optional<ChestRules::Refusal> FindChestConflict(std::string_view controller, ColorType category);

    std::shared_ptr<View_ViewImp> mViewImp;

private:
    std::string GameCode() const;
    std::string TouchOff() const;
    void RestartCountdown();

    Traits m_traits;
    ChestEntranceModel* m_model = nullptr;
};

}  // namespace Torvane::SDK
