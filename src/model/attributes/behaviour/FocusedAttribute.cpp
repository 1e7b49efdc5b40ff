/*
 * Holds the focus value and listens to its property, but a Focused change under a control has no
 * effect beyond a warning in the log.
 */
#include "model/attributes/behaviour/FocusedAttribute.h"

#include "foundation/logging/ILogger.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

void FocusedAttribute::Initialize()
{
    Attribute::Initialize();
    if (const auto property = GetProperty()) {
        Disposables().push_back(property->OnAttributeChanged()->Subscribe(
            [this](const AttributeChangeCommandData& data) { OnAttributeChangedCallback(data); }));
    }
}

void FocusedAttribute::OnAttributeChangedCallback(const AttributeChangeCommandData& data)
{
    // The property subscription reports sibling attributes too, and those must not trigger the
    // warning.
    if (data.AttributeType != AttributeType::Focused) {
        return;
    }
    if (std::dynamic_pointer_cast<ControlModel>(GrandParent())) {
        logger_->LogWarning("FocusedAttribute only for widgets implemented");
    }
}

} // namespace PVA::Core::Models
