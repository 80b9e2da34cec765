/*
 * Checks the one-sentence summary of how well the pairs recall themselves, word for word, over a
 * table of small hand-made results. A builder turns a radius per pair, the largest flip count
 * tried and a list of end states into the structure that basinsSentence reads, so no matrix or
 * recall is needed. Each case then compares the sentence for one such structure. The cases vary
 * the number of pairs, the smallest and largest radius, and how the failing pairs group by end
 * state, since each of these changes the wording.
 */
#include "ui/analysis/basins_sentence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ham {
namespace {

constexpr TraceEnd kFixed = TraceEnd::Fixed;
constexpr TraceEnd kCycle = TraceEnd::Cycle;

// Where one pair's own A pattern ends: the verdict's kind and pair, the
// trace's end, and the first pair ending in the same state.
struct End {
  VerdictKind kind;
  std::int32_t pair;
  TraceEnd end;
  std::int32_t sameAs;
};

// Basins of radius.size() pairs with flips 0..lastR tried; a pair of radius
// 0 or more recalls itself, the others end as ends says (one End a pair, in
// the pairs' order, those of the pairs that recall themselves left out).
Basins basins(const std::vector<std::int32_t>& radius, std::int32_t lastR, const std::vector<End>& ends) {
  // Pairs are numbered from 1. A radius of -1 marks a pair that fails even without flips, and ends
  // must hold an entry for each such pair, as the iterator is not checked against the end of the
  // list.
  Basins b;
  b.radius = radius;
  auto end = ends.begin();
  for (std::size_t k = 0; k < radius.size(); ++k) {
    const auto number = static_cast<std::int32_t>(k + 1);
    // With radius 1 and lastR 3 the last value runs 1, 1, 0, 0 for r = 0 to 3: recall holds up to
    // the radius and fails beyond it.
    for (std::int32_t r = 0; r <= lastR; ++r) b.rows.push_back({number, r, 1, r <= radius[k] ? 1 : 0});
    if (radius[k] >= 0) {
      // A pair that recalls itself ends in its own stored state, so it is also named as the first
      // pair to end there.
      b.unflipped.push_back({{VerdictKind::Stored, number, 0, kFixed, 1}, number});
    } else {
      const End e = *end++;
      // The last number of the verdict is 1 for a fixed end and 2 for a cycle or the limit.
      b.unflipped.push_back({{e.kind, e.pair, 3, e.end, e.end == kFixed ? 1 : 2}, e.sameAs});
    }
  }
  return b;
}

TEST(BasinsSentenceTest, SaysWhoRecallsHowFarTheyHoldAndWhereTheOthersEnd) {
  const End spurious{VerdictKind::Spurious, 1, kFixed, 1};
  // Pairs 1 to 24 share the state first reached by pair 1; pairs 25 and 26 each end in a state of
  // their own. That makes the 26 entries the first case needs, and its sentence names only the
  // large group.
  std::vector<End> letters(24, spurious);
  letters.push_back({VerdictKind::Spurious, 4, kFixed, 25});
  letters.push_back({VerdictKind::Stored, 3, kFixed, 26});
  const struct {
    Basins basins;
    std::string sentence;
  } cases[] = {
      {basins(std::vector<std::int32_t>(26, -1), 3, letters),
       "No pair recalls itself even without flips; 24 of 26 settle on one spurious state"},
      {basins({-1, -1, 2}, 2, {spurious, spurious}),
       "1 of 3 pairs recalls itself without flips and with up to 2 elements flipped, the most tried; "
       "the other 2 settle on one spurious state"},
      {basins({3, 3, 3, 3}, 3, {}),
       "All 4 pairs recall themselves without flips and with up to 3 elements flipped, the most tried"},
      {basins({1, 1}, 3, {}),
       "Both pairs recall themselves without flips and with up to 1 element flipped, "
       "not always with 2"},
      {basins({0, 2, 1}, 3, {}),
       "All 3 pairs recall themselves without flips, some also with up to 2 elements flipped"},
      {basins({1, 3, 2}, 3, {}),
       "All 3 pairs recall themselves without flips and with up to 1 element flipped, some with up to 3"},
      {basins({0}, 2, {}), "The pair recalls itself without flips, but not always with 1 element flipped"},
      {basins({0, 0}, 0, {}), "Both pairs recall themselves without flips"},
      {basins({2, -1, 2}, 2, {{VerdictKind::Stored, 1, kFixed, 1}}),
       "2 of 3 pairs recall themselves without flips and with up to 2 elements flipped, the most tried; "
       "pair 2 settles on stored pair 1"},
      {basins({-1, -1, -1}, 1,
              {{VerdictKind::Complement, 2, kFixed, 1},
               {VerdictKind::Spurious, 1, kFixed, 2},
               {VerdictKind::Stored, 1, kFixed, 3}}),
       "No pair recalls itself even without flips; each settles on a different state"},
      {basins({-1, -1, 1}, 2, {spurious, {VerdictKind::Spurious, 2, kFixed, 2}}),
       "1 of 3 pairs recalls itself without flips and with up to 1 element flipped, not always with 2; "
       "the other 2 settle on different states"},
      {basins({-1, -1}, 1, {{VerdictKind::Complement, 1, kFixed, 1}, {VerdictKind::Complement, 1, kFixed, 1}}),
       "No pair recalls itself even without flips; both settle on the complement of pair 1"},
      {basins({-1, -1, -1}, 1,
              {{VerdictKind::Spurious, 2, kCycle, 1},
               {VerdictKind::Spurious, 1, kCycle, 2},
               {VerdictKind::Spurious, 1, kFixed, 3}}),
       "No pair recalls itself even without flips; 2 of 3 do not settle, pair 3 settles on a spurious state"},
      {basins({-1, -1}, 1, {{VerdictKind::Spurious, 2, kCycle, 1}, {VerdictKind::Spurious, 1, TraceEnd::Limit, 2}}),
       "No pair recalls itself even without flips; none of them settles"},
      {basins({-1}, 0, {spurious}),
       "The pair does not recall itself even without flips; it settles on a spurious state"},
      {basins({3, -1, -1, -1}, 3,
              {{VerdictKind::Spurious, 1, kFixed, 2},
               {VerdictKind::Spurious, 1, kFixed, 2},
               {VerdictKind::Spurious, 3, kCycle, 4}}),
       "1 of 4 pairs recalls itself without flips and with up to 3 elements flipped, the most tried; "
       "2 of the other 3 settle on one spurious state, pair 4 does not settle"},
  };
  // Grouping follows sameAs, not the kind: two spurious ends with sameAs 1 and 2 count as
  // different states. Cycle and Limit ends both count as not settling, even when their states
  // differ. For the radii, {1, 3, 2} gives "up to 1" for all from the smallest and "some with up
  // to 3" from the largest, and a radius equal to lastR adds "the most tried". With lastR 0
  // nothing is said about flips.
  for (const auto& c : cases) EXPECT_EQ(basinsSentence(c.basins), c.sentence);
}

}  // namespace
}  // namespace ham
