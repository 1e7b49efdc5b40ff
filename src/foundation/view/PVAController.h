#pragma once

#include "engine/container/Inject.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/view/IWidgetCreator.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
struct GUIControllerEventSignalData;
struct WidgetDeleteEventSignalData;
struct WidgetUidChangedEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core {
struct LayoutActiveWidgetChangedEventData;
} // namespace PVA::Core

namespace PVA::GUI {
class ILayoutRenderingService;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {

class LayoutLoader;

// The app-wide entry to the layout being shown: which layout is active, deleting its controls
// and widgets, remembering the focused widgets and asking the desktop for widget content.
// Instance() is the last one constructed.
class PVAController : public Singleton<PVAController>, public IWidgetCreator {
public:
    static constexpr const char* SignInLog = "SIGN IN";

    using Inject = engine::Inject<GUI::ILayoutRenderingService&, LayoutLoader&>;
    PVAController(GUI::ILayoutRenderingService& layoutRenderingService, LayoutLoader& layoutLoader);
    ~PVAController() override;
    PVAController(const PVAController&) = delete;
    PVAController& operator=(const PVAController&) = delete;

    std::shared_ptr<Models::ILayout> GetActiveLayoutModel() const;
    bool HasActiveLayout() const;
    void UnloadActiveLayout();
    // The empty text without an active layout, its desktop record or a hash.
    std::string GetActiveLayoutPassportHash() const;
    // The active layout's entity of that uid when it is a widget.
    std::shared_ptr<Models::IWidget> GetWidgetByUid(const std::string& uid) const;

    const std::string& CreatedWidgetUid() const override { return createdWidgetUid_; }
    void SetWidgetToSelect(const std::string& uid) { createdWidgetUid_ = uid; }
    void ForgetCreatedWidget() override { createdWidgetUid_.clear(); }

    void RequestWidgetWithData() const;
    void RequestWidgetAfterDeleting(const std::string& widgetUid) const;

    // Takes the control out of its parent and disposes it.
    void DeleteControl(const std::shared_ptr<Models::ControlModel>& control);
    // Makes the widget active before the last change of active widget active again.
    void ReturnToPreviouslyFocusedWidget();
    // Always none.
    const std::shared_ptr<Models::ILayout>& LastSelectedLayout() const;

    const std::string& LastPreviousFocusedWidget() const { return lastPreviousFocusedWidget_; }
    const std::string& LastFocusedWidget() const { return lastFocusedWidget_; }
    const std::string& LastFocusedPinnedWidget() const { return lastFocusedPinnedWidget_; }

private:
    void OnGUIControllerEvent(const Signals::GUIControllerEventSignalData& data);
    void DeleteWidget(const Signals::WidgetDeleteEventSignalData& data);
    void OnActionCommandEvent(const Signals::ActionCommandEventSignalData& data);
    void OnWidgetUidChangedEvent(const Signals::WidgetUidChangedEventSignalData& data);
    void OnActiveWidgetChanged(const LayoutActiveWidgetChangedEventData& data);
    void SaveSelectedWidget(std::shared_ptr<Models::ILayout> layout);

    GUI::ILayoutRenderingService& layoutRenderingService_;
    LayoutLoader& layoutLoader_;
    std::string lastPreviousFocusedWidget_;
    std::string lastFocusedPinnedWidget_;
    std::string lastFocusedWidget_;
    std::string createdWidgetUid_;
};

} // namespace PVA::Core::Controllers
