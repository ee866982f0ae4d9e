/*
 * Each check looks at the running app, at the sandbox server's ledger or at both, and throws at
 * the first difference. They need an order: the way back to the board comes first, because it
 * leaves a whole board with nothing over it, and only then do the balances on the screen mean
 * anything. The requests that the faults still hold unanswered decide whether a check can judge at
 * all. Two checks drive the app themselves, through the hand, and note that in the diary, so a
 * failure can be read with what led to it.
 */
#include "simulation/Invariants.h"

#include <fmt/core.h>

#include "core/login/LoginUserInfo.h"
#include "frame/currency/Balances.h"
#include "frame/currency/Exchange.h"
#include "frame/util/StaticCategory.h"
#include "game/board/BaseDot.h"
#include "game/board/Board.h"
#include "game/board/GameMgr.h"
#include "game/save/GameArchive.h"
#include "platform/graphics/Text.h"
#include "platform/input/Input.h"
#include "platform/input/Probe.h"
#include "platform/scene/Canvas.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace simulation {

using namespace platform;
using namespace Torvane::SDK;

namespace {

/// Long enough for two videos, and short of the client's time-out.
constexpr double kStallSeconds = 6;
constexpr double kVideoSeconds = 1.3;
constexpr double kSecondsToGetBack = 600;
constexpr double kSecondsToSettle = 20;
constexpr double kSecondsToSignIn = 70;
constexpr double kGlance = 0.4;
constexpr double kSecondsToCollect = 3;
/// The tutorial's board is one row of two.
constexpr std::size_t kTutorialCells = 2;

// It never returns, so callers need no branch after it. The exception ends the whole run, since
// one broken promise makes the later checks meaningless.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

// Only a hint for the order in which controls are tried: a name that matches by chance costs a few
// taps, and a way out with another name is still reached later.
bool LooksLikeAWayOut(const Node& node) {
    const std::string name = ToLower(node.Name());
    return Contains(name, "close") || Contains(name, "back") || Contains(name, "cancel");
}

/// What lies over the board; empty when nothing does but for a bubble or two.
std::string Cover() {
    if (Runtime::Current().IsPaused()) return "another app";
    const Lumo::Cells cells = Lumo::CellsOf(Lumo::GameMgr::Instance().GetBoard().GetGrid());
    if (cells.empty()) return "no game";
    const Node* cover = nullptr;
    for (const Lumo::CellInfo* cell : cells) {
        // The board counts as covered only when every dot lies under a canvas. One dot that the
        // pointer reaches, or at which it hits nothing, is enough to call it open, which is why a
        // bubble over a few dots is no cover.
        cover = TheInput().Raycast(app::Bot::Aim({cell->x, cell->y}));
        if (!cover || !cover->GetAbove<Canvas>()) return {};
    }
    // The cells are not empty here and each gave a hit, so this is the node over the last dot.
    return cover->Path();
}

std::string BoardFlaw() {
    if (Lumo::GameMgr::Instance().Status() != Lumo::GameStatus::Idle) return "it takes no press";
    return Lumo::GameArchive::PlayGuide() ? app::Bot::BoardFlaw() : app::Bot::BoardFlaw(kTutorialCells);
}

/// What catches the press meant for a dot, and where; nothing when each press goes to its dot.
std::optional<Hand::Control> OnADot() {
    for (const Lumo::CellInfo* cell : Lumo::CellsOf(Lumo::GameMgr::Instance().GetBoard().GetGrid())) {
        const Vec2 aim = app::Bot::Aim({cell->x, cell->y});
        Node* hit = TheInput().Raycast(aim);
        // Stricter than Cover: a single dot whose press goes elsewhere counts. A ray that hits
        // nothing is passed over, since there is no node to tap away.
        if (hit && !hit->Get<Lumo::BaseDot>()) return Hand::Control{hit, aim};
    }
    return std::nullopt;
}

void CompareWithLedger(const std::string& path, eCurrency currency, int assetType, double ledger) {
    // The wire and the screen hold a balance with the seven digits of a float.
    const double known = LoginUserInfo::GetStoredAccount(currency);
    // The tolerance is relative: a ledger of 2000 allows a difference of 0.002, while a ledger of
    // 0 allows none.
    if (std::abs(known - ledger) > 1e-6 * ledger) Fail(fmt::format("{} knows {}, the ledger {}", path, known, ledger));

    // Without the strategy's answer the entrance table keeps the balance off the screen.
    const Node* amount = Probe::Find("TvBalanceView/" + path + "/amount");
    if (!amount) return;
    std::string shown = amount->Get<Text>()->GetText();
    // Drops the currency sign, so that "$12.5" is compared as "12.5". A text without digits
    // becomes empty.
    shown.erase(0, shown.find_first_of("0123456789"));
    // Built from what the client knows and not from the ledger, so a rounding that was allowed
    // above cannot fail the text.
    const std::string due = StaticCategory::NumberToUnit(NumberText(Exchange::ToDisplay(known, assetType)), 1);
    if (shown != due) Fail(fmt::format("{} shows {} for {}", path, shown, due));
}

}  // namespace

void Invariants::NoErrorEscaped() {
    const std::vector<std::string>& errors = Runtime::Current().EscapedErrors();
    if (!errors.empty()) Fail("an error escaped: " + errors.front());
}

std::vector<std::string> Invariants::UnansweredAfter(Faults::Id last) const {
    std::vector<std::string> errands;
    for (const auto& [id, errand] : m_faults.Unanswered()) {
        // Callers take the last id before a tap, so the strict comparison leaves out whatever was
        // sent up to then.
        if (id > last) errands.push_back(errand);
    }
    return errands;
}

void Invariants::TapsSendNoSecondRequest() {
    // An answer that is still to come could send a request of its own.
    if (!m_faults.Unanswered().empty()) return;
    std::optional<Hand::Control> control = m_hand.FindAny();
    if (!control) return;
    const Ref<Node> node = control->node;
    // Copied now, because the tap may destroy the node and the message still has to name it.
    const std::string path = node->Path();
    const Faults::Id before = m_faults.LastId();
    const int videos = m_driver.GetDevice().GetJournal().videos;

    m_diary.Note("stall");
    m_faults.Stall(kStallSeconds);
    m_hand.Tap(*control);
    const bool afterVideo = m_driver.GetDevice().GetJournal().videos > videos;
    if (afterVideo) m_driver.Wait(kVideoSeconds);
    // Read after the wait for the video, so that a request sent when the video ends counts as the
    // first one too.
    const std::vector<std::string> first = UnansweredAfter(before);

    // Three more taps. After a video the waits are 1.3 s and then 0 + 1.3 + 1.3 s, 3.9 s in all,
    // so the stall of 6 s still holds back the first answer at the last tap.
    for (const double pause : {0.0, kVideoSeconds, kVideoSeconds}) {
        // The control is looked up again for each tap, because the first may have moved, covered
        // or removed it. Any of these protects against a second request just as well, so the loop
        // simply ends.
        if (first.empty() || !node || !(control = m_hand.Reach(*node))) break;
        const Faults::Id last = m_faults.LastId();
        m_hand.Tap(*control);
        // With a video the pause comes before the comparison, to let a second video earn its
        // request. Without one it comes after, so that the next tap falls later.
        m_driver.Wait(afterVideo ? pause : 0);
        for (const std::string& errand : UnansweredAfter(last)) {
            // Only the same errand counts as a second one; a tap may well send something
            // different.
            if (std::ranges::count(first, errand) > 0) Fail(fmt::format("{} sent a second {}", path, errand));
        }
        m_driver.Wait(afterVideo ? 0 : pause);
    }
    m_faults.Stall(0);
}

void Invariants::PlayerGetsBackToAWholeBoard() {
    m_diary.Note("back to the board");
    // The monkey may have left the pointer down, and a new tap needs it up.
    m_driver.Release();
    std::map<std::string, int> tries;
    const auto leastTried = [&](const Node& node) {
        // A way out ranks 1, 2, 3 on its first three tries and anything else starts at 4, so ways
        // out go first but cannot starve the rest: after three vain tries both stand at 4.
        return (tries[node.Path()] + 1) * (LooksLikeAWayOut(node) ? 1 : 4);
    };

    const double start = m_driver.SecondsStepped();
    // The time to settle runs from the last glance at which something lay over the board, not from
    // the start.
    double coveredAt = start;
    for (;; m_driver.Wait(kGlance)) {
        NoErrorEscaped();
        const double now = m_driver.SecondsStepped();
        const std::string cover = Cover();
        if (now - start > kSecondsToGetBack) Fail("there is no way back to the board, past " + cover);

        if (!cover.empty()) {
            coveredAt = now;
            const std::optional<Hand::Control> control = m_hand.Find(leastTried);
            // Something may still be opening. The loop's own wait runs before the next glance, and
            // the overall limit ends a wait in vain.
            if (!control) continue;
            // The third, sixth and each further third try on the same path rubs instead, for a
            // card that wants scratching.
            const bool tapsHaveNotHelped = ++tries[control->node->Path()] % 3 == 0;
            tapsHaveNotHelped ? m_hand.Rub(*control) : m_hand.Tap(*control);
        } else if (Lumo::GameArchive::PlayGuide()) {
            const std::string flaw = BoardFlaw();
            // The only way out of the loop without an error: nothing over the board, the tutorial
            // done and the board whole.
            if (flaw.empty()) return;
            if (now - coveredAt > kSecondsToSettle) Fail("the board is not whole: " + flaw);
        } else if (!m_hand.Link()) {
            // The tutorial's link is the only way on, so a player presses away whatever lies on one of its dots.
            const std::optional<Hand::Control> onADot = OnADot();
            const std::string flaw = onADot ? "a press on a dot goes to " + onADot->node->Path() : BoardFlaw();
            if (now - coveredAt > kSecondsToSettle)
                Fail("the tutorial cannot go on: " + (flaw.empty() ? "no link" : flaw));
            if (onADot) m_hand.Tap(*onADot);
        }
    }
}

void Invariants::SignInShowsTheLedger() {
    m_diary.Note("restart and sign in");
    NoErrorEscaped();
    m_driver.Launch();
    const double start = m_driver.SecondsStepped();
    // Being signed in is not enough, since an answer that is still on its way could change a
    // balance after the comparison.
    while (!LoginUserInfo::IsSignedIn() || !m_faults.Unanswered().empty()) {
        if (m_driver.SecondsStepped() - start > kSecondsToSignIn) Fail("the sign-in does not end");
        m_driver.Step();
    }
    CompareBalances();
}

void Invariants::CompareBalances() {
    sandbox::GameServer& server = m_driver.Server();
    CompareWithLedger("Coin", eCurrency::GOLD, AssetType::kCoins, server.Balance(sandbox::Currency::Coins));
    CompareWithLedger("Money", LoginUserInfo::currency(), AssetType::kCash, server.Balance(sandbox::Currency::Cash));
}

void Invariants::ShownBalancesAreTheLedgers() {
    // A prize that was taken flies to the balance before it is counted there.
    m_driver.Wait(kSecondsToCollect);
    // In these cases a difference proves nothing, so the check passes over them without failing.
    if (!m_faults.ToldTheBalances() || !m_faults.Unanswered().empty() || !LoginUserInfo::IsSignedIn()) return;
    m_diary.Note("the balances");
    CompareBalances();
}

void Invariants::LedgerFollowsDecisions() {
    const std::map<std::string, Faults::Tally>& tallies = m_faults.Tallies();
    for (const auto& [family, tally] : tallies) {
        // One decision done twice fails, while one that was never done passes, because its request
        // may have been lost. The sizes are unsigned and the decisions are not, hence the
        // comparison that minds the sign.
        if (std::cmp_greater(tally.done.size(), tally.decisions)) {
            Fail(fmt::format("the server did {} of {} {}s that the player meant", tally.done.size(), tally.decisions,
                             family));
        }
    }
    const auto withdrawals = tallies.find("withdrawal");
    // Without a tally the player meant none, and then a single row in the ledger is too many.
    const int meant = withdrawals == tallies.end() ? 0 : withdrawals->second.decisions;
    const std::size_t rows = m_driver.Server().Withdrawals().size();
    if (std::cmp_greater(rows, meant)) Fail(fmt::format("the ledger holds {} withdrawals of {} meant", rows, meant));
}

}  // namespace simulation
