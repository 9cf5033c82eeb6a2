// Resetting the globals of the per-frame play routines (declared in their own headers).
#pragma once

// Create_World_Tables: every play global back to 0 or empty, as at process start.
void Reset_Play_State();
