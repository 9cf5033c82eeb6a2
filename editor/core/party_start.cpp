/*
 * Writes each change made in the properties dialog straight into Party_Start. A direction entry
 * 0..3 becomes Default_Start_Direction 1..4 (West, entry 2, gives 3), and the start direction
 * copies it.
 */
#include "editor/core/party_start.h"

#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"

namespace Properties {

void Start_Level_Changed(int value) { Types::Party_Start.Level = value; }
void Start_X_Changed(int value) { Types::Party_Start.X = value; }
void Start_Y_Changed(int value) { Types::Party_Start.Y = value; }

void Direction_Chosen(int entry) {
  if (entry >= 0 && entry <= 3) Variables::Default_Start_Direction = entry + 1;
  Types::Party_Start.Direction = Variables::Default_Start_Direction;
}

}  // namespace Properties
