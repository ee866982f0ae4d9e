/*
 * Fills one friend's row and a line for each of that friend's games. Configure takes the pictures
 * for both colours from the attributes and Init picks between them by type, so the pictures must
 * be in place before Init runs. The row passes its own type on to its lines, which keeps their
 * colours alike.
 */
#include "cashout/invite/InviteUserItem.h"

#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Attributes.h"
#include "platform/text/Format.h"

namespace Torvane::SDK {

using namespace platform;

constexpr int kBlueRow = 1;

void InviteTaskItem::Configure(const Attributes& attributes) {
    titleBlue = attributes.Picture("titleBlue");
    titleRed = attributes.Picture("titleRed");
    progressBlue = attributes.Picture("progressBlue");
    progressRed = attributes.Picture("progressRed");
}

void InviteTaskItem::Init(int type, const InvitationTask& invitationTask) {
    Find<Image>("titleImage")->SetSprite(type == kBlueRow ? titleBlue : titleRed);
    Find<Image>("progressImage")->SetSprite(type == kBlueRow ? progressBlue : progressRed);
    Find<Text>("titleText")->SetText(invitationTask.title);
    Find<Text>("progressText")->SetText(Format("{0}/{1}", invitationTask.level, invitationTask.levels));
}

void InviteUserItem::Configure(const Attributes& attributes) {
    blueBg = attributes.Picture("blueBg");
    redBg = attributes.Picture("redBg");
}

void InviteUserItem::Init(int type, const InvitationItem& invitationItem) {
    Find<Text>("head/userIdText")->SetText(invitationItem.uid);
    Find<Image>("bgImage")->SetSprite(type == kBlueRow ? blueBg : redBg);

    const Node* inviteTaskObj = Find("inviteTaskObj");
    for (const InvitationTask& game : invitationItem.games) {
        // Lines are only added here, so Init suits a freshly copied row; a second call would leave
        // the first call's lines in place.
        Node* line = inviteTaskObj->Copy();
        line->SetActive(true);
        taskItems.push_back(line->Get<InviteTaskItem>());
        taskItems.back()->Init(type, game);
    }
}

}  // namespace Torvane::SDK
