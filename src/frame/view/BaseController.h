#pragma once

#include <memory>
#include <string>

#include "frame/view/BaseModel.h"
#include "frame/view/BaseView.h"

namespace Torvane::SDK {

/// Opens and closes one screen. It lives for the whole run, so what must happen even after the view has gone
/// belongs here.
class BaseController : public platform::Object {
public:
    /// A controller without a view of its own gives neither name nor path.
    explicit BaseController(std::string name = {}, std::string path = {});

    /// Builds the view unless it is there, and activates it. Null when it cannot be built.
    virtual View::BaseView* OpenWindow();

    /// The same for a view of class T, whose template the settings may replace.
    template <class T>
    T* OpenWindow() {
        return dynamic_cast<T*>(Open(platform::ShortName<T>(), &Dress<T>));
    }

    /// Unlike a view that closes itself, this does not announce `ViewUpdate`.
    virtual void Close();
    virtual void Dispose() {}

    const std::string viewName;
    const std::string viewPath;

protected:
    template <class T>
    T& SetModel() {
        mBaseModel = std::make_unique<T>();
        mBaseModel->SetController(this);
        return static_cast<T&>(*mBaseModel);
    }

    platform::Ref<View::BaseView> mBaseView;
    std::unique_ptr<BaseModel> mBaseModel;

private:
    /// Finds or adds the view component on a fresh copy of a template.
    using Dresser = View::BaseView* (*)(platform::Node&);

    template <class T>
    static View::BaseView* Dress(platform::Node& node) {
        return node.GetOrAdd<T>();
    }

    /// An empty `viewType` leaves the settings out.
    View::BaseView* Open(const std::string& viewType, Dresser dress);
    View::BaseView* Build(const std::string& viewType, Dresser dress) const;
    void Mount(View::BaseView& view) const;
};

/// The usual controller: its view is a ViewType, goes by that class's name and opens on top of one band.
template <class ViewType>
class LayeredController : public BaseController {
public:
    LayeredController(std::string path, ViewLayer layer)
        : BaseController(platform::ShortName<ViewType>(), std::move(path)), m_layer(layer) {}

    ViewType* OpenWindow() override {
        mView = BaseController::OpenWindow<ViewType>();
        if (mView) mView->SetLayer(m_layer);
        return mView;
    }

protected:
    /// Like OpenWindow, but a view that is up keeps its place in the band.
    ViewType* ActiveWindow() { return mView && mView->GetNode()->IsActive() ? mView.Get() : OpenWindow(); }

    platform::Ref<ViewType> mView;

private:
    ViewLayer m_layer;
};

}  // namespace Torvane::SDK
