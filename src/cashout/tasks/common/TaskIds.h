#pragma once

#include <string>

namespace Torvane::SDK {

/// The tasks that both programs know, as the strategy names them.
struct TaskIds {
    static constexpr char Bubble_ID[] = "Bubble";
    static constexpr char Float_ID[] = "Float";
    static constexpr char Eliminative_ID[] = "Eliminative";
    static constexpr char Pass_ID[] = "Pass";
    static constexpr char Offline_ID[] = "Offline";
    static constexpr char Slots_ID[] = "Slots";
    static constexpr char Scratch_ID[] = "Scratch";
    static constexpr char Wheel_ID[] = "Wheel";
    static constexpr char Share_ID[] = "Share";
    static constexpr char Login_ID[] = "Login";
    static constexpr char Activity_ID[] = "ActiveDay";

    /// Servers and hosts spell the slot task in many ways, so any piece of "slots", in any letter case, stands for it.
    static std::string Normalize(const std::string& id);
};

}  // namespace Torvane::SDK
