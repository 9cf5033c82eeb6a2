// The pictures of the first-person view (not drawn yet).
#include "image.h"

bool Render_View_Picture(const std::string&, Image&) { return false; }
