// ChildProcess: a program started by a benchmark in its own process, with
// its output in a file, timed from its start and measured at its end.
//
//   tbbench::ChildProcess app({program, "--headless", "--frames", "1"}, env, logFile);
//   tbbench::ChildProcess::End end = app.wait();
//   // end.seconds: start to exit; end.peakResidentMiB: the most it held
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tbbench {

class ChildProcess {
 public:
  using Clock = std::chrono::steady_clock;

  struct End {
    int status = -1;  // exit status; 128 + signal when killed
    double seconds = 0;
    double peakResidentMiB = 0;
  };

  // Starts `arguments` (the program first) with `environment` added to this
  // process's own, the variables in `unset` removed, and standard output and
  // error into `logFile`.
  ChildProcess(std::vector<std::string> arguments, const std::map<std::string, std::string>& environment,
               const std::string& logFile, const std::vector<std::string>& unset = {})
      : started_(Clock::now()) {
    // A reader of the log never sees an earlier run's lines.
    std::remove(logFile.c_str());
    pid_ = fork();
    if (pid_ != 0) return;
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    for (const std::string& name : unset) unsetenv(name.c_str());
    if (!std::freopen(logFile.c_str(), "w", stdout) || !std::freopen(logFile.c_str(), "a", stderr)) _exit(126);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ~ChildProcess() {
    // Stopped as a desktop stops a program, so an X server cleans up its lock.
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  double secondsSinceStart() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }

  // Waits for the end (sends SIGTERM first when `stop`).
  End wait(bool stop = false) {
    End end;
    if (pid_ <= 0 || ended_) return end;
    if (stop) kill(pid_, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    ended_ = true;
    end.seconds = secondsSinceStart();
    end.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    end.peakResidentMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return end;
  }

  // CPU seconds (user and system) the running process has used so far.
  double cpuSeconds() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command's closing bracket; utime and stime are the
    // 14th and 15th of the whole line.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field && i <= 15; ++i) {
      if (i >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  // Resident memory now, in MiB (0 when it can not be read).
  double residentMiB() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
  }

 private:
  pid_t pid_ = -1;
  Clock::time_point started_;
  bool ended_ = false;
};

// The whole text of a file ("" when missing).
inline std::string readFileText(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace tbbench
