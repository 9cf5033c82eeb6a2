// Processes for the tests that run the real game: a child with its output in a
// log, and an Xvfb server (optionally managed by openbox) whose screen can be read.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace core_test {

// Whether a program can be started by name.
bool On_Path(const std::string& program);

// A child process with its output in a log; killed when the object goes.
class Child {
 public:
  // env entries are NAME=VALUE; fd_to_keep stays open in the child as descriptor 3.
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
        const std::filesystem::path& dir, const std::filesystem::path& log, int fd_to_keep = -1);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Running();
  // SIGTERM, then the exit code (-1 when it died by a signal or outlasted the patience).
  int Terminate(std::chrono::seconds patience);

 private:
  pid_t Pid = -1;
  bool Exited = false;
  int Code = -1;
};

// Xvfb at one size on a free display, with openbox managing it when asked.
class X_Server {
 public:
  X_Server(int width, int height, bool window_manager, const std::filesystem::path& dir);
  ~X_Server();
  X_Server(const X_Server&) = delete;
  X_Server& operator=(const X_Server&) = delete;

  // The server answers and, when asked for, the window manager runs.
  bool Ready() const;
  // The whole screen as 0x00RRGGBB, row by row.
  std::vector<std::uint32_t> Capture();

  std::string Name;  // ":N", for DISPLAY

 private:
  struct Connection;
  int Width, Height;
  bool Wants_Manager;
  bool Managed = false;
  std::unique_ptr<Child> Server;
  std::unique_ptr<Child> Manager;
  std::unique_ptr<Connection> X;
};

}  // namespace core_test
