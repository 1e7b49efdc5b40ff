/*
 * Answers questions about widgets by asking the editor controller for the edited layout and the
 * app controller for the shown one, then filtering by the user's privileges. Nothing is cached, so
 * each call reflects the current layout and rights. The Editor_ methods check the right to edit,
 * where they check rights at all, and View_GetVisibleWidgets the right to view. A subscription
 * made in the constructor also handles deletion checks, raising a delete request when a temporary
 * widget may go.
 */
#include "editor/services/WidgetProviderService.h"

#include "editor/controllers/EditorController.h"
#include "editor/events/EditorEvents.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/utils/WidgetException.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/enums/EntityLifetimeState.h"

namespace PVA::Core::Services {

namespace {

constexpr const char* NoLayoutError = "Current Layout not found";

} // namespace

WidgetProviderService::WidgetProviderService(const Controllers::IPVAController& pvaController, const User::UserAccountData& userAccountData,
                                             const Controllers::EditorController& editorController)
    : pvaController_(pvaController), userAccountData_(userAccountData), editorController_(editorController)
{
    // The handler captures this; the token is held in a member and copying is deleted, so the
    // subscription stays tied to this one object.
    deletionCheck_ = Signals::EditorCheckWidgetDeletionEvent::SubscribeToken(
        [this](const Signals::EditorCheckWidgetDeletionEventSignalData& data) { ProcessWidgetDeletionSignal(data); });
}

std::shared_ptr<Models::IWidget> WidgetProviderService::Editor_GetCurrentWidget() const { return editorController_.CurrentWidgetModel(); }

// No current widget reads as not edited; the temporary check below treats it the same way.
bool WidgetProviderService::Editor_IsCurrentWidgetEdited() const
{
    const auto widget = Editor_GetCurrentWidget();
    return widget && widget->IsDirty();
}

bool WidgetProviderService::Editor_IsCurrentWidgetTemporary() const
{
    const auto widget = Editor_GetCurrentWidget();
    return widget && widget->IsTemporary();
}

bool WidgetProviderService::Editor_CanDeleteCurrentWidget() const { return Editor_CanDeleteWidget(Editor_GetCurrentWidget()); }

// The tests run in order, and the first that applies decides. A null widget cannot be deleted.
bool WidgetProviderService::Editor_CanDeleteWidget(const std::shared_ptr<Models::IWidget>& widget)
{
    if (!widget) {
        return false;
    }
    // A widget without a layout skips this test. With a layout, two visible widgets are the least
    // that allow a deletion.
    if (const auto layout = widget->GetLayout(); layout && layout->GetVisibleWidgetsCount() < 2) {
        return false;
    }
    const auto mainPanel = widget->GetMainPanel();
    // A missing main panel counts as an empty one.
    if (!mainPanel || mainPanel->GetChildrenCount() == 0) {
        return true;
    }
    // A panel with children needs both: no changes, and the lifetime state of a temporary clone.
    // An unchanged panel in another state is kept.
    return !mainPanel->IsDirty() && mainPanel->EntityLifetimeState() == Models::EntityLifetimeState::TemporaryCloned;
}

std::shared_ptr<Models::ILayout> WidgetProviderService::Editor_GetLayout() const { return editorController_.CurrentLayoutModel(); }

// For callers that cannot give a useful answer without a layout; the list queries use
// Editor_GetLayout and return an empty list instead.
std::shared_ptr<Models::ILayout> WidgetProviderService::RequireEditorLayout() const
{
    auto layout = Editor_GetLayout();
    if (!layout) {
        throw WidgetException(NoLayoutError);
    }
    return layout;
}

// A null widget is not editable, so callers may pass what the layout returns unchecked.
bool WidgetProviderService::MayEdit(const std::shared_ptr<Models::IWidget>& widget) const
{
    return widget && userAccountData_.Privileges.CanEditWidget(widget->Uid());
}

int WidgetProviderService::Editor_GetWidgetCount() const
{
    int count = 0;
    for (const auto& widget : RequireEditorLayout()->GetVisibleWidgets()) {
        count += MayEdit(widget) ? 1 : 0;
    }
    return count;
}

// With 4 widgets and 1 active, forward tries 2, 3, then 0, 1, 2, 3; backward tries 0, then 3, 2,
// 1, 0. The second pass includes the active widget, so its own index comes back when it is the
// only editable one.
int WidgetProviderService::Editor_GetNextWidgetIndex(bool forward) const
{
    const auto layout = RequireEditorLayout();
    const int count = layout->GetVisibleWidgetsCount();
    const int start = layout->ActiveWidgetVisibleIndex();
    const auto editable = [&](int index) { return MayEdit(layout->GetWidget(index)); };
    // Two passes: the first from beside the active widget to the end, the second over every index.
    if (forward) {
        // An active index equal to the count or beyond it gives up. The last index passes: its
        // first pass is empty and the search goes on from 0. With no active widget, -1, the search
        // starts at 0.
        if (start + 1 > count) {
            return -1;
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (int index = pass == 0 ? start + 1 : 0; index < count; ++index) {
                if (editable(index)) {
                    return index;
                }
            }
        }
        return -1;
    }
    // Unlike forward, backward has no starting point without an active widget.
    if (start == -1) {
        return -1;
    }
    for (int pass = 0; pass < 2; ++pass) {
        // From index 0 nothing lies before, so the first pass already starts at the last widget.
        const int first = pass == 0 && start != 0 ? start - 1 : count - 1;
        for (int index = first; index >= 0; --index) {
            if (editable(index)) {
                return index;
            }
        }
    }
    return -1;
}

// Without a layout the list is empty, where Editor_GetWidgetCount throws.
WidgetProviderService::WidgetList WidgetProviderService::Editor_GetVisibleWidgets() const
{
    WidgetList widgets;
    if (const auto layout = Editor_GetLayout()) {
        for (const auto& widget : layout->GetVisibleWidgets()) {
            if (MayEdit(widget)) {
                widgets.push_back(widget);
            }
        }
    }
    return widgets;
}

WidgetProviderService::WidgetList WidgetProviderService::View_GetVisibleWidgets() const
{
    WidgetList widgets;
    if (const auto layout = View_GetLayout()) {
        for (const auto& widget : layout->GetVisibleWidgets()) {
            if (widget && userAccountData_.Privileges.CanViewWidget(widget->Uid())) {
                widgets.push_back(widget);
            }
        }
    }
    return widgets;
}

std::shared_ptr<Models::ILayout> WidgetProviderService::View_GetLayout() const { return pvaController_.GetActiveLayoutModel(); }

void WidgetProviderService::ProcessWidgetDeletionSignal(const Signals::EditorCheckWidgetDeletionEventSignalData& data) const
{
    // The widget must be temporary as well as deletable: a saved widget with an empty panel is
    // left alone here.
    if (data.Widget && data.Widget->IsTemporary() && Editor_CanDeleteWidget(data.Widget)) {
        Signals::GUIControllerEventSignalData request;
        request.Type = Signals::GUIControllerEventSignalType::DeleteWidget;
        Signals::GUIControllerEvent::Invoke(request);
    }
    // Called whether or not a deletion was requested, and after the request has been raised, so
    // the sender can continue in either case.
    if (data.Callback) {
        data.Callback();
    }
}

} // namespace PVA::Core::Services
