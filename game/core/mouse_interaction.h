// Clicks on the interface, the hidden wall buttons, door buttons and alcoves.
#pragma once

#include <cstdint>
#include <string>

#include "core/fixed_text.h"

extern std::int32_t Mouse_Hold_Count;

// A screen rectangle of a mouse test; both bounds belong to it.
struct Screen_Rect {
  int Left, Right, Top, Bottom;
  bool Contains(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
};

// What a click on an inventory entry or a hand did between it and the cursor.
enum class Exchange_Result { Nothing, Take, Swap, Put };

// Main loop, after Move_Party.
void Handle_Mouse();
// After every take or swap onto the cursor: names the item now held.
void Item_Taken_Message();

// Handle_Mouse, on a click on an inventory slot or a hand: take, swap, put or nothing.
Exchange_Result Exchange_With_Cursor(Fixed_Text<2>& place);
Exchange_Result Exchange_With_Cursor(std::string& place);

// Handle_Mouse, after the interface's tests, in this order; true when the click was used up.
bool Click_Hidden_Button();
bool Click_Door_Button();
bool Click_Alcove();
