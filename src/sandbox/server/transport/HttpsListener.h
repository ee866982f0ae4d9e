#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sandbox/server/Http.h"
#include "sandbox/server/transport/Certificate.h"

namespace sandbox {

/// HTTPS on the loopback interface. Destroying it cuts off open connections and returns at once.
class HttpsListener {
public:
    /// Called on several threads.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpsListener(const Certificate& certificate);
    ~HttpsListener();

    /// Takes `port`, or any free one for 0. False when it is not to be had; another may be tried then.
    bool Bind(int port);
    int Port() const;
    /// "https://127.0.0.1:PORT"
    std::string Address() const;

    /// Starts answering on the bound port.
    void Serve(Handler handler);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace sandbox
