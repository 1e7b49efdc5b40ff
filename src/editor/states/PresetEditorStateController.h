#pragma once

#include "foundation/controllers/Singleton.h"
#include "foundation/states/StateController.h"

namespace PVA::Core::Controllers {

// The preset editor machine; its current state, when there is one, is a PresetEditorState.
class PresetEditorStateController : public StateController, public Singleton<PresetEditorStateController> {
};

} // namespace PVA::Core::Controllers
