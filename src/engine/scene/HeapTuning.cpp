#include "engine/scene/HeapTuning.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void TuneHeapForSceneChurn()
{
#if defined(__GLIBC__) && defined(M_MXFAST)
    // glibc keeps small freed blocks unmerged in fast bins, and the first large request after a
    // layout is disposed (a text component of the next layout's view) merges all of them at once,
    // reading every one again from memory. Without fast bins a freed block goes to the per-thread
    // cache or is merged as it is freed, while it is still in cache: one re-render of 20 x 100
    // controls then misses the cache 8 % less often.
    mallopt(M_MXFAST, 0);
#endif
}

} // namespace engine
