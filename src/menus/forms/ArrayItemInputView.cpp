/*
 * Holds a caption input through a handle that may be empty, and points it at the clone's own field
 * after a copy.
 */
#include "menus/forms/ArrayItemInputView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/input/InputField.h"

namespace PVA::GUI {

void ArrayItemInputView::RemapReferences(const engine::CloneMap& map) { CaptionInput = map.MapComponent(CaptionInput.Get()); }

void ArrayItemInputView::Init(engine::InputContentType contentType)
{
    if (auto* input = CaptionInput.Get()) {
        input->SetContentType(contentType);
    }
}

} // namespace PVA::GUI
