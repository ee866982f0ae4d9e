#pragma once

#include "cashout/pieces/IView.h"
#include "cashout/pieces/WinBigPrizesData.h"

namespace Torvane::SDK {

/// One prize, with the pieces that were collected of it.
class MyPrizeItem final : public DataView<MyPrizeItemData> {
public:
    void _RefreshData(const MyPrizeItemData& data) override;

private:
    void _Init() override;
    void OnTap();

    MyPrizeItemData m_MyPrizeItemData;
};

class MyPrizeItemView final : public DataView<MyPrizeData> {
public:
    void _RefreshData(const MyPrizeData& data) override;
};

}  // namespace Torvane::SDK
