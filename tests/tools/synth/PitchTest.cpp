/*
 * Checks how note and chord names turn into frequencies, with A4 at 440 Hz as the reference, and
 * that malformed names give an empty result.
 */
#include "synth/Pitch.h"

#include <gtest/gtest.h>

namespace synth {
namespace {

TEST(Pitch, NamesNotesInScientificPitch) {
  EXPECT_NEAR(*NoteFrequency("A4"), 440.0, 1e-9);
  EXPECT_NEAR(*NoteFrequency("C4"), 261.626, 1e-3);
  EXPECT_NEAR(*NoteFrequency("F#5"), 739.989, 1e-3);
  EXPECT_NEAR(*NoteFrequency("Bb3"), *NoteFrequency("A#3"), 1e-9);
  EXPECT_NEAR(*NoteFrequency("Cb4"), *NoteFrequency("B3"), 1e-9);  // flats cross the octave
  // Among these are a missing octave, a lower-case letter, a two-digit octave and two accidentals
  // on one note.
  for (const char* bad : {"", "H4", "C", "C9", "C#", "c4", "C44", "C#b4"}) {
    EXPECT_FALSE(NoteFrequency(bad)) << bad;
  }
}

TEST(Pitch, StacksChordsAboveTheirRoot) {
  const auto minor = ChordFrequencies("Am", 4);
  ASSERT_TRUE(minor);
  ASSERT_EQ(minor->size(), 3u);
  EXPECT_NEAR((*minor)[0], *NoteFrequency("A4"), 1e-9);
  EXPECT_NEAR((*minor)[1], *NoteFrequency("C5"), 1e-9);
  EXPECT_NEAR((*minor)[2], *NoteFrequency("E5"), 1e-9);
  const auto seventh = ChordFrequencies("Bbmaj7", 3);
  ASSERT_TRUE(seventh);
  // Bb3, D4, F4, A4: the seventh lands in the next octave, since octave numbers change at C.
  EXPECT_NEAR(seventh->back(), *NoteFrequency("A4"), 1e-9);
  EXPECT_FALSE(ChordFrequencies("Cmaj9", 4));
  // A quality without a root letter is no chord.
  EXPECT_FALSE(ChordFrequencies("m", 4));
}

}  // namespace
}  // namespace synth
