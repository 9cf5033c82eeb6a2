// Keyboard and movement-pad handling, and the movement rules.
#pragma once

#include <cstdint>

// The seven command keys as read this frame (128 held, 0 up): forward, back,
// strafe left, strafe right, turn left, turn right, reload.
extern std::int32_t Command_Keys[7];
extern std::int8_t Pad_Request[6];
extern std::int32_t Stairs_Transition_Active;
extern std::int32_t Stairs_Transition_Start;

// Main loop, after the cursor and before Handle_Mouse.
void Move_Party();
