#pragma once

#include <map>
#include <typeindex>

#include "frame/events/GameEventArgs.h"
#include "platform/base/Signal.h"

namespace Torvane::SDK {

/// `{this, &Foo::OnEvent}`, `{this, lambda}` or a plain function, with or without the parameter. A handler whose owner
/// is gone drops out by itself.
using GameEventHandler = platform::Handler<const GameEventArgs&>;

/// A member of any enumeration. Equal values of two enumerations are different keys.
class GameEventKey {
public:
    template <class E>
    requires std::is_enum_v<E> GameEventKey(E member) : m_type(typeid(E)), m_value(static_cast<int>(member)) {}

    bool operator<(const GameEventKey& other) const;

private:
    std::type_index m_type;
    int m_value;
};

/// A table of events, each with its ordered handlers.
class GameEvent {
public:
    GameEvent();
    virtual ~GameEvent();

    bool IsDispose() const { return m_isDispose; }
    virtual void SetIsDispose(bool isDispose) { m_isDispose = isDispose; }

    /// Adding a handler that is already listed changes nothing.
    virtual void AddEvent(GameEventKey type, GameEventHandler handler, bool isUseOnce = false, bool isFirst = false);
    /// Calls those that are listed now, whatever they add or remove meanwhile. One that throws ends the dispatch, and
    /// the caller gets the error.
    virtual void DispatchEvent(GameEventKey type, const GameEventArgs& args = {});
    /// True once a handler has been added for the key, also when none is left.
    virtual bool HashEvent(GameEventKey type) const;
    virtual void RemoveEvent(GameEventKey type, const GameEventHandler& handler);

protected:
    struct Listener {
        GameEventHandler handler;
        bool useOnce = false;
    };
    using Table = std::map<GameEventKey, std::vector<Listener>>;

    /// Runs `operation`, and puts `prefix` before the text of any error that it raises.
    static void Reporting(const char* prefix, const platform::Action& operation);

    /// Throws once the table has been dropped.
    Table& GetTable() const;
    void DropTable();
    std::vector<Listener> ListenersOf(GameEventKey type) const;
    void RemoveIfUseOnce(GameEventKey type, const GameEventHandler& handler);

private:
    std::unique_ptr<Table> m_table;
    bool m_isDispose = false;
};

}  // namespace Torvane::SDK
