/*
 * Writes the bytes under a temporary name beside the target, then moves them into place with one
 * rename or link, so a reader meets the old content or the new but no half-written file.
 * writeTemporary serves both public writers, which differ in how they treat an existing target.
 * The name it builds is also what the cleanup relies on: isAtomicWriteLeftover checks its form,
 * writerOf reads the process id back, and writerIsRunning decides whether the file may go.
 */
#include "platform/engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/engine/base/Log.h"

namespace stage {
namespace {
// Shared by all threads of the process, so two writes to one target at the same time get different
// temporary names.
std::atomic<unsigned> g_counter{0};

bool writeAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write() may take fewer bytes than asked, so the loop goes on from done; a call interrupted
    // by a signal (EINTR) is simply repeated.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}
constexpr std::string_view kTemporaryMark = ".tmp-";

// The fuzz build checks what is written, not power cuts; a flush to disk per
// input would take most of its time.
#ifdef TB_NO_DISK_FLUSH
constexpr bool kFlushToDisk = false;
#else
constexpr bool kFlushToDisk = true;
#endif

// Flushes the folder's entries (the rename) to disk. Some file systems can
// not sync a folder; the file itself is whole either way, so this only logs.
void syncFolderOf(const std::string& path) {
  if (!kFlushToDisk) return;
  const size_t slash = path.find_last_of('/');
  // "a/b.txt" gives "a", "/b.txt" gives "/" and a bare "b.txt" gives ".".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) log("writeFileAtomically: can not sync the folder of %s", path.c_str());
  if (fd >= 0) ::close(fd);
}

bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process id of a leftover name (0 when none can be read).
pid_t writerOf(std::string_view fileName) {
  // Call this only with names isAtomicWriteLeftover accepts: the mark is not checked again, and
  // std::stol throws on empty text. "save.tmp-812-3" gives 812.
  const size_t mark = fileName.rfind(kTemporaryMark);
  const std::string_view rest = fileName.substr(mark + kTemporaryMark.size());
  const std::string digits(rest.substr(0, rest.find('-')));
  // Nine digits fit a 32-bit pid_t; a longer number counts as no process.
  if (digits.size() > 9) return 0;
  return static_cast<pid_t>(std::stol(digits));
}

bool writerIsRunning(pid_t pid) {
  if (pid <= 0) return false;
  if (pid == ::getpid()) return true;
  // Signal 0 delivers nothing and only asks whether the process exists; EPERM means it does, under
  // another user.
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

bool isAtomicWriteLeftover(std::string_view fileName) {
  const size_t mark = fileName.rfind(kTemporaryMark);
  // The last mark counts, since the target's own name may hold one, and there must be a target
  // name before it. "x.tmp-12-3" passes; "x.tmp-12" and "x.tmp-12-3-4" do not.
  if (mark == std::string_view::npos || mark == 0) return false;
  const std::string_view rest = fileName.substr(mark + kTemporaryMark.size());
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return false;
  return allDigits(rest.substr(0, dash)) && allDigits(rest.substr(dash + 1));
}

int removeAtomicWriteLeftovers(const std::string& folder, bool recursive) {
  namespace fs = std::filesystem;
  std::error_code error;
  int removed = 0;
  if (!fs::is_directory(fs::symlink_status(folder, error))) return 0;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::file_status status = it->symlink_status(error);
    if (error) break;
    const std::string name = it->path().filename().string();
    if (fs::is_directory(status)) {
      if (recursive) removed += removeAtomicWriteLeftovers(it->path().string(), true);
    } else if (fs::is_regular_file(status) && isAtomicWriteLeftover(name) && !writerIsRunning(writerOf(name))) {
      std::error_code removal;
      if (fs::remove(it->path(), removal)) {
        ++removed;
        log("removed %s, left by a write that never finished", it->path().c_str());
      }
    }
  }
  return removed;
}

namespace {

// Writes and flushes a temporary file beside `path`; its name, or "" (logged)
// when that fails.
std::string writeTemporary(const std::string& path, std::string_view bytes) {
  const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" +
                           std::to_string(g_counter.fetch_add(1));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log("writeFileAtomically: can not create %s", temp.c_str());
    return "";
  }
  bool ok = writeAll(fd, bytes) && (!kFlushToDisk || ::fsync(fd) == 0);
  // close() stands first so that the descriptor is closed even after a failed write; its own error
  // fails the write too.
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    log("writeFileAtomically: can not write %s", path.c_str());
    return "";
  }
  return temp;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  const std::string temp = writeTemporary(path, bytes);
  if (temp.empty()) return false;
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    log("writeFileAtomically: can not write %s", path.c_str());
    return false;
  }
  // The new content is already in place here, so a failed folder sync does not change the answer.
  syncFolderOf(path);
  return true;
}

bool writeNewFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  const std::string temp = writeTemporary(path, bytes);
  if (temp.empty()) return false;
  // link() refuses an existing target, unlike rename().
  const bool ok = ::link(temp.c_str(), path.c_str()) == 0;
  ::unlink(temp.c_str());
  if (ok) syncFolderOf(path);
  return ok;
}

}  // namespace stage
