// Walling in the stair and alcove cells every frame, and the stairs arrival.
#pragma once

// Render_Frame, the last three world steps, in this order.
void Stamp_Stairs();
void Stamp_Alcoves();
void Stairs_Transition();
