#include "platform/web/CurlWebClient.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/base/SharedLibrary.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";
constexpr const char* kSecureProtocol = "https";
constexpr const char* kLibraryFile = "libcurl.so.4";

/// Such a character would end its line, and let the rest pass for another header.
bool BreaksLine(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

}  // namespace

// The transfer library brings a score of others with it (other protocols, their ciphers, name look-ups, directory
// services), whose symbols the dynamic linker would all look up before the first frame. It is opened on a thread of
// its own, with all of its calls found by name, and the transfers asked for until then start once it is.
#define LUMO_CURL_CALLS(CALL) \
    CALL(easy_cleanup)        \
    CALL(easy_getinfo)        \
    CALL(easy_init)           \
    CALL(easy_setopt)         \
    CALL(easy_strerror)       \
    CALL(global_cleanup)      \
    CALL(global_init)         \
    CALL(multi_add_handle)    \
    CALL(multi_cleanup)       \
    CALL(multi_info_read)     \
    CALL(multi_init)          \
    CALL(multi_perform)       \
    CALL(multi_remove_handle) \
    CALL(multi_strerror)      \
    CALL(multi_wait)          \
    CALL(slist_append)        \
    CALL(slist_free_all)      \
    CALL(version_info)

/// The library's calls, found by name; each is named as the library names it, less its prefix.
struct CurlWebClient::Library {
#define LUMO_CURL_FIELD(name) decltype(&::curl_##name) name = nullptr;
    LUMO_CURL_CALLS(LUMO_CURL_FIELD)
#undef LUMO_CURL_FIELD
};

namespace {

/// Its global state, which sets up the cipher library as well, is made once for the process, as the library is never
/// closed; a session's own set-up then only counts.
void SetUpLibrary(const SharedLibrary& library) {
    const auto globalInit = reinterpret_cast<decltype(&::curl_global_init)>(library.Find("curl_global_init"));
    if (globalInit) globalInit(CURL_GLOBAL_DEFAULT);
}

/// Null when the library lacks one of the calls.
std::unique_ptr<const CurlWebClient::Library> FindCalls(const SharedLibrary& library) {
    auto calls = std::make_unique<CurlWebClient::Library>();
    bool complete = true;
#define LUMO_CURL_FIND(name) complete = library.FindInto(calls->name, "curl_" #name) && complete;
    LUMO_CURL_CALLS(LUMO_CURL_FIND)
#undef LUMO_CURL_FIND
    if (!complete) return nullptr;
    return calls;
}

}  // namespace

/// The library's state and its pool of connections.
class CurlWebClient::Session {
public:
    explicit Session(const Library& library) : curl(library) {
        curl.global_init(CURL_GLOBAL_DEFAULT);
        multi = curl.multi_init();
    }
    ~Session() {
        curl.multi_cleanup(multi);
        curl.global_cleanup();
    }

    const Library& curl;
    CURLM* multi;
};

class CurlWebClient::Transfer {
public:
    /// Without a session, the transfer is over at once with `failure`.
    Transfer(const Session* session, WebRequest request, Done done, const std::string& caFile,
             const std::string& failure)
        : done(std::move(done)), m_session(session), m_request(std::move(request)) {
        if (!session) {
            Fail(failure);
            return;
        }
        m_easy = curl().easy_init();
        try {
            if (!m_easy) throw std::runtime_error("The transfer library is out of memory");
            SetRequest();
            SetHeaders();
            SetSecurity(caFile);
            if (const CURLMcode code = curl().multi_add_handle(session->multi, m_easy)) {
                throw std::runtime_error(curl().multi_strerror(code));
            }
        } catch (const std::runtime_error& error) {
            Fail(error.what());
        }
    }

    ~Transfer() {
        if (!m_session) return;
        curl().multi_remove_handle(m_session->multi, m_easy);
        curl().easy_cleanup(m_easy);
        curl().slist_free_all(m_headers);
    }

    void Finish(CURLcode result) {
        if (m_tooLarge) return Fail("The answer is too large");
        if (result != CURLE_OK) return Fail(m_errorText[0] ? m_errorText : curl().easy_strerror(result));
        long status = 0;
        curl().easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.error = response.ErrorText();
        finished = true;
    }

    Done done;
    WebResponse response;
    bool finished = false;

private:
    const Library& curl() const { return m_session->curl; }

    void Fail(std::string reason) {
        response = {.error = std::move(reason)};
        finished = true;
    }

    template <class T>
    void Set(CURLoption option, T value) {
        if (const CURLcode code = curl().easy_setopt(m_easy, option, value)) {
            throw std::runtime_error(curl().easy_strerror(code));
        }
    }

    void SetRequest() {
        if (BreaksLine(m_request.url) || BreaksLine(m_request.method)) throw std::runtime_error("Malformed address");
        Set(CURLOPT_URL, m_request.url.c_str());
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_ERRORBUFFER, m_errorText);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(m_request.timeoutSeconds, 0)));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, a time-out or abort during a name look-up would hold the frame until the look-up ends.
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (m_request.method == "GET") return;

        Set(CURLOPT_CUSTOMREQUEST, m_request.method.c_str());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        Set(CURLOPT_POSTFIELDS, m_request.body.data());
    }

    void SetHeaders() {
        for (const auto& [name, value] : m_request.headers) {
            if (BreaksLine(name) || BreaksLine(value)) throw std::runtime_error("A header holds a line break");
            // "Name:" would tell the library to leave the header out; "Name;" sends it empty.
            std::string line = name;
            line += value.empty() ? ";" : ": ";
            line += value;
            m_headers = curl().slist_append(m_headers, line.c_str());
        }
        m_headers = curl().slist_append(m_headers, "Expect:");
        Set(CURLOPT_HTTPHEADER, m_headers);
    }

    void SetSecurity(const std::string& caFile) {
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        // A redirect never leaves https, where it would lose both the secrecy and the check of the host.
        const bool secure = strncasecmp(m_request.url.c_str(), "https:", std::strlen("https:")) == 0;
        Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? kSecureProtocol : kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, m_request.headers.empty() ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        if (!caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
        // With a folder of certificates beside the file, the library would read that whole file anew, within a frame,
        // for every connection.
        if (!caFile.empty() || curl().version_info(CURLVERSION_NOW)->cainfo) {
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        transfer.m_tooLarge = transfer.response.body.size() + count > kMaxBodyBytes;
        if (transfer.m_tooLarge) return 0;
        transfer.response.body.append(bytes, count);
        return count;
    }

    const Session* m_session;
    CURL* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
    WebRequest m_request;
    char m_errorText[CURL_ERROR_SIZE] = {};
    bool m_tooLarge = false;
};

CurlWebClient::CurlWebClient(std::string caFile) : CurlWebClient(std::move(caFile), kLibraryFile) {}

CurlWebClient::CurlWebClient(std::string caFile, const std::string& libraryFile)
    : m_caFile(std::move(caFile)), m_libraryFile(libraryFile) {}

CurlWebClient::~CurlWebClient() = default;

void CurlWebClient::LoadAhead() {
    if (!m_library.valid()) m_library = SharedLibrary::Open(m_libraryFile, SetUpLibrary);
}

bool CurlWebClient::IsOpen() {
    if (m_session || !m_failure.empty()) return true;
    LoadAhead();
    if (m_library.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Open();
    return true;
}

void CurlWebClient::Open() {
    const SharedLibrary& library = m_library.get();
    m_calls = FindCalls(library);
    if (m_calls) {
        m_session = std::make_unique<Session>(*m_calls);
        return;
    }
    const std::string reason = library.handle ? m_libraryFile + " lacks a call that the game makes" : library.failure;
    m_failure = fmt::format("There is no network library ({}); every request fails.", reason);
    Log::Error(m_failure);
}

WebClient::Id CurlWebClient::Send(WebRequest request, Done done) {
    const Id id = ++m_lastId;
    if (!IsOpen()) {
        m_waiting.emplace(id, Waiting{std::move(request), std::move(done)});
        return id;
    }
    m_transfers[id] =
        std::make_unique<Transfer>(m_session.get(), std::move(request), std::move(done), m_caFile, m_failure);
    return id;
}

void CurlWebClient::StartWaiting() {
    for (auto& [id, waiting] : std::exchange(m_waiting, {})) {
        m_transfers[id] = std::make_unique<Transfer>(m_session.get(), std::move(waiting.request),
                                                     std::move(waiting.done), m_caFile, m_failure);
    }
}

void CurlWebClient::Abort(Id id) {
    // Extracted first: what the callback holds may abort other transfers as it goes.
    const auto aborted = m_transfers.extract(id);
    const auto unsent = m_waiting.extract(id);
}

void CurlWebClient::Poll() {
    if (!m_waiting.empty() && IsOpen()) StartWaiting();
    if (m_transfers.empty()) return;
    if (m_session) Perform();

    // Callbacks send and abort, so the list is fixed before the first of them runs.
    std::vector<Id> finished;
    for (const auto& [id, transfer] : m_transfers) {
        if (transfer->finished) finished.push_back(id);
    }
    for (const Id id : finished) {
        const auto entry = m_transfers.extract(id);
        if (entry && entry.mapped()->done) entry.mapped()->done(entry.mapped()->response);
    }
}

void CurlWebClient::Perform() {
    const Library& curl = m_session->curl;
    int count = 0;
    curl.multi_perform(m_session->multi, &count);
    while (const CURLMsg* message = curl.multi_info_read(m_session->multi, &count)) {
        void* transfer = nullptr;
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

bool CurlWebClient::Reachable() const {
    // A computer always has at least its loopback network; a server beyond reach shows as a failed transfer.
    return true;
}

std::size_t CurlWebClient::Pending() const {
    return m_transfers.size() + m_waiting.size();
}

void CurlWebClient::WaitForActivity(int milliseconds) {
    if (m_session) {
        m_session->curl.multi_wait(m_session->multi, nullptr, 0, milliseconds, nullptr);
    } else if (!m_waiting.empty()) {
        m_library.wait_for(std::chrono::milliseconds(milliseconds));
    }
}

}  // namespace platform
