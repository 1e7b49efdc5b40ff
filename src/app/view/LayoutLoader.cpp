/*
 * Picks a widget of a layout and sends one request for its content through the network client.
 * Normal loading relies on the WidgetChooser with a fallback, while loading after a deletion looks
 * for a pinned widget itself. Nothing is returned to the caller: a request that cannot be made
 * shows up only as a logged error.
 */
#include "app/view/LayoutLoader.h"

#include "foundation/logging/AppLogger.h"
#include "app/view/WidgetChooser.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "network/INetworkWidgetRequests.h"

namespace PVA::Core::Controllers {

namespace {

// False (with the reason logged) when there is no network client to ask.
bool Request(const Models::IWidget& widget, const Models::ILayout& layout)
{
    auto* network = Network::INetworkWidgetRequests::Instance();
    if (!network) {
        MerrowinLab::Utils::AppLogger::PrintError("No network client to request widget " + widget.Uid() + " from");
        return false;
    }
    network->SendToPvwEventGetWidget(widget.Uid(), layout.Uid());
    return true;
}

} // namespace

LayoutLoader::LayoutLoader(WidgetChooser& widgetChooser) : widgetChooser_(widgetChooser) {}

void LayoutLoader::RequestWidgetWithData(const std::shared_ptr<Models::ILayout>& layout) const
{
    if (!layout) {
        MerrowinLab::Utils::AppLogger::PrintError(NoWidgetError);
        return;
    }
    auto widget = widgetChooser_.ChooseWidget(layout);
    // The request names the widget by its uid, so a chosen widget without one counts as no choice.
    if (!widget || widget->Uid().empty()) {
        const auto visible = layout->GetVisibleWidgets();
        widget = visible.empty() ? nullptr : visible.front();
    }
    if (!widget) {
        MerrowinLab::Utils::AppLogger::PrintError(NoWidgetError);
        return;
    }
    // The result can be ignored because Request has already logged its reason for failing.
    Request(*widget, *layout);
}

void LayoutLoader::RequestWidgetAfterDeleting(const std::shared_ptr<Models::ILayout>& layout, const std::string& exceptWidgetUid) const
{
    if (layout) {
        for (const auto& widget : layout->GetVisibleWidgets()) {
            if (widget->IsPinned() && widget->Uid() != exceptWidgetUid) {
                Request(*widget, *layout);
                // The search ends at the first match even if the request could not be sent, so a
                // missing network client is logged once and not followed by the error below.
                return;
            }
        }
    }
    // Reached both without a layout and when no other visible widget is pinned.
    MerrowinLab::Utils::AppLogger::PrintError(NoWidgetAfterDeletingError + exceptWidgetUid);
}

} // namespace PVA::Core::Controllers
