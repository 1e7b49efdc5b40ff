// The composed app against a stand-in desktop that, after a good handshake, floods it or sends
// records past the app's limits. For every row a good layout sent next is drawn, the same link
// keeps its pings going (a new one, where the desktop stopped reading), and the heap stays within
// a bound. How soon that layout is drawn after a flood is measured in bench_layout_scale.
#include "StubbedAppTest.h"
#include "link/transport/LinkTestSupport.h"
#include "support/LargeLayout.h"

#include "engine/log/PlatformLog.h"
#include "link/logging/Logger.h"
#include "network/DesktopInputLimits.h"
#include "network/NetworkController.h"
#include "network/RefusedPushLog.h"
#include "presentation/images/AssetDataFileManager.h"
#include "foundation/text/StringExtend.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>

namespace HostileDesktopAfterHandshakeTest {
namespace {

using namespace std::chrono_literals;
using Message = Pavox::Network::Proto::TcpMessage;

constexpr const char* kWidget = "5a11e001";
// What the heap may grow by during one row; the rows send up to a few hundred megabytes.
constexpr std::size_t kHeapBound = 160u << 20;

Message ParamPushes(int count, const std::function<std::string(int)>& controlUid, const std::string& value)
{
    Message message;
    message.set_request(Message::ServerToClient_ControlParamsSet);
    for (int i = 0; i < count; ++i) {
        auto* param = message.add_controlparams();
        param->set_layoutuid("stub-layout");
        param->set_widgetuid(kWidget);
        param->set_controluid(controlUid(i));
        param->set_controltype("Label");
        param->set_controlparamuid("p0500001");
        param->set_paramname("General.Text");
        param->set_paramvalue(value);
        param->set_paramtype("string");
        param->set_email("");
    }
    return message;
}

Message InfoEvent(int i, Message::EventInfoAction action = Message::PVWInfo)
{
    Message message;
    message.set_request(Message::ServerToClient_EventSet);
    auto* event = message.mutable_event();
    event->set_type(Message::LayoutEvent);
    event->set_action(action);
    event->set_layouttype(Message::LayoutApplication);
    event->set_layoutuid("stub-layout");
    event->set_widgetuid("");
    event->set_info("info " + std::to_string(i));
    event->set_result(true);
    return message;
}

// The base64 PNG of a side x side picture of one colour, compressed as tightly as a desktop would:
// a 4096 x 4096 one is about 100 KB. Written here with zlib at its best level (the engine's encoder
// compresses far less), so the test builds without Qt too.
std::string SolidPng(int side, std::uint8_t red)
{
    std::string rows;
    rows.reserve(static_cast<std::size_t>(side) * (1 + side * 4));
    for (int y = 0; y < side; ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < side; ++x) {
            rows += static_cast<char>(red);
            rows += '\x80';
            rows += '\xFF';
            rows += '\xFF';
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()), 9), Z_OK);
    packed.resize(packedSize);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    const auto chunk = [&png](const char* type, const std::string& data) {
        const auto be32 = [&png](std::uint32_t value) {
            for (int shift = 24; shift >= 0; shift -= 8) {
                png += static_cast<char>((value >> shift) & 0xFF);
            }
        };
        be32(static_cast<std::uint32_t>(data.size()));
        const std::string typed = std::string(type, 4) + data;
        png += typed;
        be32(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
    };
    std::string header;
    for (const int value : {side, side}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            header += static_cast<char>((value >> shift) & 0xFF);
        }
    }
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter method, no interlace
    chunk("IHDR", header);
    chunk("IDAT", packed);
    chunk("IEND", {});
    return PVA::Core::StringExtend::ToBase64(png);
}

// Replaces the first `from` in the widget's content with `to`.
void EditContent(Message& layout, const std::string& from, const std::string& to)
{
    std::string& json = *layout.mutable_layout()->mutable_widgets(0)->mutable_metadata(0)->mutable_json();
    const auto at = json.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    json.replace(at, from.size(), to);
}

class HostileDesktopAfterHandshakeTest : public pva_test::StubbedAppTest {
protected:
    // The link's error lines join the app's log lines; every line is still written out.
    HostileDesktopAfterHandshakeTest() : StubbedAppTest("pvw-stub-hostile-requests.jsonl", "pva-stub-hostile-assets")
    {
        NetworkCore::Logger::SetSink([this](NetworkCore::LinkLogLevel level, const std::string& line) {
            const bool error = level == NetworkCore::LinkLogLevel::Error;
            if (error) {
                std::lock_guard lock(linesLock_);
                lines_.push_back(line);
            }
            (error ? std::cerr : std::cout) << line << '\n';
        });
    }
    ~HostileDesktopAfterHandshakeTest() override { NetworkCore::Logger::SetSink(nullptr); }

    // The LayoutDrawEnd answers for that layout uid with that result.
    std::size_t DrawEnds(const std::string& layoutUid, bool result) const
    {
        std::size_t count = 0;
        for (const auto& request : stub_->Requests()) {
            if (request.Request == Message::ClientToServer_EventSet && request.Json.find("\"Action\":2") != std::string::npos
                && request.Json.find("\"LayoutUId\":\"" + layoutUid + "\"") != std::string::npos
                && request.Json.find(result ? "\"Result\":true" : "\"Result\":false") != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
    // Each frame steps the clock by the real time since the last one (at most 100 ms): the link's
    // threads decode a flood in real time, and a clock that ran ahead of it, as fixed steps do
    // on a loaded machine, would make that time look like a silent desktop's to the lost-link watch.
    bool RunUntil(const std::function<bool()>& condition)
    {
        auto last = std::chrono::steady_clock::now();
        return pva_test::FramesUntil(
            [&] {
                const auto now = std::chrono::steady_clock::now();
                Frame(std::clamp(std::chrono::duration_cast<engine::Duration>(now - last), engine::Duration(1ms), engine::Duration(100ms)));
                last = now;
                peakHeap_ = std::max(peakHeap_, chaintest::LiveHeapBytes());
            },
            condition);
    }
    Message GoodLayout(const std::string& uid) const
    {
        for (auto message : stub_->OnConnectMessages()) {
            if (message.has_layout()) {
                message.mutable_layout()->set_uid(uid);
                return message;
            }
        }
        ADD_FAILURE() << "the stub has no on-connect layout";
        return {};
    }
    Message LayoutEdited(const std::string& uid, const std::string& from, const std::string& to) const
    {
        Message layout = GoodLayout(uid);
        EditContent(layout, from, to);
        return layout;
    }

    static std::string ActiveLayoutUid()
    {
        const auto* pva = PVA::Core::Controllers::IPVAController::Instance();
        const auto layout = pva ? pva->GetActiveLayoutModel() : nullptr;
        return layout ? layout->Uid() : std::string();
    }

    // The log lines written since the last call that hold the text.
    std::size_t LinesSaying(const std::string& text)
    {
        std::lock_guard lock(linesLock_);
        return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    void ForgetLines()
    {
        std::lock_guard lock(linesLock_);
        lines_.clear();
    }

    std::size_t peakHeap_ = 0;
    std::mutex linesLock_;
    std::vector<std::string> lines_;
    engine::Subscription logLines_ = engine::PlatformLog::SubscribeThreaded([this](const engine::LogEntry& entry) {
        std::lock_guard lock(linesLock_);
        lines_.push_back(entry.Text());
    });
};

TEST_F(HostileDesktopAfterHandshakeTest, EachFloodOrRefusedRecordLeavesTheLinkUsable)
{
#if defined(__SANITIZE_THREAD__)
    // Under the thread sanitizer the floods of megabytes outlast the link's patience; the main and
    // address-sanitizer builds run the table.
    GTEST_SKIP() << "the floods are too slow under the thread sanitizer";
#endif
    struct Row {
        const char* name;
        std::function<std::vector<Message>()> send;
        // The uid of a layout the row sends that must be answered LayoutDrawEnd false, if any.
        const char* refusedLayout;
        // The uid of a layout the row sends that must be drawn, if any.
        const char* drawnLayout = nullptr;
        // What the decoded pictures may take during the row; the setting's when 0.
        std::size_t pictureBudget = 0;
        // A text the log must say exactly once during the row, if any.
        const char* saidOnce = nullptr;
        // If set, the desktop stops reading before the row, then sends these a batch at a time,
        // each once the app has drawn the last one's closing layout (of the uid given), until the
        // app drops the link (its log said `saidOnce`); it reads again and the layout is drawn on a
        // new link.
        std::function<std::vector<Message>(const std::string&)> whileNotReading;
    };
    // Every button shows the same large picture: it is decoded once, to the button's size.
    const std::string bigPicture = SolidPng(4096, 0x20);
    std::vector<std::string> distinctPictures;
    for (int i = 0; i < 24; ++i) {
        distinctPictures.push_back(SolidPng(512, static_cast<std::uint8_t>(i * 10)));
    }
    const std::string megabyte(1 << 20, 'x');
    const auto distinct = [](int i) { return "nc" + std::to_string(i); };
    const auto same = [](int) { return std::string("c0000002"); };
    const auto tooLong = [](int i) { return std::string(PVA::Network::DesktopInputLimits::MaxIdLength, 'u') + std::to_string(i); };
    const std::vector<Row> rows = {
        {"ten thousand pushes for controls that do not exist",
         [&] {
             std::vector<Message> out;
             for (int i = 0; i < 10000; ++i) {
                 out.push_back(ParamPushes(1, [&](int) { return distinct(i); }, "v"));
             }
             return out;
         },
         nullptr},
        {"a hundred thousand pushes in one message", [&] { return std::vector<Message>{ParamPushes(100000, distinct, "v")}; }, nullptr},
        // Each is refused; the log says so once, and counts the rest.
        {"ten thousand pushes with over-long control uids", [&] { return std::vector<Message>{ParamPushes(10000, tooLong, "v")}; }, nullptr,
         nullptr, 0, PVA::Network::RefusedPushLog::FirstLine},
        {"three hundred 1 MB pushes for one parameter", [&] { return std::vector<Message>(300, ParamPushes(1, same, megabyte)); }, nullptr},
        {"twenty thousand info events",
         [&] {
             std::vector<Message> out;
             for (int i = 0; i < 20000; ++i) {
                 out.push_back(InfoEvent(i));
             }
             return out;
         },
         nullptr},
        {"twenty thousand warning events",
         [&] {
             std::vector<Message> out;
             for (int i = 0; i < 20000; ++i) {
                 out.push_back(InfoEvent(i, Message::PVWWarning));
             }
             return out;
         },
         nullptr, nullptr, 0, "The desktop sends notices faster than"},
        {"an over-long passport hash", [&] {
             Message layout = GoodLayout("long-hash");
             layout.mutable_layout()->set_passporthash(std::string(20 << 20, 'a'));
             return std::vector<Message>{layout};
         }, "long-hash"},
        {"an over-long layout uid", [&] { return std::vector<Message>(20, GoodLayout(std::string(1 << 20, 'u'))); }, nullptr},
        {"a control far outside the grid", [&] { return std::vector<Message>{LayoutEdited("far", "\"Position\":[5,1]", "\"Position\":[1e9,1]")}; }, "far"},
        {"a control before the first cell", [&] { return std::vector<Message>{LayoutEdited("before", "\"Position\":[5,1]", "\"Position\":[-1e9,1]")}; }, "before"},
        {"a control of size 0", [&] { return std::vector<Message>{LayoutEdited("empty", "\"OuterSize\":[4.0,2.0]", "\"OuterSize\":[0,2.0]")}; }, "empty"},
        {"a control of size 1e308", [&] { return std::vector<Message>{LayoutEdited("huge", "\"OuterSize\":[4.0,2.0]", "\"OuterSize\":[1e308,2.0]")}; }, "huge"},
        {"a control uid twice in a widget", [&] { return std::vector<Message>{LayoutEdited("twice", "\"c0000002\"", "\"c0000001\"")}; }, "twice"},
        // The link keeps the first of two widgets with one uid, as the desktop expects.
        {"a widget uid twice in a layout", [&] {
             Message layout = GoodLayout("widgets-twice");
             *layout.mutable_layout()->add_widgets() = layout.layout().widgets(0);
             return std::vector<Message>{layout};
         }, nullptr},
        {"two hundred buttons showing one 4096x4096 PNG",
         [&] { return std::vector<Message>{pva_test::LargeLayoutMessage(200, "one-picture", [&](int) { return bigPicture; })}; }, nullptr,
         "one-picture"},
        {"distinct pictures past the decoded budget",
         [&] { return std::vector<Message>{pva_test::LargeLayoutMessage(24, "over-budget", [&](int i) { return distinctPictures[i]; })}; },
         "over-budget", nullptr, 512u << 10, "Layout \"over-budget\" could not be drawn: its 24 pictures need"},
        // Most wait behind the next one and are never built: each is still answered, as not drawn.
        {"two hundred layouts, one after another",
         [&] {
             std::vector<Message> out;
             for (int i = 1; i <= 200; ++i) {
                 out.push_back(GoodLayout("replaced-" + std::to_string(i)));
             }
             return out;
         },
         "replaced-100", "replaced-200"},
        // Layouts with 8 MB uids are refused unanswered; then every layout is answered under its
        // uid, the longest the app echoes, drawn or not. The app keeps up with each batch, so only
        // the bound on answers the desktop has not read is met: past the kernel's loopback buffers
        // (a few megabytes) the frames wait in the app until the link is dropped.
        {"a desktop that stops reading while the app answers layouts",
         [&] { return std::vector<Message>(4, GoodLayout(std::string(8 << 20, 'u'))); }, nullptr, nullptr, 0,
         "sent to it; dropping the link",
         [&](const std::string& closing) {
             Message echoed = GoodLayout(std::string(PVA::Network::DesktopInputLimits::MaxIdLength, 'e'));
             echoed.mutable_layout()->clear_widgets();
             std::vector<Message> out(20000, echoed);
             out.push_back(GoodLayout(closing));
             return out;
         }},
    };

    ASSERT_TRUE(RunUntil([&] { return DrawEnds("stub-layout", true) > 0; }));
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string good = "good-" + std::to_string(++n);
        const std::size_t links = stub_->LinkCount();
        const std::size_t authorizations = stub_->CountOf(Message::ClientToServer_Authorization);
        stub_->SetReading(!row.whileNotReading);
        auto& pictures = container_->Resolve<PVA::GUI::AssetDataFileManager>().Pictures();
        const std::size_t budget = pictures.BudgetBytes();
        if (row.pictureBudget) {
            pictures.SetBudgetBytes(row.pictureBudget);
        }
        ForgetLines();
        // As the app runs by default: the refusal is written.
        engine::PlatformLog::SetEnabled(row.saidOnce != nullptr);
        auto messages = row.send();
        const std::size_t heapAtStart = chaintest::LiveHeapBytes();
        peakHeap_ = heapAtStart;
        // Moved: the row's records are not copied again on their way out.
        for (auto& message : messages) {
            stub_->Push(std::move(message));
        }
        if (row.refusedLayout) {
            ASSERT_TRUE(RunUntil([&] { return DrawEnds(row.refusedLayout, false) > 0; }));
            EXPECT_EQ(DrawEnds(row.refusedLayout, true), 0u);
        }
        if (row.drawnLayout) {
            EXPECT_TRUE(RunUntil([&] { return DrawEnds(row.drawnLayout, true) > 0; }));
        }
        if (row.whileNotReading) {
            // Bounded: some 2.4 MB of answers a batch.
            for (int batch = 1; batch <= 20 && LinesSaying(row.saidOnce) == 0; ++batch) {
                const std::string closing = "batch-" + std::to_string(batch);
                for (auto& message : row.whileNotReading(closing)) {
                    stub_->Push(std::move(message));
                }
                RunUntil([&] { return LinesSaying(row.saidOnce) > 0 || ActiveLayoutUid() == closing; });
            }
            ASSERT_EQ(LinesSaying(row.saidOnce), 1u);
            stub_->SetReading(true);
            ASSERT_TRUE(RunUntil([&] { return stub_->CountOf(Message::ClientToServer_Authorization) > authorizations; }));
        }
        stub_->Push(GoodLayout(good));
        EXPECT_TRUE(RunUntil([&] { return DrawEnds(good, true) > 0; }));
        const std::size_t pings = stub_->CountOf(Message::ClientToServer_PingRequest);
        ASSERT_TRUE(RunUntil([&] { return stub_->CountOf(Message::ClientToServer_PingRequest) > pings; }));
        if (row.whileNotReading) {
            // The dropped link ends for the desktop too once it reads to the end of it.
            EXPECT_TRUE(RunUntil([&] { return stub_->LinkCount() == links; }));
        } else {
            EXPECT_EQ(stub_->CountOf(Message::ClientToServer_Authorization), authorizations) << "the link was made again";
            EXPECT_EQ(stub_->LinkCount(), links) << "the link was made again";
        }
        EXPECT_LT(peakHeap_ - std::min(peakHeap_, heapAtStart), kHeapBound) << "peak " << peakHeap_ << ", start " << heapAtStart;
        engine::PlatformLog::SetEnabled(false);
        if (row.saidOnce) {
            EXPECT_EQ(LinesSaying(row.saidOnce), 1u);
        }
        pictures.SetBudgetBytes(budget);
    }
}

// A desktop that goes on sending pushes the app refuses: the first refusal is written as it is,
// the others are counted, and the count is written at most once a window.
TEST_F(HostileDesktopAfterHandshakeTest, RefusedPushesAreWrittenOnceThenCountedOnceAWindow)
{
    using PVA::Network::RefusedPushLog;
    ASSERT_TRUE(RunUntil([&] { return DrawEnds("stub-layout", true) > 0; }));
    engine::PlatformLog::SetEnabled(true);
    ForgetLines();
    const auto tooLong = [](int i) { return std::string(PVA::Network::DesktopInputLimits::MaxIdLength, 'u') + std::to_string(1000 + i); };
    const std::string counted = " more control parameter push(es) were refused in the last ";
    const auto lineSaying = [&](const std::string& text) {
        std::lock_guard lock(linesLock_);
        const auto found = std::find_if(lines_.begin(), lines_.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
        return found == lines_.end() ? std::string() : *found;
    };
    const engine::Duration start = clock_.Now();
    stub_->Push(ParamPushes(1000, tooLong, "v"));
    ASSERT_TRUE(RunUntil([&] { return LinesSaying(counted) > 0; }));
    EXPECT_GE(clock_.Now() - start, RefusedPushLog::Window) << "the count waits for its window";
    ASSERT_EQ(LinesSaying(RefusedPushLog::FirstLine), 1u);
    const std::string first = lineSaying(RefusedPushLog::FirstLine);
    const std::string refusal = first.substr(first.find(RefusedPushLog::FirstLine) + std::string(RefusedPushLog::FirstLine).size());
    EXPECT_NE(refusal.find("control uid is 68 bytes long"), std::string::npos) << first;
    EXPECT_NE(lineSaying(counted).find("999" + counted + "10 s; the last: " + refusal), std::string::npos) << lineSaying(counted);

    // Within the next window the later refusals are counted again, and written as one line.
    ForgetLines();
    stub_->Push(ParamPushes(5, tooLong, "v"));
    ASSERT_TRUE(RunUntil([&] { return LinesSaying(counted) > 0; }));
    EXPECT_EQ(LinesSaying(RefusedPushLog::FirstLine), 0u);
    EXPECT_NE(lineSaying(counted).find("5" + counted), std::string::npos) << lineSaying(counted);
    engine::PlatformLog::SetEnabled(false);
}

// More than the inbound bound arrives while the main thread does not run: the link is dropped
// and made again, as for a silent desktop, and the desktop's layout is drawn on the new link.
TEST_F(HostileDesktopAfterHandshakeTest, AFloodPastTheInboundBoundDropsTheLinkAndReconnects)
{
    ASSERT_TRUE(RunUntil([&] { return DrawEnds("stub-layout", true) > 0; }));
    auto& controller = container_->Resolve<PVA::Network::NetworkController>();
    const std::size_t authorizations = stub_->CountOf(Message::ClientToServer_Authorization);
    const std::size_t drawn = DrawEnds("stub-layout", true);
    Message raw;
    raw.set_request(Message::Both_IncomingRawData);
    raw.set_bytesvalue(std::string(1 << 20, 'r'));
    for (int i = 0; i < 100; ++i) {
        stub_->Push(raw);
    }
    // Without frames nothing is handled: the queue fills to its bound, then empties and refuses.
    std::size_t most = 0;
    ASSERT_TRUE(chaintest::WaitUntil([&] {
        const std::size_t queued = controller.QueuedMessages();
        most = std::max(most, queued);
        return most > 0 && queued == 0;
    }));
    EXPECT_LT(most, 100u);
    ASSERT_TRUE(RunUntil([&] { return stub_->CountOf(Message::ClientToServer_Authorization) > authorizations; }));
    EXPECT_TRUE(RunUntil([&] { return DrawEnds("stub-layout", true) > drawn; }));
}

} // namespace
} // namespace HostileDesktopAfterHandshakeTest
