// Fixtures of the editor core tests: every model table emptied, then the
// start-up defaults run as Main_Form's load runs them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "editor/core/defaults.h"
#include "editor/core/level_tables.h"
#include "editor/core/object_tables.h"

namespace editor_test {

template <class T, std::size_t N>
void Clear_Table(T (&table)[N]) {
  if constexpr (std::is_array_v<T>) {
    for (T& row : table) Clear_Table(row);
  } else {
    std::fill(std::begin(table), std::end(table), T{});
  }
}

// Every table and state value back to its never-written form.
inline void Clear_Model() {
  using namespace Variables;
  using namespace Types;
  Clear_Table(Level_Map);
  Clear_Table(Level_Set);
  Clear_Table(Doors);
  Clear_Table(Stairs);
  Clear_Table(Alcoves);
  Clear_Table(Static_Decors);
  Clear_Table(Animated_Decors);
  Party_Start = {};
  Current_Level = 0;
  Cursor_X = Maybe_Number{};
  Cursor_Y = 0;
  Last_Cursor_X = Maybe_Number{};
  Last_Cursor_Y = 0;
  Plain_Wall_Variant = 0;
  Selected_Door_Item = 0;
  Default_Start_Direction = 0;
  Default_Destination_Direction = 0;
  Decor_Frame = 0;
}

// The model as the author finds it after start-up.
class Started_Model : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_Model();
    Inits::Init_Globals();
    Init_Levels::Init_All_Levels();
  }
};

}  // namespace editor_test
