// The view forms its ids without building texts; they must be what the number
// rule reads from the joined text, for every piece, well formed or not.
#include "view/view_ids.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

namespace {

const char* const Pieces[] = {"02", "03", "00", "01", "05", "99", "",   "0",  "2",   "002",
                              "0A", "A0", " 1", "1 ", "+1", "-1", "$F", "%1", "\t3", "9"};
const int Numbers[] = {0, 1, 2, 5, 6, 8, 9, 10, 99, 127, -1, -128};
const int Codes[] = {1, 4, 9, 10, 15, 23};

std::string Two(int code) { return std::string{char('0' + code / 10), char('0' + code % 10)}; }

TEST(View_Id, Equals_The_Number_Rule_On_Joined_Text) {
  for (int kind = 1; kind <= 4; ++kind)
    for (const char* a : Pieces)
      for (const char* b : Pieces)
        for (const int code : Codes) {
          const std::string k(1, char('0' + kind));
          // set + code + position, as walls are formed
          EXPECT_EQ(View_Id(kind).Text(a).Text(b).Code(code).Id(), str_to_int(k + a + b + Two(code)))
              << k << "|" << a << "|" << b << "|" << code;
          // set + kind + position + frame, as doors are formed
          for (const int n : Numbers)
            EXPECT_EQ(View_Id(kind).Text(a).Text(b).Code(code).Number(n).Id(),
                      str_to_int(k + a + b + Two(code) + std::to_string(n)))
                << k << "|" << a << "|" << b << "|" << code << "|" << n;
        }
}

TEST(View_Id, Names_The_Pictures_Of_The_Catalogue) {
  EXPECT_EQ(View_Id(1).Text("02").Text("01").Code(15).Id(), 1'020'115);             // W02_01_15
  EXPECT_EQ(View_Id(1).Text("02").Text("01").Code(15).Number(3).Id(), 10'201'153);  // D02_01_15c
  EXPECT_EQ(View_Id(1).Text("02").Code(15).Number(1).Id(), 102'151);                // ST02_15u
  EXPECT_EQ(View_Id(2).Text("02").Code(15).Id(), 20'215);                           // AL02_15
  EXPECT_EQ(View_Id(3).Text("04").Code(15).Id(), 30'415);                           // AL_Item04_15
  EXPECT_EQ(View_Id(4).Text("01").Code(15).Id(), 40'115);                           // SDecor01_15
  EXPECT_EQ(View_Id(4).Text("01").Code(15).Number(5).Id(), 401'155);                // ADecor01_15e
  EXPECT_EQ(View_Id(1).Text("03").Text("06").Code(3).Id(), 1'030'603);
  EXPECT_EQ(Door_Fixed_Id("02", 3), 10'200'003);  // No_Button02c
  EXPECT_EQ(Door_Fixed_Id("03", 4), 10'300'004);  // door_mech03
}

TEST(View_Id, Only_Two_Decimal_Digits_Make_A_Code) {
  for (const char* ok : {"00", "01", "05", "42", "99"}) EXPECT_TRUE(View_Code_Ok(ok)) << ok;
  for (const char* bad : {"", "0", "1", "001", "0A", "A0", " 1", "1 ", "+1", "-1", "$F", "%1", "\t3"})
    EXPECT_FALSE(View_Code_Ok(bad)) << "[" << bad << "]";
  for (const char* ok : {"02", "03"}) EXPECT_TRUE(View_Wallset_Ok(ok)) << ok;
  for (const char* bad : {"", "00", "01", "04", "2", "3", "002", "02 "})
    EXPECT_FALSE(View_Wallset_Ok(bad)) << "[" << bad << "]";
}

}  // namespace
