#include "engine/core/look_ahead.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace kastrell {
namespace {

struct Case {
  int items;
  int distance;
};

// Each item is visited once, in order, and is asked for exactly once at each of the two leads:
// an item asked for late or never only costs time, but one visited twice or skipped is a fault.
TEST(LookAheadTest, VisitsEachItemOnceInOrderAfterAskingForItAtBothLeads) {
  for (const Case& each : {Case{0, 8}, Case{1, 8}, Case{7, 8}, Case{8, 8}, Case{9, 8}, Case{16, 8},
                           Case{17, 8}, Case{40, 8}, Case{40, 1}, Case{5, 3}}) {
    const std::string label =
        std::to_string(each.items) + " items, " + std::to_string(each.distance) + " ahead";
    std::list<int> items;  // a walk over a set of units has no random access either
    for (int i = 0; i < each.items; ++i) items.push_back(i);

    std::vector<int> visited;
    std::vector<int> farAt(each.items, -1);  // how many were visited when each was asked for
    std::vector<int> nearAt(each.items, -1);
    const auto visits = [&] { return static_cast<int>(visited.size()); };
    VisitAhead(
        items,
        [&](const int& item) {
          EXPECT_EQ(farAt[item], -1) << label;
          farAt[item] = visits();
        },
        [&](const int& item) {
          EXPECT_EQ(nearAt[item], -1) << label;
          EXPECT_GE(farAt[item], 0) << label;
          nearAt[item] = visits();
        },
        [&](int& item) {
          visited.push_back(item);
          item = -item;  // the visit may change what it visits
        },
        each.distance);

    std::vector<int> inOrder;
    for (int i = 0; i < each.items; ++i) inOrder.push_back(i);
    EXPECT_EQ(visited, inOrder) << label;
    for (int i = 0; i < each.items; ++i) {
      EXPECT_EQ(farAt[i], std::max(0, i - 2 * each.distance)) << label << ", item " << i;
      EXPECT_EQ(nearAt[i], std::max(0, i - each.distance)) << label << ", item " << i;
      EXPECT_EQ(*std::next(items.begin(), i), -i) << label;
    }
  }
}

}  // namespace
}  // namespace kastrell
