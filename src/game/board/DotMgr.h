#pragma once

#include <deque>
#include <vector>

#include "game/board/DotCtrl.h"

namespace Lumo {

/// The pool of dots. A dot is made once and then kept for the run.
class DotMgr {
public:
    static constexpr const char* DOT_PATH = "Dot";

    /// The one that has waited longest, or a new one. The caller activates and places it.
    DotCtrl* Spawn();
    /// Does nothing unless the dot is in use.
    void Cycle(DotCtrl* dot);
    void CycleAll();

private:
    std::deque<platform::Ref<DotCtrl>> m_pool;
    std::vector<platform::Ref<DotCtrl>> m_use;
};

}  // namespace Lumo
