// The party's start as the properties dialog changes it: every change goes
// into Party_Start at once; there is no OK and no undo.
#pragma once

namespace Properties {

// Adv_Properties' spinners (start level 1..50, start X and Y 1..30), with the
// spinner's new value.
void Start_Level_Changed(int value);
void Start_X_Changed(int value);
void Start_Y_Changed(int value);

// Adv_Properties' direction list, with its selected entry (0 North .. 3 East,
// -1 none): an entry sets Default_Start_Direction, and the start direction
// follows it; no entry keeps the last direction.
void Direction_Chosen(int entry);

}  // namespace Properties
