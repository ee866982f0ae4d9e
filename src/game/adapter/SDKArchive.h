#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"

namespace SDKWrapper {

/// The stored values that the board, the reward triggers and the scratch, slot and wheel games share.
class SDKArchive {
public:
    /// Ads that have started playing.
    static int AdCount() { return kAdCount.Get(); }
    static void SetAdCount(int value) { kAdCount.Set(value); }
    static bool HasGotCash() { return kHasGotCash.Get() == 1; }
    static void SetHasGotCash(bool value) { kHasGotCash.Set(value); }
    static int PopCount() { return kPopCount.Get(); }
    static void SetPopCount(int value) { kPopCount.Set(value); }
    static int BubbleGuide() { return kBubbleGuide.Get(); }
    static void SetBubbleGuide(int value) { kBubbleGuide.Set(value); }
    static int BubbleOpenGuide() { return kBubbleOpenGuide.Get(); }
    static void SetBubbleOpenGuide(int value) { kBubbleOpenGuide.Set(value); }
    static int PopNoCount() { return kPopNoCount.Get(); }
    static void SetPopNoCount(int value) { kPopNoCount.Set(value); }

    /// The open reward game was opened by a chest or a milestone, not from its own button.
    static bool ShowFromChest() { return kShowFromChest.Get() == 1; }
    static void SetShowFromChest(bool value) { kShowFromChest.Set(value); }
    /// The play limit of such an opening.
    static int ShowMax() { return kShowMax.Get(); }
    static void SetShowMax(int value) { kShowMax.Set(value); }
    /// Its plays so far. It starts at -1, and the game adds 1 each time it shows.
    static int ShowCurrent() { return kShowCurrent.Get(); }
    static void SetShowCurrent(int value) { kShowCurrent.Set(value); }

    // True until the first such opening of the game has closed.
    static bool ScratcherFree() { return kScratcherFree.Get() == 1; }
    static void SetScratcherFree(bool value) { kScratcherFree.Set(value); }
    static bool SlotFree() { return kSlotFree.Get() == 1; }
    static void SetSlotFree(bool value) { kSlotFree.Set(value); }
    static bool WheelFree() { return kWheelFree.Get() == 1; }
    static void SetWheelFree(bool value) { kWheelFree.Set(value); }

private:
    struct Entry {
        const char* key;
        int fallback;

        int Get() const { return platform::ThePrefs().GetInt(key, fallback); }
        void Set(int value) const { platform::ThePrefs().SetInt(key, value); }
    };

    static constexpr Entry kAdCount{"SDK_AD_COUNT", 0};
    static constexpr Entry kHasGotCash{"SDK_HAS_GET_CASH", 0};
    static constexpr Entry kPopCount{"SDK_POP_COUNT", 0};
    static constexpr Entry kBubbleGuide{"SDK_BUBBLE_GUIDE", 3};
    static constexpr Entry kBubbleOpenGuide{"SDK_BUBBLE_OPEN", 3};
    static constexpr Entry kPopNoCount{"SDK_POP_GIVE_UP_COUNT", 0};
    static constexpr Entry kShowFromChest{"FROM_BUBBLE", 0};
    static constexpr Entry kShowMax{"SDK_REWARD_MAX", 0};
    static constexpr Entry kShowCurrent{"SDK_REWARD_CURRENT", 0};
    static constexpr Entry kScratcherFree{"SDK_SCRATCHER_FREE", 1};
    static constexpr Entry kSlotFree{"SDK_SLOT_FREE", 1};
    static constexpr Entry kWheelFree{"SDK_WHEEL_FREE", 1};
};

}  // namespace SDKWrapper
