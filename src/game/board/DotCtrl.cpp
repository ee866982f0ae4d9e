/*
 * Draws a dot's power as body, halo, crown and label. SetPow redraws them all, so a pooled dot
 * keeps nothing of its former look.
 */
#include "game/board/DotCtrl.h"

#include "game/board/GameConfig.h"
#include "game/board/Rules.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"

namespace Lumo {

using namespace platform;

namespace {

constexpr float kRaisedSeconds = 0.3f;

// Searches from the end, so the later of two skins for the same power wins. Null means a plain
// dot.
const DotSkin* SkinOf(int pow) {
    const auto& skins = GameConfig::Instance().dotSkins;
    const auto last = std::find_if(skins.rbegin(), skins.rend(), [&](const DotSkin& skin) { return skin.pow == pow; });
    return last == skins.rend() ? nullptr : &*last;
}

}  // namespace

void DotCtrl::SetPow(int num) {
    // Goes first, because the lines below use the clamped power it stores.
    BaseDot::SetPow(num);
    const DotSkin* skin = SkinOf(m_info.pow);

    Image* body = Find<Image>("body/m_spriteRenderer");
    // A skin's picture keeps its own colours under white, while the shared plain sprite is tinted.
    body->SetColor(skin ? kWhite : GetColor());
    body->SetSprite(skin ? skin->skinSprite : GameConfig::Instance().normalDot);
    Find<Image>("body/halo")->SetColor(GetColor());

    Image* crown = Find<Image>("body/m_crownRenderer");
    crown->GetNode()->SetActive(skin != nullptr);
    if (skin) crown->SetSprite(skin->crownSprite);

    m_info.displayNumber = LabelOf(m_info.pow);
    Find<Text>("m_text")->SetText(m_info.displayNumber);
}

void DotCtrl::UpOrderTemporary() {
    GetNode()->SetSortOrder(1);
    // Without this, the reset of an earlier raise would end the new one before its 0.3 s are over.
    m_orderReset.Cancel();
    m_orderReset = After(Seconds(kRaisedSeconds), [this] { GetNode()->SetSortOrder(0); });
}

void DotCtrl::SetLit(bool lit) {
    Find("body/halo")->SetActive(lit);
}

}  // namespace Lumo
