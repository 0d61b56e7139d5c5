#include "platform/engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/engine/base/Log.h"

namespace stage {
namespace {
std::atomic<unsigned> g_counter{0};

bool writeAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes and flushes a temporary file beside `path`; its name, or "" on failure.
std::string writeTemporary(const std::string& path, std::string_view bytes) {
  const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" +
                           std::to_string(g_counter.fetch_add(1));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log("writeFileAtomically: can not create %s", temp.c_str());
    return "";
  }
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    log("writeFileAtomically: can not write %s", path.c_str());
    return "";
  }
  return temp;
}
}  // namespace

bool writeNewFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  const std::string temp = writeTemporary(path, bytes);
  if (temp.empty()) return false;
  // link() refuses an existing target, unlike rename().
  const bool ok = ::link(temp.c_str(), path.c_str()) == 0;
  ::unlink(temp.c_str());
  return ok;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  const std::string temp = writeTemporary(path, bytes);
  if (temp.empty()) return false;
  const bool ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    log("writeFileAtomically: can not write %s", path.c_str());
  }
  return ok;
}

}  // namespace stage
