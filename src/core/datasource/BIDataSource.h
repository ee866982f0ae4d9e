#pragma once

#include <functional>

#include "core/datasource/IDataSource.h"

namespace Torvane::SDK {

/// A data source whose owner may run the game under another code. An override that gives the empty text counts as none.
class BIDataSource : public IDataSource {
public:
    /// May be called after the view that set it has gone, so capture by value.
    using CallBack = std::function<std::string()>;

    explicit BIDataSource(std::string gameCode, std::string videoId = {}, std::string doublevideoId = {},
                          std::string insId = {}, std::string bannerId = {});

    const DataSource& GetData() const override { return m_data; }
    std::string GetGameCode() const override;
    std::string GetVideoID() const override;
    std::string GetDoubleVideoID() const override;
    std::string GetInsID() const override;
    std::string GetBannerID() const override;
    std::string GetSceneID() const override { return m_data.GameCode; }
    void Track(const TrackValue& eventName, const TrackArgs& args = {}) const override;
    bool HasLevel() const override;

    // Each of these gives a prefix for its placement.
    void AddVideoCallBack(CallBack cb) { m_videoIdBack = std::move(cb); }
    void AddDoubleCallBack(CallBack cb) { m_doubleIdBack = std::move(cb); }
    void AddInsCallBack(CallBack cb) { m_insIdBack = std::move(cb); }
    void AddBannCallBack(CallBack cb) { m_bannIdBack = std::move(cb); }
    /// Replaces the game code, and prefixes the names of tracked events.
    void AddGameCodeCallBack(CallBack cb) { m_gameCodeBack = std::move(cb); }

private:
    DataSource m_data;
    CallBack m_videoIdBack;
    CallBack m_doubleIdBack;
    CallBack m_insIdBack;
    CallBack m_bannIdBack;
    CallBack m_gameCodeBack;
};

}  // namespace Torvane::SDK
