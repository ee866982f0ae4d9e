#pragma once

#include <string>
#include <vector>

namespace platform {

/// Shows a web address in the system's browser.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// Addresses may come from a server, so all but http and https ones are refused. A failure is logged.
    bool Open(const std::string& address);

private:
    virtual bool OpenWebAddress(const std::string& address) = 0;
};

/// Starts a program with the address as its only argument; no shell ever sees it.
class SystemAddressOpener final : public AddressOpener {
public:
    explicit SystemAddressOpener(std::string program = "xdg-open") : m_program(std::move(program)) {}

private:
    bool OpenWebAddress(const std::string& address) override;

    std::string m_program;
    /// The ids of programs that were started and have not been seen to end.
    std::vector<int> m_children;
};

}  // namespace platform
