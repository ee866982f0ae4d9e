#pragma once

#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace platform {
class Animator;
class Collider;
class Particles;
}  // namespace platform

namespace SDKWrapper {

/// The banknote gun under the board, and the skins that the player owns for it. Skins count from 1; in a
/// template, `skins` lists their pictures.
class GunMgr final : public platform::Component {
public:
    static constexpr const char* CONDITION_SHOT = "shot";
    static constexpr const char* CONDITION_BACK = "back";
    static constexpr const char* CONDITION_READY = "ready";
    static constexpr const char* CONDITION_IDLE = "idle";

    /// Throws while the scene has none.
    static GunMgr& Instance();

    void Ready();
    void Idle();
    /// Without `autoBack` it fires, in front of the gun's view, until Back.
    void Play(bool autoBack);
    void Back();
    void Hide() { GetNode()->SetActive(false); }
    void Show() { GetNode()->SetActive(true); }

    /// Shows the selected skin.
    void InitSkin();
    void SwitchSkin();
    bool ContainsSkin(int skin) const;
    /// Shows the present level's skin, and keeps its number as the skin index until it is claimed or refused.
    void SkinPreview();
    void CliamSkin();

    /// Holds the gun up in the middle of the screen, in the present level's skin.
    void LevelUp();
    void AfterLevelUp();

private:
    void ThrowCurrentNotes();
    void Configure(const platform::Attributes& attributes) override;
    void Awake() override;

    void LoadSkins();
    void StoreSkins() const;
    int SelectedIndex() const;
    void ShowSkin(int skin);
    void SetInFront(bool inFront);
    void HoldUp();

    platform::Animator* m_animator = nullptr;
    platform::Particles* m_particleSystem = nullptr;
    platform::Particles* m_lightParticleSystem = nullptr;
    platform::Node* m_gunModel = nullptr;
    platform::Collider* m_collider = nullptr;
    std::vector<platform::SpritePtr> m_skinMaterials;
    platform::Sequence m_firing;
    std::vector<int> m_gunSkins;
};

}  // namespace SDKWrapper
