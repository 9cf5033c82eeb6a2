// Reading the model's codes and numbers the way the map view shows them.
#pragma once

#include <QString>

#include "editor/core/code.h"

// The tiles and the previews: the digit of a code "00".."0<last>", or -1 for
// any other text.
inline int Code_Digit(const Code& code, int last) {
  const std::string_view v = code.View();
  if (v.size() != 2 || v[0] != '0' || v[1] < '0' || v[1] > '0' + last) return -1;
  return v[1] - '0';
}

// The previews of doors, stairs and alcoves: the graphics set's column, 0 for
// the castle "02" and 1 for the dungeon "03"; -1 for any other set.
inline int Set_Column(const Code& set) {
  if (set == "02") return 0;
  if (set == "03") return 1;
  return -1;
}

// The previews' slot numbers: "001" .. "100".
inline QString Slot_Caption(int slot) { return QStringLiteral("%1").arg(slot, 3, 10, QLatin1Char('0')); }

// Destinations, levels and cells: 1..9 as "01".."09", 10..limit as the number;
// anything else has no caption.
inline bool Has_Two_Digits(int value, int limit) { return value >= 1 && value <= limit; }
inline QString Two_Digits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }
