#include "network/DebugExtensions.h"
#include "network/ToastExtensions.h"

#include "foundation/events/catalogue/PopupEvents.h"

#include <gtest/gtest.h>

namespace {

using PVA::Network::DebugExtensions;
using Message = Pavox::Network::Proto::TcpMessage;

TEST(DebugExtensionsTest, TextsEventsAndControlParametersReadAsLines)
{
    EXPECT_EQ(DebugExtensions::ToDebugData(NetworkCore::InfoText()), "null");
    EXPECT_EQ(DebugExtensions::ToDebugData(NetworkCore::InfoText(" \t")), "empty");
    EXPECT_EQ(DebugExtensions::ToDebugData(std::optional<NetworkCore::ControlParamItem>()), "null");
    const NetworkCore::ControlParamItem item("L", "W", "C", std::nullopt, "P", "Name", "7", "Int");
    const std::string itemText = "ControlParamItem Information: \nLayoutUId: L \nWidgetUId: W \nControlUId: C \nControlType:  \n"
                                 "ControlParamUId: P \nControlParamName: Name \nControlParamValue: 7 \nControlParamType: Int \n";
    EXPECT_EQ(DebugExtensions::ToDebugData(std::optional<NetworkCore::ControlParamItem>(item)), itemText);
    const NetworkCore::EventInfo event(Message::LayoutEvent, Message::LayoutRefresh, Message::LayoutApplication, std::string(""),
        std::string("W1"), std::string("why"), true, item);
    EXPECT_EQ(DebugExtensions::ToDebugData(event), "EventInfo Information: \nType: LayoutEvent \nAction: LayoutRefresh \n"
                                                   "LayoutType: LayoutApplication \nLayoutUId: empty \nInfo: why \nResult: True \n"
                                                   "ControlParam: " + itemText + " \nWidgetUId: W1 \n");
    NetworkCore::ControlParamInfo info;
    info.ControlParams = {item};
    EXPECT_EQ(DebugExtensions::ToDebugData(info), "ControlParamInfo Information: \n" + itemText + "\n");
}

TEST(ToastExtensionsTest, EachLockedPanelWarningIsShownOnce)
{
    std::vector<std::string> texts;
    const auto subscription = PVA::Core::Signals::CreateToastEvent::SubscribeToken([&](const auto& toast) {
        EXPECT_TRUE(toast.ShowSingle);
        EXPECT_EQ(toast.ContextType, PVA::Installers::ToastContextType::GeneralWarning);
        texts.push_back(toast.Message);
    });
    PVA::Network::ToastExtensions::NotifyControlBlockedToAddNewControl();
    PVA::Network::ToastExtensions::NotifyControlBlockedInnerSizeChange();
    EXPECT_EQ(texts, (std::vector<std::string>{"Panel locked. Unlock panel to add controls.", "Panel locked. Unlock panel to change cell density."}));
}

} // namespace
