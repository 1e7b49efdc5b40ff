#pragma once

#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"

namespace PVA::Core::Services {

class EditorInputHandler;
class ViewInputHandler;

// Raises the view's and the editor's gestures as one app-wide GlobalInputEvent, the payload
// unchanged. Made at start, so the gestures are recognised from the first frame.
class GlobalInputHandler {
public:
    using Inject = engine::Inject<ViewInputHandler&, EditorInputHandler&>;

    GlobalInputHandler(ViewInputHandler& view, EditorInputHandler& editor);

private:
    engine::CompositeDisposable forwarders_;
};

} // namespace PVA::Core::Services
