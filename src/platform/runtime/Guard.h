#pragma once

#include <exception>

namespace platform {

/// Logs the error and adds it to the current runtime's EscapedErrors().
void ReportEscapedError(const std::exception& error);

/// Runs one step of a frame (a handler, a reply, a delay). An error that escapes it ends that step only.
template <class Step>
bool Guard(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        ReportEscapedError(error);
        return false;
    }
}

}  // namespace platform
