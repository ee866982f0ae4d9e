#pragma once

#include "core/tracking/TrackArgs.h"
#include "core/tracking/UploadQueue.h"
#include "frame/util/Singletion.h"

namespace Torvane::SDK {

/// Sends the analytics queues to "/stat" in batches: events and user info every minute and key events every ten
/// seconds, once the user login has succeeded. A batch in flight is not marked, so a record may travel twice.
class UploadDataManager : public Singletion<UploadDataManager> {
public:
    static constexpr char userInfoTable[] = "UserInfoFile.txt";
    static constexpr char userEventTable[] = "UserEventFile.txt";
    static constexpr char userKeyEventTable[] = "UserKeyEventFile.txt";

    /// Loads the queues and starts both loops.
    UploadDataManager();

    /// "app_open", "app_front" and "app_exit" do not wait for the loop.
    void UploadUserEvent(const std::string& eventName, const std::optional<EventMap>& dic);
    void UploadUserKeyEvent(const std::string& eventName, const std::optional<EventMap>& dic);
    /// Does not wait for the loop.
    void UploadUserInfo(const std::string& userid);

    /// The seconds between ticks of the long loop, from its next tick on. At least 1.
    void setTimerPeriod(int time);

private:
    void onUpload();
    void OnUploadKeyEvent();
    void nowSendUpload(const std::string& eventName);
    void uploadUserInfo();

    UploadQueue m_userInfoList{userInfoTable};
    UploadQueue m_userEventList{userEventTable};
    UploadQueue m_userKeyEventList{userKeyEventTable};
    int m_perTime = 60;
};

}  // namespace Torvane::SDK
