#pragma once

#include <array>

#include "platform/scene/Node.h"

namespace platform {
class Image;
}

namespace Torvane::SDK {

/// A counter of seven digits, each of which rolls forward to its new value.
class MDGNumberScrollTool final : public platform::Component {
public:
    /// What lies above the millions is not shown.
    void SetNumber(int num);
    int Number() const { return m_Number; }

protected:
    void Awake() override;

private:
    /// From the units up.
    std::array<platform::Image*, 7> m_digits{};
    int m_Number = 0;
};

}  // namespace Torvane::SDK
