#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Rect.h"
#include "shell/HintModel.h"

#include <functional>

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::Core::Signals {
struct CreateHintEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::GUI {

class HintView;
class ITransitionAnimation;

// Shows an element's hint in the one hint bubble over the info dialog's dimming screen blocker,
// and hides it on a tap on the bubble or the blocker, or on any change of the connection status.
// The held element is left out of the dimming, so it stays in sight beside its hint.
// A blocker that was up before the hint (a dialog open) stays up after it. Main thread only.
class HintManager final : public engine::IDisposable {
public:
    struct Services {
        // The bubble, made under the GUI layer on the first hint; null leaves hints unshown.
        std::function<HintView*()> makeBubble;
        std::function<bool()> inAppNotifications;
        // Asked for on the first hint, with the bubble; a Button on it is listened to from then on.
        // May give null (no dimming then).
        std::function<engine::SceneObject*()> screenBlocker;
    };

    explicit HintManager(Services services);
    ~HintManager() override;
    void Dispose() override;

    void CreateHint(HintView& view, const HintModel::HintText& text, engine::Rect target);
    void HideHint();
    HintView* CurrentHint() const { return currentHint_.Get(); }

private:
    void OnCreateToastSignal(const Core::Signals::CreateHintEventSignalData& data);
    // Before the first hint a blocker click has nothing to hide, so listening can wait for it.
    void EnsureBubble();
    // The blocker's dimming drawn as four pieces around the target, so the target is not dimmed;
    // the blocker's whole area still takes the taps that close the hint.
    void CutOut(engine::SceneObject& blocker, engine::Rect target);
    // The blocker dims the whole screen again, as the dialogs that share it expect.
    static void Restore(engine::SceneObject& blocker);

    Services services_;
    engine::Handle<HintView> currentHint_;
    engine::ObjectHandle blocker_;
    ITransitionAnimation* screenBlockerTransition_ = nullptr;
    bool isBlockerBeenActive_ = true;
    engine::Subscription hints_;
    engine::Subscription networkStatusChangedEventSubscription_;
    engine::Subscription blockerClick_;
};

} // namespace PVA::GUI
