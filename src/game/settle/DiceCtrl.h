#pragma once

#include "platform/scene/Node.h"

namespace SDKWrapper {

/// A die: a picture of its face at rest, and frames of it rolling.
class DiceCtrl final : public platform::Component {
public:
    void SetNumber(int number);
    /// During a roll, still the face from before it.
    int GetNumber() const { return m_number; }
    /// `action` runs when it has come to rest on `number`.
    void RollNumber(int number, platform::Action action);

private:
    void ShowRolling(bool rolling);

    int m_number = 0;
};

}  // namespace SDKWrapper
