// The worker pool: threads that sleep between jobs and take tasks in order.
#include "platform/worker_pool.h"

#include <algorithm>
#include <atomic>

namespace korvel {

// A job outlives its Run when a thread wakes for it late: such a thread finds
// no task left and never touches the task itself, which lives on the caller's
// stack only until Run returns.
struct WorkerPool::Job {
  const std::function<void(int)>* task = nullptr;
  int count = 0;
  std::atomic<int> next{0};
  int finished = 0;  // guarded by the pool's mutex
};

int HardwareCores() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

WorkerPool::WorkerPool(int threads) {
  const int extra = std::max(threads, 1) - 1;
  workers_.reserve(static_cast<std::size_t>(extra));
  for (int i = 0; i < extra; ++i) workers_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  jobPosted_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void WorkerPool::Work() {
  unsigned seen = 0;
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      jobPosted_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
      job = job_;
    }
    // Null when the job was over before this thread woke for it.
    if (job) Serve(*job);
  }
}

void WorkerPool::Serve(Job& job) {
  for (int i = job.next.fetch_add(1); i < job.count; i = job.next.fetch_add(1)) {
    (*job.task)(i);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++job.finished;
    }
    taskFinished_.notify_all();
  }
}

void WorkerPool::Run(int count, const std::function<void(int)>& task,
                     const std::function<void()>& between) {
  if (count <= 0) return;
  std::lock_guard<std::mutex> running(runMutex_);
  auto job = std::make_shared<Job>();
  job->task = &task;
  job->count = count;
  if (!workers_.empty()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job_ = job;
      ++generation_;
    }
    jobPosted_.notify_all();
  }
  int reported = 0;  // finished tasks that between() has been called for
  for (int i = job->next.fetch_add(1); i < count; i = job->next.fetch_add(1)) {
    task(i);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      reported = ++job->finished;
    }
    if (between) between();
  }
  std::unique_lock<std::mutex> lock(mutex_);
  while (reported < count) {
    taskFinished_.wait(lock, [&] { return job->finished != reported; });
    reported = job->finished;
    lock.unlock();
    if (between) between();
    lock.lock();
  }
  job_.reset();
}

}  // namespace korvel
