#pragma once

#include "game/board/BaseDot.h"

namespace Lumo {

/// A dot with a body, a label and, on a skinned power, a crown. The template "Dot" is the board's, and
/// "Board/ShownDot" one that only shows a power.
class DotCtrl : public BaseDot {
public:
    using BaseDot::SetPow;
    void SetPow(int num) override;
    /// Draws it above its neighbours for a moment.
    void UpOrderTemporary() override;

    /// The steady light around a dot that is part of the link.
    void SetLit(bool lit);

private:
    platform::Job m_orderReset;
};

}  // namespace Lumo
