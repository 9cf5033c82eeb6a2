// Work shared out between threads by interleaving: items first, first + step, ...
// go to one thread, so busy and idle stretches spread evenly.
#pragma once

#include <algorithm>
#include <limits>
#include <thread>
#include <vector>

// Every parallel step of the generator: the hardware's threads, 1..most.
inline int Worker_Count(int most = std::numeric_limits<int>::max()) {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(1, most));
}

// Every parallel step of the generator: runs work(first, threads) for first
// 0..threads-1, the calling thread taking 0, and returns when all are done.
template <typename Work>
void Run_Interleaved(int threads, const Work& work) {
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work, t, threads);
  work(0, threads);
  for (auto& thread : pool) thread.join();
}
