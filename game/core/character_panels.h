// The two character panels and the mouse cursor.
#pragma once

// Render_Frame, after the compass.
void Draw_Player1_Panel();
void Draw_Player2_Panel();
// The character panels: the green bar at x, y, percent pixels long.
void Draw_Bar(int x, int y, float percent);
// Main loop, after the debug overlay: the cursor, over everything else.
void Draw_Cursor();
