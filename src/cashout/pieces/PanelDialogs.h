#pragma once

#include "cashout/pieces/RewardNotice.h"
#include "cashout/pieces/WinBigPrizesData.h"

// What opens over the puzzle-piece panel.
namespace Torvane::SDK {

class AccountItemView final : public RewardNotice {
public:
    void _RefreshData(const AccountData& data) override;

private:
    void OnClaim() override;
};

/// Tells how many pieces a prize takes. The app itself redeems none.
class GetPrizeItemView final : public DataView<MyPrizeItemData> {
public:
    void _RefreshData(const MyPrizeItemData& data) override;

private:
    void _Init() override;

    FittedPicture* m_Image = nullptr;
    platform::SpritePtr m_placeholder;
};

/// The rules.
class DetailView final : public DataView<DetailData> {
public:
    void _RefreshData(const DetailData& data) override;

private:
    void Configure(const platform::Attributes& attributes) override;
    void _Init() override;

    /// {0} and {1} are the first and the last day, {2} the app, {3} the prizes and {4} the contact address.
    std::string detail;
    platform::Node* m_content = nullptr;
    platform::Text* m_Texts = nullptr;
    platform::Text* m_Email = nullptr;
};

/// Asks a player who is about to leave to stay.
class StayView final : public IView {
private:
    void _Init() override;
};

}  // namespace Torvane::SDK
