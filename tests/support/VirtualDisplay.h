#pragma once

#include <sys/types.h>

#include <string>

/// An X server on a virtual screen of its own, for as long as this lives; the windows that SDL opens meanwhile go onto
/// it. Throws, saying why, when the server cannot be started or does not say which display it is within a while.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// As DISPLAY takes it, such as ":1".
    const std::string& Name() const { return m_name; }

private:
    void Stop(int signal);

    pid_t m_server = 0;
    std::string m_name = ":";
};
