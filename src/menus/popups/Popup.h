#pragma once

#include "engine/reactive/Disposable.h"
#include "shell/popups/IPopup.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Scene;
class Tween;
} // namespace engine

namespace PVA::Core::Signals {
struct GlobalInputEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::GUI {

class PopupView;

// What every popup shares: shown and hidden only through ShowPopupEvent, closed by a tap outside
// its window, its close button, the back key, and (in each popup) a turn of the device. Main
// thread only.
class Popup : public IPopup {
public:
    using Action = std::function<void()>;

    Popup(PopupView& view, Core::Signals::PopupType type, PopupMode mode, engine::Scene& scene);
    ~Popup() override;

    Core::Signals::PopupType Type() const override { return type_; }
    engine::SceneObject* View() const override;
    PopupMode Mode() const override { return mode_; }
    bool IsActive() const override { return active_; }
    bool HasConflict(const std::vector<IPopup*>&) const override { return false; }
    bool CanShow() const override { return true; }
    void SetCustomMode(Core::Signals::CustomMode mode) override { customMode_ = mode; }
    Core::Signals::CustomMode CustomMode() const { return customMode_; }
    void Show(bool show, const Core::Signals::AnyObject& args, const Core::Signals::ShowPopupEvent::Callback& callback) override;
    void HideExplicit() override { Hide(); }

    // Asks the popup controller to hide this popup; hides nothing by itself.
    void Hide() const;
    // The window grows from a fifth of its size to full size in 0.2 s.
    void AnimateZoom();
    void ClearOldArgs();

protected:
    // The base refreshes the window for the new orientation; each popup closes instead.
    virtual void OrientationChangedListener();
    virtual void OnDeviceBackButtonClick() { Hide(); }
    // The close button and a tap outside: hides, or with preventDefault_ runs OnSilentHide only.
    void CloseRule() const;

    PopupView& PopupViewRef() const { return view_; }
    const Core::Signals::AnyObject& Args() const { return args_; }

    std::vector<Action> OnShow;
    std::vector<Action> OnHide;
    // Run instead of hiding while preventDefault_ is set; the popup hides itself later.
    std::vector<Action> OnSilentHide;
    bool preventDefault_ = false;
    // Subscriptions that live while the popup is shown.
    engine::CompositeDisposable disposables_;

private:
    void OnTap(const Core::Signals::GlobalInputEventSignalData& data) const;
    void DropShowingSubscriptions();
    void ShowSteps();

    PopupView& view_;
    Core::Signals::PopupType type_;
    PopupMode mode_;
    engine::Scene& scene_;
    bool active_ = false;
    Core::Signals::CustomMode customMode_{};
    Core::Signals::AnyObject args_;
    Core::Signals::ShowPopupEvent::Callback callback_;
    engine::Subscription tap_;
    engine::Subscription orientation_;
    engine::Subscription back_;
    std::shared_ptr<engine::Tween> zoom_;
};

} // namespace PVA::GUI
