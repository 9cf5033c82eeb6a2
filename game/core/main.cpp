// Grvk_Game: the program entry.
#include "core/game_main.h"

int main() { return Main(); }
