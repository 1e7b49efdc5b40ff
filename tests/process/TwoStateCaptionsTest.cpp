// The toggles sample as a user sees it, upright and turned: each checkbox's and radio button's
// caption stands beside its mark, the toggle switch's word beside its track and whole inside its
// control, and the radio group shows its three rows. The app and the stand-in desktop run as
// processes on 127.0.0.1; the checks read the app's own screenshot.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

constexpr float Density = 2.625F;
// How far a caption may start from its mark's (or track's) right edge.
constexpr float MostGapDp = 16;

fs::path Picture(const std::string& name)
{
    const fs::path dir = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(dir);
    return dir / (name + ".png");
}

// Columns of a control's box holding a light pixel (mark, track, knob or letters: lighter than
// any ground), grouped in runs from the left.
struct Run {
    int from;
    int to;
};

std::vector<Run> LightRuns(const QImage& image, const std::array<int, 4>& place)
{
    // The list gives the centre and size with y counted up from the screen's lower edge.
    const int left = place[0] - place[2] / 2;
    const int right = place[0] + place[2] / 2;
    const int top = image.height() - (place[1] + place[3] / 2);
    const int bottom = image.height() - (place[1] - place[3] / 2);
    std::vector<Run> runs;
    for (int x = std::max(0, left); x < std::min(image.width(), right); ++x) {
        bool light = false;
        for (int y = std::max(0, top + 3); y < std::min(image.height(), bottom - 3) && !light; ++y) {
            light = QColor(image.pixel(x, y)).lightness() > 110;
        }
        if (!light) {
            continue;
        }
        if (!runs.empty() && runs.back().to == x - 1) {
            runs.back().to = x;
        } else {
            runs.push_back({x, x});
        }
    }
    return runs;
}

// The mark (the first run) and the caption after it: the gap between them and the caption's ink.
struct MarkAndCaption {
    int markRight = 0;
    int captionLeft = 0;
    int captionRight = 0;
};

std::optional<MarkAndCaption> Split(const std::vector<Run>& runs)
{
    if (runs.size() < 2) {
        return std::nullopt;
    }
    return MarkAndCaption{runs.front().to, runs[1].from, runs.back().to};
}

struct Turn {
    const char* name;
    const char* events;
    // The tap that waits for the turned screen's rows ("Low" drawn), and then selects it.
    const char* tap;
};

const Turn kTurns[] = {
    {"portrait", "", "Low@after:Layout drawn"},
    {"landscape", " --events rotate@1", "Low@after:Screen turned to landscape"},
};

TEST(TwoStateCaptionsTest, CaptionsStandBesideTheirMarksAndTheSwitchsWordIsWholeUprightAndTurned)
{
    std::map<std::string, int> wordWidth;
    for (const Turn& turn : kTurns) {
        SCOPED_TRACE(turn.name);
        const fs::path dir = FreshDir(std::string("pva-two-state-captions-") + turn.name);
        const StubPorts ports{FreePort()};
        ASSERT_GT(ports.server, 0);
        const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all", "--sample", "toggles"});
        ASSERT_TRUE(stub.Started());
        const fs::path picture = Picture(std::string("two-state-captions-") + turn.name);
        const std::string run = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 30 --list-controls --stop-after-taps"
                                           + turn.events + TapsOn({turn.tap}) + " --screenshot '" + picture.string() + "'");
        ASSERT_NE(run.find("Tap on Low at"), std::string::npos) << run;
        const QImage image(QString::fromStdString(picture.string()));
        ASSERT_FALSE(image.isNull());

        // The group's rows: its first (the master) and the two made from its captions.
        std::vector<std::string> rows;
        const std::regex row("Control (Radiobutton_[^ ]+) at");
        for (auto it = std::sregex_iterator(run.begin(), run.end(), row); it != std::sregex_iterator(); ++it) {
            rows.push_back((*it)[1]);
        }
        EXPECT_EQ(rows.size(), 3U) << "the radio group draws a row per caption:\n" << run;

        std::vector<std::string> marked{"Checkbox_b1000003", "ToggleSwitch_b1000007"};
        marked.insert(marked.end(), rows.begin(), rows.end());
        for (const auto& name : marked) {
            SCOPED_TRACE(name);
            const auto place = ControlPlace(run, name);
            ASSERT_TRUE(place) << run;
            const auto parts = Split(LightRuns(image, *place));
            ASSERT_TRUE(parts) << "a mark and a caption are drawn";
            EXPECT_LE(parts->captionLeft - parts->markRight, MostGapDp * Density) << "the caption starts beside its mark";
            EXPECT_LT(parts->captionRight, (*place)[0] + (*place)[2] / 2 - 2) << "the caption ends inside its control";
            if (name.starts_with("ToggleSwitch")) {
                wordWidth[turn.name] = parts->captionRight - parts->captionLeft;
            }
        }
        fs::remove_all(dir);
    }
    // The same word, "Off", in the same letters: turned, it is not cut to its first letter.
    ASSERT_GT(wordWidth["portrait"], 0);
    EXPECT_GE(wordWidth["landscape"], wordWidth["portrait"] * 8 / 10) << "the switch's word is whole when turned";
}

} // namespace
