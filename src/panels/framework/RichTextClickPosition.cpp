/*
 * Turns a click on an input field's object into a character index: Awake looks up the field and
 * its text, and a click sends the index at the pointer's position through OnClickOnIndex.
 */
#include "panels/framework/RichTextClickPosition.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/text/Text.h"

namespace PVA::GUI {

void RichTextClickPosition::RemapReferences(const engine::CloneMap& map)
{
    // Clone copies both handles as they stand, so they pass through the clone map here.
    inputField = engine::Handle<engine::InputField>(map.MapComponent(inputField.Get()));
    textComponent = engine::Handle<engine::Text>(map.MapComponent(textComponent.Get()));
}

void RichTextClickPosition::Awake()
{
    inputField = engine::Handle<engine::InputField>(Owner().GetComponent<engine::InputField>());
    textComponent = engine::Handle<engine::Text>(inputField ? inputField->TextComponent() : nullptr);
}

void RichTextClickPosition::OnPointerClick(engine::PointerEventData& data)
{
    // Without a field or its text there is no index to report, so the signal stays silent.
    if (!inputField || !textComponent) {
        return;
    }
    OnClickOnIndex.Invoke(textComponent->CursorIndexAt(data.position));
}

} // namespace PVA::GUI
