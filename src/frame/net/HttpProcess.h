#pragma once

#include <functional>
#include <string>

#include "frame/net/HttpSDKRequest.h"
#include "frame/net/MsgAckRoot.h"

namespace Torvane::SDK {

class HttpClient;

/// The way to the game server: a record goes out enciphered, and a reply record comes back.
///
///     HttpProcess::Post<DoubledRes>(path, DoubledReq{game}, [](DoubledRes& reply) { ... }, false);
///
/// A request is a record or a `Json`; a null `Json` is no record. `back` may be empty. It runs exactly once, whatever
/// goes wrong; before the call returns when there is no network or the request cannot be built.
class HttpProcess {
public:
    static constexpr int kDefaultTimeout = 10;
    static constexpr int maxReconnect = 3;

    template <class Reply>
    using Callback = std::function<void(Reply&)>;

    /// With `needReconnect`, a failed transfer that brought no body is sent again, up to `maxReconnect` times.
    template <class Reply, class Request>
    static void Post(const std::string& api, const Request& req, Callback<Reply> back, bool needReconnect,
                     bool showloading = false, int timeout = kDefaultTimeout) {
        SendPost({api, platform::ToJson(req), DecoderFor(std::move(back)), showloading, timeout}, needReconnect);
    }

    /// Get and Put hide the loading overlay when they are answered, whoever showed it.
    template <class Reply, class Request>
    static void Get(const std::string& api, const Request& req, Callback<Reply> back, bool showloading = false,
                    int timeout = kDefaultTimeout) {
        SendGet({api, platform::ToJson(req), DecoderFor(std::move(back)), showloading, timeout});
    }

    /// `timeout` is only the overlay's; the transfer always has the default.
    template <class Reply, class Request>
    static void Put(const std::string& api, const Request& req, Callback<Reply> back, bool showloading = false,
                    int timeout = kDefaultTimeout) {
        SendPut({api, platform::ToJson(req), DecoderFor(std::move(back)), showloading, timeout});
    }

    /// The place in the order of sending of the request whose answer is being delivered, if one is: answers may
    /// overtake one another, and one that tells of an older state is the lower.
    static std::optional<std::uint64_t> AnswerOrder();
    /// A new play of `game` has begun, so its requests that were lost belong to the play before: one like them is new.
    static void BeganPlay(const std::string& game);
    /// For a request that is sent once for each thing that earns it, such as a credit for a merge: however like an
    /// earlier one whose answer was lost, the next one to `api` is new.
    static void NeverRepeated(const std::string& api);

    static bool NetAvailable();
    /// Empty until the player is signed in.
    static const std::string& token();
    static void SetToken(std::string token);
    /// Fixed for the run by its first use.
    static const std::string& Authorization();
    static HttpClient& Inst();

    /// Throws when the settings are missing or enciphering fails.
    static HttpSDKRequestPtr getHttpRequest(const std::string& api, const platform::Json& t, const std::string& method,
                                            int timeout = kDefaultTimeout);

    /// Anything but a whole success gives a new T with only `code` and `msg` set.
    template <class T>
    static T DeserializeData(const std::string& data) {
        T reply;
        if (const std::optional<MsgAckRoot> failure = Decode(data, reply, reply)) {
            reply = T();
            static_cast<MsgAckRoot&>(reply) = *failure;
        }
        return reply;
    }

    /// Reports how long an exchange took. `startTime` is in seconds of real time.
    static void SaveTvNetWorkAssets(const HttpSDKRequest& http, const MsgAckRoot& res, double startTime,
                                    const std::string& req, const std::string& data);
    /// Tracks the timing report of a sign-in, strategy or game-begin call; any other is dropped.
    static void uploadTrackData(const std::string& api, const std::string& data);

private:
    /// A decoded answer whose type is erased.
    struct Answer {
        MsgAckRoot envelope;
        platform::Action deliver;
    };
    using Decoder = std::function<Answer(const std::string& text)>;

    struct Call {
        std::string api;
        platform::Json req;
        Decoder decode;
        bool showloading;
        int timeout;
    };
    class Exchange;

    template <class Reply>
    static Decoder DecoderFor(Callback<Reply> back) {
        return [back = std::move(back)](const std::string& text) {
            const auto reply = std::make_shared<Reply>(DeserializeData<Reply>(text));
            return Answer{*reply, [back, reply] { platform::Call(back, *reply); }};
        };
    }

    static void SendPost(Call call, bool needReconnect);
    static void SendGet(Call call);
    static void SendPut(Call call);
    /// Reads a success into `reply`, of which `envelope` is the base; else gives the failure.
    static std::optional<MsgAckRoot> Decode(const std::string& data, platform::FieldRef reply, MsgAckRoot& envelope);
};

}  // namespace Torvane::SDK
