#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/delegate/ViewDelegare.h"

namespace app {

/// One `open` command.
struct Opening {
    std::vector<std::string> arguments;
    std::shared_ptr<std::vector<std::string>> heard;

    /// Notes its calls in `heard`, as "OnShow" or "OnFailed NetError".
    Torvane::SDK::DelegatePtr Delegate() const;

    std::string Word(std::size_t index, std::string_view fallback = {}) const;
    /// These two throw for an argument that is no such number.
    int Integer(std::size_t index, int fallback) const;
    float Number(std::size_t index, float fallback) const;
};

std::vector<std::string> GroupNames();
/// Calls the `Show` of a group of the facade. Throws when there is no such group.
void OpenGroup(std::string_view group, const Opening& opening);

}  // namespace app
