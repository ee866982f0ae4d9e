/*
 * Checks a web address, then hands it to a child process without waiting for that process to end.
 */
#include "platform/services/AddressOpener.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/web/Url.h"

namespace platform {

bool AddressOpener::Open(const std::string& address) {
    // The parameter is unsigned because a signed char would make bytes from 128 up negative, and
    // so count them as control characters.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    if (!IsWebUrl(address) || std::ranges::any_of(address, isControl)) {
        Log::Warning("Only an http or https address can be opened.");
        return false;
    }
    return OpenWebAddress(address);
}

bool SystemAddressOpener::OpenWebAddress(const std::string& address) {
    // WNOHANG gives 0 while a child still runs; ended children are reaped here and leave the list,
    // as do those for which waitpid fails.
    std::erase_if(m_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // The browser must not read our input or write into our output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    std::string argument = address;
    char* const arguments[] = {m_program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The program is looked up on the PATH, and the error comes back as the result, not in errno.
    const int error = posix_spawnp(&child, m_program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0) {
        Log::Error(fmt::format("Cannot start {} to open an address: {}", m_program, std::strerror(error)));
        return false;
    }
    m_children.push_back(child);
    return true;
}

}  // namespace platform
