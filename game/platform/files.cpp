// The files facility: the adventure reader's open, line and byte reads.
#include <cerrno>
#include <cstdio>
#include <set>

#include "platform.h"

struct File {
  std::FILE* handle;
};

namespace {

// Every file still open, so shutdown can close what a caller left open.
std::set<File*>& Open_Files() {
  static std::set<File*> files;
  return files;
}

}  // namespace

File* file_open_rw(const char* path) {
  std::FILE* f = std::fopen(path, "r+b");
  // A file that may be read but not written (or lies in a read-only folder) is
  // still read: the game never writes it.
  if (!f) f = std::fopen(path, "rb");
  // Created only when it is missing; "x" never empties one that appeared meanwhile.
  if (!f && errno == ENOENT) f = std::fopen(path, "w+bx");
  if (!f) return nullptr;
  File* file = new File{f};
  Open_Files().insert(file);
  return file;
}

int file_eof(File* file) {
  if (!file) return 1;
  const int c = std::fgetc(file->handle);
  if (c == EOF) return 1;
  std::ungetc(c, file->handle);
  return 0;
}

std::string file_read_line(File* file) {
  std::string line;
  if (!file) return line;
  for (;;) {
    const int c = std::fgetc(file->handle);
    if (c == EOF || c == '\n' || c == 0) break;
    if (c == '\r') {
      const int next = std::fgetc(file->handle);
      if (next != '\n' && next != EOF) std::ungetc(next, file->handle);
      break;
    }
    line += static_cast<char>(c);
  }
  return line;
}

int file_read(File* file, void* buffer, int count) {
  if (!file || !buffer || count <= 0) return 0;
  return static_cast<int>(std::fread(buffer, 1, static_cast<std::size_t>(count), file->handle));
}

void file_close(File* file) {
  if (!file) return;
  std::fclose(file->handle);
  Open_Files().erase(file);
  delete file;
}

void file_shutdown() {
  auto& files = Open_Files();
  for (File* f : files) {
    std::fclose(f->handle);
    delete f;
  }
  files.clear();
}
