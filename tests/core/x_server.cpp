// Child processes and an Xvfb server for the tests that run the real game.
// Xlib stays in this file: its macros clash with the test framework's names.
#include "x_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace core_test {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The name is put in single quotes and passed to the shell's command -v with all output discarded;
// only an exit status of 0 counts as found.
bool On_Path(const std::string& program) {
  return std::system(("command -v '" + program + "' > /dev/null 2>&1").c_str()) == 0;
}

// argv and the environment are built in the parent; after fork the child only redirects
// descriptors, changes directory and execs, exiting with 127 if chdir or exec fails.
Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const fs::path& dir, const fs::path& log, int fd_to_keep) {
  // Everything the child needs is made before the fork: the arguments, and this
  // process's environment with the given names replaced.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> variables;
  for (char** v = environ; *v; ++v) {
    const std::string_view entry(*v);
    // An inherited entry is dropped when its name, the text before '=', equals the name of any
    // given entry, so passing DISPLAY=:4 replaces an inherited DISPLAY instead of adding a second
    // one.
    const auto replaced = [&entry](const std::string& e) {
      const std::size_t name = e.find('=');
      return entry.substr(0, entry.find('=')) == std::string_view(e).substr(0, name);
    };
    if (std::none_of(env.begin(), env.end(), replaced)) variables.push_back(*v);
  }
  // The given entries go after the inherited ones that were kept.
  for (const std::string& e : env) variables.push_back(const_cast<char*>(e.c_str()));
  variables.push_back(nullptr);
  Pid = fork();
  // The parent returns here; a failed fork also returns here with Pid -1, which Running treats as
  // not running.
  if (Pid != 0) return;
  // Standard output and standard error both go to the log, appended; if it cannot be opened the
  // child keeps the descriptors it inherited.
  const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (out >= 0) {
    dup2(out, 1);
    dup2(out, 2);
  }
  // Descriptor 3 is where Xvfb is told to write by its -displayfd 3 argument below.
  if (fd_to_keep >= 0) dup2(fd_to_keep, 3);
  if (chdir(dir.c_str()) != 0) _exit(127);
  execvpe(args[0], args.data(), variables.data());
  _exit(127);
}

// A child still running is killed with SIGKILL and then reaped, so it leaves no zombie.
Child::~Child() {
  if (Running()) {
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
  }
}

// Polls without blocking; once the child is reaped, Exited and Code latch (Code is the exit
// status, or -1 after death by a signal) and later calls return false without calling waitpid
// again.
bool Child::Running() {
  if (Pid <= 0 || Exited) return false;
  int status = 0;
  if (waitpid(Pid, &status, WNOHANG) == Pid) {
    Exited = true;
    Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return !Exited;
}

// Sends SIGTERM once and polls every 50 ms until the deadline; a child still running after that is
// left for the destructor's SIGKILL.
int Child::Terminate(std::chrono::seconds patience) {
  if (!Running()) return Code;
  kill(Pid, SIGTERM);
  const Clock::time_point deadline = Clock::now() + patience;
  while (Clock::now() < deadline) {
    if (!Running()) return Code;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}

// The Display lives in a type defined only in this file, keeping Xlib out of the header; the
// connection closes when X_Server is destroyed.
struct X_Server::Connection {
  Display* Handle = nullptr;
  ~Connection() {
    if (Handle) XCloseDisplay(Handle);
  }
};

// Each failure below returns early, leaving Name empty or Handle null, so Ready() reports false.
X_Server::X_Server(int width, int height, bool window_manager, const fs::path& dir)
    : Width(width), Height(height), Wants_Manager(window_manager), X(new Connection) {
  // -displayfd: the server picks a free display and writes its number when it is ready.
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return;
  Server = std::make_unique<Child>(
      std::vector<std::string>{"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0",
                               std::to_string(width) + "x" + std::to_string(height) + "x24"},
      std::vector<std::string>{}, dir, dir / "xvfb.log", pipe_fds[1]);
  // The parent closes its own write end so that read sees end of file if Xvfb exits without
  // writing, instead of blocking for good.
  close(pipe_fds[1]);
  std::string number;
  char c = 0;
  while (read(pipe_fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipe_fds[0]);
  if (number.empty()) return;
  Name = ":" + number;
  X->Handle = XOpenDisplay(Name.c_str());
  if (!X->Handle || !window_manager) return;

  Manager = std::make_unique<Child>(std::vector<std::string>{"openbox"},
                                    std::vector<std::string>{"DISPLAY=" + Name}, dir,
                                    dir / "openbox.log");
  // A window manager announces itself on the root window.
  const Atom check = XInternAtom(X->Handle, "_NET_SUPPORTING_WM_CHECK", False);
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
  // Polls the root window for up to 30 seconds; exactly one window in _NET_SUPPORTING_WM_CHECK
  // counts as managed, and the returned data is freed on every pass.
  while (Clock::now() < deadline && !Managed) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(X->Handle, DefaultRootWindow(X->Handle), check, 0, 1, False, XA_WINDOW,
                       &type, &format, &items, &after, &data);
    Managed = items == 1;
    if (data) XFree(data);
    if (!Managed) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

X_Server::~X_Server() = default;

bool X_Server::Ready() const { return X->Handle && (!Wants_Manager || Managed); }

// Returns Width × Height zeros when there is no connection or XGetImage fails; otherwise each
// pixel, masked to its low 24 bits, goes to index y * Width + x.
std::vector<std::uint32_t> X_Server::Capture() {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Width) * Height, 0);
  if (!X->Handle) return pixels;
  XImage* image = XGetImage(X->Handle, DefaultRootWindow(X->Handle), 0, 0,
                            static_cast<unsigned>(Width), static_cast<unsigned>(Height), AllPlanes,
                            ZPixmap);
  if (!image) return pixels;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      pixels[static_cast<std::size_t>(y) * Width + x] =
          static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF);
  XDestroyImage(image);
  return pixels;
}

}  // namespace core_test
