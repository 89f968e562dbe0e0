#include "synth/Sequencer.h"

#include <gtest/gtest.h>

#include "synth/RecipeParser.h"

namespace synth {
namespace {

// 120 bpm: one beat is half a second; two bars of four beats make a four-second loop.
Recipe Song(const std::string& tracks) {
  return RecipeParser::Parse("music bpm=120 beats=4 bars=2\ninstrument a\ninstrument b\n" + tracks, "song.sound");
}

TEST(Sequencer, HoldsExtendNotesAndRestsEndThem) {
  const auto events = Sequencer::Events(Song("notes a step=1 | C4 - . D4 | E4+G4 - - - |\n"));
  ASSERT_EQ(events.size(), 4u);
  EXPECT_DOUBLE_EQ(events[0].start, 0.0);
  EXPECT_DOUBLE_EQ(events[0].gate, 1.0);
  EXPECT_DOUBLE_EQ(events[1].start, 1.5);
  EXPECT_DOUBLE_EQ(events[1].gate, 0.5);
  for (int chordNote : {2, 3}) {
    EXPECT_DOUBLE_EQ(events[static_cast<std::size_t>(chordNote)].start, 2.0);
    EXPECT_DOUBLE_EQ(events[static_cast<std::size_t>(chordNote)].gate, 2.0);
  }
}

TEST(Sequencer, RepeatsShortPatternsToFillTheLoop) {
  const auto events = Sequencer::Events(Song("hits b step=2 | x X |\n"));
  ASSERT_EQ(events.size(), 4u);
  EXPECT_DOUBLE_EQ(events[3].start, 3.0);
  EXPECT_EQ(events[3].instrument, 1);
  EXPECT_DOUBLE_EQ(events[3].frequency, 0.0);  // the instrument's own pitch
  EXPECT_DOUBLE_EQ(events[3].velocity, 1.0);
}

TEST(Sequencer, AHoldAtTheStartCarriesTheLastNoteAcrossTheSeam) {
  const auto events = Sequencer::Events(Song("notes a step=2 | - C4 | . G4 |\n"));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_DOUBLE_EQ(events[1].start, 3.0);
  EXPECT_DOUBLE_EQ(events[1].gate, 2.0);  // one step before the seam, one after
}

}  // namespace
}  // namespace synth
