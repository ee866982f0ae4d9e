/*
 * Declares the window that shows a chest and carries it through video, server reply and opening
 * animation. ShowBox and ShowSigin each start a chest, also while another is on screen, and both
 * go through Take to clear the old one. The node pointers are null until Awake has looked them up.
 */
#pragma once

#include <array>

#include "core/login/Vocabulary.h"
#include "core/server/GameRecords.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseView.h"
#include "platform/tween/Tween.h"
#include "rewardgames/chest/common/PlayGate.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Torvane::SDK {

class BoxGameView final : public View::BaseView {
public:
    void ShowBox(const Adv& block, DataSourcePtr source, DelegatePtr viewImp, const std::string& title);
    /// A free chest that opens by itself.
    void ShowSigin(const Adv& block, DataSourcePtr source, DelegatePtr viewImp);
    void SetBtnCloseState(bool visible);

protected:
    void Awake() override;

private:
    // Indexes m_pictures, which Awake fills in this same order; kPictures is the count and has to
    // stay last.
    enum Picture { kFree, kLocked, kOpen, kPictures };

    void Take(const Adv& block, DataSourcePtr source, DelegatePtr viewImp);
    void ShowChest(bool locked);
    void StopChest();
    bool Runs(eGameCode code) const;

    void Open();
    void ShowOpening();
    void OfferAgain();
    void Settle();
    void OnSettled(const Adv& data);
    void OnSettleFailed(const std::string& error);
    void PlayOpening(const Adv& data);
    void ShowResult(const Adv& data);

    void Decline();

    /// "ad_need", as the chest's events carry it.
    TrackArgs AdNeed() const;

    std::array<platform::SpritePtr, kPictures> m_pictures;
    platform::Node* aniRoot = nullptr;
    platform::Node* boxRoot = nullptr;
    platform::Node* box = nullptr;
    platform::Node* cashIcon = nullptr;
    platform::Node* freeOpenBtn = nullptr;
    platform::Node* unlockBtn = nullptr;
    platform::Node* noThanksBtn = nullptr;
    platform::Node* adTips = nullptr;
    platform::Node* m_retryHint = nullptr;
    platform::Node* effect = nullptr;
    platform::Node* mTitle = nullptr;
    platform::Text* mTitleTex = nullptr;
    platform::Vec2 m_boxHome{};

    // A copy of the begin block. The server's end block does not replace it, so "ad_need" in later
    // events still tells how this chest was opened.
    Adv adv;
    DataSourcePtr dataSource;
    DelegatePtr mViewImp;
    PlayGate m_gate{this};
    // Kept so that Take can rewind an opening that a new chest interrupts.
    platform::Tween m_opening;
};

}  // namespace Torvane::SDK
