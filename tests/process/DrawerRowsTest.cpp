// The drawer's rows by touch: Disconnect against a desktop that discovery finds keeps the link
// down until the user connects again by the desktop's row; a switch row tapped on its label is
// drawn as its switch stands.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QImage>

#include <regex>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

const std::string kDesktopName = "Drawer Desk";
constexpr float kDensity = 2.625F;
int Dp(float dp) { return static_cast<int>(dp * kDensity + 0.5F); }

TEST(DrawerRowsTest, TheLinkStaysDownUntilTheUserConnectsAgainByTheDesktopsRow)
{
    const fs::path dir = FreshDir("pva-drawer-disconnect");
    const StubPorts ports{FreePort(SOCK_STREAM), FreePort(SOCK_DGRAM), FreePort(SOCK_DGRAM)};
    ASSERT_GT(ports.server, 0);
    ASSERT_GT(ports.request, 0);
    ASSERT_GT(ports.answer, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--name", kDesktopName + "#0"});
    ASSERT_TRUE(stub.Started());
    // A returning user (--host): the app connects by itself at the start, so the connection
    // screen first opens with Disconnect. The pause gives discovery time to list the desktop
    // and, before the mend, the list time to connect to it behind the user's back.
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 60 --stop-after-taps"
                                          + TapsOn({"#LeftMenuIcon@after:Layout drawn", "Disconnect@after:Drawer opened"})
                                          + " --pause '4@after:Host row " + kDesktopName + "#0'"
                                          + TapsOn({kDesktopName, "CONNECT", "#LeftMenuIcon"}));
    const std::vector<std::string> road{"Layout drawn",  "Tap on Disconnect at", "Network state Disconnected", "Pause of 4 s",
                                        "Tap on " + kDesktopName + " at", "Tap on CONNECT at", "Network state Connected",
                                        "Layout drawn", "Tap on #LeftMenuIcon at"};
    std::size_t from = 0;
    std::vector<std::size_t> at;
    for (const auto& line : road) {
        from = output.find(line, from);
        ASSERT_NE(from, std::string::npos) << "missing or out of order: " << line << "\n" << output;
        at.push_back(from);
    }
    const std::string disconnected = output.substr(at[1], at[5] - at[1]);
    EXPECT_EQ(disconnected.find("Network state Connected"), std::string::npos)
        << "the app connected again by itself after Disconnect:\n" << output;
    EXPECT_EQ(disconnected.find("Layout drawn"), std::string::npos) << output;
    fs::remove_all(dir);
}

// How the Notifications row is drawn: its label lit (the accent's blue) or not, and its switch's
// thumb on the right (on) or the left.
struct RowLook {
    bool labelLit = false;
    bool switchOn = false;
    bool operator==(const RowLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RowLook& look)
{
    return out << "{label " << (look.labelLit ? "lit" : "unlit") << ", switch " << (look.switchOn ? "on" : "off") << "}";
}

// `x`, `y`: the label's centre, as the tap on it was logged (y from the bottom).
std::optional<RowLook> LookOf(const fs::path& picture, int x, int y)
{
    const QImage shot(QString::fromStdString(picture.string()));
    if (shot.isNull()) {
        return std::nullopt;
    }
    y = shot.height() - y;
    RowLook look;
    // The label's letters: some pixel along its middle band much bluer than red.
    for (int dy = -Dp(6); dy <= Dp(6); ++dy) {
        for (int dx = -Dp(50); dx <= Dp(50); ++dx) {
            const QRgb ink = shot.pixel(x + dx, y + dy);
            look.labelLit = look.labelLit || qBlue(ink) - qRed(ink) > 100;
        }
    }
    // The switch right of the label: past the label's letters (a gap of Dp(16) without ink), the
    // next run of ink is its track, and the bright disc on it its thumb.
    const QRgb ground = shot.pixel(x, y - Dp(20));
    const auto inked = [&](QRgb ink) {
        return std::abs(qRed(ink) - qRed(ground)) + std::abs(qGreen(ink) - qGreen(ground)) + std::abs(qBlue(ink) - qBlue(ground)) > 40;
    };
    int px = x, gap = 0;
    for (; px < shot.width() && gap < Dp(16); ++px) {
        gap = inked(shot.pixel(px, y)) ? 0 : gap + 1;
    }
    for (; px < shot.width() && !inked(shot.pixel(px, y)); ++px) {
    }
    const int left = px;
    int thumbSum = 0, thumbCount = 0;
    for (gap = 0; px < shot.width() && gap < Dp(4); ++px) {
        const QRgb ink = shot.pixel(px, y);
        gap = inked(ink) ? 0 : gap + 1;
        if (std::max({qRed(ink), qGreen(ink), qBlue(ink)}) > 180) {
            thumbSum += px;
            ++thumbCount;
        }
    }
    const int right = px - gap;
    if (right - left < Dp(20) || thumbCount == 0) {
        return std::nullopt;
    }
    look.switchOn = thumbSum / thumbCount > (left + right) / 2;
    return look;
}

TEST(DrawerRowsTest, ATapOnTheNotificationsLabelTurnsItsSwitchAndTheRowIsDrawnAsTheSwitchStands)
{
    const fs::path dir = FreshDir("pva-drawer-switch-row");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl");
    ASSERT_TRUE(stub.Started());
    // A shot before each step: the drawer as opened, a second after each tap on the label.
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps --step-shots '"
                                          + (dir / "step").string() + "'"
                                          + TapsOn({"#LeftMenuIcon@after:Layout drawn", "Notifications@after:Drawer opened"})
                                          + " --pause 1" + TapsOn({"Notifications"}) + " --pause 1 --pause 1");
    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << output;
    std::smatch tap;
    ASSERT_TRUE(std::regex_search(output, tap, std::regex("Tap on Notifications at ([0-9]+),([0-9]+)"))) << output;
    const int x = std::stoi(tap[1].str()), y = std::stoi(tap[2].str());
    struct Shot {
        const char* file;
        const char* when;
        RowLook look;
    };
    // Notifications are on at a first start.
    for (const Shot& shot : std::vector<Shot>{{"step-02.png", "as the drawer opens", {true, true}},
                                              {"step-04.png", "after the first tap", {false, false}},
                                              {"step-06.png", "after the second tap", {true, true}}}) {
        const auto look = LookOf(dir / shot.file, x, y);
        ASSERT_TRUE(look.has_value()) << shot.file << " shows no switch beside the label";
        EXPECT_EQ(*look, shot.look) << shot.when;
    }
    fs::remove_all(dir);
}

} // namespace
