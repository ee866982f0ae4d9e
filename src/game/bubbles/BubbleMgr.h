#pragma once

#include <vector>

#include "game/adapter/ViewStatus.h"
#include "platform/scene/Node.h"

namespace Lumo {
class DotCtrl;
}

namespace SDKWrapper {

class BubbleCtrl;

/// Makes and removes the chest bubbles.
class BubbleMgr : public platform::Component {
public:
    /// Throws in a scene without one.
    static BubbleMgr& Instance();

    /// The bubble becomes the last child of `parent`, which is the dot's node.
    void Show(platform::Node* parent, Lumo::DotCtrl* dot, OnStatusChanged onStatusChanged = {});
    /// Takes null too.
    void Remove(BubbleCtrl* bubble);
    /// A bubble that is being opened stays until its view closes.
    void Clear();

protected:
    void Awake() override;

private:
    void Forget(const BubbleCtrl* bubble);

    platform::Node* m_ori = nullptr;
    std::vector<platform::Ref<BubbleCtrl>> m_bubbleCtrls;
};

}  // namespace SDKWrapper
