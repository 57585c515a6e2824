// Worker threads run as batch threads, so waking one to take a job never preempts the frame that
// handed it over; the frame's own thread keeps its normal policy.
#include "engine/BackgroundThread.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

#include "engine/sdl/PictureDecoder.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>

namespace {

int PolicyOfThisThread() {
    int policy = -1;
    sched_param param{};
    pthread_getschedparam(pthread_self(), &policy, &param);
    return policy;
}

TEST(BackgroundThreadTest, WorkersRunAsBatchThreadsAndTheFrameThreadDoesNot) {
    const int frameThread = PolicyOfThisThread();
    struct Case {
        const char* what;
        std::function<int()> policyOfWorker;
    };
    const Case cases[] = {
        {"a thread that asks for it",
         [] {
             std::promise<int> policy;
             std::thread([&policy] {
                 engine::RunAsBackgroundThread();
                 policy.set_value(PolicyOfThisThread());
             }).join();
             return policy.get_future().get();
         }},
        {"a picture worker",
         [] {
             engine::sdl::PictureDecoder decoder(1);
             std::promise<int> policy;
             decoder.Run([&policy] { policy.set_value(PolicyOfThisThread()); });
             return policy.get_future().get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.policyOfWorker(), SCHED_BATCH);
    }
    EXPECT_EQ(PolicyOfThisThread(), frameThread) << "the frame's thread changed its policy";
    EXPECT_NE(frameThread, SCHED_BATCH);
}

}  // namespace
#endif
