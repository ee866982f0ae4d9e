/*
 * Shows pages over the app one at a time. Present queues a page, OpenNext builds its node and
 * covers the app, and Update counts the time and closes the sheet by itself in the unattended
 * modes. Close uncovers the app, then takes the page off the queue, schedules the next one and
 * reports the outcome. A page stays at the front of the queue until that last step, which keeps a
 * second sheet from opening meanwhile.
 */
#include "sandbox/device/Sheet.h"

#include <cmath>
#include <deque>

#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"

namespace sandbox {

using namespace platform;

namespace {

constexpr double kVideoSeconds = 4;
constexpr double kUnattendedSeconds = 1;

struct Queue {
    /// The first is on screen, or about to be.
    std::deque<std::pair<Sheet::Page, AdMode>> pages;
};

// The pause carries its own cause, so Uncover lifts this one and leaves a pause for another reason
// in force.
void Cover() {
    Runtime::Current().SetFocus(false);
    Runtime::Current().Pause(PauseCause::Covered);
}

void Uncover() {
    Runtime::Current().Resume(PauseCause::Covered);
    Runtime::Current().SetFocus(true);
}

}  // namespace

void Sheet::Present(Page page, AdMode mode) {
    auto& pages = Slot<Queue>().pages;
    pages.emplace_back(std::move(page), mode);
    // Only a page that finds the queue empty schedules its own opening. Later ones are opened as
    // their forerunners close.
    if (pages.size() == 1) TheScheduler().After(NextFrame(), OpenNext);
}

void Sheet::OpenNext() {
    const auto [page, mode] = Slot<Queue>().pages.front();
    Node* node = TheTemplates().Instantiate("Sandbox/Sheet");
    if (!node) throw std::runtime_error("the template Sandbox/Sheet is missing");
    node->Add<Sheet>(page, mode);
    Guard([&opened = page.onOpened] { Call(opened); });
    Cover();
}

void Sheet::Awake() {
    Find<Text>("title")->SetText(m_page.title);
    Find<Image>("card/picture")->SetSprite(TheResources().LoadSprite(m_page.picture));
    Find<Text>("card/heading")->SetText(m_page.heading);
    Find<Text>("card/body")->SetText(m_page.body);
    Find<Text>("action/label")->SetText(m_page.action);
    ShowProgress();

    Find<Button>("card/picture")->onClick.Add(this, [this] { Call(m_page.onPictureTapped); });
    Find<Button>("action")->onClick.Add(this, [this] { Close(true); });
    // On a page without a video this reports false, since HasVideoEnded is false there. Only the
    // action completes such a page.
    Find<Button>("close")->onClick.Add(this, [this] { Close(HasVideoEnded()); });
}

void Sheet::Update() {
    m_elapsed += TheClock().RealDeltaTime();
    ShowProgress();
    // The tolerance lets a frame that falls a hair short of the second count as having reached it.
    if (m_mode != AdMode::Interactive && m_elapsed + kTimeTolerance >= kUnattendedSeconds) {
        Close(m_mode != AdMode::Early);
    }
}

void Sheet::ShowProgress() {
    const bool playing = m_page.isVideo && !HasVideoEnded();
    Find("action")->SetActive(!playing);
    Find("progress")->SetActive(playing);
    if (!playing) return;

    Find<Image>("progress/bar")->SetFillAmount(static_cast<float>(m_elapsed / VideoSeconds()));
    // Rounded up, so that 1.2 seconds into a video of 4 the label says 3, and it does not reach 0
    // while the video plays.
    Find<Text>("progress/left")->SetText(Format(Translate("sandbox.videoLeft"), std::ceil(VideoSeconds() - m_elapsed)));
}

// In Reward mode the video is cut to one second, so it is over when the sheet closes by itself. In
// Early mode it keeps its four seconds and is broken off after one.
double Sheet::VideoSeconds() const {
    return m_mode == AdMode::Reward ? kUnattendedSeconds : kVideoSeconds;
}

bool Sheet::HasVideoEnded() const {
    return m_page.isVideo && m_elapsed >= VideoSeconds();
}

void Sheet::Close(bool completed) {
    GetNode()->Destroy();
    Uncover();

    // The scheduler holds this back for as long as the app stays paused for another reason.
    TheScheduler().After(RealSeconds(0), [onClosed = m_page.onClosed, completed] {
        auto& pages = Slot<Queue>().pages;
        pages.pop_front();
        // This must be settled before onClosed runs. If onClosed presents a page into the emptied
        // queue, Present schedules the opening itself, and a test made afterwards would schedule
        // it twice.
        if (!pages.empty()) TheScheduler().After(NextFrame(), OpenNext);
        Call(onClosed, completed);
    });
}

}  // namespace sandbox
