#pragma once

#include "model/layouts/LayoutModel.h"

namespace PVA::Core::Models {

// The layout class the layout factory makes.
class ApplicationLayoutModel final : public LayoutModel {};

} // namespace PVA::Core::Models
