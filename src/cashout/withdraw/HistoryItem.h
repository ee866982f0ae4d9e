/*
 * Declares the history row; its status pictures come from the attributes, and each record selects
 * one of them.
 */
#pragma once

#include "core/server/AccountRecords.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Node.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Torvane::SDK {

/// One withdrawal of the history.
class HistoryItem final : public platform::Component {
public:
    // True for status 3 alone. It is static, so a record can be tested without a row.
    static bool IsSettled(const WithdrawRecordItemData& record);

    void SetData(const WithdrawRecordItemData& record);

protected:
    void Configure(const platform::Attributes& attributes) override;

private:
    void ShowStatus(const platform::SpritePtr& picture, std::string_view term);

    platform::SpritePtr statuSettled;
    platform::SpritePtr statuAudit;
    platform::SpritePtr statuFailed;
};

}  // namespace Torvane::SDK
