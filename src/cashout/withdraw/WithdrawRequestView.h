#pragma once

#include "cashout/withdraw/Withdrawal.h"
#include "platform/scene/Node.h"

namespace platform {
class Image;
class Text;
class TextField;
}  // namespace platform

namespace Torvane::SDK {

class PaymentTypeItem;

/// The content of the account window: a payment method, and the account typed twice.
class WithdrawRequestView final : public platform::Component {
public:
    using RequestDelegate = SDK::RequestDelegate;

    /// Empty while the window is closed.
    static platform::Ref<WithdrawRequestView> Instance();

    void Show(const WithdrawLimitInfo& withdrawData, int withdrawType, RequestDelegatePtr requestDelegate);

protected:
    void Awake() override;

private:
    void OfferMethods(const std::vector<std::string>& paymentTypes);
    void Select(PaymentTypeItem& item);
    void ShowWording(const std::string& paymentType);
    void OpenMethodList();
    void CloseMethodList();
    void StopMethodList();

    void Submit();
    void Refuse(const std::string& toast, const std::string& reason) const;
    void ShowRequestOut(bool out);

    platform::Text* amountText = nullptr;
    platform::Image* withdrawTypeImage = nullptr;
    platform::Text* m_methodText = nullptr;
    platform::Text* accountInputTitle = nullptr;
    platform::Text* confirmInputTitle = nullptr;
    platform::TextField* accountInput = nullptr;
    platform::TextField* confirmInput = nullptr;
    platform::Text* accountPlaceholder = nullptr;
    platform::Text* confirmPlaceholder = nullptr;
    platform::Node* withdrawBtn = nullptr;
    platform::Text* tipsText = nullptr;
    platform::Image* typeView = nullptr;
    platform::Node* typePopupView = nullptr;
    std::vector<PaymentTypeItem*> withdrawTypeItems;

    Withdrawal m_withdrawal;
    /// Null when the window has none of the tier's methods.
    PaymentTypeItem* selectPaymentType = nullptr;
};

}  // namespace Torvane::SDK
