#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace sandbox {

using platform::Json;

struct Call;
class Game;

struct Route {
    enum class Access { Anyone, SignedIn };
    /// Returns the envelope's `data`, or throws `Refusal`.
    using Handler = Json (*)(Call&);

    std::string method;
    /// May hold one "*", which stands for one segment.
    std::string path;
    Handler handler;
    Access access = Access::SignedIn;
};

/// What the strategy request says of the player.
struct Audience {
    /// 1 during the first launch.
    int signIns = 0;
    int activeDays = 0;
    /// The code of the language that the request names.
    std::string language = "en";
};

struct StrategyField {
    /// An empty text leaves the field out.
    using Value = std::function<std::string(const Audience&)>;

    std::string biz;
    std::string key;
    Value value;
};

/// All that the server offers. Each file of routes or games adds its own through the list in `Offers.cpp`.
class Catalog {
public:
    struct Match {
        const Route& route;
        /// The segment in place of the "*", decoded.
        std::string argument;
    };

    void AddRoute(Route route);
    /// Refuses the request when there is none.
    Match FindRoute(std::string_view method, std::string_view path) const;

    /// A `code` that ends in "*" serves every code that starts alike and has no game of its own.
    void AddGame(std::string code, std::shared_ptr<const Game> game);
    /// Refuses the request when there is none.
    const Game& FindGame(std::string_view code) const;

    /// A field of the "/ab" answer; replaces one of the same `biz` and `key`.
    void SetStrategyField(std::string biz, std::string key, StrategyField::Value value);
    void SetStrategyField(std::string biz, std::string key, std::string value);
    const std::vector<StrategyField>& StrategyFields() const { return m_strategyFields; }

    /// An item of the "/game/config" answer.
    void SetConfig(std::string_view id, Json config) { m_configs.Set(id, std::move(config)); }
    const Json& Configs() const { return m_configs; }

private:
    std::vector<Route> m_routes;
    std::map<std::string, std::shared_ptr<const Game>, std::less<>> m_games;
    std::vector<StrategyField> m_strategyFields;
    Json m_configs;
};

/// Fills the catalog with every route, game, strategy field and configuration item.
void AddOffers(Catalog& catalog);

}  // namespace sandbox
