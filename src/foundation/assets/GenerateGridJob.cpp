/*
 * Colours a grid texture pixel by pixel on several threads. Run cuts the index range into chunks,
 * and Execute turns each index into a column and row, picks a colour and writes four bytes. No two
 * indices write the same bytes, so the threads need no lock.
 */
#include "foundation/assets/GenerateGridJob.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace MerrowinLab::Utils {

void GenerateGridJob::Execute(int index) const
{
    const int column = index % texWidth;
    const int row = index / texWidth;
    const float cellWidth = tileWidth + static_cast<float>(padding[0]);
    const float cellHeight = tileHeight + static_cast<float>(padding[1]);
    const bool edge = column == 0 || column == texWidth - 1 || row == 0 || row == texHeight - 1;
    // The first part of each cell is line, the rest tile. With tileWidth 30, padding 2 and ratio
    // 0.0625, column 33 gives 1/32, below the ratio, so line; column 34 gives 2/32, so tile.
    const bool inTile = std::fmod(static_cast<float>(column), cellWidth) / cellWidth >= paddingRatioX &&
                        std::fmod(static_cast<float>(row), cellHeight) / cellHeight >= paddingRatioY;
    const Color32 color = !edge && inTile ? colorBack : colorFront;
    // Stored rows run from the top down.
    const auto at = (static_cast<std::size_t>(texHeight - 1 - row) * static_cast<std::size_t>(texWidth) +
                     static_cast<std::size_t>(column)) * 4;
    colors->rgba[at] = color.r;
    colors->rgba[at + 1] = color.g;
    colors->rgba[at + 2] = color.b;
    colors->rgba[at + 3] = color.a;
}

void GenerateGridJob::Run() const
{
    const int count = texWidth * texHeight;
    // hardware_concurrency may return 0, which the clamp raises to 1.
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    // Rounded up so no pixel is left over: 100 pixels and 8 workers give chunks of 13, the last
    // one holding 9.
    const int chunk = (count + workers - 1) / workers;
    // The jthreads join when the vector is destroyed, which is what makes Run wait.
    std::vector<std::jthread> threads;
    for (int start = 0; start < count; start += chunk) {
        const int end = std::min(count, start + chunk);
        threads.emplace_back([this, start, end] {
            for (int i = start; i < end; ++i) {
                Execute(i);
            }
        });
    }
}

} // namespace MerrowinLab::Utils
