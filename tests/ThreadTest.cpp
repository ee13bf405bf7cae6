// Readings from several threads at once: objects built side by side, and one
// object read by many threads. Run under ThreadSanitizer as well.
#include "Support.h"

#include "readings/Rubydata.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int ThreadCount = 8;

// Reads every string of readings and counts those that differ from reference.
std::uint64_t Mismatches(const ITessarynData& readings, const ITessarynData& reference)
{
    std::uint64_t mismatches = 0;
    for (CodePoint c = FirstCodePoint; c <= LastCodePoint; ++c) {
        for (const Accessor get : RowAccessors) {
            if (!((readings.*get)(c) == (reference.*get)(c))) {
                ++mismatches;
            }
        }
    }
    return mismatches;
}

void RunThreads(const std::function<void()>& work)
{
    std::vector<std::thread> threads;
    for (int i = 0; i < ThreadCount; ++i) {
        threads.emplace_back(work);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

} // namespace

using ThreadTest = LeakCheckedTest;

TEST_F(ThreadTest, ObjectsBuiltAtOnceOnManyThreadsAreEqual)
{
    auto* const reference = static_cast<Rubydata*>(CreateRubydata(nullptr));
    std::atomic<std::uint64_t> mismatches{0};
    RunThreads([&] {
        auto* const own = static_cast<Rubydata*>(CreateRubydata(nullptr));
        mismatches += Mismatches(*own, *reference);
        DestroyRubydata(own);
    });
    DestroyRubydata(reference);
    EXPECT_EQ(mismatches.load(), 0u);
}

TEST_F(ThreadTest, ManyThreadsReadOneObjectAtOnce)
{
    auto* const shared = static_cast<Rubydata*>(CreateRubydata(nullptr));
    auto* const reference = static_cast<Rubydata*>(CreateRubydata(nullptr));
    std::atomic<std::uint64_t> mismatches{0};
    RunThreads([&] { mismatches += Mismatches(*shared, *reference); });
    DestroyRubydata(shared);
    DestroyRubydata(reference);
    EXPECT_EQ(mismatches.load(), 0u);
}
