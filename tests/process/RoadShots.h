// A user's road through the headless app against the stand-in desktop, shot before each step, and
// what its pictures show: where a step's finger fell, the card under a text, how much of a place
// changed between two shots.
#pragma once

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

namespace pva_process_test {

inline constexpr float kDensity = 2.625F;

struct Point {
    int x = 0;
    int y = 0; // counted up from the screen's foot, as the app's log says
};

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // image rows, top down
    bool Contains(int x, int row) const { return x >= x0 && x <= x1 && row >= y0 && row <= y1; }
};

// The mean lightness of the square of side 2 * half + 1 around (cx, cy), in image rows.
inline double Lightness(const QImage& image, int cx, int cy, int half)
{
    double sum = 0;
    int all = 0;
    for (int y = cy - half; y <= cy + half; ++y) {
        for (int x = cx - half; x <= cx + half; ++x) {
            if (image.valid(x, y)) {
                sum += QColor(image.pixel(x, y)).lightnessF();
                ++all;
            }
        }
    }
    return all ? sum / all : 0.0;
}

// Where the log says a scripted step put its finger: "Tap on WHAT at X,Y".
inline std::optional<Point> LoggedPoint(const std::string& log, const std::string& line)
{
    const auto at = log.find(line + " at ");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    Point point;
    if (std::sscanf(log.c_str() + at + line.size() + 4, "%d,%d", &point.x, &point.y) != 2) {
        return std::nullopt;
    }
    return point;
}

inline int Row(const QImage& image, const Point& point) { return image.height() - 1 - point.y; }

inline bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The card or bubble under a line of its text: the most common colour around the text's centre is
// its ground; the box holds every pixel of that colour joined to it.
inline Box GroundAround(const QImage& image, const Point& text)
{
    const int cx = text.x;
    const int cy = Row(image, text);
    std::map<QRgb, int> counts;
    for (int y = cy - 30; y <= cy + 30; ++y) {
        for (int x = cx - 60; x <= cx + 60; ++x) {
            if (image.valid(x, y)) {
                ++counts[image.pixel(x, y)];
            }
        }
    }
    const QRgb ground = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    std::vector<char> seen(static_cast<size_t>(image.width() * image.height()), 0);
    std::queue<std::pair<int, int>> open;
    Box box{cx, cy, cx, cy};
    for (int y = cy - 30; y <= cy + 30 && open.empty(); ++y) {
        for (int x = cx - 60; x <= cx + 60 && open.empty(); ++x) {
            if (image.valid(x, y) && image.pixel(x, y) == ground) {
                open.emplace(x, y);
                seen[static_cast<size_t>(y * image.width() + x)] = 1;
            }
        }
    }
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop();
        box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (image.valid(nx, ny) && !seen[static_cast<size_t>(ny * image.width() + nx)] && Near(image.pixel(nx, ny), ground, 2)) {
                seen[static_cast<size_t>(ny * image.width() + nx)] = 1;
                open.emplace(nx, ny);
            }
        }
    }
    return box;
}

// The share of pixels in a square of `half` around `at` (leaving out `skip`) that differ between two shots.
inline double Changed(const QImage& a, const QImage& b, int cx, int cy, int half, const Box& skip)
{
    int all = 0;
    int differing = 0;
    for (int y = cy - half; y <= cy + half; ++y) {
        for (int x = cx - half; x <= cx + half; ++x) {
            if (!a.valid(x, y) || skip.Contains(x, y)) {
                continue;
            }
            ++all;
            differing += Near(a.pixel(x, y), b.pixel(x, y), 3) ? 0 : 1;
        }
    }
    return all ? static_cast<double>(differing) / all : 0.0;
}

// One run of the app against the stub: the steps, the log and the shots before each step.
struct RoadRun {
    fs::path dir;
    std::string log;
    QImage Shot(size_t step) const
    {
        char name[16];
        std::snprintf(name, sizeof name, "step-%02zu.png", step);
        return QImage(QString::fromStdString((dir / name).string()));
    }
    QImage End() const { return QImage(QString::fromStdString((dir / "end.png").string())); }
};

// `appOptions`: further options of the app, such as " --list-controls".
inline RoadRun RunRoad(const std::string& name, const std::vector<Step>& steps, const char* events = nullptr,
                       const std::vector<std::string>& stubOptions = {"--grant-all"}, const std::string& appOptions = "")
{
    RoadRun run{FreshDir("pva-road-" + name), {}};
    const StubPorts ports{FreePort()};
    const StubProcess stub(ports, run.dir / "requests.jsonl", stubOptions);
    if (!stub.Started() || ports.server <= 0) {
        return run;
    }
    run.log = RunCommand(AppCommand(run.dir, ports) + " --host 127.0.0.1 --seconds 30" + (events ? std::string(" --events ") + events : std::string())
                         + appOptions + Options(steps) + " --step-shots '" + (run.dir / "step").string() + "' --stop-after-taps --screenshot '"
                         + (run.dir / "end.png").string() + "'");
    return run;
}

inline void Keep(const QImage& image, const std::string& name)
{
    const fs::path dir = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots";
    fs::create_directories((dir / name).parent_path());
    EXPECT_TRUE(image.save(QString::fromStdString((dir / name).string()))) << name;
}

// A text as a step's value, which the shell reads inside single quotes.
inline std::string Quoted(const std::string& text)
{
    std::string quoted;
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted;
}

} // namespace pva_process_test
