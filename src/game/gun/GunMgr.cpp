/*
 * Drives the banknote gun through its poses, throws its notes, and keeps the list of owned skins
 * in GameArchive. Play starts a shot through m_firing, which Ready and Back cancel. SkinIndex
 * normally holds a position in m_gunSkins, but from SkinPreview until the offer is settled it
 * holds a skin number. LevelUp shrinks the gun, HoldUp shows it swaying in the new skin, and
 * AfterLevelUp brings it back to rest.
 */
#include "game/gun/GunMgr.h"

#include "frame/currency/AssetUtil.h"
#include "frame/util/SDKMiniJson.h"
#include "game/adapter/SDKAdapter.h"
#include "game/board/GameConfig.h"
#include "game/common/Const.h"
#include "game/gun/GunTable.h"
#include "game/save/GameArchive.h"
#include "game/screens/ToastView.h"
#include "game/sound/SoundManager.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Particles.h"
#include "platform/resources/Attributes.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Canvas.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/world/Animator.h"
#include "platform/world/Collider.h"

namespace SDKWrapper {

using namespace platform;
using namespace Lumo;
using Torvane::SDK::SDKMiniJson;

namespace {

constexpr int kFirstSkin = 1;
constexpr int kGoldenSkin = 2;
constexpr float kToastSeconds = 2;

/// Under the displays; and between the backdrop and the panel of the gun's view.
constexpr int kRestOrder = 1;
constexpr int kFrontOrder = 105;

// Held up, the gun sways between two poses. The positions are world units.
constexpr Vec2 kHeldHigh{0.18f, -0.36f};
constexpr Vec2 kHeldLow{0.18f, -0.66f};
constexpr float kHeldScale = 1.6f;
constexpr float kSwayAngle = 5;
constexpr float kSwayTurn = 13;
constexpr float kSwaySeconds = 2;
constexpr float kPoseSeconds = 0.5f;

}  // namespace

GunMgr& GunMgr::Instance() {
    return *Slot<Ref<GunMgr>>();
}

void GunMgr::Configure(const Attributes& attributes) {
    for (const auto& path : attributes.Words("skins")) m_skinMaterials.push_back(TheResources().LoadSprite(path));
    // ShowSkin falls back on the first picture, so at least one is required.
    if (m_skinMaterials.empty()) attributes.Fail("skins", "names no picture");
}

void GunMgr::Awake() {
    Slot<Ref<GunMgr>>() = this;
    m_animator = Find<Animator>("");
    m_gunModel = Find("m_gunModel");
    m_particleSystem = Find<Particles>("m_gunModel/body/m_particleSystem");
    m_lightParticleSystem = Find<Particles>("m_lightParticleSystem");
    m_collider = Find<Collider>("m_collider");
    m_collider->onClick.Add(this, &GunMgr::SwitchSkin);
    // LoadSkins caps the skins it grants at the number of pictures, so Configure must have run by
    // now.
    LoadSkins();
}

void GunMgr::Ready() {
    // Cancels a shot that is still counting down, which would otherwise throw notes in the ready
    // pose.
    m_firing.Kill();
    m_particleSystem->Stop();
    m_animator->SetBool(CONDITION_READY, true);
    for (const char* off : {CONDITION_SHOT, CONDITION_BACK, CONDITION_IDLE}) m_animator->SetBool(off, false);
    m_lightParticleSystem->Play();
    SoundManager::Instance().Play(Const::AUDIO_GUN_READY);
}

void GunMgr::Idle() {
    m_animator->SetBool(CONDITION_IDLE, true);
    m_animator->SetBool(CONDITION_READY, false);
    m_lightParticleSystem->Stop();
    m_collider->SetEnabled(true);
}

void GunMgr::Play(bool autoBack) {
    m_animator->SetBool(CONDITION_SHOT, true);
    for (const char* off : {CONDITION_BACK, CONDITION_READY}) m_animator->SetBool(off, false);
    m_lightParticleSystem->Stop();
    m_collider->SetEnabled(false);
    SetInFront(!autoBack);
    SoundManager::Instance().Play(Const::AUDIO_GUN_MOVE);

    // A repeated call restarts the countdown instead of leaving two shots pending.
    m_firing.Kill();
    m_firing = Sequence(this).Wait(1).Do([this] {
        ThrowCurrentNotes();
        m_particleSystem->Play();
        SoundManager::Instance().PlayOnlySe(Const::AUDIO_SPEND_MONEY);
    });
    // The wait joins the same sequence, so Back runs about two seconds after Play, and killing
    // m_firing cancels the return along with the shot.
    if (autoBack) m_firing.Wait(1).OnComplete(this, &GunMgr::Back);
}

// The run's currency is known only after sign-in, and a rupiah run throws rupiah.
void GunMgr::ThrowCurrentNotes() {
    const SpritePtr note = Torvane::SDK::AssetUtil::GetCurrencySprite("USD");
    if (note) m_particleSystem->Effect().sprites = {note};
}

void GunMgr::Back() {
    m_firing.Kill();
    m_animator->SetBool(CONDITION_BACK, true);
    m_animator->SetBool(CONDITION_SHOT, false);
    m_particleSystem->Stop();
    m_collider->SetEnabled(true);
    SetInFront(false);
}

void GunMgr::SetInFront(bool inFront) {
    Find<Canvas>("")->SetOrder(inFront ? kFrontOrder : kRestOrder);
}

void GunMgr::LoadSkins() {
    // The first skin stays the only one when the stored text cannot be parsed, holds an empty list
    // or contains a number below 1. Such text is left in the store as it is.
    m_gunSkins = {kFirstSkin};
    if (const std::string stored = GameArchive::GunSkins(); !stored.empty()) {
        const auto skins = SDKMiniJson::Deserialize<std::vector<int>>(stored);
        if (skins && !skins->empty() && std::ranges::min(*skins) >= kFirstSkin) m_gunSkins = *skins;
        return;
    }
    // Whoever has earned cash before there was a list keeps the skins of the levels reached.
    const int earned = SDKAdapter::GetCash() != 0 ? GunTable::CurrentSkin() : kFirstSkin;
    // A current skin of 3 with four pictures gives {1, 2, 3}; with two pictures the list stops at
    // {1, 2}. Once it is stored, later starts return above.
    const int last = std::min<int>(earned, m_skinMaterials.size());
    for (int skin = kFirstSkin + 1; skin <= last; ++skin) m_gunSkins.push_back(skin);
    StoreSkins();
}

void GunMgr::StoreSkins() const {
    GameArchive::SetGunSkins(SDKMiniJson::Serialize(m_gunSkins));
}

bool GunMgr::ContainsSkin(int skin) const {
    return std::ranges::find(m_gunSkins, skin) != m_gunSkins.end();
}

// With two owned skins, a stored 2 or -1 selects entry 0. LoadSkins never leaves the list empty,
// so the result can index it directly.
int GunMgr::SelectedIndex() const {
    const int index = GameArchive::SkinIndex();
    return index >= 0 && index < std::ssize(m_gunSkins) ? index : 0;
}

// Skin 3 takes picture 2. A number without a picture takes the first one, while the golden light
// still follows the number itself.
void GunMgr::ShowSkin(int skin) {
    const bool drawn = skin >= kFirstSkin && skin <= std::ssize(m_skinMaterials);
    m_gunModel->Find("m_goldenLight")->SetActive(skin == kGoldenSkin);
    m_gunModel->Find<Image>("body/m_meshRenderer")->SetSprite(m_skinMaterials[drawn ? skin - kFirstSkin : 0]);
}

void GunMgr::InitSkin() {
    ShowSkin(m_gunSkins[SelectedIndex()]);
}

void GunMgr::SwitchSkin() {
    const int lastSkin = GunTable::Current() ? m_gunSkins.back() : kFirstSkin;
    // With three owned skins, index 2 wraps to 0.
    const int index = (SelectedIndex() + 1) % static_cast<int>(m_gunSkins.size());
    GameArchive::SetSkinIndex(index);
    InitSkin();

    if (lastSkin == kFirstSkin) {
        SDKAdapter::Track("play_gun_click");
        ToastView::Show(Format(Translate("ConnectShot"), GameConfig::Instance().bigWinCount), false, kToastSeconds);
        return;
    }
    SDKAdapter::Track("play_gun_skin" + NumberText(index));
    SDKAdapter::Track("play_gunSkin_click");
}

void GunMgr::SkinPreview() {
    ShowSkin(GunTable::CurrentSkin());
    GameArchive::SetSkinIndex(GunTable::CurrentSkin());
}

// Expects SkinIndex to hold the number that SkinPreview put there. With {1, 2} owned and 3
// previewed, the list becomes {1, 2, 3} and the index becomes 2, a position again.
void GunMgr::CliamSkin() {
    m_gunSkins.push_back(std::max(kFirstSkin, GameArchive::SkinIndex()));
    StoreSkins();
    GameArchive::SetSkinIndex(static_cast<int>(m_gunSkins.size()) - 1);
}

void GunMgr::LevelUp() {
    KillTweens(m_gunModel);
    ScaleTo(m_gunModel, 0, 0.2f).OnComplete(this, &GunMgr::HoldUp);
}

void GunMgr::HoldUp() {
    // It is shown at rest, but stays in front and takes no taps, which would change the skin on show.
    Back();
    m_particleSystem->Clear();
    // This line and the next must follow Back, which enables the collider and lowers the canvas.
    m_collider->SetEnabled(false);
    SetInFront(true);

    SkinPreview();
    m_gunModel->SetWorldPosition(kHeldHigh);
    ScaleTo(m_gunModel, kHeldScale, kPoseSeconds);
    for (const Tween& sway :
         {RotateTo(m_gunModel, kSwayAngle, kSwaySeconds), TurnTo(m_gunModel, kSwayTurn, kSwaySeconds),
          MoveWorldTo(m_gunModel, kHeldLow, kSwaySeconds)}) {
        sway.Eased(Ease::Linear).Looped(kEndless, Loop::Yoyo);
    }
}

// The endless sway is stopped first, as it would keep pulling the model away from rest. The model
// is then turned upright before it moves and shrinks back into place.
void GunMgr::AfterLevelUp() {
    KillTweens(m_gunModel);
    Back();
    Sequence(m_gunModel)
        .Wait(kPoseSeconds)
        .Then(RotateTo(m_gunModel, 0, kPoseSeconds))
        .With(TurnTo(m_gunModel, 0, kPoseSeconds))
        .Then(MoveTo(m_gunModel, {0, 0}, kPoseSeconds))
        .With(ScaleTo(m_gunModel, 1, kPoseSeconds));
}

}  // namespace SDKWrapper
