/*
 * Turns the editor's level tables into the bytes of an adventure file, kept in memory. It writes
 * the party start, then the walls of levels 1 to 5, then the door, stair, alcove, static and
 * animated decoration lists. Each field is checked against the few values the file form can hold.
 * The first field outside them stops the whole write and returns a Refusal naming the kind, slot,
 * level, field and value, with no bytes. Record_Line builds one record line and remembers its
 * first bad field. Write_List walks a table level by level and slot by slot.
 * Levels_With_Unsaved_Walls reports levels from 6 upward whose walls differ from their start
 * codes.
 */
#include "editor/core/adventure_writer.h"

#include <optional>
#include <string_view>

#include "editor/core/defaults.h"
#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"

using namespace Variables;
using namespace Types;

namespace Adventure_File {

namespace {

// Every line, the blank separators included, ends with CR LF.
constexpr std::string_view Line_End = "\r\n";

// A field failed: carries what the refusal names.
struct Bad_Field {
  std::string Field;
  std::string Value;
};

class Writer {
 public:
  // The reserve only spares early reallocations; Bytes still grows past 48 KiB if it has to.
  Writer() { Bytes.reserve(48 * 1024); }

  // Called with no text, it writes the blank line that closes each section.
  void Line(std::string_view text = {}) {
    Bytes += text;
    Bytes += Line_End;
  }

  std::string Bytes;
};

// "01".."99" for a number in [low, high] (never beyond 99).
std::optional<std::string> Two_Digit_Field(int value, int low, int high) {
  // Both the caller's range and 1..99 must hold: (7, 1, 30) gives "07", while 0 and 31 give
  // nullopt.
  if (value < low || value > high || value < 1 || value > 99) return std::nullopt;
  return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// Writes three zero-padded digits, so 7 becomes "007" and 123 stays "123"; there is no range
// check, and the digits are right only for slots 0 to 999.
std::string Slot_Field(int slot) {
  return std::string{static_cast<char>('0' + slot / 100), static_cast<char>('0' + slot / 10 % 10),
                     static_cast<char>('0' + slot % 10)};
}

// The token of a value in a small table of (value, token) pairs.
std::optional<std::string> Token(int value, std::initializer_list<std::pair<int, const char*>> tokens) {
  // Linear search in which the first pair with a matching value wins; a value missing from the
  // table gives nullopt, which Record_Line::Add treats as a field without a form.
  for (const auto& [v, token] : tokens) {
    if (v == value) return std::string(token);
  }
  return std::nullopt;
}

// Returns the listed string that equals the code, using Code's own comparison.
std::optional<std::string> Code_Token(const Code& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes) {
    if (code == c) return std::string(c);
  }
  return std::nullopt;
}

// Quotes a code for refusal messages and turns each byte outside printable ASCII into '?', so a
// code holding '0' then byte 0x01 shows as "0?" in quotes.
std::string Shown(const Code& code) {
  std::string text = "\"";
  for (char c : code.View()) text += (c >= 0x20 && c < 0x7f) ? c : '?';
  return text + "\"";
}

// Both tables cover directions 1 to 4 but use different tokens: f-tokens for a record's own
// facing, d-tokens for a stair's arrival facing.
constexpr std::initializer_list<std::pair<int, const char*>> Facings = {
    {1, "fN"}, {2, "fS"}, {3, "fW"}, {4, "fE"}};
constexpr std::initializer_list<std::pair<int, const char*>> Arrivals = {
    {1, "dN"}, {2, "dS"}, {3, "dW"}, {4, "dE"}};

// Builds one record line field by field; the first field without a form
// marks the record bad and the rest are skipped.
class Record_Line {
 public:
  // The level token is dereferenced without a check, so the caller keeps level in 1..50. X and Y
  // go through Add, so a bad coordinate becomes the record's Bad. Level 3, slot 12, x 5, y 20
  // starts the line as "03:012:05:20".
  Record_Line(int level, int slot, int x, int y) {
    Text = *Two_Digit_Field(level, 1, 50) + ":" + Slot_Field(slot);
    Add(":", "X", std::to_string(x), Two_Digit_Field(x, 1, 30));
    Add(":", "Y", std::to_string(y), Two_Digit_Field(y, 1, 30));
  }

  // Once Bad is set, later calls do nothing, so the refusal names the first failing field in call
  // order.
  void Add(std::string_view separator, const char* field, const std::string& value,
           const std::optional<std::string>& token) {
    if (Bad) return;
    if (!token) {
      Bad = Bad_Field{field, value};
      return;
    }
    Text += separator;
    Text += *token;
  }

  std::string Text;
  std::optional<Bad_Field> Bad;
};

// The slot and level clauses are left out when they are 0, as for the party start. A door in slot
// 4 of level 2 with Door_Lock 3 reads "…the door in slot 4 of level 2 holds Door_Lock 3, which the
// adventure file cannot hold."
Refusal Refuse(const char* kind, int level, int slot, const Bad_Field& bad) {
  Refusal r{kind, level, slot, bad.Field, {}};
  r.Message = "The adventure was not saved: the " + std::string(kind);
  if (slot > 0) r.Message += " in slot " + std::to_string(slot);
  if (level > 0) r.Message += " of level " + std::to_string(level);
  r.Message += " holds " + bad.Field + " " + bad.Value + ", which the adventure file cannot hold.";
  return r;
}

// Writes the list of one kind; returns the refusal of its first bad record.
template <class Record, class Fields>
std::optional<Refusal> Write_List(Writer& out, const char* kind, const char* header, const char* closing,
                                  Record (&table)[Levels][Slots], Fields fields) {
  // The header goes out before any record is checked; after a refusal, Write_Adventure_File throws
  // the buffer away.
  out.Line(header);
  for (int level = 1; level <= Last_Level; ++level) {
    for (int slot = 1; slot <= Last_Slot; ++slot) {
      const Record& r = table[level][slot];
      // A slot counts as used only when both X and Y are at least 1.
      if (r.X < 1 || r.Y < 1) continue;  // a free slot
      Record_Line line(level, slot, r.X, r.Y);
      fields(line, r);
      // Stops at the first bad record, so no later record and no closing tag are written.
      if (line.Bad) return Refuse(kind, level, slot, *line.Bad);
      out.Line(line.Text);
    }
  }
  out.Line(closing);
  out.Line();
  return std::nullopt;
}

// All four fields are checked before anything is written, and the refusal goes in the order Level,
// X, Y, Direction. Direction is written as a bare digit 1 to 4, not through Two_Digit_Field.
std::optional<Refusal> Write_Party(Writer& out) {
  const Party_Start_Record& p = Party_Start;
  const auto level = Two_Digit_Field(p.Level, 1, 50);
  const auto x = Two_Digit_Field(p.X, 1, 30);
  const auto y = Two_Digit_Field(p.Y, 1, 30);
  const bool direction = p.Direction >= 1 && p.Direction <= 4;
  if (!level) return Refuse("party start", 0, 0, {"Level", std::to_string(p.Level)});
  if (!x) return Refuse("party start", 0, 0, {"X", std::to_string(p.X)});
  if (!y) return Refuse("party start", 0, 0, {"Y", std::to_string(p.Y)});
  if (!direction) return Refuse("party start", 0, 0, {"Direction", std::to_string(p.Direction)});
  out.Line("[PARTY]");
  out.Line("Start Level:" + *level);
  out.Line("Position X:" + *x);
  out.Line("Position Y:" + *y);
  out.Line("Direction:" + std::to_string(p.Direction));
  out.Line();
  return std::nullopt;
}

// For each of levels 1 to 5 this writes 32 lines, one per y. Each line joins, for x from 0 to 31,
// every side's code in side order. A blank line follows each level.
std::optional<Refusal> Write_Map(Writer& out) {
  out.Line("[LEVELS]");
  std::string row;
  for (int level = 1; level <= 5; ++level) {
    for (int y = 0; y <= 31; ++y) {
      row.clear();
      for (int x = 0; x <= 31; ++x) {
        for (int side = 1; side <= Last_Side; ++side) {
          const Code& wall = Level_Map[level][x][y][side];
          if (!Code_Token(wall, {"00", "01", "02", "03", "04", "05", "06"})) {
            Refusal r = Refuse("wall", level, 0, {"side " + std::to_string(side), Shown(wall)});
            // The generic message is replaced by one naming the cell and side, because walls have
            // no slot; the Refusal's slot stays 0.
            r.Message = "The adventure was not saved: side " + std::to_string(side) + " of cell (" +
                        std::to_string(x) + ", " + std::to_string(y) + ") of level " + std::to_string(level) +
                        " holds " + Shown(wall) + ", which is no wall code.";
            return r;
          }
          row += wall.View();
        }
      }
      out.Line(row);
    }
    out.Line();
  }
  return std::nullopt;
}

// An alcove item must be one of these codes; any other makes the whole alcove record refused.
std::optional<std::string> Item_Token(const Code& item) {
  return Code_Token(item, {"00", "02", "03", "04", "05", "06"});
}

}  // namespace

// Sections are written in file order, and each runs only if nothing before it was refused. Bytes
// is filled and Written set only when every section succeeds.
Write_Result Write_Adventure_File() {
  Write_Result result;
  Writer out;
  std::optional<Refusal> refused = Write_Party(out);
  if (!refused) refused = Write_Map(out);
  if (!refused) {
    // A door at level 2, slot 4, (5, 20), with orientation 1, button 0, lock 1 and kind "01"
    // writes "02:004:05:20:H:nB:uL:01".
    refused = Write_List(out, "door", "[DOORS]", "[END_DOORS]", Doors, [](Record_Line& line, const Door& d) {
      line.Add(":", "Door_Orientation", std::to_string(d.Door_Orientation),
               Token(d.Door_Orientation, {{1, "H"}, {2, "V"}}));
      line.Add(":", "Door_Button", std::to_string(d.Door_Button),
               Token(d.Door_Button, {{1, "wB"}, {0, "nB"}}));
      line.Add(":", "Door_Lock", std::to_string(d.Door_Lock), Token(d.Door_Lock, {{1, "uL"}, {5, "Lo"}}));
      line.Add(":", "Door_Kind", Shown(d.Door_Kind), Code_Token(d.Door_Kind, {"01", "02"}));
    });
  }
  if (!refused) {
    refused =
        Write_List(out, "stair", "[STAIRS]", "[END_STAIRS]", Stairs, [](Record_Line& line, const Stair& s) {
          line.Add(":", "Facing", std::to_string(s.Facing), Token(s.Facing, Facings));
          line.Add(":", "Destination_X", std::to_string(s.Destination_X),
                   Two_Digit_Field(s.Destination_X, 1, 30));
          line.Add(":", "Destination_Y", std::to_string(s.Destination_Y),
                   Two_Digit_Field(s.Destination_Y, 1, 30));
          line.Add(":", "Destination_Level", std::to_string(s.Destination_Level),
                   Two_Digit_Field(s.Destination_Level, 1, 50));
          line.Add(":", "Destination_Facing", std::to_string(s.Destination_Facing),
                   Token(s.Destination_Facing, Arrivals));
          line.Add(":", "Stair_Type", std::to_string(s.Stair_Type),
                   Token(s.Stair_Type, {{1, "tU"}, {2, "tD"}}));
        });
  }
  if (!refused) {
    refused = Write_List(
        out, "alcove", "[ALCOVES]", "[END_ALCOVES]", Alcoves, [](Record_Line& line, const Alcove& a) {
          line.Add(":", "Facing", std::to_string(a.Facing), Token(a.Facing, Facings));
          // The first item follows ':' and the rest follow '.', as in ":02.03.04.05.06".
          for (int item = 0; item < 5; ++item) {
            const std::string field = "item " + std::to_string(item + 1);
            line.Add(item == 0 ? ":" : ".", field.c_str(), Shown(a.Items[item]), Item_Token(a.Items[item]));
          }
        });
  }
  // A generic lambda serves both decoration tables, since each record has a Decor_Code; only "01"
  // is accepted.
  const auto decor = [](Record_Line& line, const auto& d) {
    line.Add(":", "Decor_Code", Shown(d.Decor_Code), Code_Token(d.Decor_Code, {"01"}));
  };
  if (!refused) {
    refused =
        Write_List(out, "static decoration", "[STATIC_DECORS]", "[END_STATIC_DECORS]", Static_Decors, decor);
  }
  if (!refused) {
    refused = Write_List(out, "animated decoration", "[ANIMATED_DECORS]", "[END_ANIMATED_DECORS]",
                         Animated_Decors, decor);
  }
  if (refused) {
    result.Refused = *refused;
    return result;
  }
  result.Written = true;
  result.Bytes = std::move(out.Bytes);
  return result;
}

// Compares every side of every cell with Init_Levels::Start_Wall_Code(x, y) and stops scanning a
// level after the first cell that differs. Levels come back in ascending order; levels 1 to 5 are
// skipped because Write_Map writes them.
std::vector<int> Levels_With_Unsaved_Walls() {
  std::vector<int> levels;
  for (int level = 6; level <= Last_Level; ++level) {
    bool differs = false;
    for (int x = 0; x <= 31 && !differs; ++x) {
      for (int y = 0; y <= 31 && !differs; ++y) {
        const char* start = Init_Levels::Start_Wall_Code(x, y);
        for (int side = 1; side <= Last_Side; ++side) {
          if (!(Level_Map[level][x][y][side] == start)) differs = true;
        }
      }
    }
    if (differs) levels.push_back(level);
  }
  return levels;
}

}  // namespace Adventure_File
