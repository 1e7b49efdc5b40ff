/*
 * Holds input from the desktop against the size limits in DesktopInputLimits: pushed parameters,
 * storage items, events and layout records. A table pairs each input with the expected verdict,
 * and the checks already run while the table is being built. The loop after it compares the
 * verdicts and bounds the length of the reason. Oversized inputs are derived from the limit
 * constants, so a changed limit moves the test data with it.
 */
#include "network/DesktopInputLimits.h"

#include "link/info/EventInfo.h"
#include "link/info/LayoutInfo.h"

#include <gtest/gtest.h>

namespace {

using Limits = PVA::Network::DesktopInputLimits;
using Message = Pavox::Network::Proto::TcpMessage;
using NetworkCore::ControlParamItem;
using NetworkCore::InfoText;

// One byte past the id limit, the shortest id that must be refused. With a limit of 64 this would
// hold 65 bytes, while the id built inside the test would hold 64 and pass.
const std::string kLongId(Limits::MaxIdLength + 1, 'i');
const std::string kLongText(Limits::MaxTextLength + 1, 't');

// The caller picks the widget uid, control uid and value; the other fields are fixed short texts,
// so a refusal points at one of those three.
ControlParamItem Param(InfoText widget, InfoText control, InfoText value)
{
    return ControlParamItem(std::string("L"), std::move(widget), std::move(control), std::string("Label"), std::string("P"),
                            std::string("General.Text"), std::move(value), std::string("string"));
}

TEST(DesktopInputLimitsTest, EachInputAtItsLimitPassesAndOneByteMoreIsRefused)
{
    // An empty refusal means the check let the input through; otherwise it holds the reason. The
    // name is used for the trace of a failing row.
    struct Case {
        const char* name;
        std::optional<std::string> refusal;
        bool refused;
    };
    const std::string id(Limits::MaxIdLength, 'i');
    // A refused row has one field that is too long and keeps the rest within bounds, so one check
    // cannot cover for another that is absent.
    const Case cases[] = {
        {"a push at the limits", Limits::CheckPushedParam(Param(id, id, std::string(Limits::MaxPushedValueBytes, 'v'))), false},
        {"a push's widget uid", Limits::CheckPushedParam(Param(kLongId, id, std::string("v"))), true},
        {"a push's control uid", Limits::CheckPushedParam(Param(id, kLongId, std::string("v"))), true},
        {"a push's value", Limits::CheckPushedParam(Param(id, id, std::string(Limits::MaxPushedValueBytes + 1, 'v'))), true},
        {"a storage item at the limits", Limits::CheckStorageItem(id, std::string(1000, 'b')), false},
        {"a storage item's id", Limits::CheckStorageItem(kLongId, "b"), true},
        {"a storage item's bytes", Limits::CheckStorageItem(id, std::string(Limits::MaxStorageItemBytes + 1, 'b')), true},
        {"an event", Limits::CheckEvent(NetworkCore::EventInfo(Message::LayoutEvent, Message::PVWInfo, Message::LayoutApplication, id,
                                                             std::string("info"), true, std::nullopt)), false},
        {"an event's info", Limits::CheckEvent(NetworkCore::EventInfo(Message::LayoutEvent, Message::PVWInfo, Message::LayoutApplication, id,
                                                                    kLongText, true, std::nullopt)), true},
        {"an event's control parameter", Limits::CheckEvent(NetworkCore::EventInfo(Message::ControlEvent, Message::ControlParamAssigned,
                                                                                 Message::LayoutApplication, id, std::string(), true,
                                                                                 Param(kLongId, id, std::string("v")))), true},
        {"a layout", Limits::CheckLayoutRecord(NetworkCore::LayoutInfo(0, id, id, id, std::string("n"), std::string("d"), Message::LayoutApplication)), false},
        {"a layout's uid", Limits::CheckLayoutRecord(NetworkCore::LayoutInfo(0, id, id, kLongId, std::nullopt, std::nullopt, Message::LayoutApplication)), true},
        {"a passport hash", Limits::CheckLayoutRecord(NetworkCore::LayoutInfo(0, id, kLongId, id, std::nullopt, std::nullopt, Message::LayoutApplication)), true},
        {"a layout's name", Limits::CheckLayoutRecord(NetworkCore::LayoutInfo(0, id, id, id, kLongText, std::nullopt, Message::LayoutApplication)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT instead of ASSERT lets the remaining rows run after a mismatch, and an unexpected
        // refusal prints its reason.
        EXPECT_EQ(c.refusal.has_value(), c.refused) << c.refusal.value_or("");
        // The reason never quotes the input at length.
        EXPECT_LT(c.refusal.value_or("").size(), 200u);
    }
}

} // namespace
