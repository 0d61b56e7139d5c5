#include "platform/desktop/app/FingerIds.h"

#include <gtest/gtest.h>

namespace {

TEST(FingerIdsTest, EachFingerKeepsItsIdUntilLiftedAndIdsAreReused) {
  desktop::FingerIds ids;
  const int first = ids.press(9001);
  const int second = ids.press(42);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(ids.press(9001), first);  // a repeated press is the same finger
  EXPECT_EQ(ids.find(42), second);
  EXPECT_EQ(ids.lift(9001), first);
  EXPECT_FALSE(ids.find(9001).has_value());
  EXPECT_EQ(ids.find(42), second);  // the other finger is not renumbered
  EXPECT_EQ(ids.press(7), first);   // the lowest free id
  EXPECT_FALSE(ids.lift(12345).has_value());
  EXPECT_NE(ids.press(8), desktop::FingerIds::kMouse);
}

}  // namespace
