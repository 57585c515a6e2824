#include "engine/BackgroundThread.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace engine {

void RunAsBackgroundThread() {
#if defined(__linux__)
    // Allowed to any thread of normal priority; should it fail, the thread simply runs as before.
    const sched_param param{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
}

}  // namespace engine
