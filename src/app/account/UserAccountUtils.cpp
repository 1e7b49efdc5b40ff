/*
 * Decides what the current user may do with widgets by combining the account's global grants with
 * its grants for a single widget. Each check fetches the privileges anew through Rights(), so
 * nothing is cached here and a change to the account counts from the next call. The null test
 * comes first in each condition, and short-circuiting keeps the later calls from running without
 * an account.
 */
#include "app/account/UserAccountUtils.h"

#include "foundation/account/UserAccountData.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"

namespace PVA::Core {
namespace {

using User::UserAccountData;
using User::UserPrivileges;
using User::UserPrivilegeType;

// Points into the account object and is not a copy, so use it within the call and do not store it.
const UserPrivileges* Rights()
{
    const UserAccountData* account = UserAccountData::Instance();
    return account != nullptr ? &account->Privileges : nullptr;
}

} // namespace

bool UserAccountUtils::CanEditWidget(const std::shared_ptr<Models::ILayout>& activeLayout,
                                     const std::string& currentWidgetUid)
{
    const UserPrivileges* rights = Rights();
    if (rights == nullptr || activeLayout == nullptr) {
        return false;
    }
    // Editability is asked of the active widget, but the per-widget right is asked for the uid
    // passed in. The two are not compared, so the caller has to pass the uid that belongs with
    // this layout.
    const std::shared_ptr<Models::IWidget> widget = activeLayout->GetActiveWidget();
    return widget != nullptr && widget->IsEditable() && rights->IsGlobalPrivilegeValid(UserPrivilegeType::ModifyWidget) &&
           rights->CanEditWidget(currentWidgetUid);
}

bool UserAccountUtils::CanCreateWidget()
{
    const UserPrivileges* rights = Rights();
    return rights != nullptr && rights->IsGlobalPrivilegeValid(UserPrivilegeType::CreateWidget);
}

// An empty uid is refused before any grant is looked up, as it is for sharing and unsubscribing.
bool UserAccountUtils::CanDeleteWidget(const std::string& uid)
{
    const UserPrivileges* rights = Rights();
    return rights != nullptr && !uid.empty() && rights->IsGlobalPrivilegeValid(UserPrivilegeType::DeleteWidget) &&
           rights->CanDeleteWidget(uid);
}

bool UserAccountUtils::CanShareWidget(const std::string& uid)
{
    const UserPrivileges* rights = Rights();
    return rights != nullptr && !uid.empty() && rights->CanShareWidget(uid);
}

bool UserAccountUtils::CanUnsubscribeWidget(const std::string& uid)
{
    const UserPrivileges* rights = Rights();
    return rights != nullptr && !uid.empty() && rights->CanUnsubscribeWidget(uid);
}

// An empty uid is not filtered here, so the answer for it is the one the privileges give.
bool UserAccountUtils::CanSendScreenshotToPvw(const std::string& currentWidgetUid)
{
    const UserPrivileges* rights = Rights();
    return rights != nullptr && rights->CanSendScreenshotToPvw(currentWidgetUid);
}

} // namespace PVA::Core
