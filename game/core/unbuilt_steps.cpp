// Frame steps whose behaviour is not built yet. The frame calls them in their
// fixed places so the composition order stands; each moves to its own file,
// with its body, when it is built.
#include "core/character_panels.h"
#include "core/interface_panels.h"
#include "core/mouse_interaction.h"

