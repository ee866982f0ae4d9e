#pragma once

namespace Torvane::SDK {

/// Between the server's amounts and those on screen. Only cash is converted, and only while currency localisation is
/// on. An `assetType` is one of `AssetType`.
class Exchange {
public:
    /// 1 for what is not converted.
    static double Rate(int assetType);
    static double ToDisplay(double amount, int assetType);
    static double ToAccount(double amount, int assetType) { return amount / Rate(assetType); }
};

}  // namespace Torvane::SDK
