#pragma once

#include "editor/controllers/EditorController.h"
#include "engine/reactive/Disposable.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class SceneObject;
} // namespace engine

namespace NetworkCore {
class EventInfo;
} // namespace NetworkCore

namespace PVA::GUI {
class LayoutFacade;
} // namespace PVA::GUI

namespace PVA::Core::Services {
class EditorUndoRedoStackService;
} // namespace PVA::Core::Services

namespace PVA::Core::Signals {
struct GUIControllerEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Network {
class INetworkAttributeParser;
class LegacyNetworkControlPropertyModel;
enum class NetworkConnectionStatus;
} // namespace PVA::Network

namespace PVA::Core::Controllers {

class LayoutController;

// The edit session: the widget being edited with its facades, saving it to the desktop,
// reverting every edit, and the desktop's answer to a save. Publishes itself as the editor
// instance. Main thread only.
class EditorSession final : public EditorController {
public:
    static constexpr const char* NoLayoutError = "Edited Layout is not found!";
    static constexpr const char* DisconnectedInfo = "disconnected!";
    static constexpr const char* NoAnswerInfo = "the desktop did not answer";
    // How long a save waits for the desktop's answer before it counts as refused.
    static constexpr std::chrono::seconds SaveAnswerTimeout{30};

    // The layout controller and the editor's layer may be missing (tools, tests): the session
    // then keeps the models without drawing them. Without the parser, values the desktop pushes
    // during an edit are not applied.
    EditorSession(Services::EditorUndoRedoStackService& stack, LayoutController* layouts, engine::SceneObject* view,
                  const Network::INetworkAttributeParser* parser = nullptr);
    ~EditorSession() override;
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    void Activate(const std::shared_ptr<Models::IWidget>& widget, bool active) override;
    void LoadWidget(const std::shared_ptr<Models::IWidget>& widget) override;
    void UnloadDefaultLayout() override;
    std::shared_ptr<Models::ILayout> CurrentLayoutModel() const override { return layout_; }
    std::shared_ptr<Models::IWidget> CurrentWidgetModel() const override { return widget_; }
    std::shared_ptr<Models::ControlModel> GetCurrentLayoutMainPanel() const;

    void CreateControlFacade(const std::shared_ptr<Models::ControlModel>& control) override;
    void DeleteControl(const std::shared_ptr<Models::ControlModel>& control) override;
    // Tells the desktop and drops the facade; the model stays.
    void PartialDeleteControl(const std::shared_ptr<Models::ControlModel>& control);

    // The desktop's answer to a save. A refused save keeps the session and its edits, so the
    // user can try again; only a confirmed one leaves the editor. An answer that comes after the
    // editor stopped waiting is told to the user and leaves the editor as it is. An answer for
    // another record than the one sent, or when none is owed, is ignored.
    void OnWidgetSaved(const NetworkCore::EventInfo& info);

    bool PendingForSave() const { return pendingForSave_; }
    // True while the session ends its own wait for a save the desktop may still answer.
    bool EndingItsOwnWait() const { return answeringHere_ && !sentSaves_.empty(); }

private:
    void OnGuiControllerEvent(const Signals::GUIControllerEventSignalData& data);
    void Save();
    void Revert(const Signals::GUIControllerEventSignalData& data);
    // Inserts the preset the event carries under the selected control (or the main panel) as an
    // undoable command; a drag then carries the new control.
    void CreateControlFromPreset(const Signals::GUIControllerEventSignalData& data, bool drag);
    void DeleteWidget();
    void OnTransportStatusChanged(Network::NetworkConnectionStatus status);
    // A save the desktop has not answered on this link; it answers saves in the order they came.
    struct SentSave {
        std::string recordUid;
        std::weak_ptr<Models::IWidget> widget;
        std::uint64_t editsAtSend = 0;
    };

    // Answers the pending save as refused by the desktop, with the reason.
    void RefuseSave(const std::string& info);
    // The desktop's answer to a save the editor no longer waits for.
    void OnLateAnswer(const NetworkCore::EventInfo& info, const SentSave& sent);
    // Says the widget was not saved and why; the editor stays with every edit.
    static void KeepEditing(const std::string& reason);
    // Takes the uid the desktop stored the widget under, with the user's rights on it.
    void TakeSavedUid(const std::string& newUid);
    // Why a confirmation's widget uid cannot be taken, or nothing.
    std::optional<std::string> RefusedUid(const std::string& uid) const;
    // A value the desktop pushes for a control of the edited widget.
    void OnPushedValue(const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& data);
    static bool InEditorMode();
    void DisposeFacadeOf(const std::shared_ptr<Models::ControlModel>& control);

    Services::EditorUndoRedoStackService& stack_;
    LayoutController* layouts_;
    engine::SceneObject* view_;
    const Network::INetworkAttributeParser* parser_;
    bool pendingForSave_ = false;
    std::string savedRecordUid_;    // the layout uid of the record the pending save sent
    std::deque<SentSave> sentSaves_; // oldest first, the pending one last
    std::uint64_t edits_ = 0;       // undo-stack changes: edits, undos and redos
    bool answeringHere_ = false;    // the session answers the pending save itself (no answer, link lost)
    engine::Subscription saveTimeout_;
    std::shared_ptr<Models::ILayout> layout_;       // set while a session is loaded
    std::shared_ptr<GUI::LayoutFacade> layoutFacade_;
    std::shared_ptr<Models::IWidget> widget_;       // kept after unloading, as the last edited one
    std::optional<std::string> lastUiVersion_;
    engine::CompositeDisposable subscriptions_;
};

} // namespace PVA::Core::Controllers
