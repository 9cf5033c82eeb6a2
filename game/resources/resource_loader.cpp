// The loader: every picture and sound of the catalogue from its package, and
// the two fonts, behind the loading screen of 19 presentations.
#include "resources/resource_loader.h"

#include "core/world_state.h"
#include "platform/platform.h"
#include "resources/catalogue.h"
#include "resources/package_reader.h"
#include "resources/resource_tables.h"

std::uint8_t Resources_Loaded;
std::string Font_Folder;

namespace {

constexpr int Stage_Count = 18;

// The label shown while a stage works; the first one's blanks are part of it.
const char* const Stage_Labels[Stage_Count + 1] = {
    "",              "Interface.bin     ", "Fonts",          "Gargoyle.bin",  "Torch.bin",
    "Players.bin",   "Items.bin",          "Sounds.bin",     "Wallset02.bin", "Doors02.bin",
    "Wallset03.bin", "Doors03.bin",        "Stairs02.bin",   "Stairs03.bin",  "Alcove_Items.bin",
    "Alcoves02.bin", "Alcoves03.bin",      "SDecors.bin",    "ADecors.bin"};

// One load: the new sprite or sound takes the slot, then the one it replaced
// (an earlier run's, or the first of the hands loaded twice) is released.
void Load_Entry(const Catalogue_Entry& entry) {
  const Package_Block block = Package_Load_Entry(entry.Package, entry.Name);
  if (entry.Kind == Resource_Kind::Picture) {
    Sprite* replaced = Sprite_Table[entry.Number];
    Sprite_Table[entry.Number] = block.Data ? spr_load_mem(block.Data, block.Size) : nullptr;
    spr_free(replaced);
  } else {
    Sound* replaced = Sound_Table[entry.Number];
    Sound_Table[entry.Number] = block.Data ? snd_load_mem(block.Data, block.Size) : nullptr;
    snd_free(replaced);
  }
  // The sprite or sound holds its own copy of the pixels or samples.
  if (block.Data) Package_Free_Entry(block);
}

void Load_Stage(int stage) {
  for (const auto& entry : Catalogue())
    if (entry.Stage == stage) Load_Entry(entry);
}

void Draw_Status_Line() {
  const bool reload = Resources_Loaded == 1;
  if (Resources_Loaded > 1) return;
  const Colour colour = reload ? rgb(255, 0, 0) : rgb(0, 255, 0);
  if (Language == 1) {
    draw_text(92, 382, reload ? "Reloading. - You left the game screen , reinitializing graphics..." : "Loading.",
              colour);
  } else if (Language == 2) {
    draw_text(92, 382,
              reload ? "Επαναφόρτωση. - Φύγατε από την οθόνη του παιχνιδιού , επαναφορά γραφικών..."
                     : "Φόρτωση.",
              colour);
  }
}

// Presentation k: the bar, the status line, stage k's label, and the black box
// that hides the bar from x 100 + 5k on.
void Present(int k) {
  if (k != 1) {
    draw_target_screen();
    draw_begin();
    draw_box(0, 0, Screen_Width, Screen_Height, rgb(0, 0, 0));
    draw_end();
  }
  spr_draw_blend(Sprite_Table[1], 60, 400, 255);
  draw_target_screen();
  draw_begin();
  Draw_Status_Line();
  if (k >= 1) draw_text(92, 442, Stage_Labels[k], rgb(255, 255, 0));
  draw_box(100 + 5 * k, 409, 400 - 5 * k, 23, rgb(0, 0, 0));
  draw_end();
  scr_flip();
}

void Load_Fonts() {
  Install_Fon_Fonts("smallf");
  font_load(1, "Small Fonts", 7);
  Install_Ttf_Fonts("Bitstream");
  font_load_ex(2, "Bitsream", 12, Font_Bold);
}

}  // namespace

int Install_Fon_Fonts(const std::string&) { return 0; }
int Install_Ttf_Fonts(const std::string&) { return 0; }

int Load_Game_Resources() {
  Load_Stage(0);  // the loading bar
  Present(0);
  for (int stage = 1; stage <= Stage_Count; ++stage) {
    Present(stage);
    if (stage == 2)
      Load_Fonts();
    else
      Load_Stage(stage);
  }
  Resources_Loaded = 1;
  return 0;
}
