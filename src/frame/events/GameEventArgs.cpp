#include "frame/events/GameEventArgs.h"

#include "platform/text/Format.h"

namespace Torvane::SDK {

GameEventArg::GameEventArg() = default;
GameEventArg::GameEventArg(const GameEventArg&) = default;
GameEventArg& GameEventArg::operator=(const GameEventArg&) = default;
GameEventArg::~GameEventArg() = default;

bool GameEventArg::IsAbsent() const {
    return m_plain.IsNull() && !m_object.has_value();
}

bool GameEventArg::AsBool(bool fallback) const {
    return m_plain.AsBool().value_or(fallback);
}

int GameEventArg::AsInt(int fallback) const {
    return m_plain.AsInt().value_or(fallback);
}

double GameEventArg::AsDouble(double fallback) const {
    return m_plain.AsDouble().value_or(fallback);
}

std::string GameEventArg::Text() const {
    return m_plain.IsBool() ? platform::DefaultText(AsBool()) : m_plain.Text();
}

bool GameEventArg::CancelsEvent() const {
    return m_canceller && m_canceller->IsCancelDefaultAction();
}

GameEventArgs::GameEventArgs() = default;
GameEventArgs::GameEventArgs(std::initializer_list<GameEventArg> values) : m_values(values) {}
GameEventArgs::~GameEventArgs() = default;

const GameEventArg& GameEventArgs::operator[](std::size_t index) const {
    static const GameEventArg kAbsent;
    return index < m_values.size() ? m_values[index] : kAbsent;
}

}  // namespace Torvane::SDK
