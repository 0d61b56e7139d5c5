// FailingWrites makes file writes fail the way a full disk does, for fault
// tests that must show a failed write leaves the old file as it was. While
// one lives, the process may not grow a file past `bytes` (its file-size
// limit; root is held to it too), so any longer write fails with EFBIG
// instead of raising SIGXFSZ. Reading, renaming and removing still work.
//
//   {
//     stage::harness::FailingWrites full;       // nothing can be written
//     EXPECT_FALSE(store->saveUsersToDisk());
//   }                                           // writes work again
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace stage::harness {

class FailingWrites {
 public:
  explicit FailingWrites(size_t bytes = 0);
  ~FailingWrites();
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

 private:
  rlimit saved_{};
  struct sigaction savedSignal_ {};
};

}  // namespace stage::harness
