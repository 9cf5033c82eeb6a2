// The sprite and sound tables.
#include "resources/resource_tables.h"

#include <cstdlib>

#include "resources/resource_loader.h"

Sprite** Sprite_Table;
Sound* Sound_Table[Sound_Table_Size];

void Create_Resource_Tables() {
  // calloc of this size maps fresh zero pages: entries never written cost no memory.
  std::free(Sprite_Table);
  Sprite_Table = static_cast<Sprite**>(std::calloc(Sprite_Table_Size, sizeof(Sprite*)));
  for (auto& sound : Sound_Table) sound = nullptr;
  Resources_Loaded = 0;
}
