/*
 * Stores the routes, games and strategy fields on offer and finds the one that fits a request.
 * Routes and games share MatchPattern for their "*". A search that fails throws a NotFound
 * refusal, so callers need not test for an empty result.
 */
#include "sandbox/server/Catalog.h"

#include <optional>

#include "platform/web/Url.h"
#include "sandbox/server/Refusal.h"

namespace sandbox {
namespace {

/// What stands in `text` for the "*" of `pattern`; empty when the pattern has none and equals the text.
std::optional<std::string_view> MatchPattern(std::string_view pattern, std::string_view text) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == text ? std::optional(std::string_view()) : std::nullopt;
    const std::string_view tail = pattern.substr(star + 1);
    if (text.size() < pattern.size() || !text.starts_with(pattern.substr(0, star)) || !text.ends_with(tail)) {
        return std::nullopt;
    }
    return text.substr(star, text.size() - star - tail.size());
}

}  // namespace

void Catalog::AddRoute(Route route) {
    m_routes.push_back(std::move(route));
}

// The result refers to an element of m_routes, and adding a route may move the elements, so no
// route may be added while a Match is in use.
Catalog::Match Catalog::FindRoute(std::string_view method, std::string_view path) const {
    for (const Route& route : m_routes) {
        if (route.method != method) continue;
        const auto segment = MatchPattern(route.path, path);
        // The first fitting route in the order of adding wins. The slash is looked for before
        // decoding, so an escaped one stays within its segment and reaches the handler as "/".
        if (segment && segment->find('/') == std::string_view::npos) return {route, platform::FormDecode(*segment)};
    }
    throw Refusal(ErrorCode::NotFound, "no such path");
}

void Catalog::AddGame(std::string code, std::shared_ptr<const Game> game) {
    m_games[std::move(code)] = std::move(game);
}

const Game& Catalog::FindGame(std::string_view code) const {
    if (const auto own = m_games.find(code); own != m_games.end()) return *own->second;
    // Patterns are tried in the map's sorted order. With "a*" and "ab*" both present, "abc" gets
    // the game of "a*".
    for (const auto& [pattern, game] : m_games) {
        if (MatchPattern(pattern, code)) return *game;
    }
    throw Refusal(ErrorCode::NotFound, "no such game");
}

void Catalog::SetStrategyField(std::string biz, std::string key, StrategyField::Value value) {
    // A replaced field moves to the end of the list.
    std::erase_if(m_strategyFields, [&](const StrategyField& field) { return field.biz == biz && field.key == key; });
    m_strategyFields.push_back({std::move(biz), std::move(key), std::move(value)});
}

void Catalog::SetStrategyField(std::string biz, std::string key, std::string value) {
    SetStrategyField(std::move(biz), std::move(key), [value = std::move(value)](const Audience&) { return value; });
}

}  // namespace sandbox
