#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiLabel;

// The confirmation box: a title, a message, cancel and accept over a screen blocker.
class SimpleDialogMenuView final : public engine::Component {
public:
    static SimpleDialogMenuView& Build(engine::Scene& scene, engine::SceneObject& guiLayer);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void UpdateModel(const std::string& title, const std::string& message, const std::string& accept, const std::string& cancel);
    // Each replaces the button's earlier listeners; the callbacks run in order.
    void SubscribeToAccept(std::vector<std::function<void()>> callbacks);
    void SubscribeToCancel(std::vector<std::function<void()>> callbacks);
    void Show(bool show);

    engine::SceneObject* _menuRect = nullptr;
    engine::SceneObject* _screenBlocker = nullptr;
    UiLabel* _title = nullptr;
    UiLabel* _message = nullptr;
    Button* _acceptButton = nullptr;
    Button* _cancelButton = nullptr;
    UiLabel* _acceptButtonLabel = nullptr;
    UiLabel* _cancelButtonLabel = nullptr;
    engine::Image* _backgroundImage = nullptr;

private:
    void ApplyTheme();
    void RecalculateHeights();
    bool isAwaked_ = false;
    std::vector<engine::Subscription> accept_, cancel_;
};

// The information box: a title, a long message and one way to close it.
class InfoDialogMenuView final : public engine::Component {
public:
    static InfoDialogMenuView& Build(engine::Scene& scene, engine::SceneObject& guiLayer);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void SetLabels(const std::string& title, const std::string& message, bool defaultClose);
    void SubscribeToClose(std::function<void()> onClose, bool defaultCloseButtonActive);
    void Show(bool show);

    engine::SceneObject* _menuRect = nullptr;
    engine::SceneObject* _screenBlocker = nullptr;
    UiLabel* _title = nullptr;
    UiLabel* _message = nullptr;
    Button* _closeButton = nullptr;
    Button* _okCloseButton = nullptr;
    UiLabel* _okCloseButtonTextField = nullptr;
    engine::Image* _backgroundImage = nullptr;

private:
    void ApplyTheme();
    bool isAwaked_ = false;
    std::vector<engine::Subscription> close_;
};

} // namespace PVA::GUI
