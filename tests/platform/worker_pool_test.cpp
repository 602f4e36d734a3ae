// The worker pool: every task exactly once, reports on the calling thread, one
// thread behaving as a plain loop, and reuse across many jobs.
#include "platform/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace korvel {
namespace {

// Asking for zero or fewer threads yields one. The same pool serves task counts of 0, 1, 7 and 300
// in turn, and each index must run exactly once, with a count of 0 running nothing.
TEST(WorkerPoolTest, RunsEveryTaskExactlyOnceWhateverTheThreads) {
  const struct { int asked, threads; } cases[] = {{1, 1}, {2, 2}, {5, 5}, {0, 1}, {-3, 1}};
  for (const auto& c : cases) {
    WorkerPool pool(c.asked);
    EXPECT_EQ(pool.Threads(), c.threads) << "asked " << c.asked;
    for (int count : {0, 1, 7, 300}) {
      // The counters are atomic because tasks may run on several threads at once.
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
      pool.Run(count, [&](int i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
      for (int i = 0; i < count; ++i) {
        ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1)
            << "threads " << c.threads << " count " << count << " task " << i;
      }
    }
  }
}

// With one thread, Run calls each task in index order on the caller and calls the report after
// every task, giving 0, -1, 1, -1 and so on.
TEST(WorkerPoolTest, OneThreadIsAPlainLoopOnTheCaller) {
  WorkerPool pool(1);
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<int> events;
  pool.Run(
      4,
      [&](int i) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        events.push_back(i);
      },
      [&] { events.push_back(-1); });
  const std::vector<int> expected = {0, -1, 1, -1, 2, -1, 3, -1};
  EXPECT_EQ(events, expected);
}

// The report counters are plain variables because every report must come on the caller. The last
// report must see all 64 tasks finished.
TEST(WorkerPoolTest, ReportsComeOnTheCallerAndTheLastSeesEverythingDone) {
  WorkerPool pool(3);
  const std::thread::id caller = std::this_thread::get_id();
  constexpr int kTasks = 64;
  std::atomic<int> finished{0};
  int reports = 0, finishedAtLastReport = -1;
  bool allOnCaller = true;
  pool.Run(
      kTasks,
      [&](int) {
        // Long enough that the other threads take a share.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        finished.fetch_add(1);
      },
      [&] {
        allOnCaller = allOnCaller && std::this_thread::get_id() == caller;
        ++reports;
        finishedAtLastReport = finished.load();
      });
  EXPECT_TRUE(allOnCaller);
  EXPECT_GE(reports, 1);
  EXPECT_EQ(finishedAtLastReport, kTasks);
}

// One pool of two threads is reused for 500 jobs and then driven by two threads at once. Each
// caller must get back only its own jobs' sums: 250 jobs form 50 rounds of five, giving 50 · 20.
TEST(WorkerPoolTest, ServesManyJobsAndJobsFromSeveralThreads) {
  WorkerPool pool(2);
  auto sumOfJobs = [&pool](int jobs) {
    long long total = 0;
    for (int job = 0; job < jobs; ++job) {
      std::atomic<long long> sum{0};
      pool.Run(job % 5, [&](int i) { sum.fetch_add(i + 1); });
      total += sum.load();
    }
    return total;
  };
  // Jobs of 0..4 tasks add up 0, 1, 3, 6 and 10: 20 for every five jobs.
  EXPECT_EQ(sumOfJobs(500), 100 * 20);
  long long other = 0;
  std::thread second([&] { other = sumOfJobs(250); });
  const long long mine = sumOfJobs(250);
  second.join();
  EXPECT_EQ(mine, 50 * 20);
  EXPECT_EQ(other, 50 * 20);
}

}  // namespace
}  // namespace korvel
