#pragma once

// What the fuzz targets share: one runtime for the whole process, a network that answers with what a target says,
// and the rule that an error escaping a step is a finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/web/WebClient.h"
#include "sandbox/device/Device.h"
#include "support/TempFolder.h"

namespace fuzz {

inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Ends the run, so that the fuzzer keeps the input that led here.
[[noreturn]] inline void Fail(std::string_view what) {
    std::fprintf(stderr, "finding: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void Require(bool holds, std::string_view what) {
    if (!holds) Fail(what);
}

/// Answers every request, at the next poll, with the answer that is set at that moment.
class CannedWeb final : public platform::WebClient {
public:
    Id Send(platform::WebRequest, Done done) override {
        m_waiting[++m_lastId] = std::move(done);
        return m_lastId;
    }
    void Abort(Id id) override { m_waiting.erase(id); }
    void Poll() override {
        for (const auto& [id, done] : std::exchange(m_waiting, {})) done(answer);
    }
    bool Reachable() const override { return true; }
    std::size_t Pending() const override { return m_waiting.size(); }

    platform::WebResponse answer;

private:
    std::map<Id, Done> m_waiting;
    Id m_lastId = 0;
};

/// The runtime of a target: the real content, an empty data folder, a virtual clock, the sandbox's phone and the
/// canned network. It is made on first use and kept for the process, since making one costs far more than an input.
class Ground {
public:
    static constexpr double kFrame = 1.0 / 60;
    /// 2026-01-15 at noon, UTC.
    static constexpr std::int64_t kStart = 1'768'478'400'000;
    /// The settings that point the client at a server, so that the transport cipher has its key.
    static constexpr const char* kSettings =
        R"({"SDKConfigSetting": {"serverUrl": "https://api.example.com", "appKey": "key", "appSecret": "secret"}})";

    static Ground& Get() {
        static Ground ground;
        return ground;
    }

    /// Ends the run and begins another over a new empty data folder, so that the next input finds nothing that an
    /// earlier one left.
    void Restart() {
        if (m_runtime) m_runtime->Quit();
        m_runtime.reset();
        m_data = std::make_unique<TempFolder>();
        platform::Environment environment;
        environment.contentDir = platform::Resources::FindContentDir();
        environment.dataDir = m_data->Path();
        environment.settings = kSettings;
        environment.wallClock = m_clock;
        environment.web = m_web;
        m_device.Equip(environment);
        m_runtime = std::make_unique<platform::Runtime>(environment);
    }

    /// Steps until no transfer is waiting, for `frames` at most.
    void Settle(int frames = 8) {
        for (int i = 0; i < frames && (i == 0 || m_web->Pending() > 0); ++i) {
            m_clock->Advance(kFrame);
            m_runtime->Step(kFrame);
        }
        m_runtime->Step(kFrame);
    }

    /// Sets the answer that every request gets, runs `ask`, steps until the answers are in and ends the input.
    void Answer(platform::WebResponse answer, const std::function<void()>& ask) {
        m_web->answer = std::move(answer);
        ask();
        Settle();
        EndInput();
    }

    /// Ends an input: lets the data folder's thread finish its writes, so that the leak check between inputs finds
    /// nothing in flight, and takes every error that escaped a step or a guarded call since the last input as a
    /// finding.
    void EndInput() {
        platform::TheFiles().Flush();
        const std::vector<std::string> errors = std::exchange(m_runtime->EscapedErrors(), {});
        if (!errors.empty()) Fail("an error escaped: " + errors.front());
    }

private:
    Ground()
        : m_quiet([](platform::LogLevel, std::string_view) {}, platform::LogListener::Console::Silence),
          m_clock(std::make_shared<platform::VirtualWallClock>(kStart)),
          m_web(std::make_shared<CannedWeb>()) {
        Restart();
    }
    ~Ground() { m_runtime->Quit(); }

    platform::LogListener m_quiet;
    std::unique_ptr<TempFolder> m_data;
    std::shared_ptr<platform::VirtualWallClock> m_clock;
    std::shared_ptr<CannedWeb> m_web;
    sandbox::Device m_device;
    std::unique_ptr<platform::Runtime> m_runtime;
};

}  // namespace fuzz
