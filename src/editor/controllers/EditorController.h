#pragma once

#include "model/contracts/IEditorController.h"

namespace PVA::Core::Controllers {

// The editor singleton, as the model and the app commands reach it.
class EditorController : public Models::IEditorController {};

} // namespace PVA::Core::Controllers
