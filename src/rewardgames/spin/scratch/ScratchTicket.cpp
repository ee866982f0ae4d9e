/*
 * Sets up and dresses one scratch card. The constructor leaves the cover's two components
 * disabled, Dress deals a new layout of symbols and puts an intact cover over it, and MakePlayable
 * then enables scratching. ShowPrize and PreviewPrize fill the strip that names the prize, apart
 * from that sequence.
 */
#include "rewardgames/spin/scratch/ScratchTicket.h"

#include <fmt/core.h>

#include "core/login/Vocabulary.h"
#include "frame/currency/TvCurrencyIconConfig.h"
#include "frame/settings/TvPropConfig.h"
#include "frame/util/StaticCategory.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "rewardgames/spin/scratch/EraseProgress.h"
#include "rewardgames/spin/scratch/ScratchEffect.h"
#include "rewardgames/spin/scratch/ScratchRandom.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr int kCells = 9;
constexpr int kWinningCells = 3;
constexpr int kWinningSymbol = 1;
constexpr int kLastSymbol = 4;
constexpr Vec2 kBrushScale{1.2f, 1.2f};
constexpr float kCutOff = 0.33f;

SpritePtr Picture(std::string_view name) {
    return TheResources().LoadSprite(fmt::format("ScratchGameView/Texture/{}", name));
}

bool IsCurrency(const Balances& prize) {
    return prize.zichanleixing == AssetType::kCoins || prize.zichanleixing == AssetType::kCash;
}

}  // namespace

ScratchTicket::ScratchTicket(Node& card, bool coverHasAlpha)
    : node(&card),
      coverIcon(card.Find<Image>("cover")),
      rewardContent(card.Find<Text>("middleDownTip/rewardcontent")),
      cashIcon(card.Find("middleDownTip/cashicon")->GetOrAdd<TvCurrencyIconConfig>()) {
    // Both components would start on an active node, before the card is set up.
    Node* cover = coverIcon->GetNode();
    cover->SetActive(false);
    Card = cover->GetOrAdd<ScratchCard>();
    Progress = cover->GetOrAdd<EraseProgress>();
    Card->SetEnabled(false);
    Progress->SetEnabled(false);
    cover->SetActive(true);

    Card->Eraser = Picture("common/Brush_3");
    Card->BrushScale = kBrushScale;
    // A cover without alpha keeps the component's own cut-off.
    if (coverHasAlpha) Card->CutOff = kCutOff;
}

SpritePtr ScratchTicket::CoverOf(Cover theme) {
    return Picture("Cover/" + NameOf(theme));
}

void ScratchTicket::Dress(Cover theme) {
    SetRewardsIcon(theme);
    coverIcon->SetSprite(CoverOf(theme));
    Card->Reset();
    Card->scratchHole = nullptr;
    Card->SetEnabled(false);
    Progress->ResetProgress();
    Progress->SetEnabled(false);
}

void ScratchTicket::SetRewardsIcon(Cover theme) {
    // Nine draws from a bag of nine reach each cell exactly once, so no cell keeps a symbol of the
    // previous layout.
    ScratchRandom cells(0, kCells);
    // The bag holds 2, 3 and 4. The six losing cells empty it twice, so each losing symbol appears
    // exactly two times and can't form a second set of three.
    ScratchRandom losingSymbols(kWinningSymbol + 1, kLastSymbol + 1);
    for (int drawn = 0; drawn < kCells; ++drawn) {
        Node* icon = node->Child(cells.GetIndex())->Child(0);
        const bool wins = drawn < kWinningCells;
        const int symbol = wins ? kWinningSymbol : losingSymbols.GetIndex();
        // Theme Gem with symbol 3 gives "Gem/Gem03".
        icon->Get<Image>()->SetSprite(Picture(fmt::format("{0}/{0}0{1}", NameOf(theme), symbol)));
        icon->Get<Image>()->SetGrey(!wins);

        ScratchEffect* effect = icon->GetOrAdd<ScratchEffect>();
        // Cells are dressed again and again, so an effect left from the last layout is stopped
        // before it is known whether this cell wins.
        effect->Stop();
        effect->SetEnabled(wins);
        if (wins) effect->Play();
    }
}

void ScratchTicket::MakePlayable() {
    Card->SetEnabled(true);
    Card->Pause(false);
    Card->Clear();
    Progress->SetEnabled(true);
    Progress->ResetProgress();
}

void ScratchTicket::ShowPrize(const Balances& prize) {
    // The number is set before the kinds part, so a prop gets its amount as well as its icon.
    rewardContent->SetText(StaticCategory::NumberToUnit(prize.total, 1));
    if (!IsCurrency(prize)) return ShowProp();
    cashIcon->SetIcon(prize.zichanleixing);
}

void ScratchTicket::PreviewPrize(const Balances& prize) {
    if (IsCurrency(prize)) ShowPrize(prize);
    // A reward that is neither currency nor a prop leaves the strip as it was.
    if (prize.zichanleixing == AssetType::kProp) ShowProp();
}

void ScratchTicket::ShowProp() {
    TvPropConfig* props = TvPropConfig::Instance();
    // Without the config or an icon, the strip keeps the icon that it has.
    if (!props) return;
    if (const SpritePtr icon = props->GetRandomPropInfo(NameOf(eGameCode::scratch), false).icon)
        cashIcon->SetIcon(icon);
}

}  // namespace Torvane::SDK
