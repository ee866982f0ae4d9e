#pragma once

#include "cashout/pieces/FittedPicture.h"
#include "cashout/pieces/IView.h"
#include "cashout/pieces/WinBigPrizesData.h"

namespace Torvane::SDK {

/// A place that offers one reward: the popup's bubble, a bubble of the panel or a slot of the ring.
class RewardSlot : public DataView<OfferData> {
public:
    /// An offer of an unknown type changes neither the picture nor the record.
    void _RefreshData(const OfferData& data) override;

    /// `record`, as a slot with that offer had it, completed with what the server granted.
    static AccountData Completed(AccountData record, const OfferData& offer, const AccountData& granted);
    /// What the last settle granted, where there is no slot to tell of it.
    static AccountData UnslottedReward();
    /// Hands a prop over to the game. All other rewards are the server's to book.
    static void GrantProp(const AccountData& record);

protected:
    void _Init() override;

    OfferData m_offer;
    AccountData m_AccountData;

private:
    FittedPicture* m_Image = nullptr;
    /// The badge of a puzzle piece.
    platform::Node* m_SmallPic = nullptr;
};

}  // namespace Torvane::SDK
