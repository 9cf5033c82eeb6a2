// Items between the inventory, the hands and the cursor: every move is a take,
// a put or a swap, so no item is ever lost or doubled on the way.
#include "core/item_codes.h"
#include "core/message_log.h"
#include "core/mouse_interaction.h"
#include "core/world_state.h"

namespace {

// here is passed apart from place and must hold place's old contents, not refer to it: a swap
// overwrites place before moving here into Held_Item.
template <typename Place>
Exchange_Result Exchange(Place& place, const std::string& here) {
  const bool place_empty = Holds_Nothing(here);
  const bool cursor_empty = Holds_Nothing(Held_Item);
  // With both empty nothing moves, and callers treat the click as not used.
  if (place_empty && cursor_empty) return Exchange_Result::Nothing;
  // With the cursor empty, it takes the item and the place reads "00".
  if (cursor_empty) {
    Held_Item = here;
    place = "00";
    Item_Taken_Message();
    return Exchange_Result::Take;
  }
  if (place_empty) {
    place = Held_Item;
    Held_Item = "00";
    return Exchange_Result::Put;
  }
  // With both holding items they trade, and the message names the item now on the cursor.
  place = Held_Item;
  Held_Item = here;
  Item_Taken_Message();
  return Exchange_Result::Swap;
}

struct Item_Name {
  const char* Code;
  const char* English;
  const char* Greek;
};
constexpr Item_Name Item_Names[] = {
    {"01", "Royal sword taken (1d8).", "Πήρες το βασιλικό σπαθί (1d8)."},
    {"02", "Lockpicking tools taken.", "Πήρες τα εργαλεία διάρρηξης."},
    {"03", "Small healing potion taken (1d4).", "Πήρες μικρό φίλτρο θεραπείας (1d4)."},
    {"04", "Gold key taken.", "Πήρες το χρυσό κλειδί."},
    {"05", "Copper key taken.", "Πήρες το χάλκινο κλειδί."},
    {"06", "Small Mana potion taken.", "Πήρες μικρό φίλτρο μάνα."},
};

}  // namespace

Exchange_Result Exchange_With_Cursor(Fixed_Text<2>& place) { return Exchange(place, place.Str()); }

// The copy keeps the old item for the swap.
Exchange_Result Exchange_With_Cursor(std::string& place) {
  const std::string here = place;
  return Exchange(place, here);
}

void Item_Taken_Message() {
  // An empty cursor becomes "00", which matches no entry, so nothing is posted; a held code
  // outside "01".."06" posts nothing either.
  if (Held_Item.empty()) Held_Item = "00";
  for (const Item_Name& item : Item_Names)
    if (Held_Item == item.Code)
      Post_In_Language(item.English, item.Greek, 255, 255, 255);
}
