#include "panels/framework/PanelItemViewBase.h"

#include "toolkit/gui/Button.h"

namespace PVA::GUI {

void PanelItemViewBase::Start()
{
    if (auto* button = _button.Get()) {
        button->OnClick.Clear();
        click_ = button->OnClick.Subscribe([this] { OnItemClicked.Invoke(*this); });
    }
}

} // namespace PVA::GUI
