// Twips, the unit of every Left, Top, Width and Height of the editor's
// windows: 15 twips make a pixel.
#pragma once

#include <QtGlobal>

class QWidget;

// Every window's layout code: pixels from twips, rounded to the nearest.
inline int tw(double twips) { return qRound(twips / 15.0); }

// Each window's constructor, for each control: places it from its parent's
// contents corner (inside the parent's frame), as the runtime counts.
void placeTw(QWidget* widget, double left, double top, double width, double height);
