#pragma once

#include "editor/controllers/EditorAccessRequestData.h"
#include "engine/container/Inject.h"
#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/preload/PreloaderType.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NetworkCore {
class LayoutInfo;
class WidgetInfo;
} // namespace NetworkCore

namespace PVA::Installers {
struct NetworkInstallerSettings;
} // namespace PVA::Installers

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class IPreloader;
} // namespace PVA::Core::Services

namespace PVA::Core::Signals {
struct NetworkDisconnectedEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Controllers {

// Asks the desktop for edit access to a widget and turns its answer into entering Editor mode or
// into the caller's callback. Instance() is the last one constructed. Main thread only.
class EditorAccessController : public Singleton<EditorAccessController> {
public:
    static constexpr const char* NoLinkError = "[TryEnterEditor] no link to the desktop; access refused for widget - ";
    static constexpr const char* RefusedText = "The desktop did not allow editing this widget";
    static constexpr const char* NoRequestError = "[OnEditorAccessResponse] can't find request for widget - ";
    static constexpr const char* NoAnswerText = "The desktop did not answer";
    static constexpr const char* NoAnswerError = "[TryEnterEditor] no answer from the desktop; access refused for widget - ";
    static constexpr const char* LateGrantText = "[OnEditorAccessResponse] edit access came after the wait; it is given back for widget - ";
    // How many requests given up on are remembered for a late answer.
    static constexpr std::size_t MaxGivenUp = 16;
    // How long a request waits for its answer without desktop-wait settings.
    static constexpr std::chrono::seconds DefaultAnswerTimeout{10};

    using Inject = engine::Inject<engine::Keyed<Services::IPreloader*, Services::PreloaderType::GuiGlobal>, Installers::NetworkInstallerSettings*>;
    // A request left unanswered for the desktop wait of `settings` is refused, with a toast saying so.
    explicit EditorAccessController(Services::IPreloader* preloader, const Installers::NetworkInstallerSettings* settings = nullptr);
    EditorAccessController(const EditorAccessController&) = delete;
    EditorAccessController& operator=(const EditorAccessController&) = delete;

    // Set while a widget edit request waits for its answer.
    static bool EnteringEditor() { return enteringEditor_; }
    static void SetEnteringEditor(bool entering) { enteringEditor_ = entering; }

    // Nothing happens when neither the last selected layout nor the active one may be edited.
    void TryEnterWidgetEditor(const std::shared_ptr<Models::IWidget>& widget, EditorAccessRequestData::Callback onEditAccess);
    // Asks for the preset of that layout and widget record; the callback hears the answer.
    void TryEnterPresetEditor(const NetworkCore::LayoutInfo& layout, const NetworkCore::WidgetInfo& widget, EditorAccessRequestData::Callback onEditAccess);
    // The desktop's answer for the oldest request of that widget, of that mode when the answer
    // tells it; `info` is the desktop's text, shown when access is refused.
    void OnEditorAccessResponse(bool granted, const std::string& widgetUid, const std::string& info,
                                std::optional<EditAccessMode> mode = std::nullopt);

    const std::vector<EditorAccessRequestData>& WaitingRequests() const { return requests_; }

private:
    // Sends the request, or refuses it at once when there is no link to answer it.
    void Send(EditorAccessRequestData request);
    // The answer that never came: the request is refused as the desktop would refuse it.
    void OnAnswerTimeout(std::uint64_t serial);
    // Ends the request: its indicator and its time-out; then the callback, or what a refusal or a
    // grant without one does.
    void Settle(EditorAccessRequestData request, bool granted);
    // An answer for a request given up on: a grant is handed back at once.
    void OnLateAnswer(bool granted, const std::string& widgetUid, std::optional<EditAccessMode> mode);
    void OnNetworkDisconnected(const Signals::NetworkDisconnectedEventSignalData& data);

    Services::IPreloader* preloader_;
    engine::Duration answerTimeout_;
    std::vector<EditorAccessRequestData> requests_;
    // Requests whose answer never came in time, oldest first: a late grant is handed back.
    std::vector<EditorAccessRequestData> givenUp_;
    std::map<std::uint64_t, engine::Subscription> timeouts_;
    std::uint64_t nextSerial_ = 1;
    engine::Subscription disconnected_;
    static inline bool enteringEditor_ = false;
};

} // namespace PVA::Core::Controllers
