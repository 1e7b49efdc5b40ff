#pragma once

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ILayout;
} // namespace PVA::Core::Models

namespace PVA::Core {

// The rights checks for widgets, from UserAccountData::Instance(); without an account every check
// is false. Editing and deleting need the account-wide grant and the widget's own; sharing,
// unsubscribing and screenshots need only the widget's.
class UserAccountUtils {
public:
    // The active layout's active widget must be editable; currentWidgetUid is the widget on screen.
    static bool CanEditWidget(const std::shared_ptr<Models::ILayout>& activeLayout, const std::string& currentWidgetUid);
    static bool CanCreateWidget();
    static bool CanDeleteWidget(const std::string& uid);
    static bool CanShareWidget(const std::string& uid);
    static bool CanUnsubscribeWidget(const std::string& uid);
    static bool CanSendScreenshotToPvw(const std::string& currentWidgetUid);
};

} // namespace PVA::Core
