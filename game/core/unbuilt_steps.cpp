// Frame steps whose behaviour is not built yet. The frame calls them in their
// fixed places so the composition order stands; each moves to its own file,
// with its body, when it is built.
#include "core/character_panels.h"
#include "core/interface_panels.h"
#include "core/mouse_interaction.h"

void Draw_Gargoyle_Gauge() {}
void Draw_Inventory() {}
void Draw_Move_Pad() {}
void Draw_Torch() {}
void Draw_Compass() {}
void Draw_Player1_Panel() {}
void Draw_Player2_Panel() {}
void Draw_Cursor() {}
void Handle_Mouse() {}
void Item_Taken_Message() {}
