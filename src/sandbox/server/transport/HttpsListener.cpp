#include "sandbox/server/transport/HttpsListener.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <ranges>
#include <stop_token>
#include <thread>

#include "platform/web/Url.h"

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLargestBody = 4 << 20;
/// The game moves its transfers on once a frame, so a busy one may be silent for a while.
constexpr std::time_t kPatienceSeconds = 10;
/// How often the deadlines of requests still arriving are looked at.
constexpr std::chrono::milliseconds kWatchInterval(100);
/// A peer that means to be served sends its request within moments of connecting; one still arriving after this long
/// gives its worker up to a connection that waits for one.
constexpr std::chrono::milliseconds kArrivalGrace(1'000);

using Clock = std::chrono::steady_clock;

/// The connection that each worker is serving, so that stopping need not wait for a silent client, and a request that
/// takes too long to arrive, however steadily it trickles in, is cut off. While a connection waits for a worker and
/// every worker is taken, the requests that have been arriving longest, past a short grace, are cut off to make room:
/// however many slow peers there are, a waiting connection is served after those queued before it, each batch of
/// workers holding on for no more than the grace.
class OpenConnections {
public:
    explicit OpenConnections(std::chrono::milliseconds arrivalLimit)
        : m_arrivalLimit(arrivalLimit), m_watch([this](const std::stop_token& stop) { Watch(stop); }) {}

    /// A connection waits for a worker.
    void Queued() {
        const std::lock_guard lock(m_mutex);
        ++m_waiting;
    }

    /// A worker has taken a waiting connection.
    void Taken() {
        const std::lock_guard lock(m_mutex);
        --m_waiting;
    }

    /// Holds a duplicate, since the worker closes its own descriptor whenever it likes.
    void Enter(int socket) {
        const std::lock_guard lock(m_mutex);
        if (m_cut) shutdown(socket, SHUT_RDWR);
        auto [entry, entered] = m_open.try_emplace(std::this_thread::get_id());
        if (!entered) return;
        entry->second.socket = dup(socket);
        entry->second.entered = Clock::now();
        m_woken.notify_one();
    }

    /// The request has arrived in full; answering it has no deadline.
    void Arrived() {
        const std::lock_guard lock(m_mutex);
        if (const auto entry = m_open.find(std::this_thread::get_id()); entry != m_open.end()) {
            entry->second.arriving = false;
        }
    }

    void Leave() {
        const std::lock_guard lock(m_mutex);
        if (const auto entry = m_open.extract(std::this_thread::get_id())) close(entry.mapped().socket);
    }

    void CutOff() {
        const std::lock_guard lock(m_mutex);
        m_cut = true;
        for (const auto& [worker, connection] : m_open) shutdown(connection.socket, SHUT_RDWR);
    }

private:
    struct Connection {
        int socket = -1;
        Clock::time_point entered;
        bool arriving = true;
        bool cut = false;
    };

    void Watch(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        while (!stop.stop_requested()) {
            // With nothing arriving there is no deadline to keep, and a resting game's server sleeps.
            if (!m_woken.wait(lock, stop, [this] { return AnyArriving(); })) return;
            m_woken.wait_for(lock, stop, kWatchInterval, [] { return false; });
            const Clock::time_point now = Clock::now();
            for (auto& [worker, connection] : m_open) {
                if (connection.arriving && now - connection.entered >= m_arrivalLimit) Cut(connection);
            }
            MakeRoom(now);
        }
    }

    bool AnyArriving() const {
        return std::ranges::any_of(m_open, [](const auto& open) { return open.second.arriving; });
    }

    /// Cuts the longest arriving requests past their grace, one for each waiting connection that no cut already
    /// makes room for.
    void MakeRoom(Clock::time_point now) {
        const auto freeing = std::ranges::count_if(m_open, [](const auto& open) { return open.second.cut; });
        const std::ptrdiff_t wanted = static_cast<std::ptrdiff_t>(m_waiting) - freeing;
        if (wanted <= 0) return;
        std::vector<Connection*> overdue;
        for (auto& [worker, connection] : m_open) {
            if (connection.arriving && now - connection.entered >= kArrivalGrace) overdue.push_back(&connection);
        }
        const auto cuts = std::min<std::ptrdiff_t>(wanted, std::ssize(overdue));
        std::ranges::partial_sort(overdue, overdue.begin() + cuts, {}, &Connection::entered);
        overdue.resize(static_cast<std::size_t>(cuts));
        for (Connection* connection : overdue) Cut(*connection);
    }

    static void Cut(Connection& connection) {
        shutdown(connection.socket, SHUT_RDWR);
        connection.arriving = false;
        connection.cut = true;
    }

    const std::chrono::milliseconds m_arrivalLimit;
    std::mutex m_mutex;
    std::condition_variable_any m_woken;
    std::map<std::thread::id, Connection> m_open;
    std::size_t m_waiting = 0;
    bool m_cut = false;
    std::jthread m_watch;  // last, so that it starts after the rest and ends before it
};

class Workers : public httplib::ThreadPool {
public:
    Workers(OpenConnections& connections, std::size_t count) : ThreadPool(count), m_connections(connections) {}

    void enqueue(std::function<void()> serve) override {
        m_connections.Queued();
        ThreadPool::enqueue([this, serve = std::move(serve)] {
            m_connections.Taken();
            serve();
            m_connections.Leave();
        });
    }

private:
    OpenConnections& m_connections;
};

void NoteHandshake(const SSL* session, int stage, int /*result*/) {
    if ((stage & SSL_CB_HANDSHAKE_START) == 0) return;
    static_cast<OpenConnections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(session)))->Enter(SSL_get_fd(session));
}

/// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct HttpsListener::State {
    State(const Certificate& files, std::chrono::milliseconds arrivalLimit)
        : connections(arrivalLimit), server(files.certificateFile.c_str(), files.keyFile.c_str()) {}

    OpenConnections connections;
    httplib::SSLServer server;
    int socket = -1;
    int port = 0;
    std::thread thread;
    std::atomic<bool> ended = false;
};

HttpsListener::HttpsListener(const Certificate& certificate, std::chrono::milliseconds arrivalLimit,
                             std::size_t workers)
    : m_state(std::make_unique<State>(certificate, arrivalLimit)) {
    httplib::SSLServer& server = m_state->server;
    if (!server.is_valid()) throw std::runtime_error("cannot use " + certificate.certificateFile.string());

    SSL_CTX_set_app_data(server.ssl_context(), &m_state->connections);
    SSL_CTX_set_info_callback(server.ssl_context(), NoteHandshake);
    server.new_task_queue = [this, workers] { return new Workers(m_state->connections, workers); };
    server.set_socket_options([this](int socket) {
        m_state->socket = socket;
        ReuseAddressOnly(socket);
    });
    server.set_tcp_nodelay(true);
    // An idle connection would hold one of the few workers.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(kPatienceSeconds);
    server.set_read_timeout(kPatienceSeconds);
    server.set_payload_max_length(kLargestBody);
}

HttpsListener::~HttpsListener() {
    if (!m_state->thread.joinable()) {
        if (m_state->port != 0) close(m_state->socket);
        return;
    }
    // A stop that comes before the accepting loop has begun would be lost.
    while (!m_state->server.is_running() && !m_state->ended) std::this_thread::yield();
    m_state->server.stop();
    m_state->connections.CutOff();
    m_state->thread.join();
}

bool HttpsListener::Bind(int port) {
    httplib::SSLServer& server = m_state->server;
    if (port == 0) {
        m_state->port = std::max(0, server.bind_to_any_port(kLoopback));
    } else if (server.bind_to_port(kLoopback, port)) {
        m_state->port = port;
    }
    if (m_state->port == 0) return false;
    // The library queues only five connections; one more in a burst would wait a second for its retry.
    listen(m_state->socket, SOMAXCONN);
    return true;
}

int HttpsListener::Port() const {
    return m_state->port;
}

std::string HttpsListener::Address() const {
    return fmt::format("https://{}:{}", kLoopback, Port());
}

void HttpsListener::Serve(Handler handler) {
    const httplib::Server::Handler relay = [this, handler](const httplib::Request& in, httplib::Response& out) {
        m_state->connections.Arrived();
        const HttpResponse response = handler({.method = in.method,
                                               .path = in.target.substr(0, in.target.find('?')),
                                               .query = platform::UrlQuery(in.target),
                                               .headers = {in.headers.begin(), in.headers.end()},
                                               .body = in.body});
        out.status = response.status;
        out.set_content(response.body, response.contentType);
    };
    constexpr const char* kAnyPath = R"([\s\S]*)";
    m_state->server.Get(kAnyPath, relay).Post(kAnyPath, relay).Put(kAnyPath, relay);
    m_state->thread = std::thread([this] {
        m_state->server.listen_after_bind();
        m_state->ended = true;
    });
}

}  // namespace sandbox
