// The first-person view: walls, doors, stairs, alcoves with their items and
// decorations up to three cells ahead, composed far to near from pictures at the
// 23 view positions.
#pragma once

#include <string>

// The id text of the last wall picture drawn (shown by the debug overlay).
extern std::string Wallstring;

// Render_Frame, once per frame for the party's facing.
void Draw_View(int facing);
void Draw_View_North();
void Draw_View_South();
void Draw_View_West();
void Draw_View_East();
