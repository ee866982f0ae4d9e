#pragma once

#include "core/server/SocialRecords.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Node.h"

// Both rows are blue for `type` 1, and red for any other.
namespace Torvane::SDK {

/// How far a friend has come in one game.
class InviteTaskItem final : public platform::Component {
public:
    void Init(int type, const InvitationTask& invitationTask);

protected:
    void Configure(const platform::Attributes& attributes) override;

private:
    platform::SpritePtr titleBlue;
    platform::SpritePtr titleRed;
    platform::SpritePtr progressBlue;
    platform::SpritePtr progressRed;
};

/// One friend, with a line for each game.
class InviteUserItem final : public platform::Component {
public:
    void Init(int type, const InvitationItem& invitationItem);

protected:
    void Configure(const platform::Attributes& attributes) override;

private:
    platform::SpritePtr blueBg;
    platform::SpritePtr redBg;
    std::vector<InviteTaskItem*> taskItems;
};

}  // namespace Torvane::SDK
