// The backdrop alternates with Backdrop_Toggle and brings a raised toggle back to 1.
#include <vector>

#include "core/interface_panels.h"
#include "view_fixture.h"

namespace {

TEST_F(View_Test, Backdrop_Follows_The_Toggle_And_The_Set) {
  struct Case {
    const char* Set;
    int Toggle, Toggle_After;
    long Drawn_Id;  // 0: nothing drawn
  };
  const Case cases[] = {
      {"02", 1, 1, 1'020'001}, {"02", 2, 2, 1'020'002}, {"02", 3, 1, 1'020'001},
      {"03", 1, 1, 1'030'001}, {"03", 2, 2, 1'030'002}, {"03", 7, 1, 1'030'001},
      {"02", 0, 0, 0},         {"03", -4, -4, 0},
      // A level without a set draws nothing and lets the toggle grow.
      {"", 3, 3, 0},           {"01", 1, 1, 0},         {"2", 5, 5, 0},
  };
  for (const Case& c : cases) {
    Current_Wallset = c.Set;
    Backdrop_Toggle = c.Toggle;
    Draw_Backdrop();
    std::vector<Drawn> expected;
    if (c.Drawn_Id) expected.push_back({c.Drawn_Id, 20, 73, 0});  // opaque
    EXPECT_EQ(Draws(), expected) << "set [" << c.Set << "] toggle " << c.Toggle;
    EXPECT_EQ(Backdrop_Toggle, c.Toggle_After) << "set [" << c.Set << "] toggle " << c.Toggle;
  }
}

}  // namespace
