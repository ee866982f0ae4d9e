#pragma once

#include "cashout/pieces/IView.h"
#include "cashout/pieces/WinBigPrizesData.h"

namespace Torvane::SDK {

class WinBigPrizesView;

/// The activity folded into one button.
class IconView final : public IView {
private:
    void _Init() override;
};

/// Switches the activity's window between its icon and its panel.
class DBActivity final : public platform::Component {
public:
    enum class ViewType { IconView, WinBigPrizesView };

    /// The one made last; null once that is gone.
    static DBActivity* ins();

    void Init() {}
    /// Without data the panel keeps what it shows.
    void ShowView(ViewType viewType, const WinBigPrizesData* data);
    /// With the activity's latest state.
    void ShowPanel();
    /// Closes the window too.
    void CloseAllView();

protected:
    void Awake() override;

private:
    IconView* m_IconView = nullptr;
    WinBigPrizesView* m_WinBigPrizesView = nullptr;
};

}  // namespace Torvane::SDK
