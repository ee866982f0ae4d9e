#pragma once

#include <string>

#include "frame/view/BaseWidget.h"
#include "platform/graphics/Text.h"

namespace Torvane::SDK {

class RaffleRuleWidget final : public BaseWidget {
public:
    using BaseWidget::Show;
    void Show(const std::string& app, const std::string& mail);

protected:
    void Awake() override;

private:
    platform::Text* m_content = nullptr;
    platform::Text* m_mail = nullptr;
    /// The template's text, with {0} for the app and {1} for the mail address.
    std::string m_format;
};

}  // namespace Torvane::SDK
