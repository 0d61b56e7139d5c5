/*
 * Starts programs without a shell, either leaving them to run or collecting what they print. Both
 * launchers build their arguments with argumentPointers and pass the child to waitForChild, so it
 * is reaped: launchDetached does so on a thread of its own, runAndCapture in the caller after
 * reading all output.
 */
#include "platform/host/desktop/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

#include "platform/engine/base/Log.h"

extern char** environ;

namespace host {
namespace {

// The pointers borrow argv's strings, so argv must outlive them unchanged. The closing nullptr
// marks the end of the list for posix_spawnp.
std::vector<char*> argumentPointers(const std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  for (const auto& argument : argv) pointers.push_back(const_cast<char*>(argument.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// A signal can interrupt waitpid, so EINTR means try again. Otherwise the raw wait status is
// returned, or -1 on failure.
int waitForChild(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

}  // namespace

std::string findProgram(const std::string& name) {
  if (name.empty()) return "";
  // A name with a slash is a path already and is not searched for in PATH.
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : "";
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    if (!folder.empty()) {
      std::string candidate = folder + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return "";
}

bool launchDetached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return false;
  auto pointers = argumentPointers(argv);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0].c_str(), nullptr, nullptr, pointers.data(), environ) != 0) {
    stage::log("ProcessLauncher: can not start %s", argv[0].c_str());
    return false;
  }
  // Without this wait a finished child would remain a zombie, and waiting here would block the
  // caller.
  std::thread([pid] { waitForChild(pid); }).detach();
  return true;
}

std::optional<std::string> runAndCapture(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return std::nullopt;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These run in the child in this order: the write end must become stdout before the original is
  // closed.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  auto pointers = argumentPointers(argv);
  pid_t pid = 0;
  int started = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must be closed, or the read below would never see the end of the
  // output.
  close(pipeEnds[1]);
  if (started != 0) {
    close(pipeEnds[0]);
    stage::log("ProcessLauncher: can not start %s", argv[0].c_str());
    return std::nullopt;
  }
  std::string output;
  char buffer[4096];
  for (;;) {
    // Output is drained before waiting, since a child blocked on a full pipe would never exit.
    ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    if (got > 0) {
      output.append(buffer, static_cast<size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipeEnds[0]);
  int status = waitForChild(pid);
  // Output counts only after a normal exit with status 0; otherwise it is discarded.
  if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

}  // namespace host
