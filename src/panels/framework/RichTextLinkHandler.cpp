/*
 * Opens the link under a click: the text on the same object finds the link index at the pointer's
 * position, and the id stored for that link in the text's layout goes to the application as a URL.
 */
#include "panels/framework/RichTextLinkHandler.h"

#include "engine/loop/Application.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "foundation/logging/AppLogger.h"

#include <string>

namespace PVA::GUI {

using MerrowinLab::Utils::AppLogger;

void RichTextLinkHandler::RemapReferences(const engine::CloneMap& map)
{
    textComponent = engine::Handle<engine::Text>(map.MapComponent(textComponent.Get()));
}

void RichTextLinkHandler::Awake() { textComponent = engine::Handle<engine::Text>(Owner().GetComponent<engine::Text>()); }

void RichTextLinkHandler::OnPointerClick(engine::PointerEventData& data)
{
    // Looked up again: the text may have been replaced since wake-up.
    textComponent = engine::Handle<engine::Text>(Owner().GetComponent<engine::Text>());
    if (!textComponent) {
        return;
    }
    const int index = textComponent->FindLinkAt(data.position);
    AppLogger::Debug("Link index: " + std::to_string(index));
    const auto& links = textComponent->Layout().links;
    // Covers a click that hits no link as well as an index past the list: with two links only 0
    // and 1 go on.
    if (index < 0 || index >= static_cast<int>(links.size())) {
        return;
    }
    // With no current application the click has no effect beyond the log entry.
    if (auto* application = engine::Application::Current()) {
        application->OpenUrl(links[static_cast<std::size_t>(index)].id);
    }
}

} // namespace PVA::GUI
