/*
 * Works out, from the pointers held in the shared data, which model the catalog was opened for and
 * whether its attribute is linked as an array.
 */
#include "panels/plugins/PluginCatalogSharedData.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"

namespace PVA::GUI {

std::shared_ptr<Core::Models::IEntityModel> PluginCatalogSharedData::GetTarget() const
{
    if (Control) {
        return Control;
    }
    // Null when no widget is set or the widget is not an entity model.
    return std::dynamic_pointer_cast<Core::Models::IEntityModel>(Widget);
}

bool PluginCatalogSharedData::IsAttributeArrayType() const
{
    if (!Attribute) {
        return false;
    }
    const auto property = Attribute->GetProperty();
    const auto control = property ? property->GetParentControl() : nullptr;
    if (!control) {
        return false;
    }
    // Being cloneable, or having a cloneable parent, decides the answer before the attribute's own
    // type is asked.
    if (control->IsCloneable() || control->GetParentCloneable()) {
        return true;
    }
    return Attribute->IsArrayType();
}

} // namespace PVA::GUI
