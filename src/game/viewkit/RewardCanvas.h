#pragma once

#include "game/viewkit/BaseView.h"
#include "game/viewkit/TemplateManager.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Camera.h"

namespace SDKWrapper {

/// The root of the game's own screens.
class RewardCanvas final : public BaseView<RewardCanvas> {
public:
    /// Throws while the scene has none.
    static RewardCanvas& Instance();

    /// Opens the screen T over the others; null when its template is missing.
    template <class T>
    T* AddView() {
        ShowCoveredLayer(false);
        T* view = Create<T>();
        if (view) AddSubview(view);
        return view;
    }

    template <class T>
    static T* Create() {
        platform::Node* node = TemplateManager::New("RewardViews/" + platform::ShortName<T>());
        return node ? node->Get<T>() : nullptr;
    }

    void RemoveSubview(iView* view) override;
    void UpdateOrthographicSize(float size) { camera->SetOrthographicSize(size); }

    platform::Camera* camera = nullptr;

private:
    void Awake() override;
    void Start() override;

    void ShowCoveredLayer(bool show);
};

}  // namespace SDKWrapper
