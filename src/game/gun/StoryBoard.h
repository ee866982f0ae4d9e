#pragma once

#include "game/gun/GunMgr.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"

namespace SDKWrapper {

/// For trying out the gun's poses: put it beside a GunMgr, and A readies the gun while B fires it.
class StoryBoard final : public platform::Component {
    void Awake() override { m_gunMgr = Find<GunMgr>(""); }

    void Update() override {
        if (platform::TheInput().WasReleased('a')) {
            m_gunMgr->Ready();
        } else if (platform::TheInput().WasReleased('b')) {
            m_gunMgr->Play(false);
        }
    }

    GunMgr* m_gunMgr = nullptr;
};

}  // namespace SDKWrapper
