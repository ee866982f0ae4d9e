#include "rewardgames/chest/pick/PickChestView.h"

#include "frame/currency/TvCurrencyIconConfig.h"
#include "frame/settings/TvPropConfig.h"
#include "platform/graphics/Image.h"
#include "platform/tween/Tweens.h"
#include "rewardgames/chest/pick/BoxButtonScale.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kPassedOverAlpha = 0.35f;
constexpr float kVanishSeconds = 0.1f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFlourishScale = 1.2f;
constexpr float kFlourishSeconds = 0.2f;
constexpr float kAdmireSeconds = 1;
constexpr Color kUnseen{1, 1, 1, 0};

Node* VideoMark(const BoxButtonScale* chest) {
    return chest->GetNode()->Child(0);
}

void Vanish(Node* chest) {
    // A wobble ends by restoring the scale, and a new one may still begin on the way.
    KillTweens(chest);
    ScaleTo(chest, 0, kVanishSeconds).OnComplete(chest, [chest] { chest->SetActive(false); });
}

}  // namespace

void PickChestView::Awake() {
    OnePlayView::Awake();
    for (int i = 0; i < kChests; ++i) {
        BoxButtonScale* chest = Find("BoxBtn/BtnBox_" + std::to_string(i))->GetOrAdd<BoxButtonScale>();
        chest->onClick.Add(this, [this, chest] { OnBoxBtn_Click(chest); });
        boxbtns[i] = chest;
        openBoxs[i] = Assets::Load<Sprite>("PickOneGameView/Texture/open_" + std::to_string(i));
    }
    mBoxRoot = Find("BoxRoot");
    openBox = mBoxRoot->Find<Image>("open");
    mReward = mBoxRoot->Find("reward")->GetOrAdd<TvCurrencyIconConfig>();
    mWinFlower = mBoxRoot->Find("win");
    mWinFlower->SetActive(false);
    m_pickHint = Find("hint");
    m_retryHint = Find("retry");
}

void PickChestView::Show(const Adv& adv, DataSourcePtr source, DelegatePtr viewImp) {
    OnePlayView::Show(adv, std::move(source), std::move(viewImp));
    for (const BoxButtonScale* chest : boxbtns) VideoMark(chest)->SetActive(NeedsVideo());
}

void PickChestView::OnBoxBtn_Click(BoxButtonScale* btn) {
    m_picked = btn;
    Play();
}

void PickChestView::SetPlaying(bool playing) {
    OnePlayView::SetPlaying(playing);
    for (BoxButtonScale* chest : boxbtns) {
        chest->SetInteractable(chest == m_picked && !playing);
        chest->GetNode()->SetAlpha(chest == m_picked ? 1 : kPassedOverAlpha);
    }
    m_pickHint->SetActive(false);
    m_retryHint->SetActive(!playing);
}

void PickChestView::OnWon(const Adv& adv) {
    ShowAnimation(m_picked, adv, [this, adv] {
        ShowResult(adv);
        Close();
    });
}

void PickChestView::ShowAnimation(BoxButtonScale* btn, const Adv& adv, Action back) {
    for (BoxButtonScale* chest : boxbtns) {
        if (chest != btn) Vanish(chest->GetNode());
    }
    VideoMark(btn)->SetActive(false);
    Sequence(this)
        .Then(MoveTo(btn->GetNode(), {0, 0}, kSlideSeconds))
        .Do({this, [this, btn, adv] { PrepareOpenChest(btn, adv); }})
        .Then(FadeTo(btn->GetNode()->Get<Image>(), 0, kFadeSeconds))
        .With(FadeTo(openBox, 0.5f, kFadeSeconds))
        .Do({this, &PickChestView::Flourish})
        .Then(FadeTo(openBox, 1, kFadeSeconds))
        .With(FadeTo(mReward->icon(), adv.FirstReward() ? 1 : 0, kFadeSeconds))
        .OnComplete(this, [this, back = std::move(back)] { DelayRun(kAdmireSeconds, back); });
}

void PickChestView::PrepareOpenChest(const BoxButtonScale* btn, const Adv& adv) {
    openBox->SetSprite(openBoxs[std::ranges::find(boxbtns, btn) - boxbtns.begin()]);
    openBox->SetColor(kUnseen);
    if (const Balances* reward = adv.FirstReward()) DressReward(*mReward, *reward);
    mReward->icon()->SetColor(kUnseen);
}

void PickChestView::DressReward(TvCurrencyIconConfig& icon, const Balances& reward) const {
    if (reward.zichanleixing != AssetType::kProp) return icon.SetIcon(reward.zichanleixing);
    // The prop stays remembered, so that the result dialog shows the same.
    const auto prop = TvPropConfig::Required().GetRandomPropInfo(dataSource->GetGameCode(), /*remove=*/false);
    if (prop.icon) icon.SetIcon(prop.icon);
}

void PickChestView::Flourish() {
    mWinFlower->SetScale(0);
    mWinFlower->SetActive(true);
    Sequence(this)
        .Then(ScaleTo(mWinFlower, kFlourishScale, kFlourishSeconds))
        .Then(ScaleTo(mWinFlower, 1, kFlourishSeconds));
}

}  // namespace Torvane::SDK
