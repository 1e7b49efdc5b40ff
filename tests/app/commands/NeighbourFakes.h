#pragma once

#include "foundation/view/ILayoutRenderingService.h"
#include "foundation/view/ILayoutWidgetCacheService.h"
#include "foundation/widgets/IEditedWidgetSource.h"
#include "link/info/EventInfo.h"
#include "link/info/WidgetDuplicateInfo.h"
#include "link/session/IProtocol.h"
#include "network/INetworkWidgetRequests.h"
#include "network/IWidgetScreenshotService.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/IDropdownMenuStateController.h"
#include "shell/INavigationDrawer.h"
#include "shell/IUiStateManager.h"

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Recording stand-ins for the subsystems the foundation calls into. Each publishes itself as the
// static instance while it lives.
namespace NeighbourFakes {

template <class Type>
struct Shown {
    Type type;
    std::any data;
};

class FakeDialogs final : public PVA::GUI::IDialogMenuStateController {
public:
    void SetState(PVA::GUI::DialogMenuStateType type, const std::any& data) override { shown.push_back({type, data}); }
    template <class T>
    T Last() const
    {
        return std::any_cast<T>(shown.back().data);
    }
    std::vector<Shown<PVA::GUI::DialogMenuStateType>> shown;
};

class FakeDropdowns final : public PVA::GUI::IDropdownMenuStateController {
public:
    void SetState(PVA::GUI::DropdownMenuStateType type, const std::any& data) override { shown.push_back({type, data}); }
    std::vector<Shown<PVA::GUI::DropdownMenuStateType>> shown;
};

class FakeUi final : public PVA::GUI::IUiStateManager {
public:
    void OnActionBarBackButtonClick() override { ++backClicks; }
    int backClicks = 0;
};

class FakeDrawer final : public PVA::GUI::INavigationDrawer {
public:
    void CloseDrawer() override { ++closes; }
    int closes = 0;
};

class FakeScreenshots final : public PVA::Network::IWidgetScreenshotService {
public:
    void CaptureScreenshot() override { ++captures; }
    int captures = 0;
};

class FakeNetwork final : public PVA::Network::INetworkWidgetRequests {
public:
    void StartNetworkPreloader() override { ++preloaderStarts; }
    void SendToPvwEventGetWidget(const std::string& widgetUid, const std::string& layoutUid) override
    {
        requests.emplace_back(widgetUid, layoutUid);
    }
    int preloaderStarts = 0;
    std::vector<std::pair<std::string, std::string>> requests; // widget uid, layout uid
};

class FakeProtocol final : public NetworkCore::IProtocol {
public:
    int SendEvent(const NetworkCore::EventInfo& event) override
    {
        events.push_back(event);
        return 0;
    }
    int SendWidgetDuplicate(const NetworkCore::WidgetDuplicateInfo* info) override
    {
        duplicates.push_back(*info);
        return 0;
    }
    std::vector<NetworkCore::EventInfo> events;
    std::vector<NetworkCore::WidgetDuplicateInfo> duplicates;
};

class FakeRendering final : public PVA::GUI::ILayoutRenderingService {
public:
    std::shared_ptr<PVA::Core::Models::ILayout> ActiveLayout() const override { return layout; }
    bool HasActiveLayout() const override { return layout != nullptr; }
    void Unload() override { layout.reset(); }
    bool RenderUnloaded() override { return false; }
    std::shared_ptr<PVA::GUI::LayoutFacade> ActiveLayoutFacade() const override { return nullptr; }
    std::shared_ptr<PVA::Core::Models::ILayout> layout;
};

class FakeWidgetCache final : public PVA::GUI::ILayoutWidgetCacheService {
public:
    std::shared_ptr<PVA::Core::Models::IWidget> GetLastSelectedPinnedWidget() const override { return pinned; }
    std::shared_ptr<PVA::Core::Models::IWidget> pinned;
};

class FakeEditor final : public PVA::Core::IEditedWidgetSource {
public:
    std::shared_ptr<PVA::Core::Models::IWidget> EditorCurrentWidget() const override { return editorWidget; }
    std::shared_ptr<PVA::Core::Models::IWidget> PresetEditWidget() const override { return presetWidget; }
    std::shared_ptr<PVA::Core::Models::IWidget> editorWidget;
    std::shared_ptr<PVA::Core::Models::IWidget> presetWidget;
};

} // namespace NeighbourFakes
