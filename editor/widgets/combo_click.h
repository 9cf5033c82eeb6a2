// A list's Click as the palettes expect it: raised when code or the author
// selects an entry, and also when the author chooses the entry that is
// already selected.
#pragma once

#include <functional>

class QComboBox;

// The palettes' handler wiring, once per list: `click` runs on every Click;
// the -1 that clear() sends is no Click.
void Connect_Click(QComboBox* list, std::function<void()> click);
