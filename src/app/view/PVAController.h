#pragma once

#include "engine/container/Inject.h"
#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/view/IPVAController.h"
#include "foundation/view/IWidgetCreator.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
class Scheduler;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class FromNetworkPropertyChanger;
} // namespace PVA::Core::Services

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
struct DeleteLayoutEventSignalData;
struct GUIControllerEventSignalData;
struct NetworkEventSignalData;
struct WidgetDeleteEventSignalData;
struct WidgetUidChangedEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core {
struct LayoutActiveWidgetChangedEventData;
} // namespace PVA::Core

namespace PVA::GUI {
class ControlFacade;
class ILayoutRenderingService;
class LayoutFacade;
class PVAView;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {

class LayoutLoader;
class WidgetController;

// The app-wide entry to the layout being shown: which layout is active, deleting its controls
// and widgets, remembering the focused widgets and asking the desktop for widget content.
// Instance() is the last one constructed.
class PVAController : public Singleton<PVAController>, public IPVAController, public IWidgetCreator {
public:
    using Singleton<PVAController>::Instance;
    using Singleton<PVAController>::ResetInstance;

    static constexpr const char* SignInLog = "SIGN IN";
    static constexpr engine::Duration CacheClearingDelay = std::chrono::seconds(10);

    // The neighbours after the loader are optional: without one, what needs it does nothing (and
    // says so in the log).
    using Inject = engine::Inject<GUI::ILayoutRenderingService&, LayoutLoader&, engine::Scheduler*, engine::Application*,
        GUI::PVAView*, WidgetController*, Services::FromNetworkPropertyChanger*>;
    PVAController(GUI::ILayoutRenderingService& layoutRenderingService, LayoutLoader& layoutLoader,
        engine::Scheduler* scheduler = nullptr, engine::Application* application = nullptr, GUI::PVAView* view = nullptr,
        WidgetController* widgetController = nullptr, Services::FromNetworkPropertyChanger* propertyChanger = nullptr);
    PVAController(const PVAController&) = delete;
    PVAController& operator=(const PVAController&) = delete;

    std::shared_ptr<Models::ILayout> GetActiveLayoutModel() const override;
    std::shared_ptr<Models::IWidget> GetCurrentWidget() const override;
    std::shared_ptr<GUI::LayoutFacade> GetActiveLayoutFacade() const;
    bool HasActiveLayout() const;
    void UnloadActiveLayout() override;
    void DrawUnloadedLayout() override;
    // The empty text without an active layout, its desktop record or a hash.
    std::string GetActiveLayoutPassportHash() const;
    // The active layout's entity of that uid when it is a widget.
    std::shared_ptr<Models::IWidget> GetWidgetByUid(const std::string& uid) const;

    const std::string& CreatedWidgetUid() const override { return createdWidgetUid_; }
    void SetWidgetToSelect(const std::string& uid) { createdWidgetUid_ = uid; }
    void ForgetCreatedWidget() override { createdWidgetUid_.clear(); }

    // Restarts the wait after which the platform's downloaded-asset cache is cleared and a full
    // collection is forced.
    void Activate() override;

    void RequestWidgetWithData() const;
    void RequestWidgetAfterDeleting(const std::string& widgetUid) const;

    // Disposes the control's facade (the one the active layout holds for it, else its own), takes
    // the control out of its parent and disposes it.
    void DeleteControl(const std::shared_ptr<Models::ControlModel>& control);
    // Adds an empty widget to the active layout and asks the desktop for edit access to it; when
    // access is refused the widget goes again and the widget active before is active again.
    void CreateEmptyWidget();
    // The facades of the controls whose graphics are under the screen point, in hit order; a
    // control appears once per graphic hit.
    std::vector<std::shared_ptr<GUI::ControlFacade>> GetControlsUnderScreenPos(float x, float y) const;
    void SelectSystemLayout() {}
    // Makes the widget active before the last change of active widget active again.
    void ReturnToPreviouslyFocusedWidget() override;
    // Always none.
    const std::shared_ptr<Models::ILayout>& LastSelectedLayout() const override;

    const std::string& LastPreviousFocusedWidget() const { return lastPreviousFocusedWidget_; }
    const std::string& LastFocusedWidget() const { return lastFocusedWidget_; }
    const std::string& LastFocusedPinnedWidget() const { return lastFocusedPinnedWidget_; }

private:
    void OnNetworkEvent(const Signals::NetworkEventSignalData& data);
    void DeleteLayout(const Signals::DeleteLayoutEventSignalData& data);
    void CopyTextValueToClipboard(const std::string& controlUid) const;
    void OnGUIControllerEvent(const Signals::GUIControllerEventSignalData& data);
    void DeleteWidget(const Signals::WidgetDeleteEventSignalData& data);
    void OnActionCommandEvent(const Signals::ActionCommandEventSignalData& data);
    void OnWidgetUidChangedEvent(const Signals::WidgetUidChangedEventSignalData& data);
    void OnActiveWidgetChanged(const LayoutActiveWidgetChangedEventData& data);
    void SaveSelectedWidget(std::shared_ptr<Models::ILayout> layout);

    GUI::ILayoutRenderingService& layoutRenderingService_;
    LayoutLoader& layoutLoader_;
    engine::Scheduler* scheduler_;
    engine::Application* application_;
    GUI::PVAView* view_;
    WidgetController* widgetController_;
    Services::FromNetworkPropertyChanger* propertyChanger_;
    engine::Subscription gcTimer_;
    std::string lastPreviousFocusedWidget_;
    std::string lastFocusedPinnedWidget_;
    std::string lastFocusedWidget_;
    std::string createdWidgetUid_;
    std::vector<engine::Subscription> events_;
};

} // namespace PVA::Core::Controllers
