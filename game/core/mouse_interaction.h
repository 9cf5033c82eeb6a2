// Clicks on the interface, the hidden wall buttons, door buttons and alcoves.
#pragma once

#include <cstdint>

extern std::int32_t Mouse_Hold_Count;

// Main loop, after Move_Party.
void Handle_Mouse();
// After every take or swap onto the cursor: names the item now held.
void Item_Taken_Message();
