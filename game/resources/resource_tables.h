// The game's picture and sound tables, indexed by Sprite_Id and sound number.
#pragma once

struct Sprite;
struct Sound;

constexpr int Sprite_Table_Size = 20'000'001;  // Sprite_Id 0..20,000,000
constexpr int Sound_Table_Size = 1'001;        // sound 0..1,000 (1..10 used)

// One flat table indexed directly by Sprite_Id; pages never touched cost no memory.
extern Sprite** Sprite_Table;
extern Sound* Sound_Table[Sound_Table_Size];

// Main, at start-up (and test fixtures): both tables, every entry empty.
void Create_Resource_Tables();

// The sprite under an id, or null for an id outside the table or never loaded.
inline const Sprite* Sprite_At(long long id) {
  if (!Sprite_Table || id < 0 || id >= Sprite_Table_Size) return nullptr;
  return Sprite_Table[id];
}
