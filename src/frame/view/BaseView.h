#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/assets/Assets.h"
#include "frame/view/ViewLayer.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Node.h"

namespace Torvane::SDK::View {

/// The base of every SDK screen, and the register of those that are open.
class BaseView : public platform::Component {
public:
    /// By view name. An entry reads as empty between its view's closing and the end of that frame.
    using ViewTable = std::map<std::string, platform::Ref<BaseView>>;

    /// The live register; `ViewUpdate` carries a `const ViewTable*` to it.
    static const ViewTable& OpenViews();
    static void RemoveView(const std::string& name);
    /// Whether that view is open and not hidden.
    static bool CheckView(const std::string& name);
    /// Those of `names` that are.
    static std::vector<std::string> CheckView(const std::vector<std::string>& names);
    /// The order that lies above every open view of the band.
    static int GetTopLayer(ViewLayer layer);

    /// Announces nothing.
    static void CloseAll();
    static void CloseAllBut(const std::vector<std::string>& names);

    template <class T>
    static void Close() {
        CloseNamed(platform::ShortName<T>());
    }

    /// A new T from the template at `path`, filling `parent`; null when the template is missing.
    template <class T>
    static T* GetWidget(const std::string& path, platform::Node* parent) {
        T* widget = Assets::LoadWidget<T>(platform::ShortName<T>(), path);
        if (widget) AdoptWidget(*widget->GetNode(), parent);
        return widget;
    }

    /// Registers this view, in place of any other of that name, and announces `ViewUpdate`.
    void AddView(const std::string& name);

    /// Puts the view above the other open views of the band.
    void SetLayer(ViewLayer layer);
    ViewLayer Layer() const { return viewLayer; }
    int SortLayer();
    void SetSortLayer(int order);

    virtual void Close();
    virtual void Hide();
    virtual void Show();

    /// In real time; dropped when the view is hidden or closed first.
    platform::Job DelayRun(float seconds, platform::Action action);

protected:
    /// An override must call this one, which takes the view out of the register.
    void OnDestroy() override;

private:
    static void CloseNamed(const std::string& name);
    static void AdoptWidget(platform::Node& widget, platform::Node* parent);
    /// From the lowest to the highest.
    static std::vector<BaseView*> ViewsOfBand(ViewLayer layer);

    ViewLayer viewLayer{};
    int sortLayer = 0;
    std::string m_registeredName;
};

}  // namespace Torvane::SDK::View
