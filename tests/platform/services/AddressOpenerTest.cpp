/*
 * Runs a shell script in the browser's place to see what it is handed, and checks which addresses
 * are refused.
 */
#include "platform/services/AddressOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"

namespace platform {
namespace {

TEST(AddressOpener, HandsTheAddressOverAsOneUntouchedArgument) {
    const std::string browser = testing::TempDir() + "lumo-browser-" + std::to_string(getpid());
    const std::string heard = browser + ".heard";
    // Ends every argument with a bar, so an address split at its space would show an extra one.
    std::ofstream(browser) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.heard\"\n";
    ASSERT_EQ(chmod(browser.c_str(), S_IRWXU), 0);
    // Opening a pipe waits for the other end, so the read below needs no sleep. `Open` must return
    // before the script ends, or both would wait for ever.
    ASSERT_EQ(mkfifo(heard.c_str(), S_IRWXU), 0);

    const std::string address = "https://example.com/?a=$(id) b;`id`&c='*'";
    ASSERT_TRUE(SystemAddressOpener(browser).Open(address));

    std::ifstream pipe(heard);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(pipe), {}), address + "|");
    std::filesystem::remove(browser);
    std::filesystem::remove(heard);
}

TEST(AddressOpener, RefusesWhatIsNoWebAddressAndReportsAMissingBrowser) {
    LogCapture log;
    for (const char* address : {"", "--help", "file:///etc/passwd", "javascript:x()", " http://a", "http://a\nb"}) {
        // The command `true` succeeds, so a refusal here comes from the address.
        EXPECT_FALSE(SystemAddressOpener("true").Open(address)) << address;
    }
    EXPECT_FALSE(SystemAddressOpener("no-such-browser").Open("http://example.com"));
    EXPECT_TRUE(log.Contains("no-such-browser"));
}

}  // namespace
}  // namespace platform
