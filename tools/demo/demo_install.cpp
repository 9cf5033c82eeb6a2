// The install rule of the demo adventure.
#include "demo_install.h"

#include <fstream>
#include <iterator>

namespace demo {

// Reads in binary mode so the CR LF line ends come back unchanged and compare byte for byte with
// the generated text.
std::string Read_Whole_File(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Write_If_Changed(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code error;
  // Equal bytes return true without opening the file for writing, so an unchanged file is left
  // untouched.
  if (std::filesystem::exists(path, error) && Read_Whole_File(path) == bytes) return true;
  // A failure here is ignored; the stream below then fails to open and the function returns false.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  return static_cast<bool>(out);
}

Install_Result Install_Demo(const std::string& text, const std::filesystem::path& demo_copy,
                            const std::filesystem::path& adventure) {
  // Read before demo_copy is rewritten, because the old demo is what marks an Adventure.txt the
  // player never changed.
  const std::string previous_demo = Read_Whole_File(demo_copy);
  const std::string present = Read_Whole_File(adventure);
  Install_Result result = Install_Result::Kept_Own_Adventure;
  if (present == text) {
    result = Install_Result::Unchanged;
  } else if (present.empty() || (!previous_demo.empty() && present == previous_demo)) {
    // A failed write reports Kept_Own_Adventure rather than Installed.
    result = Write_If_Changed(adventure, text) ? Install_Result::Installed
                                               : Install_Result::Kept_Own_Adventure;
  }
  Write_If_Changed(demo_copy, text);
  return result;
}

}  // namespace demo
