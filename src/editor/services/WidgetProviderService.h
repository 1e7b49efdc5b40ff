#pragma once

#include "engine/reactive/Disposable.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {
struct EditorCheckWidgetDeletionEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::User {
class UserAccountData;
} // namespace PVA::User

namespace PVA::Core::Controllers {
class EditorController;
class IPVAController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {

// The widgets of the edited and of the shown layout as the user's rights allow them, whether a
// widget may be deleted, and the removal of a temporary widget left empty or unchanged when the
// editor reverts it. Lives as long as the app. Main thread only.
class WidgetProviderService {
public:
    using WidgetList = std::vector<std::shared_ptr<Models::IWidget>>;

    WidgetProviderService(const Controllers::IPVAController& pvaController, const User::UserAccountData& userAccountData,
                          const Controllers::EditorController& editorController);
    WidgetProviderService(const WidgetProviderService&) = delete;
    WidgetProviderService& operator=(const WidgetProviderService&) = delete;

    std::shared_ptr<Models::IWidget> Editor_GetCurrentWidget() const;
    bool Editor_IsCurrentWidgetEdited() const;
    bool Editor_IsCurrentWidgetTemporary() const;
    bool Editor_CanDeleteCurrentWidget() const;
    // Never the last visible widget of its layout; otherwise one whose main panel is empty, or an
    // unchanged copy.
    static bool Editor_CanDeleteWidget(const std::shared_ptr<Models::IWidget>& widget);
    std::shared_ptr<Models::ILayout> Editor_GetLayout() const;
    // The edited layout's visible widgets the user may edit; WidgetException without a layout.
    int Editor_GetWidgetCount() const;
    // The visible index of the next widget the user may edit after (before) the active one,
    // wrapping once; -1 when there is none. WidgetException without a layout.
    int Editor_GetNextWidgetIndex(bool forward) const;
    WidgetList Editor_GetVisibleWidgets() const;
    // The shown layout's visible widgets the user may view.
    WidgetList View_GetVisibleWidgets() const;
    std::shared_ptr<Models::ILayout> View_GetLayout() const;

private:
    void ProcessWidgetDeletionSignal(const Signals::EditorCheckWidgetDeletionEventSignalData& data) const;
    // Never none: WidgetException instead.
    std::shared_ptr<Models::ILayout> RequireEditorLayout() const;
    bool MayEdit(const std::shared_ptr<Models::IWidget>& widget) const;

    const Controllers::IPVAController& pvaController_;
    const User::UserAccountData& userAccountData_;
    const Controllers::EditorController& editorController_;
    engine::Subscription deletionCheck_;
};

} // namespace PVA::Core::Services
