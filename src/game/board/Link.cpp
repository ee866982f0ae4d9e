/*
 * Keeps the dots of the link being drawn and rebuilds its line and preview from them each frame.
 * Reach checks neither power nor adjacency, so Accepts has to be asked first for any dot after the
 * first.
 */
#include "game/board/Link.h"

#include "game/board/Grid.h"
#include "game/board/Rules.h"
#include "platform/graphics/Line.h"

namespace Lumo {

using namespace platform;

namespace {

constexpr float kLinkSwell = 1.05f;
constexpr float kPreviewSwell = 1.1f;

}  // namespace

void Link::Awake() {
    m_lineRenderer = Find<Line>("m_lineRenderer");
    m_tempDot = Find<DotCtrl>("**/m_tempDot");
}

bool Link::Accepts(const BaseDot& dot) const {
    if (m_linkDots.empty()) return true;
    return dot.GetInfo().pow == m_linkDots.front()->GetInfo().pow &&
           AreAdjacent(dot.GetInfo(), m_linkDots.back()->GetInfo());
}

void Link::Reach(DotCtrl* dot) {
    // For a new dot the search ends at the link's length and nothing is cut. With A, B and C
    // linked, reaching B finds 1, cuts back to A and then appends B again.
    CutTo(static_cast<int>(std::ranges::find(m_linkDots, dot) - m_linkDots.begin()));
    m_linkDots.push_back(dot);
    m_openEnd.reset();
    dot->SetLit(true);
    dot->Shake(kLinkSwell);
    ShowPreview();
}

void Link::Clear() {
    CutTo(0);
    m_openEnd.reset();
    m_lineRenderer->Clear();
    m_tempDot->GetNode()->SetActive(false);
}

void Link::CutTo(int length) {
    for (; Length() > length; m_linkDots.pop_back()) m_linkDots.back()->SetLit(false);
}

void Link::ShowPreview() {
    const int pow = MergedPow(m_linkDots.front()->GetInfo().pow, Length());
    const bool wasShown = m_tempDot->GetNode()->IsActive();
    // Not every dot changes the result: a third one still merges like two, so the preview neither
    // changes nor shakes.
    if (wasShown && pow == m_tempDot->GetInfo().pow) return;
    m_tempDot->GetNode()->SetActive(true);
    m_tempDot->SetPow(pow);
    if (wasShown) m_tempDot->Shake(kPreviewSwell);
}

void Link::LateUpdate() {
    if (m_linkDots.empty()) return;
    ShowPreview();

    const Color color = m_linkDots.front()->GetColor();
    m_lineRenderer->SetColors(color, color);
    m_lineRenderer->Clear();
    for (const DotCtrl* dot : m_linkDots) m_lineRenderer->AddPoint(dot->GetNode()->WorldPosition());
    if (m_openEnd) m_lineRenderer->AddPoint(*m_openEnd);
}

}  // namespace Lumo
