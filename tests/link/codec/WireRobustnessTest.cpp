#include "link/codec/WireCodec.h"
#include "link/info/ControlParamInfo.h"
#include "link/info/EventInfo.h"
#include "link/info/WidgetLayoutInfo.h"
#include "link/info/WidgetScreenShotInfo.h"
#include "link/support/LogCapture.h"

#include "TcpMessage.pb.h"
#include "UdpMessage.pb.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using NetworkCore::WireCodec;
using Pavox::Network::Proto::TcpMessage;
using Pavox::Network::Proto::UdpMessage;

// Valid frames that reach every record type and field kind.
std::vector<std::vector<std::uint8_t>> Seeds()
{
    std::vector<std::vector<std::uint8_t>> seeds;
    TcpMessage layout;
    layout.set_request(TcpMessage::ServerToClient_LayoutSet);
    auto& info = *layout.mutable_layout();
    for (auto* set : {info.mutable_passportuid(), info.mutable_passporthash(), info.mutable_uid(), info.mutable_name(),
             info.mutable_description()}) {
        *set = "text";
    }
    auto& asset = *info.add_assets();
    asset.set_uid("");
    asset.set_hash("0123456789abcdef");
    asset.set_name("");
    asset.set_description("image file archive");
    asset.set_content(std::string("PK\x03\x04", 4));
    for (int w = 0; w < 2; ++w) {
        auto& widget = *info.add_widgets();
        widget.set_uid("w" + std::to_string(w));
        widget.set_name("név");
        widget.set_version("1");
        widget.set_description("");
        widget.set_sortingorder(1.5f * w);
        widget.set_pinnedlayoutuid("");
        widget.set_versionupdated("");
        widget.add_permissions("ViewWidget");
        auto& metadata = *widget.add_metadata();
        metadata.set_uid("m");
        metadata.set_name("");
        metadata.set_hash("h");
        metadata.set_json("{\"a\":1}");
        metadata.set_description("");
        auto& param = *widget.add_controlparams();
        for (auto* set : {param.mutable_layoutuid(), param.mutable_widgetuid(), param.mutable_controluid(),
                 param.mutable_controltype(), param.mutable_controlparamuid(), param.mutable_paramname(),
                 param.mutable_paramvalue(), param.mutable_paramtype(), param.mutable_email()}) {
            *set = "p";
        }
        auto& gateway = *widget.add_gatewayparams();
        gateway.set_gatewayuid("g");
        gateway.set_oosinterface("os");
        gateway.set_uiversionpva("3");
        gateway.set_oparamordinalposition(300);
    }
    TcpMessage event;
    event.set_request(TcpMessage::ClientToServer_EventSet);
    event.set_intvalue(-5);
    event.mutable_event()->set_layoutuid("L");
    event.mutable_event()->set_widgetuid("W");
    event.mutable_event()->set_info("i");
    *event.mutable_event()->mutable_controlparam() = info.widgets(0).controlparams(0);
    event.mutable_userconfig()->set_isauthorized(true);
    event.mutable_userconfig()->add_permissions("x");
    event.add_storageitems()->set_id("s");
    event.mutable_mixer()->set_mastermutestate(true);
    event.set_requestid(1ULL << 40);
    auto& shot = *event.mutable_screenshot();
    for (auto* set : {shot.mutable_widgetuid(), shot.mutable_widgetversion(), shot.mutable_widgetmetadatauid(),
             shot.mutable_widgetscreenshotorientation(), shot.mutable_screenshotbytes()}) {
        *set = "s";
    }
    for (TcpMessage* message : {&layout, &event}) {
        auto encoded = WireCodec::SerializeToBytes(*message);
        EXPECT_TRUE(encoded.Ok());
        seeds.push_back(std::move(encoded.bytes));
    }
    return seeds;
}

std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> frame, std::mt19937& random)
{
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
    const int edits = 1 + static_cast<int>(pick(3));
    for (int e = 0; e < edits; ++e) {
        const std::size_t at = frame.empty() ? 0 : pick(frame.size() - 1);
        switch (pick(5)) {
        case 0:
            if (!frame.empty()) {
                frame[at] = static_cast<std::uint8_t>(pick(255));
            }
            break;
        case 1:
            if (!frame.empty()) {
                frame[at] ^= static_cast<std::uint8_t>(1u << pick(7));
            }
            break;
        case 2:
            frame.insert(frame.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(pick(255)));
            break;
        case 3:
            if (!frame.empty()) {
                frame.erase(frame.begin() + static_cast<std::ptrdiff_t>(at));
            }
            break;
        case 4:
            frame.resize(pick(frame.size()));
            break;
        default: {
            std::vector<std::uint8_t> noise(pick(24));
            for (auto& byte : noise) {
                byte = static_cast<std::uint8_t>(pick(255));
            }
            return noise;
        }
        }
    }
    return frame;
}

TEST(WireRobustness, RandomAndMutatedFramesNeverBreakTheDecoderOrTheConverters)
{
    linktest::LinkLogCapture quiet;  // the converters log; keep the output readable
    const auto seeds = Seeds();
    std::mt19937 random(20240607);
    constexpr int kFrames = 100000;
    int decoded = 0;
    for (int i = 0; i < kFrames; ++i) {
        const auto frame = Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()], random);
        auto result = WireCodec::Deserialize<TcpMessage>(frame);
        if (!result.Ok()) {
            // The wire check must catch everything libprotobuf would refuse.
            ASSERT_NE(result.error->message, "Malformed message") << i;
            continue;
        }
        ++decoded;
        TcpMessage& m = *result.message;
        if (m.has_layout()) {
            const auto layout = NetworkCore::WidgetLayoutInfo::Deserialize(&m.layout());
            ASSERT_TRUE(layout);
            NetworkCore::WidgetLayoutInfo::Serialize(*layout);
        }
        if (m.has_event()) {
            ASSERT_TRUE(NetworkCore::EventInfo::Deserialize(&m.event()));
        }
        NetworkCore::ControlParamInfo::Deserialize(&m.controlparams());
        NetworkCore::WidgetScreenShotInfo::Deserialize(m.has_screenshot() ? &m.screenshot() : nullptr);
        // Whatever decoded encodes again, or names a missing required field.
        const auto again = WireCodec::SerializeToBytes(m);
        if (again.Ok()) {
            ASSERT_TRUE(WireCodec::Deserialize<TcpMessage>(again.bytes).Ok()) << i;
        } else {
            ASSERT_FALSE(again.error->field.empty());
        }
        WireCodec::Deserialize<UdpMessage>(frame);
    }
    // The mutations are mild enough that a good share still decodes.
    EXPECT_GT(decoded, kFrames / 20);
}

} // namespace
