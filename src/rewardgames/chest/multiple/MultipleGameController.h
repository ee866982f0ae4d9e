#pragma once

#include "core/server/GameRecords.h"
#include "frame/delegate/ForwardingDelegare.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

/// Opens whichever reward games the server names. It keeps one server game begun for each of its codes, "multiple"
/// and those of the settings, and the games that it opens play under that code.
class MultipleGameController final : public BaseController {
public:
    MultipleGameController();

    void Show(const DelegatePtr& viewImp);
    /// From now on `viewImp` is the one that hears of closings, also of games that an earlier call opened.
    void Show(const std::string& gameCode, const DelegatePtr& viewImp);
    /// Closes the games that run under the code "multiple".
    void Remove();

    /// Until the reply is in, the code has no block and opens nothing.
    void SendBegin(const std::string& gameCode);

private:
    void OnSignedIn();
    /// For a code that has a block.
    void Show(const std::string& gameCode);
    void OnClosed(const std::string& gameCode, DismissReason reason);

    std::shared_ptr<View_ViewImp> mViewImp;
    /// A call for any of the codes has passed its countdown in this run.
    bool opened = false;
    /// The latest begin reply for any of the codes, successful or not.
    std::optional<ExcitationRewardRes> mData;
};

}  // namespace Torvane::SDK
