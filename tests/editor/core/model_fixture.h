// Fixtures of the editor core tests: every model table emptied, then the
// start-up defaults run as Main_Form's load runs them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <type_traits>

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
  namespace V = Variables;
  namespace T = Types;
  Clear_Table(V::Level_Map);
  Clear_Table(V::Level_Set);
  Clear_Table(T::Doors);
  Clear_Table(T::Stairs);
  Clear_Table(T::Alcoves);
  Clear_Table(T::Static_Decors);
  Clear_Table(T::Animated_Decors);
  T::Party_Start = {};
  V::Current_Level = 0;
  V::Cursor_X = V::Maybe_Number{};
  V::Cursor_Y = 0;
  V::Last_Cursor_X = V::Maybe_Number{};
  V::Last_Cursor_Y = 0;
  V::Plain_Wall_Variant = 0;
  V::Selected_Door_Item = 0;
  V::Default_Start_Direction = 0;
  V::Default_Destination_Direction = 0;
  V::Decor_Frame = 0;
}

// A fresh run's model: emptied, then the defaults as Main_Form's load runs them.
inline void Start_Model() {
  Clear_Model();
  Inits::Init_Globals();
  Init_Levels::Init_All_Levels();
}

// The model as the author finds it after start-up.
class Started_Model : public ::testing::Test {
 protected:
  void SetUp() override { Start_Model(); }
};

}  // namespace editor_test
