#pragma once

#include "core/datasource/IDataSource.h"
#include "core/server/GameRecords.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseView.h"

namespace Torvane::SDK {

inline constexpr int kSignInDays = 7;

/// The day that a calendar offers, with all that its claim needs should the view go meanwhile.
struct SignInOffer {
    int today = 0;
    DataSourcePtr dataSource;
    DelegatePtr viewImp;
};

class GameSignInView final : public View::BaseView {
public:
    /// `check` says that today is claimed.
    void ShowBox(DataSourcePtr dataSource, bool check, const CheckInfo& checkInfo, DelegatePtr viewImp);
    /// The delegate hears `UserClose`.
    void OnCloseClick();

private:
    void Awake() override;
    void OnClaimClick(bool byVideo);

    platform::Node* days = nullptr;
    platform::Node* btnGet = nullptr;
    platform::Node* doubleBtn = nullptr;
    /// Stands in for the two buttons once today is claimed.
    platform::Node* m_doneTip = nullptr;
    SignInOffer m_offer;
};

}  // namespace Torvane::SDK
