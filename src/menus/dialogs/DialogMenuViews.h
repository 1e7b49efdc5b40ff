#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "menus/RoundedPanelGround.h"
#include "shell/MenuLayerViewParts.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Scene;
class SceneObject;
class ScrollRect;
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
    // Accept is the primary answer, drawn red when it deletes; cancel the secondary one.
    void SetAcceptDestructive(bool destructive);
    // Each replaces the button's earlier listeners; the callbacks run in order.
    void SubscribeToAccept(std::vector<std::function<void()>> callbacks);
    void SubscribeToCancel(std::vector<std::function<void()>> callbacks);
    void Show(bool show);
    // The box and the dim background, for the state's fades.
    MenuLayerViewParts LayerParts() const;

    engine::SceneObject* _menuRect = nullptr;
    engine::SceneObject* _screenBlocker = nullptr;
    UiLabel* _title = nullptr;
    UiLabel* _message = nullptr;
    Button* _acceptButton = nullptr;
    Button* _cancelButton = nullptr;
    UiLabel* _acceptButtonLabel = nullptr;
    UiLabel* _cancelButtonLabel = nullptr;
    engine::Image* _backgroundImage = nullptr;
    RoundedPanelGround _ground;

private:
    void ApplyTheme();
    void RecalculateHeights();
    bool isAwaked_ = false;
    std::vector<engine::Subscription> accept_, cancel_;
};

// The information box: a title, a message of any length and one way to close it. Up to twelve
// lines of the message show whole; a longer one scrolls inside a viewport twelve lines high,
// with a bar beside it telling how far down the reader is.
class InfoDialogMenuView final : public engine::Component {
public:
    static constexpr int MaxVisibleLines = 12;

    static InfoDialogMenuView& Build(engine::Scene& scene, engine::SceneObject& guiLayer);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // Lays the box out for the texts, its message scrolled to the top.
    void SetLabels(const std::string& title, const std::string& message, bool defaultClose);
    void SubscribeToClose(std::function<void()> onClose, bool defaultCloseButtonActive);
    void Show(bool show);

    engine::SceneObject* _menuRect = nullptr;
    engine::SceneObject* _screenBlocker = nullptr;
    engine::ScrollRect* _viewPort = nullptr;
    UiLabel* _title = nullptr;
    UiLabel* _message = nullptr;
    Button* _closeButton = nullptr;
    Button* _okCloseButton = nullptr;
    UiLabel* _okCloseButtonTextField = nullptr;
    engine::Image* _backgroundImage = nullptr;
    engine::SceneObject* _scrollBar = nullptr;
    RoundedPanelGround _ground;

private:
    void ApplyTheme();
    void RecalculateHeights(bool defaultClose);
    // The bar's length is the shown share of the message, its place how far it is scrolled.
    void UpdateScrollBar();
    bool isAwaked_ = false;
    std::vector<engine::Subscription> close_;
    engine::Subscription scrolled_;
};

} // namespace PVA::GUI
