/*
 * Opens and closes one window, which it builds when first needed and shows again while it still
 * exists. `Open` has `Build` create the node and its view, `Mount` name and register it, and then
 * activates it. A failure is logged and gives null, so callers must check the result.
 */
#include "frame/view/BaseController.h"

#include "frame/log/NXDebug.h"
#include "frame/settings/TvTemplateConfig.h"
#include "frame/view/Global.h"
#include "platform/resources/Templates.h"
#include "platform/runtime/Guard.h"
#include "platform/scene/Canvas.h"

namespace Torvane::SDK {

using namespace platform;
using View::BaseView;

BaseController::BaseController(std::string name, std::string path)
    : viewName(std::move(name)), viewPath(std::move(path)) {}

BaseView* BaseController::OpenWindow() {
    return Open({}, &Dress<BaseView>);
}

void BaseController::Close() {
    if (!mBaseView) return;
    // Unregisters by the same name that `Mount` passed to `AddView`, so `viewName` must not change
    // while the window is open.
    BaseView::RemoveView(viewName);
    mBaseView->Close();
}

BaseView* BaseController::Open(const std::string& viewType, Dresser dress) {
    const bool building = !mBaseView;
    if (building) {
        if (viewPath.empty()) {
            NXDebug::Log("View path is null");
            return nullptr;
        }
        mBaseView = Build(viewType, dress);
        if (!mBaseView) {
            NXDebug::Log("加载错误" + viewPath);
            return nullptr;
        }
        Mount(*mBaseView);
    }
    // A listener of `ViewUpdate` may have closed it again.
    if (!mBaseView) return nullptr;
    mBaseView->GetNode()->SetActive(true);
    // Only a newly built window is held back until the next frame; one that exists already is just
    // activated.
    if (building) mBaseView->GetNode()->ShowFromNextFrame();
    return mBaseView;
}

BaseView* BaseController::Build(const std::string& viewType, Dresser dress) const {
    Node* node = nullptr;
    BaseView* view = nullptr;
    // `node` and `view` live outside the guarded block, so that a node left without a view can
    // still be found and destroyed below.
    Guard([&] {
        TheTemplates().PreparePicturesOf(viewPath);
        // `OpenWindow` passes an empty type and so always gets the template at `viewPath`. For
        // other types a replacement is tried first, and that template is the fallback.
        const TvTemplateConfig* replacements = viewType.empty() ? nullptr : TvTemplateConfig::Instance();
        if (replacements) node = replacements->FindView(viewType, Global::UIRoot());
        if (!node) node = Assets::LoadTemplate(viewPath, Global::UIRoot());
        if (node) view = dress(*node);
    });
    // Half a screen would cover the game with buttons that do nothing.
    if (node && !view) node->Destroy();
    return view;
}

void BaseController::Mount(BaseView& view) const {
    Node* node = view.GetNode();
    node->SetName(viewName);
    node->GetOrAdd<Canvas>()->SetCamera(node->GetAbove<Camera>());
    view.AddView(viewName);
    NXDebug::Log("打开UI:" + viewName);
}

}  // namespace Torvane::SDK
