/*
 * Runs the program's command-line entry inside the test, through a helper that builds argv and can
 * copy out the parsed options, then checks the exit codes and what was printed. One test covers a
 * refused and an accepted language, the other the wording of the help.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

int Start(std::vector<std::string> arguments, Options* taken = nullptr) {
    arguments.insert(arguments.begin(), "lumo");
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, so the program's name has to be inserted
    // before this loop: a later insertion could move the strings.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return RunProgram(Program::Game, static_cast<int>(argv.size()), argv.data(), [&](const Options& options) {
        if (taken) *taken = options;
    });
}

TEST(Options, AnUnknownLanguageIsRefusedWithTheKnownOnesListed) {
    testing::internal::CaptureStderr();
    EXPECT_NE(Start({"--language", "fr"}), EXIT_SUCCESS);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("\"fr\""), std::string::npos) << said;
    EXPECT_NE(said.find("en or id"), std::string::npos) << said;

    Options options;
    EXPECT_EQ(Start({"--language", "id", "--data-dir", "/nonexistent/lumo"}, &options), EXIT_SUCCESS);
    EXPECT_EQ(options.language, "id");
}

TEST(Options, TheHelpNamesEachValuePlainly) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Start({"--help"}), EXIT_SUCCESS);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_EQ(help.find("TEXT:"), std::string::npos) << help;
    EXPECT_NE(help.find("--platform KIND"), std::string::npos) << help;
    EXPECT_NE(help.find("--ca-file FILE"), std::string::npos) << help;
}

}  // namespace
}  // namespace app
