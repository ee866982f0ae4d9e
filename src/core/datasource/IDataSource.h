#pragma once

#include <memory>
#include <string>

#include "core/tracking/TrackArgs.h"

namespace Torvane::SDK {

/// A game's code and its ad placements.
struct DataSource {
    DataSource(std::string gameCode, std::string videoId, std::string doubleVideoId, std::string insId,
               std::string bannerId = "None")
        : GameCode(std::move(gameCode)),
          VideoId(std::move(videoId)),
          DoubleVideoId(std::move(doubleVideoId)),
          InsId(std::move(insId)),
          BannerId(std::move(bannerId)) {}

    const std::string& GetGameCode() const { return GameCode; }
    const std::string& GetVideoId() const { return VideoId; }
    const std::string& GetDoubleVideoId() const { return DoubleVideoId; }
    const std::string& GetInsId() const { return InsId; }
    const std::string& GetBannerId() const { return BannerId; }

    std::string GameCode;
    std::string VideoId;
    std::string DoubleVideoId;
    std::string InsId;
    std::string BannerId;
};

/// Tells a reward game or an ad call what it serves. A text that is absent is empty.
class IDataSource {
public:
    virtual ~IDataSource() = default;

    virtual const DataSource& GetData() const = 0;
    /// The code that goes to the server.
    virtual std::string GetGameCode() const = 0;
    virtual std::string GetVideoID() const = 0;
    virtual std::string GetDoubleVideoID() const = 0;
    virtual std::string GetInsID() const = 0;
    virtual std::string GetBannerID() const = 0;
    /// The game's own code, whoever runs it.
    virtual std::string GetSceneID() const = 0;
    /// An empty name tracks nothing.
    virtual void Track(const TrackValue& eventName, const TrackArgs& args = {}) const = 0;
    virtual bool HasLevel() const = 0;

    /// The next rewarded video is for a double reward. `AdAdapter::ShowVideo` clears it when that is granted.
    bool IsDoubled = false;
    /// The game runs inside the multiple dispatcher.
    bool IsMutiple = false;

    // The names of the events that the reward views track at each moment.
    std::string ui_uidisplay;
    std::string ui_nothanksclick;
    std::string ui_adclick;
    std::string ui_complete;
    std::string settleui_uidisplay;
    std::string settleui_close;
    std::string ui_double_click;
    std::string ui_double_complete;
    std::string ui_double_uidisplay;
    std::string ui_close;
    std::string request;
    std::string request_suc;
    std::string request_failed;
    std::string multiple_settle_uidisplay;
    std::string multiple_settle_double_uidisplay;
};

/// Shared, since an ad or a reply may outlive the view that made the source.
using DataSourcePtr = std::shared_ptr<IDataSource>;

}  // namespace Torvane::SDK
