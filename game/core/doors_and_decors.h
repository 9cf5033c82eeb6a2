// The door state machine with its positional sounds, and the animated decorations.
#pragma once

// Render_Frame, after the backdrop: volume and pan of every door of the party's level.
void Door_Sound_Geometry();
// Render_Frame, after the score: one timed door step and the decoration frames.
void Animate_Doors();
void Animate_Decors();
