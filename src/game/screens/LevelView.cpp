#include "game/screens/LevelView.h"

#include "game/board/GameMgr.h"
#include "game/gun/GunMgr.h"
#include "game/save/GameArchive.h"
#include "game/screens/GameView.h"
#include "game/viewkit/RewardCanvas.h"
#include "game/viewkit/UListView.h"
#include "platform/ui/Button.h"

namespace Lumo {

using namespace platform;
using namespace SDKWrapper;

void LevelView::Show(const OnStatusChanged&) {
    RewardCanvas& canvas = RewardCanvas::Instance();
    // A level may be passed behind an open list, which then shows the wrong level as the current one.
    if (auto* stale = canvas.GetNode()->GetBelow<LevelView>()) stale->Remove();
    if (auto* view = canvas.AddView<LevelView>()) view->Layout();
}

void LevelView::Layout() {
    std::vector<std::any> levels;
    for (int level = 1; level <= kLevelCount; ++level) levels.emplace_back(level);

    auto* list = Find<UListView>("m_listView");
    list->SetOnClickListener({this, [this](const std::any& level) { PlayLevel(std::any_cast<int>(level)); }});
    list->SetData(std::move(levels));
    list->Goto(GameArchive::MaxLevel(), 0);
}

void LevelView::Start() {
    // Just above the canvas's camera, and so under every other screen.
    GetNode()->SetSiblingIndex(1);
    Find<Button>("m_backBtn")->onClick.Add(this, &LevelView::GoBack);
}

void LevelView::PlayLevel(int level) {
    GameArchive::SetLevel(level);
    Remove();
    GameMgr::Instance().GotoLevel(level, true, false, false, GameMode::Level);
}

void LevelView::GoBack() {
    Remove();
    GameMgr& game = GameMgr::Instance();
    if (game.Mode() == GameMode::Level) {
        return game.GotoLevel(GameArchive::Level(), true, false, /*fromArchive=*/true, GameMode::Endless);
    }
    GunMgr::Instance().Show();
    game.GetGameView().GetNode()->SetActive(true);
}

}  // namespace Lumo
