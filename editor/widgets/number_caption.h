// The number captions of levels, cells and destinations: two digits.
#pragma once

class QLabel;

// Start-up and the spinner handlers (walls palette, properties dialog): 1..9
// give "01".."09", 10..limit the decimal number; any other value leaves the
// label as it was.
void Set_Two_Digit_Caption(QLabel* label, int value, int limit);
