/*
 * Shows the rules with the app's name and mail address filled in, and opens a mail to that address
 * from the contact button.
 */
#include "rewardgames/spin/lucky/RaffleRuleWidget.h"

#include "core/device/PhoneInfoWrapper.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/eventGameTrack.h"
#include "platform/scene/Node.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

void RaffleRuleWidget::Awake() {
    m_content = Find<Text>("bg/Scroll View/Content/content");
    m_mail = Find<Text>("bg/mail");
    // Read once, before Show overwrites the text; after that the placeholders are gone from the
    // label and survive only here.
    m_format = m_content->GetText();
    Find<Button>("bg/closeBtn")->onClick.Add(this, &RaffleRuleWidget::Hide);
    Find<Button>("bg/contactBtn")->onClick.Add(this, [this] { PhoneInfoWrapper::sendMail(m_mail->GetText(), "", ""); });
}

void RaffleRuleWidget::Show(const std::string& app, const std::string& mail) {
    Show();
    m_content->SetText(Format(m_format, app, mail));
    Node* scrolled = m_content->GetNode()->Parent();
    // Takes the text back to the top, wherever the last reader left it.
    scrolled->SetAnchoredPosition({scrolled->AnchoredPosition().x, 0});
    m_mail->SetText(mail);
    AppsFlyerEventTracker::Track(eventGameTrack::Lucky_rulespage_show);
}

}  // namespace Torvane::SDK
