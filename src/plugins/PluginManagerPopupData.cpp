#include "plugins/PluginManagerPopupData.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"

namespace PVA::Network {

std::shared_ptr<Core::Models::IWidget> PluginManagerPopupData::Widget() const
{
    if (Control) {
        if (auto widget = Control->GetParentWidget()) {
            return widget;
        }
    }
    const auto property = Attribute ? Attribute->GetProperty() : nullptr;
    return property ? std::dynamic_pointer_cast<Core::Models::IWidget>(property->GetParent()) : nullptr;
}

} // namespace PVA::Network
