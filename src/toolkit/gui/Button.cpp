/*
 * Points the button's TargetGraphic at what the clone map gives for it.
 */
#include "toolkit/gui/Button.h"

#include "engine/scene/CloneMap.h"

namespace PVA::GUI {

void Button::RemapReferences(const engine::CloneMap& map) { TargetGraphic = map.MapComponent(TargetGraphic.Get()); }

} // namespace PVA::GUI
