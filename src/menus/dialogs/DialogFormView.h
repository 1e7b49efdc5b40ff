#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "shell/MenuLayerViewParts.h"
#include "toolkit/gui/animation/ITransitionAnimationEventReceiver.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Scene;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiInputField;
class UiLabel;

// The shape the form dialogs share: a panel over a dimming screen blocker with a title, an
// optional message, address field and close icon, a status line and the cancel and accept buttons.
// The panel rises while the soft keyboard shows. Lives on the dialog's root object, which stays
// active: the dialog state's transitions show and hide the panel and the blocker.
class DialogFormView : public engine::Component, public ITransitionAnimationEventReceiver {
public:
    struct Parts {
        bool Message = false;
        bool Field = false;
        bool CloseIcon = false;
        // Space under the status line for what the dialog adds there, in pixels.
        float ExtraHeight = 0;
        // The accept button in the red look of an answer that cannot be taken back.
        bool DestructiveAccept = false;
    };

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    MenuLayerViewParts LayerParts() const;
    void SetHintText(const std::string& text);
    void SetTitleText(const std::string& text);
    void SetMsgText(const std::string& text);
    void SetAcceptText(const std::string& text);
    void SetCancelText(const std::string& text);
    // The one click listener of the cancel button and of the close icon.
    void SubscribeToCancel(std::function<void()> callback);
    // The one click listener of the accept button.
    void SubscribeToAcceptClick(std::function<void()> callback);
    void ClearInput();
    std::string InputText() const;
    // Enabled, the panel follows the soft keyboard every frame.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

    void Update() override;
    void OnTransitionEnter() override;
    void OnTransitionExit() override;

    engine::SceneObject* _menuRect = nullptr;
    Button* _screenBlocker = nullptr;
    engine::Image* _blockerImage = nullptr;
    engine::Image* _backgroundImage = nullptr;
    UiLabel* _title = nullptr;
    UiLabel* _message = nullptr;
    UiLabel* _status = nullptr;
    UiInputField* _emailInput = nullptr;
    Button* _closeDialog = nullptr;
    Button* _acceptButton = nullptr;
    Button* _cancelButton = nullptr;
    UiLabel* _acceptLabel = nullptr;
    UiLabel* _cancelLabel = nullptr;
    // The area under the status line for the dialog's own rows.
    engine::SceneObject* _extra = nullptr;

protected:
    // Builds the frame under the layer and adds the view of type TView to its root.
    template <class TView>
    static TView& BuildFrame(engine::Scene& scene, engine::SceneObject& layer, const char* name, const Parts& parts)
    {
        auto& root = MakeRoot(scene, layer, name);
        auto& view = root.template AddComponent<TView>();
        view.Fill(scene, root, parts);
        return view;
    }

private:
    static engine::SceneObject& MakeRoot(engine::Scene& scene, engine::SceneObject& layer, const char* name);
    void Fill(engine::Scene& scene, engine::SceneObject& root, const Parts& parts);
    // The message row's height for up to three lines.
    static float MessageRowHeight();

    bool enabled_ = false;
    std::vector<engine::Subscription> accept_, cancel_;
    // The rows under the message, moved down when the message grows.
    std::vector<engine::SceneObject*> belowMessage_;
};

} // namespace PVA::GUI
