/*
 * Fetches the remote configuration and uses it to decide what passing a level, a long link or a
 * new dot power brings: a settlement view, a chest bubble or a reward game. Configuration, gun
 * award and last drawn claim style sit in one shared slot, which the static methods reach without
 * an instance. Until `FetchRewardConfig` has brought a readable document, the show methods bring
 * up nothing.
 */
#include "game/config/SDKMgr.h"

#include "core/facade/TvSDK.h"
#include "frame/net/HttpProcess.h"
#include "frame/settings/SDKConfigSetting.h"
#include "game/adapter/Features.h"
#include "game/adapter/SDKAdapter.h"
#include "game/board/GameMgr.h"
#include "game/bubbles/BubbleMgr.h"
#include "game/common/Const.h"
#include "game/config/BonusGame.h"
#include "game/screens/GameView.h"
#include "game/settle/SettleView.h"
#include "game/sound/SoundManager.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"

namespace SDKWrapper {

using namespace platform;
using namespace Torvane::SDK;

namespace {

constexpr const char* kConfigId = "RewardConfig";

bool IsOn(EntranceType entrance) {
    return TvEntrance::Available()[entrance];
}

void KeepConfig(const std::vector<TvRemoteConfig>& items) {
    for (const TvRemoteConfig& item : items) {
        if (item.id != kConfigId) continue;
        std::string error;
        // A document that can't be read leaves the earlier configuration in force.
        if (auto config = RewardConfig::Parse(item.config, &error)) {
            SDKMgr::rewardConfig() = std::move(config);
        } else {
            Log::Warning("RewardConfig cannot be read: " + error);
        }
    }
}

void PrefetchPassGame() {
    if (!IsOn(EntranceType::Pass)) return;
    // The answer's arguments are ignored, so the floating game is considered after a failed fetch
    // as well. The settings may be null and are checked first.
    TvSDK::GameNet::Fetch(NameOf(eGameCode::plumplum__pass), [](auto&&...) {
        const SDKConfigSetting* settings = SDKConfigSetting::Instance();
        if (settings && settings->floatBoxGame && IsOn(EntranceType::Float)) Call(Features::Instance().beginFloatGame);
    });
}

/// The game that is first offered at this level, or else the one that the cadence draws for it.
RewardType GameDueAt(int level, const RewardConfig& config) {
    if (const auto& first = config.functionOpenConfig) {
        // First offers go before the cadence, and where two share a level the earlier line wins. A
        // level left out of the document is 0 and so matches only level 0.
        if (level == first->wheel) return RewardType::Wheel;
        if (level == first->scratcher) return RewardType::Scratecher;
        if (level == first->slot) return RewardType::Slot;
    }
    const auto& later = config.sdkConfig;
    // The same cadence as for interstitials: `levelBegin` 10 and `levelInternal` 4 make levels 10,
    // 15 and 20 due.
    if (!later || !InsConfig{later->levelBegin, later->levelInternal}.IsDue(level)) return RewardType::Normal;

    const std::optional<int> picked = PickByWeight(later->rewardTypeProbability);
    // Without a positive weight the scratch card is taken. A drawn 0 means no game this time, and
    // so does an index past `Wheel`, from a list with too many weights.
    const RewardType type = picked ? static_cast<RewardType>(*picked) : RewardType::Scratecher;
    return type > RewardType::Wheel ? RewardType::Normal : type;
}

}  // namespace

// Tells the settlement view how to present a passed level and receives the award at the end. The
// style is fixed at construction, so a later draw doesn't alter a view that is already open.
class SDKMgr::SettleDataSourceImp4Pass final : public SettleView::DataSource {
public:
    explicit SettleDataSourceImp4Pass(SettleType type) : m_type(type) {}

    std::string GetPrefix() const override {
        // In the order of `SettleType`, so `Countdown` (2) gives "timeSettlement". A style added
        // there needs a prefix here, or `at` throws.
        constexpr std::array kPrefixes{"passSettlement", "doubleSettlement", "timeSettlement", "diceSettlement"};
        return kPrefixes.at(static_cast<std::size_t>(m_type));
    }
    SettleType GetSettleType() const override { return m_type; }
    std::string GetGameCode() const override { return NameOf(eGameCode::plumplum__pass); }
    void OnSettleCompleted(const std::optional<TvGameAward>& award) override {
        if (award) FlyIn(*award, {});
    }

private:
    SettleType m_type;
};

// Handed out by reference: an assignment through it replaces the configuration for all users, and
// references into the old one must not be kept across a fetch.
std::optional<RewardConfig>& SDKMgr::rewardConfig() {
    return Slot<SDKMgr>().m_rewardConfig;
}

std::optional<TvGameAward>& SDKMgr::autoGamePreAward() {
    return Slot<SDKMgr>().m_autoGamePreAward;
}

void SDKMgr::FetchRewardConfig(FlagCallback completeAction) {
    TvSDK::GameNet::FetchGameConfig(kConfigId, [completeAction](bool success, const auto& items) {
        // The configuration is stored before the callback runs, so the callback can already read
        // it. The prefetch follows in either case, even when this fetch failed.
        if (success) KeepConfig(items);
        Call(completeAction, success);
        PrefetchPassGame();
    });
}

void SDKMgr::FetchAutoGame(FlagCallback completedAction) {
    // With the entrance off the callback gets false at once and no request is sent.
    if (!IsOn(EntranceType::Auto)) return Call(completedAction, false);
    TvSDK::GameNet::Fetch(NameOf(eGameCode::plumplum__autogame),
                          [completedAction](bool success, const auto&, const auto&, const auto& data) {
                              // An answer without data still counts as a success, but leaves the
                              // previous award in place.
                              if (success && data) autoGamePreAward() = data->pre_award;
                              Call(completedAction, success);
                          });
}

SettleType SDKMgr::GenerateSettleType(int currentLevel) {
    const auto& config = rewardConfig();
    if (!config) return SettleType::Double;
    const SettleConfig* entry = SettleConfig::Find(currentLevel, config->passConfig.passSettles);
    // Stored as well as returned, since `ShowPassView` reads it back from the slot. The early
    // return above leaves the stored style as it was.
    return Slot<SDKMgr>().m_settleType = SettleConfig::Roll(entry);
}

void SDKMgr::ShowPassView(int currentLevel, OnStatusChanged onStatusChanged) {
    if (!rewardConfig() || !IsOn(EntranceType::Bubble)) {
        Call(onStatusChanged, ViewStatus::showFailed);
        return Log::Info("过关宝箱--弹出失败--找不到配置");
    }
    // Must come before the view is built, which takes the style from the slot. The check above has
    // made sure of a configuration, so this draw is stored.
    GenerateSettleType(currentLevel);
    // Every level's prize is asked for alike; one whose answer was lost belongs to an earlier level.
    HttpProcess::BeganPlay(NameOf(eGameCode::plumplum__pass));
    Lumo::SoundManager::Instance().PlayOnlySe(Lumo::Const::AUDIO_LEVEL_SETTLE);
    SettleView::Show(std::make_shared<SettleDataSourceImp4Pass>(Slot<SDKMgr>().m_settleType),
                     std::move(onStatusChanged));
}

void SDKMgr::ShowPopView(int /*currentLevel*/, Lumo::DotCtrl* dot, Node* parent, OnStatusChanged onStatusChanged) {
    if (!IsOn(EntranceType::Bubble)) return Log::Info("弹出宝箱--弹出失败--配置不允许");
    if (!rewardConfig()) {
        Call(onStatusChanged, ViewStatus::showFailed);
        return Log::Info("弹出宝箱--弹出失败--找不到配置");
    }
    // Draws 1 to 99, as the upper bound is left out. A `popProbability` of 30 lets 1 to 30
    // through; 0 lets none through, and 99 or more lets all through.
    const int drawn = TheRandom().Below(1, 100);
    if (drawn > rewardConfig()->popConfig.popGlobal.popProbability) {
        Call(onStatusChanged, ViewStatus::showFailed);
        return Log::Info("弹出宝箱--弹出失败--未命中概率:" + std::to_string(drawn));
    }
    // Success is reported before the bubble is created; the same callback then goes on to
    // `BubbleMgr`.
    Call(onStatusChanged, ViewStatus::showSuccess);
    Log::Info("弹出宝箱--弹出成功--气泡");
    BubbleMgr::Instance().Show(parent, dot, std::move(onStatusChanged));
}

bool SDKMgr::ShowRewardGameBeforLayout(int level) {
    // One stored key per level, such as "HAS_OPEN7", so the offer stays used up after a restart.
    // Without a configuration no key is written, and the level can still bring its game later.
    const std::string openedKey = "HAS_OPEN" + std::to_string(level);
    const auto& config = rewardConfig();
    if (ThePrefs().GetBool(openedKey) || !config) return false;

    // Sign-in goes before the games when they share a level. If today's is already done, the
    // moment is taken without opening anything and the key stays unset.
    if (config->functionOpenConfig && level == config->functionOpenConfig->sign) {
        if (Features::Instance().hasSignInToday()) return true;
        ThePrefs().SetBool(openedKey, true);
        SDKAdapter::Show(EntranceType::SignIn);
        return true;
    }

    const RewardType game = GameDueAt(level, *config);
    if (game == RewardType::Normal) return false;
    // Written before the game is asked for, so one that fails to show is not offered again at this
    // level.
    ThePrefs().SetBool(openedKey, true);
    ShowBonusGame(game, config->popConfig.popGlobal.rewardLimit, [game](ViewStatus status) {
        // `ShowBonusGame` reports an unplayed close as `showFailed`, so `destroy` here means that
        // the card was really on screen.
        if (status == ViewStatus::destroy && game == RewardType::Scratecher) {
            Lumo::GameMgr::Instance().GetGameView().ShowScratcherEntrance();
        }
    });
    return true;
}

}  // namespace SDKWrapper
