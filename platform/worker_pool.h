// A fixed set of threads, started once for the program, that share out the
// numbered tasks of one job at a time with the thread that hands it in.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace korvel {

// The processor cores the machine offers, at least 1.
int HardwareCores();

class WorkerPool {
 public:
  // threads counts the calling thread: a pool of 1 starts no thread at all and
  // runs every task on the caller, in order. Fewer than 1 is taken as 1.
  explicit WorkerPool(int threads = HardwareCores());
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int Threads() const { return static_cast<int>(workers_.size()) + 1; }

  // Runs task(0) .. task(count - 1), each exactly once, on the pool's threads
  // and the calling thread, and returns when all have finished. Tasks are
  // handed out in increasing order. The calling thread calls between() after
  // each task it runs itself and each time it learns that another thread has
  // finished one, so that it can report finished work while the rest goes on;
  // between() runs on the calling thread only. Jobs from several threads at
  // once are served one after the other.
  void Run(int count, const std::function<void(int)>& task,
           const std::function<void()>& between = {});

 private:
  struct Job;

  void Work();
  void Serve(Job& job);

  std::mutex mutex_;
  std::condition_variable jobPosted_;
  std::condition_variable taskFinished_;
  std::mutex runMutex_;  // one job at a time
  std::shared_ptr<Job> job_;
  unsigned generation_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace korvel
