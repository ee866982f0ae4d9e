#pragma once

#include "core/server/WithdrawTiers.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Node.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Torvane::SDK {

/// The card of one tier. A tap leads on to the account step, or says what is missing.
class WithdrawItem final : public platform::Component {
public:
    void SetData(const WithdrawLimitInfo& tier);
    /// A method that the card does not know changes nothing.
    void SetType(const std::string& paymentType);
    void OnClick();

protected:
    void Configure(const platform::Attributes& attributes) override;
    void Awake() override;

private:
    enum class Verdict { Allowed, NoAmount, BalanceTooLow, ConditionsUnmet };

    /// Not left to Awake, since the cards of a hidden tab are filled too.
    void FindParts();
    bool IsCoinTier() const;
    Verdict Judge() const;
    void ShowMethod(std::string name, platform::SpritePtr picture);
    void RefuseForBalance() const;
    /// Without a reason the tap was let through.
    void TrackTap(const char* reason = nullptr) const;

    platform::Text* amountText = nullptr;
    platform::Text* tipsText = nullptr;
    platform::Text* paymentText = nullptr;
    platform::Image* commonPaymentImage = nullptr;
    platform::Image* m_redeem = nullptr;
    platform::SpritePtr paypalSprite;
    platform::SpritePtr amazonSprite;
    platform::SpritePtr cashAppSprite;
    /// The template's payment line, which a reused card goes back to.
    std::string m_plainMethod;
    platform::SpritePtr m_plainPicture;

    WithdrawLimitInfo data;
};

}  // namespace Torvane::SDK
