/*
 * Checks how an id with a bracketed number range expands into members and how those members are
 * drawn. Get deals a whole round before any member returns, GetRandom draws independently, and
 * GlobalGroupId::Resolve shares rounds between callers that pass the same text. Because the draws
 * are random, the tests compare sets of results and repeat often enough that a wrong failure is
 * practically impossible.
 */
#include "game/frame/sound/group_id.h"

#include <gmock/gmock.h>

#include <set>

#include "game/frame/sound/global_group_id.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace test;
using Ids = std::set<std::string>;

TEST(GroupId, ListsTheMembersOfItsLastRange) {
  struct Case {
    std::string Id;
    Ids Members;
    std::string Warning;
  };
  // Zeros are kept when both bounds have equal width, so 08-10 gives 08, while 009-10 gives a bare
  // 9. Of several ranges the last well-formed one expands, and malformed or oversized ranges stay
  // literal text.
  const Case cases[] = {
      {"Pick[08-10]b", {"Pick08b", "Pick09b", "Pick10b"}},
      {"A[009-10]", {"A9", "A10"}},
      {"A[1-2]B[3-4][x-1]", {"A[1-2]B3[x-1]", "A[1-2]B4[x-1]"}},
      {"{0}[1-2]", {"{0}1", "{0}2"}},
      {"Plain", {"Plain"}},
      {"", {""}},
      {"A[1-]", {"A[1-]"}},
      {"A[1-2", {"A[1-2"}},
      {"Voice[3-3]", {"Voice3"}, "[GroupId] 開始値と終了値が同一です（Voice[3-3]）"},
      {"Voice[4-2]",
       {"Voice2", "Voice3", "Voice4"},
       "[GroupId] 開始値より終了値の方が小さいです、値を入れ替えます（Voice[4-2]）"},
      {"A[2147483646-2147483647]", {"A2147483646", "A2147483647"}},
      {"A[1-99999999999]", {"A[1-99999999999]"}, "範囲が大きすぎます"},
      {"A[2000000000-0]", {"A[2000000000-0]"}, "範囲が大きすぎます"},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.Id);
    CapturedLog log;
    GroupId group(given.Id);
    Ids shuffled, random;
    // As many Get calls as there are members must yield the full set, so one repeat inside the
    // round already fails.
    for (size_t i = 0; i < given.Members.size(); ++i) {
      shuffled.insert(group.Get());
      for (int j = 0; j < 40; ++j) random.insert(group.GetRandom());
    }
    EXPECT_EQ(shuffled, given.Members);
    EXPECT_EQ(random, given.Members);
    EXPECT_EQ(log.Count(given.Warning), given.Warning.empty() ? 0 : 1);
  }
}

TEST(GroupId, NeverRepeatsAcrossRoundsAndDoesNotKeepOneOrder) {
  GroupId group("A[1-3]");
  std::string last;
  Ids orders;
  for (int round = 0; round < 200; ++round) {
    std::string order;
    Ids members;
    for (int i = 0; i < 3; ++i) {
      const std::string member = group.Get();
      // The exchange hands back the previous member while storing the new one. Since last outlives
      // the inner loop, the seam between two rounds is compared too.
      ASSERT_NE(member, std::exchange(last, member));
      members.insert(member);
      order += member;
    }
    ASSERT_EQ(members.size(), 3u);
    orders.insert(order);
  }
  // Three members have 3! = 6 orders, and all of them must turn up.
  EXPECT_EQ(orders.size(), 6u);
}

TEST(GlobalGroupId, SharesOneRoundUntilItIsCleared) {
  TestGame game;
  EXPECT_THAT(GlobalGroupId::Resolve("A[1-2]"), testing::AnyOf("A1", "A2"));
  game.Load("[{components: [GlobalGroupId]}]");
  Ids round;
  for (int i = 0; i < 20; ++i) round.insert(GlobalGroupId::Resolve("A[01-20]"));
  EXPECT_EQ(round.size(), 20u);

  // Only a fresh round can start with the member that came last.
  bool has_repeated = false;
  // In a two-member group the next draw is otherwise the other member. If both are equally likely
  // after Clear, 40 misses in a row have a chance of 2^-40.
  for (int i = 0; i < 40; ++i) {
    const std::string before = GlobalGroupId::Resolve("B[1-2]");
    GlobalGroupId::Instance()->Clear();
    has_repeated |= GlobalGroupId::Resolve("B[1-2]") == before;
  }
  EXPECT_TRUE(has_repeated);
}

}  // namespace
}  // namespace game
