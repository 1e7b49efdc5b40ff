// The first page a user meets against the stand-in desktop, app and desktop as processes: the
// label a plugin feeds shows the plugin's value and the list the desktop fills shows one row per
// item, as the control list says and the screenshot's pixels show.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace pva_process_test;

// Pixels in a listed place that stand out from the place's own ground (its corner's colour) as
// light text on it does.
int InkedPixels(const QImage& image, const std::array<int, 4>& place)
{
    const int left = place[0] - place[2] / 2;
    const int top = image.height() - (place[1] + place[3] / 2);
    const QColor ground = image.pixelColor(left + 8, top + 8);
    int inked = 0;
    for (int y = top + 4; y < top + place[3] - 4; ++y) {
        for (int x = left + 4; x < left + place[2] - 4; ++x) {
            inked += image.pixelColor(x, y).lightness() > ground.lightness() + 80 ? 1 : 0;
        }
    }
    return inked;
}

TEST(StubFirstPageTest, TheLabelShowsThePluginsValueAndTheListOneRowPerItem)
{
    const fs::path dir = FreshDir("pva-first-page-test");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl");
    ASSERT_TRUE(stub.Started());
    const fs::path pictures = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(pictures);
    const fs::path picture = pictures / "stub-first-page.png";
    fs::remove(picture);
    const std::string drawn = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 8 --list-controls --screenshot '" + picture.string() + "'");
    ASSERT_NE(drawn.find("Layout drawn: stub-layout"), std::string::npos) << drawn;

    const auto label = ListedControls(drawn, "Label_c0000002");
    ASSERT_EQ(label.size(), 1u) << drawn;
    EXPECT_EQ(label[0].texts, std::vector<std::string>{"10:30"}) << "the clock's value:\n" << drawn;

    // The master row holds the first item and each clone one more, from the top down.
    auto rows = ListedControls(drawn, "Label_[^ ]*");
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const ListedControl& row) { return row.place == label[0].place; }), rows.end());
    std::sort(rows.begin(), rows.end(), [](const ListedControl& a, const ListedControl& b) { return a.place[1] > b.place[1]; });
    std::vector<std::vector<std::string>> rowTexts;
    for (const auto& row : rows) {
        rowTexts.push_back(row.texts);
    }
    EXPECT_EQ(rowTexts, (std::vector<std::vector<std::string>>{{"Browser"}, {"Mail"}, {"Music"}})) << drawn;
    const auto list = ControlPlace(drawn, "Panel_c0000003");
    ASSERT_TRUE(list) << drawn;
    for (const auto& row : rows) {
        EXPECT_LE(row.place[1] + row.place[3] / 2, (*list)[1] + (*list)[3] / 2 + 1) << "a row inside the list:\n" << drawn;
        EXPECT_GE(row.place[1] - row.place[3] / 2, (*list)[1] - (*list)[3] / 2 - 1) << "a row inside the list:\n" << drawn;
    }

    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_EQ(image.size(), QSize(1080, 1920)) << picture;
    EXPECT_GT(InkedPixels(image, label[0].place), 100) << "the label's text is drawn";
    for (const auto& row : rows) {
        EXPECT_GT(InkedPixels(image, row.place), 100) << "row " << (row.texts.empty() ? "" : row.texts[0]) << " is drawn";
    }
    fs::remove_all(dir);
}

} // namespace
