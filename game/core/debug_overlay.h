// The always-shown debug column and the frames-per-second counter.
#pragma once

#include <cstdint>
#include <string>

extern std::string Debug_line05, Debug_line06, Debug_line07, Debug_line08, Debug_line09,
    Debug_line10, Debug_line11, Debug_line12, Debug_line13;

// The frame counter: frames counted in the current second, the second they
// belong to (seconds since 1970), and the count of the second before it.
extern std::int32_t Frames_This_Second;
extern std::int64_t Frames_Second;
extern std::int32_t Frames_Previous_Count;

// Main loop, after the status texts.
void Draw_Debug();
// Main loop, once per frame: the frames of the previous wall-clock second.
int Frames_Per_Second();
