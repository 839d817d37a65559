// The end of a process with loose threads, each case in a process of its
// own (the end cannot be undone): a thread still stuck means leaving without
// static destructors; threads that stop in time are reaped and the end is
// the ordinary one, with its destructors and the leak checker.
#include "platform/loosethreads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Platform::LooseThreads::ending;
using testing::HasSubstr;
using testing::Not;

void sayTeardown()
{
    std::fputs("teardown ran\n", stderr);
}

class LooseThreadsEnd : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(LooseThreadsEnd, AThreadStillStuckMeansLeavingWithoutTeardown)
{
    EXPECT_EXIT(
        {
            std::atexit(sayTeardown);
            // Waits in the kernel for good, as on a share that dropped: it
            // never looks at ending().
            Platform::LooseThreads::start("stuck", [] {
                for (;;)
                    std::this_thread::sleep_for(1h);
            });
            std::fputs("before the end\n", stderr);
            std::exit(Platform::LooseThreads::finish(3, 50ms));
        },
        testing::ExitedWithCode(3), testing::AllOf(HasSubstr("before the end"), Not(HasSubstr("teardown ran"))));
}

TEST_F(LooseThreadsEnd, ThreadsThatHearTheEndAreReapedAndTheEndIsOrdinary)
{
    EXPECT_EXIT(
        {
            std::atexit(sayTeardown);
            for (int i = 0; i < 4; ++i) {
                Platform::LooseThreads::start("until the end", [] {
                    while (!ending().load())
                        std::this_thread::sleep_for(1ms);
                });
            }
            std::exit(Platform::LooseThreads::finish(5, 5s));
        },
        testing::ExitedWithCode(5), HasSubstr("teardown ran"));
}

TEST_F(LooseThreadsEnd, NoThreadStartsOnceTheEndHasBegun)
{
    EXPECT_EXIT(
        {
            if (!Platform::LooseThreads::settle(0ms))
                std::exit(1);
            bool ran = false;
            const Platform::LooseThreads::Id id = Platform::LooseThreads::start("late", [&ran] { ran = true; });
            std::this_thread::sleep_for(20ms);
            std::exit(id == 0 && !ran ? 7 : 2);
        },
        testing::ExitedWithCode(7), "");
}

TEST(LooseThreads, JoinWaitsForTheWorkAndReapsItOnce)
{
    std::atomic<bool> done{false};
    const Platform::LooseThreads::Id id = Platform::LooseThreads::start("joined", [&done] {
        std::this_thread::sleep_for(30ms);
        done = true;
    });
    ASSERT_NE(id, 0u);
    Platform::LooseThreads::join(id);
    EXPECT_TRUE(done.load());
    Platform::LooseThreads::join(id);   // already reaped: returns at once
}

} // namespace
