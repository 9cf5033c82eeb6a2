// The catalogue of pictures and sounds, built family by family in load order.
// Numbers of the view's pictures come from their names by the digit rule, so
// the name and the number of an entry cannot disagree.
#include "resources/catalogue.h"

#include <cctype>
#include <map>

namespace {

// The eleven two-digit positions used by the door and decoration families.
const char* const Front_Positions[] = {"03", "04", "05", "08", "09", "10",
                                       "13", "14", "15", "16", "17"};

// 1..99 as two digits.
std::string Two_Digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Fixed numbers for interface pictures that no digit rule covers; keys are lower case because
// Sprite_Id_From_Name lowers the name before looking it up.
const std::map<std::string, long>& Interface_Numbers() {
  static const std::map<std::string, long> numbers = {
      {"loading_bar.bmp", 1},
      {"background2b.bmp", 2},
      {"panel.bmp", 3},
      {"upper.bmp", 4},
      {"hand.bmp", 5},
      {"inventory_slot1.bmp", 50},
      {"inventory_slot2.bmp", 51},
      {"inventory_click_left1.bmp", 52},
      {"inventory_click_left2.bmp", 53},
      {"inventory_click_right1.bmp", 54},
      {"inventory_click_right2.bmp", 55},
      {"arrows.bmp", 60},
      {"up_arrow.bmp", 61},
      {"down_arrow.bmp", 62},
      {"left_arrow.bmp", 63},
      {"right_arrow.bmp", 64},
      {"tleft_arrow.bmp", 65},
      {"tright_arrow.bmp", 66},
      {"up_arrow_s.bmp", 71},
      {"down_arrow_s.bmp", 72},
      {"left_arrow_s.bmp", 73},
      {"right_arrow_s.bmp", 74},
      {"tleft_arrow_s.bmp", 75},
      {"tright_arrow_s.bmp", 76},
      {"lhand.bmp", 77},
      {"rhand.bmp", 78},
      {"black.bmp", 79},
      {"red.bmp", 80},
      {"disabled_hand.bmp", 81},
  };
  return numbers;
}

// The interface pictures of Interface.bin in ascending number, compass included.
std::vector<std::string> Interface_Names_In_Order() {
  // Numbers run 2 to 5, then the compass at 11 to 16, 21 to 26, 31 to 36 and 41 to 46 for N, S, W
  // and E, then 50 to 81.
  std::vector<std::string> names = {"Background2b.bmp", "Panel.bmp", "Upper.bmp", "Hand.bmp"};
  for (const char d : {'N', 'S', 'W', 'E'})
    for (int n = 1; n <= 6; ++n) names.push_back(std::string("COMP_") + d + char('0' + n) + ".bmp");
  for (const char* name :
       {"Inventory_slot1.bmp", "Inventory_slot2.bmp", "inventory_click_left1.bmp",
        "inventory_click_left2.bmp", "inventory_click_right1.bmp", "inventory_click_right2.bmp",
        "Arrows.bmp", "up_arrow.bmp", "down_arrow.bmp", "left_arrow.bmp", "right_arrow.bmp",
        "tleft_arrow.bmp", "tright_arrow.bmp", "up_arrow_s.bmp", "down_arrow_s.bmp",
        "left_arrow_s.bmp", "right_arrow_s.bmp", "tleft_arrow_s.bmp", "tright_arrow_s.bmp",
        "LHand.bmp", "RHand.bmp", "Black.bmp", "Red.bmp", "Disabled_Hand.bmp",
        // The hands come twice; the second loads are the ones that stay.
        "LHand.bmp", "RHand.bmp"})
    names.push_back(name);
  return names;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// True only when all count characters from at exist and are digits; a range running past the end
// is false rather than read.
bool Digits(const std::string& s, std::size_t at, std::size_t count) {
  if (at + count > s.size()) return false;
  for (std::size_t i = at; i < at + count; ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

bool Starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Called only on checked digits, so std::stol always parses; the patterns below put a marker digit
// first so the fields' leading zeros survive, as Item03 gives 10300.
long Number_Of(const std::string& digits) { return std::stol(digits); }

class Builder {
 public:
  // Appends entries to the caller's vector: pictures take their number from their name, sounds
  // take the number passed in.
  explicit Builder(std::vector<Catalogue_Entry>& out) : out_(out) {}

  void Picture(int stage, const std::string& package, const std::string& name, int frame = -1) {
    // frame only matters for door pictures, where one file can serve two frames.
    out_.push_back({stage, package, name, Resource_Kind::Picture, Sprite_Id_From_Name(name, frame)});
  }
  void Sound(int stage, const std::string& name, long number) {
    out_.push_back({stage, "Sounds.bin", name, Resource_Kind::Sound, number});
  }

 private:
  std::vector<Catalogue_Entry>& out_;
};

// Entries come out in stage order, ascending family by family from 0 for the loading bar to 18 for
// the animated decorations.
std::vector<Catalogue_Entry> Build_Catalogue() {
  std::vector<Catalogue_Entry> all;
  Builder add(all);

  add.Picture(0, "Interface.bin", "Loading_Bar.bmp");
  for (const auto& name : Interface_Names_In_Order()) add.Picture(1, "Interface.bin", name);

  add.Picture(3, "Gargoyle.bin", "Gargoyle1a.bmp");
  add.Picture(3, "Gargoyle.bin", "Gargoyle1b.bmp");

  add.Picture(4, "Torch.bin", "Torch00.bmp");
  // Eight flame bands of four frames each, numbered 111 to 184 by the torch rule.
  for (int band = 1; band <= 8; ++band)
    for (const char f : {'a', 'b', 'c', 'd'})
      add.Picture(4, "Torch.bin", "Torch" + Two_Digits(band) + f + ".bmp");

  for (const char* face : {"Face011m.bmp", "Face012m.bmp", "Face011f.bmp", "Face012f.bmp"})
    add.Picture(5, "Players.bin", face);

  // Each item has a main picture and 28 variants: 6 x 29 = 174 entries.
  for (int item = 1; item <= 6; ++item) {
    add.Picture(6, "Items.bin", "Item" + Two_Digits(item) + ".bmp");
    for (int p = 1; p <= 28; ++p)
      add.Picture(6, "Items.bin", "Item" + Two_Digits(item) + "_" + Two_Digits(p) + ".bmp");
  }

  const char* const sounds[] = {"Step01a.wav",   "Step01b.wav",   "Wall_hit.wav",
                                "Inv_Click1.wav", "Secret.wav",   "DoorMech1.wav",
                                "DoorMech2.wav", "Door_Closed.wav", "Door_Button1.wav",
                                "Stairs.wav"};
  // Sounds are numbered 1 to 10 in the order of this list.
  for (int s = 0; s < 10; ++s) add.Sound(7, sounds[s], s + 1);

  // Wall set and door set of one graphics set.
  const auto wallset = [&](int stage, const std::string& set) {
    const std::string package = "Wallset" + set + ".bin";
    add.Picture(stage, package, "Backdrop" + set + "a.bmp");
    add.Picture(stage, package, "Backdrop" + set + "b.bmp");
    // Six codes of 23 pictures plus two backdrops: 140 entries per set.
    for (int code = 1; code <= 6; ++code)
      for (int p = 1; p <= 23; ++p)
        add.Picture(stage, package, "W" + set + "_" + Two_Digits(code) + "_" + Two_Digits(p) + ".bmp");
  };
  const auto doors = [&](int stage, const std::string& set) {
    const std::string package = "Doors" + set + ".bin";
    for (const char r : {'a', 'b', 'c'}) add.Picture(stage, package, "No_Button" + set + r + ".bmp");
    add.Picture(stage, package, "door_mech" + set + ".bmp");
    for (const char* kind : {"01", "02"})
      for (const char* position : Front_Positions)
        for (int frame = 0; frame <= 6; ++frame) {
          // Frames 0 and 1 share picture a and frames 5 and 6 share picture e, so those files are
          // listed twice with different numbers; each set gives 4 + 2 x 11 x 7 = 158 entries.
          const char letter = "aabcdee"[frame];
          add.Picture(stage, package,
                      "D" + set + "_" + kind + "_" + position + letter + ".bmp", frame);
        }
  };
  wallset(8, "02");
  doors(9, "02");
  wallset(10, "03");
  doors(11, "03");

  // Two pictures per position, suffixed u and d, which the stairs rule numbers 1 and 2.
  for (const auto& [stage, set] : {std::pair{12, "02"}, std::pair{13, "03"}})
    for (int p = 1; p <= 23; ++p)
      for (const char t : {'u', 'd'})
        add.Picture(stage, std::string("Stairs") + set + ".bin",
                    std::string("ST") + set + "_" + Two_Digits(p) + t + ".bmp");

  // Items 2 to 6, each at three positions: 15 entries.
  for (int item = 2; item <= 6; ++item)
    for (const char* row : {"04", "10", "15"})
      add.Picture(14, "Alcove_Items.bin", "AL_Item" + Two_Digits(item) + "_" + row + ".bmp");

  for (const auto& [stage, set] : {std::pair{15, "02"}, std::pair{16, "03"}})
    for (int p = 1; p <= 23; ++p)
      add.Picture(stage, std::string("Alcoves") + set + ".bin",
                  std::string("AL") + set + "_" + Two_Digits(p) + ".bmp");

  for (const char* position : Front_Positions)
    add.Picture(17, "SDecors.bin", std::string("SDecor01_") + position + ".bmp");

  // Eight frames a to h at each of the eleven positions: 88 entries.
  for (const char* position : Front_Positions)
    for (const char f : {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'})
      add.Picture(18, "ADecors.bin", std::string("ADecor01_") + position + f + ".bmp");

  return all;
}

}  // namespace

const std::vector<Catalogue_Entry>& Catalogue() {
  // Built once, on the first call; later calls return the same table.
  static const std::vector<Catalogue_Entry> table = Build_Catalogue();
  return table;
}

const std::vector<std::string>& Catalogue_Packages() {
  // The seventeen packages, in the order of their first entries in the catalogue.
  static const std::vector<std::string> packages = {
      "Interface.bin",  "Gargoyle.bin",   "Torch.bin",        "Players.bin",
      "Items.bin",      "Sounds.bin",     "Wallset02.bin",    "Doors02.bin",
      "Wallset03.bin",  "Doors03.bin",    "Stairs02.bin",     "Stairs03.bin",
      "Alcove_Items.bin", "Alcoves02.bin", "Alcoves03.bin",   "SDecors.bin",
      "ADecors.bin"};
  return packages;
}

long Sprite_Id_From_Name(const std::string& entry_name, int door_frame) {
  const std::string name = Lower(entry_name);
  // At least one character must come before the .bmp extension; case does not matter since the
  // name was lowered above.
  if (name.size() < 5 || name.compare(name.size() - 4, 4, ".bmp") != 0) return -1;
  const std::string stem = name.substr(0, name.size() - 4);

  // The fixed interface numbers are checked first, against the full name with its extension.
  if (const auto fixed = Interface_Numbers().find(name); fixed != Interface_Numbers().end())
    return fixed->second;

  // 1-based position of c in letters, or -1 when absent.
  const auto letter_digit = [](char c, const char* letters) -> int {
    for (int i = 0; letters[i]; ++i)
      if (letters[i] == c) return i + 1;
    return -1;
  };

  // COMP_{D}{n}: direction digit, frame digit.
  if (Starts(stem, "comp_") && stem.size() == 7) {
    const int d = letter_digit(stem[5], "nswe");
    if (d < 0 || stem[6] < '1' || stem[6] > '6') return -1;
    // COMP_S3: S is the second of nswe, so 10 * 2 + 3 = 23.
    return 10L * d + (stem[6] - '0');
  }
  // Torch00 is the holder; Torch{nn}{f} the flames.
  if (stem == "torch00") return 110;
  if (Starts(stem, "torch") && stem.size() == 8 && Digits(stem, 5, 2)) {
    const int f = letter_digit(stem[7], "abcd");
    if (f < 0) return -1;
    // Torch03b gives 100 + 30 + 2 = 132.
    return 100 + 10 * Number_Of(stem.substr(5, 2)) + f;
  }
  if (stem == "gargoyle1a") return 200;
  if (stem == "gargoyle1b") return 201;
  // Face01{v}{g}.
  if (Starts(stem, "face01") && stem.size() == 8 && Digits(stem, 6, 1)) {
    if (stem[7] != 'm' && stem[7] != 'f') return -1;
    // Face012f gives 1000 + 500 + 10 + 2 = 1512; the m form of the same digit gives 1012.
    return 1000 + (stem[7] == 'f' ? 500 : 0) + 10 + (stem[6] - '0');
  }
  // Item{II} and Item{II}_{pp}.
  if (Starts(stem, "item") && Digits(stem, 4, 2)) {
    // Item03 gives 10300 and Item03_17 gives 10317.
    if (stem.size() == 6) return Number_Of("1" + stem.substr(4, 2) + "00");
    if (stem.size() == 9 && stem[6] == '_' && Digits(stem, 7, 2))
      return Number_Of("1" + stem.substr(4, 2) + stem.substr(7, 2));
    return -1;
  }
  // Backdrop{SS}{v}.
  if (Starts(stem, "backdrop") && stem.size() == 11 && Digits(stem, 8, 2)) {
    const int v = letter_digit(stem[10], "ab");
    if (v < 0) return -1;
    // Backdrop02b gives 1, 02, 000, 2, that is 1020002.
    return Number_Of("1" + stem.substr(8, 2) + "000" + std::to_string(v));
  }
  // No_Button{SS}{r} and door_mech{SS}.
  if (Starts(stem, "no_button") && stem.size() == 12 && Digits(stem, 9, 2)) {
    const int r = letter_digit(stem[11], "abc");
    if (r < 0) return -1;
    // No_Button03c gives 10300003, and door_mech03 below takes the fourth slot, 10300004.
    return Number_Of("1" + stem.substr(9, 2) + "0000" + std::to_string(r));
  }
  if (Starts(stem, "door_mech") && stem.size() == 11 && Digits(stem, 9, 2))
    return Number_Of("1" + stem.substr(9, 2) + "00004");
  // AL_Item{II}_{ZZ} before AL{SS}_{PP}.
  if (Starts(stem, "al_item") && stem.size() == 12 && Digits(stem, 7, 2) && stem[9] == '_' &&
      Digits(stem, 10, 2))
    return Number_Of("3" + stem.substr(7, 2) + stem.substr(10, 2));
  // AL02_15 gives 20215, while AL_Item04_10 gives 30410 above.
  if (Starts(stem, "al") && stem.size() == 7 && Digits(stem, 2, 2) && stem[4] == '_' &&
      Digits(stem, 5, 2))
    return Number_Of("2" + stem.substr(2, 2) + stem.substr(5, 2));
  // SDecor{DD}_{PP} and ADecor{DD}_{PP}{f}.
  if (Starts(stem, "sdecor") && stem.size() == 11 && Digits(stem, 6, 2) && stem[8] == '_' &&
      Digits(stem, 9, 2))
    return Number_Of("4" + stem.substr(6, 2) + stem.substr(9, 2));
  // SDecor01_13 gives 40113 just above; ADecor01_13c adds the frame digit for 401133.
  if (Starts(stem, "adecor") && stem.size() == 12 && Digits(stem, 6, 2) && stem[8] == '_' &&
      Digits(stem, 9, 2)) {
    const int f = letter_digit(stem[11], "abcdefgh");
    if (f < 0) return -1;
    return Number_Of("4" + stem.substr(6, 2) + stem.substr(9, 2) + std::to_string(f));
  }
  // ST{SS}_{PP}{t}.
  if (Starts(stem, "st") && stem.size() == 8 && Digits(stem, 2, 2) && stem[4] == '_' &&
      Digits(stem, 5, 2)) {
    const int t = letter_digit(stem[7], "ud");
    if (t < 0) return -1;
    // ST02_15d gives 1, 02, 15, 2, that is 102152.
    return Number_Of("1" + stem.substr(2, 2) + stem.substr(5, 2) + std::to_string(t));
  }
  // W{SS}_{CC}_{PP}.
  if (Starts(stem, "w") && stem.size() == 9 && Digits(stem, 1, 2) && stem[3] == '_' &&
      Digits(stem, 4, 2) && stem[6] == '_' && Digits(stem, 7, 2))
    return Number_Of("1" + stem.substr(1, 2) + stem.substr(4, 2) + stem.substr(7, 2));
  // D{SS}_{KK}_{PP}{f}: doors count frames, and a and e each serve two frames.
  if (Starts(stem, "d") && stem.size() == 10 && Digits(stem, 1, 2) && stem[3] == '_' &&
      Digits(stem, 4, 2) && stem[6] == '_' && Digits(stem, 7, 2)) {
    // W03_04_17 above gives 1030417. D02_01_08e with door_frame 6 gives 10201086; with door_frame
    // -1 the letter's first frame, 5, is used.
    const int picture = letter_digit(stem[9], "abcde");
    if (picture < 0) return -1;
    static const int first_frame[] = {0, 2, 3, 4, 5};
    static const int last_frame[] = {1, 2, 3, 4, 6};
    int frame = door_frame < 0 ? first_frame[picture - 1] : door_frame;
    // A frame outside the letter's range is refused: picture a accepts only 0 or 1, b only 2.
    if (frame < first_frame[picture - 1] || frame > last_frame[picture - 1]) return -1;
    return Number_Of("1" + stem.substr(1, 2) + stem.substr(4, 2) + stem.substr(7, 2) +
                     std::to_string(frame));
  }
  // Names that match no pattern, or match one with a bad letter, get -1.
  return -1;
}
