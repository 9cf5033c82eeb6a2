// grvk_assetgen [OUTDIR] [--sheet FILE.png] [--editor DIR]: draws every picture
// and synthesizes every sound of the catalogue and writes the game's 17
// packages into OUTDIR; when asked, a contact sheet of all the pictures, the
// editor's beside the game's, and the editor's pictures with their resource
// list into DIR.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "contact_sheet.h"
#include "editor_pictures.h"
#include "image.h"
#include "interleaved.h"
#include "package_writer.h"
#include "platform/png_writer.h"
#include "resources/catalogue.h"

namespace {

struct Made_Entry {
  const Catalogue_Entry* Source;
  Image Picture;                     // pictures only
  std::vector<std::uint8_t> Bytes;   // the BMP or WAV image
  bool Missing = false;              // no picture or sound exists for the name
};

// Each package's entries once, in load order (the hands and the door pictures
// are loaded more than once).
std::vector<Made_Entry> Entries_To_Make() {
  std::vector<Made_Entry> entries;
  std::set<std::string> seen;
  for (const auto& package : Catalogue_Packages())
    for (const auto& entry : Catalogue())
      if (entry.Package == package && seen.insert(package + "/" + entry.Name).second)
        entries.push_back({&entry, {}, {}, false});
  return entries;
}

void Make(Made_Entry& made) {
  const Catalogue_Entry& entry = *made.Source;
  if (entry.Kind == Resource_Kind::Sound) {
    made.Bytes = Synthesize_Sound(entry.Name);
    made.Missing = made.Bytes.empty();
    return;
  }
  if (!Render_View_Picture(entry.Name, made.Picture) && !Render_Interface_Picture(entry.Name, made.Picture)) {
    made.Missing = true;
    return;
  }
  made.Bytes = Encode_Bmp(made.Picture);
}

// Every entry drawn on all cores; each depends on its name only, so the
// result is the same whatever the order.
void Make_All(std::vector<Made_Entry>& entries) {
  Run_Interleaved(Worker_Count(16), [&entries](int first, int step) {
    for (std::size_t i = first; i < entries.size(); i += step) Make(entries[i]);
  });
}

int Usage() {
  std::fprintf(stderr, "usage: grvk_assetgen [OUTDIR] [--sheet FILE.png] [--editor DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out_dir;
  std::string sheet_path;
  std::string editor_dir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--sheet" && i + 1 < argc) {
      sheet_path = argv[++i];
    } else if (arg == "--editor" && i + 1 < argc) {
      editor_dir = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && out_dir.empty()) {
      out_dir = arg;
    } else {
      return Usage();
    }
  }
  if (out_dir.empty() && editor_dir.empty()) return Usage();
  if (out_dir.empty() && !sheet_path.empty()) return Usage();

  std::vector<Editor_Picture> editor_pictures;
  if (!editor_dir.empty() || !sheet_path.empty()) editor_pictures = Editor_Pictures();
  if (!editor_dir.empty()) {
    std::string error;
    if (!Write_Editor_Pictures(editor_dir, editor_pictures, error)) {
      std::fprintf(stderr, "grvk_assetgen: %s\n", error.c_str());
      return 1;
    }
  }
  if (out_dir.empty()) return 0;

  std::vector<Made_Entry> entries = Entries_To_Make();
  Make_All(entries);

  int missing = 0;
  for (const auto& made : entries)
    if (made.Missing) {
      std::fprintf(stderr, "grvk_assetgen: no %s for %s (%s)\n",
                   made.Source->Kind == Resource_Kind::Sound ? "sound" : "picture", made.Source->Name.c_str(),
                   made.Source->Package.c_str());
      ++missing;
    }
  if (missing > 0) {
    std::fprintf(stderr, "grvk_assetgen: %d catalogue entries have nothing to write; no package written\n",
                 missing);
    return 1;
  }

  for (const auto& package : Catalogue_Packages()) {
    std::vector<Package_Input> inputs;
    for (auto& made : entries)
      if (made.Source->Package == package) inputs.push_back({made.Source->Name, made.Bytes, ""});
    const Package_Write_Result result = Write_Package(out_dir + "/" + package, inputs);
    if (!result.Ok) {
      std::fprintf(stderr, "grvk_assetgen: %s: %s\n", package.c_str(), result.Error.c_str());
      return 1;
    }
  }

  if (!sheet_path.empty()) {
    std::vector<Sheet_Picture> pictures;
    const auto add_editor = [&pictures, &editor_pictures](const std::string& beside) {
      for (auto& p : editor_pictures)
        if (p.Beside == beside) pictures.push_back({"Editor " + (beside.empty() ? "map and windows" : beside), p.Name, std::move(p.Picture)});
    };
    for (const auto& package : Catalogue_Packages()) {
      for (auto& made : entries)
        if (made.Source->Package == package && made.Source->Kind == Resource_Kind::Picture)
          pictures.push_back({made.Source->Package, made.Source->Name, std::move(made.Picture)});
      add_editor(package);
    }
    add_editor("");
    const Image sheet = Contact_Sheet(pictures);
    if (!write_png(sheet_path, sheet.Width, sheet.Height, sheet.Pixels.data())) {
      std::fprintf(stderr, "grvk_assetgen: cannot write %s\n", sheet_path.c_str());
      return 1;
    }
  }
  return 0;
}
