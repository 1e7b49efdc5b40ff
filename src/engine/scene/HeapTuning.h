#pragma once

namespace engine {

// Sets the process's allocator for scenes that replace thousands of small objects at once (a
// layout's facades and their subscriptions). Call once at start, before the scene is built.
void TuneHeapForSceneChurn();

} // namespace engine
