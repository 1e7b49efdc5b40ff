#pragma once

#include "model/controls/ControlModel.h"

#include <memory>

namespace PVA::Core::Models {

// The container's control factory; the composition root binds it to ControlModel::CustomFactory.
// Controls are shared-owned from the start, so this is an interface of its own rather than an
// engine::Factory, whose products are uniquely owned.
class ControlModel::Factory {
public:
    virtual ~Factory() = default;
    virtual std::shared_ptr<ControlModel> Create(ControlType type, const std::shared_ptr<IWidget>& widget,
                                                 const std::shared_ptr<IEntityModel>& parent,
                                                 PVA::Control::Dynamic::ControlRole role) = 0;
};

} // namespace PVA::Core::Models
