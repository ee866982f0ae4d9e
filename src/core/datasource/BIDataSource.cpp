#include "core/datasource/BIDataSource.h"

#include "core/login/Vocabulary.h"
#include "core/tracking/AppsFlyerEventTracker.h"

namespace Torvane::SDK {
namespace {

std::string TextOf(const BIDataSource::CallBack& callback) {
    return callback ? callback() : std::string();
}

std::string Prefixed(const BIDataSource::CallBack& callback, const std::string& id) {
    const std::string prefix = TextOf(callback);
    return prefix.empty() ? id : prefix + '_' + id;
}

/// The dispatcher's result views say which game they belong to. Only a lone pair is kept beside that.
TrackArgs WithViewType(const TrackArgs& args, const std::string& sceneId) {
    const bool onePair = !args.IsMalformed() && args.Map() && args.Map()->Entries().size() == 1;
    return (onePair ? TrackArgs(args) : TrackArgs()).Add("view_type", sceneId);
}

}  // namespace

BIDataSource::BIDataSource(std::string gameCode, std::string videoId, std::string doublevideoId, std::string insId,
                           std::string bannerId)
    : m_data(std::move(gameCode), std::move(videoId), std::move(doublevideoId), std::move(insId), std::move(bannerId)) {
}

std::string BIDataSource::GetGameCode() const {
    const std::string code = TextOf(m_gameCodeBack);
    return code.empty() ? m_data.GameCode : code;
}

std::string BIDataSource::GetVideoID() const {
    return Prefixed(m_videoIdBack, m_data.VideoId);
}

std::string BIDataSource::GetDoubleVideoID() const {
    return Prefixed(m_doubleIdBack, m_data.DoubleVideoId);
}

std::string BIDataSource::GetInsID() const {
    return Prefixed(m_insIdBack, m_data.InsId);
}

std::string BIDataSource::GetBannerID() const {
    return Prefixed(m_bannIdBack, m_data.BannerId);
}

void BIDataSource::Track(const TrackValue& eventName, const TrackArgs& args) const {
    std::string name = eventName.Text().value_or("");
    if (name.empty()) return;

    const std::string prefix = TextOf(m_gameCodeBack);
    if (prefix.empty()) return AppsFlyerEventTracker::TrackEvent(name, args);

    if (!name.starts_with("multiple")) name = prefix + '_' + name;
    const bool resultView = name == "multiple_settleui_uidisplay" || name == "multiple_settleui_double_uidisplay";
    AppsFlyerEventTracker::TrackEvent(name, resultView ? WithViewType(args, GetSceneID()) : args);
}

bool BIDataSource::HasLevel() const {
    const auto code = platform::ParseEnum<eGameCode>(GetSceneID());
    return code == eGameCode::scratch || code == eGameCode::slot || code == eGameCode::roulette;
}

}  // namespace Torvane::SDK
