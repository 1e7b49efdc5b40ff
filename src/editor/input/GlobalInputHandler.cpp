/*
 * Subscribes one callback that captures nothing to both handlers' signals and passes what arrives
 * to the static event, with forwarders_ holding the two subscriptions.
 */
#include "editor/input/GlobalInputHandler.h"

#include "editor/input/EditorInputHandler.h"
#include "editor/input/ViewInputHandler.h"

namespace PVA::Core::Services {

GlobalInputHandler::GlobalInputHandler(ViewInputHandler& view, EditorInputHandler& editor)
{
    const auto forward = [](const Signals::GlobalInputEventSignalData& data) { Signals::GlobalInputEvent::Invoke(data); };
    forwarders_.Add(view.OnReceiveInput.Subscribe(forward));
    forwarders_.Add(editor.OnReceiveInput.Subscribe(forward));
}

} // namespace PVA::Core::Services
