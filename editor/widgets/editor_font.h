// The editor's fonts, set by pixel size so the layout does not depend on the
// screen's dpi.
#pragma once

#include <QFont>

// Window constructors: Liberation Sans (DejaVu Sans where missing) at the pixel
// size of `points` on a 96-dpi screen (8.25 pt gives 11 px, 13.5 pt 18 px).
QFont editorFont(double points, bool bold = false);

// Window constructors, for the few controls whose designed box is too narrow
// for Liberation Sans: Liberation Sans Narrow at `pixels` (never below 9).
QFont narrowFont(int pixels, bool bold = false);
