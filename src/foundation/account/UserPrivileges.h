#pragma once

#include "foundation/account/UserPrivilegeService.h"
#include "foundation/account/UserPrivilegeType.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace PVA::User {

// The account-wide grants and the grants of each widget, as the server sent their ids. Ids the
// table does not know are kept and ignored by every check. Sets keep the order ids arrived in.
class UserPrivileges {
public:
    void SetGlobalPrivilege(const std::string& id);
    void ClearGlobal();
    // True when a known id of that type is among the global grants.
    bool IsGlobalPrivilegeValid(UserPrivilegeType type) const;

    void SetWidgetPrivilege(const std::string& id, const std::string& widgetId);
    // Throws UserPrivilegeException for a type without a table entry.
    void SetWidgetPrivilege(UserPrivilegeType type, const std::string& widgetId);
    bool HavePrivilege(const std::string& widgetId, const std::string& privilegeUid) const;

    // The widget's own grants only.
    bool CanViewWidget(const std::string& widgetId) const;
    bool CanEditWidget(const std::string& widgetId) const;
    bool CanDeleteWidget(const std::string& widgetId) const;
    bool CanShareWidget(const std::string& widgetId) const;
    bool CanUnsubscribeWidget(const std::string& widgetId) const;
    bool CanSendScreenshotToPvw(const std::string& widgetId) const;

    // Drops every widget's grants until the next layout brings them.
    void ClearWidgets();
    bool WidgetsPrivelegesDeprecated() const { return widgetsPrivelegesDeprecated_; }
    // Set when the layout editor is activated.
    void SetWidgetsPrivelegesDeprecated(bool deprecated) { widgetsPrivelegesDeprecated_ = deprecated; }

    // The type names of the widget's known ids, in arrival order.
    std::vector<std::string_view> GetWidgetPrivilegesNames(const std::string& widgetId) const;

private:
    bool WidgetHas(const std::string& widgetId, UserPrivilegeType type) const;

    std::vector<std::string> globalPrivileges_;
    std::unordered_map<std::string, std::vector<std::string>> widgetPrevileges_;
    bool widgetsPrivelegesDeprecated_ = false;
    UserPrivilegeService pService_;
};

} // namespace PVA::User
