#include "platform/web/CurlWebClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";
constexpr const char* kSecureProtocol = "https";

/// Such a character would end its line, and let the rest pass for another header.
bool BreaksLine(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

}  // namespace

/// The library's state and its pool of connections.
class CurlWebClient::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
};

class CurlWebClient::Transfer {
public:
    Transfer(CURLM* multi, WebRequest request, Done done, const std::string& caFile)
        : done(std::move(done)), m_multi(multi), m_request(std::move(request)) {
        try {
            SetRequest();
            SetHeaders();
            SetSecurity(caFile);
            if (const CURLMcode code = curl_multi_add_handle(multi, m_easy)) {
                throw std::runtime_error(curl_multi_strerror(code));
            }
        } catch (const std::runtime_error& error) {
            Fail(error.what());
        }
    }

    ~Transfer() {
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    void Finish(CURLcode result) {
        if (m_tooLarge) return Fail("The answer is too large");
        if (result != CURLE_OK) return Fail(m_errorText[0] ? m_errorText : curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.error = response.ErrorText();
        finished = true;
    }

    Done done;
    WebResponse response;
    bool finished = false;

private:
    void Fail(std::string reason) {
        response = {.error = std::move(reason)};
        finished = true;
    }

    template <class T>
    void Set(CURLoption option, T value) {
        if (const CURLcode code = curl_easy_setopt(m_easy, option, value)) {
            throw std::runtime_error(curl_easy_strerror(code));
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
            m_headers = curl_slist_append(m_headers, line.c_str());
        }
        m_headers = curl_slist_append(m_headers, "Expect:");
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
        if (!caFile.empty() || curl_version_info(CURLVERSION_NOW)->cainfo) {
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

    CURLM* m_multi;
    CURL* m_easy = curl_easy_init();
    curl_slist* m_headers = nullptr;
    WebRequest m_request;
    char m_errorText[CURL_ERROR_SIZE] = {};
    bool m_tooLarge = false;
};

CurlWebClient::CurlWebClient(std::string caFile) : m_caFile(std::move(caFile)) {}

CurlWebClient::~CurlWebClient() = default;

WebClient::Id CurlWebClient::Send(WebRequest request, Done done) {
    if (!m_session) m_session = std::make_unique<Session>();
    m_transfers[++m_lastId] =
        std::make_unique<Transfer>(m_session->multi, std::move(request), std::move(done), m_caFile);
    return m_lastId;
}

void CurlWebClient::Abort(Id id) {
    // Extracted first: what the callback holds may abort other transfers as it goes.
    const auto aborted = m_transfers.extract(id);
}

void CurlWebClient::Poll() {
    if (m_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(m_session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_session->multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }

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

bool CurlWebClient::Reachable() const {
    // A computer always has at least its loopback network; a server beyond reach shows as a failed transfer.
    return true;
}

std::size_t CurlWebClient::Pending() const {
    return m_transfers.size();
}

void CurlWebClient::WaitForActivity(int milliseconds) {
    if (m_session) curl_multi_wait(m_session->multi, nullptr, 0, milliseconds, nullptr);
}

}  // namespace platform
