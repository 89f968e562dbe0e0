/*
 * Checks the text format of sound recipes from both sides: valid effects and music are parsed and
 * their fields compared, and faulty texts must raise a RecipeError that points at the right place.
 * The music tests share one three-line header and append their own tracks to it. Only the last
 * test goes through Load; the others parse strings, with a made-up file name that serves for
 * messages.
 */
#include "synth/RecipeParser.h"

#include <gtest/gtest.h>

#include <string>

#include "synth/Pitch.h"
#include "synth/RecipeError.h"

namespace synth {
namespace {

// The order of the instruments matters: tracks refer to them by index, so lead is 0 and kick is 1.
const char* kMusic =
    "music bpm=120 beats=4 bars=2\n"
    "instrument lead wave=square gain=-6\n"
    "instrument kick wave=sine pitch=150>50\n";

TEST(RecipeParser, ReadsAnEffect) {
  const Recipe recipe = RecipeParser::Parse(
      "# a pop\n"
      "sound peak=-2\n"
      "voice wave=triangle notes=C5,F#5 repeat=2 every=0.1 dur=0.05 pitch=880>440 attack=0.01 vibrato=6:0.5  # "
      "comment\n",
      "pop.sound");
  EXPECT_EQ(recipe.kind, Recipe::Kind::Effect);
  EXPECT_DOUBLE_EQ(recipe.peakDb, -2.0);
  ASSERT_EQ(recipe.layers.size(), 1u);
  const Layer& layer = recipe.layers[0];
  EXPECT_EQ(layer.voice.wave, Wave::Triangle);
  ASSERT_EQ(layer.notes.size(), 2u);
  EXPECT_DOUBLE_EQ(layer.notes[1], *NoteFrequency("F#5"));
  EXPECT_EQ(layer.repeat, 2);
  // The pitch glide is stored as a ratio of end to start: 440 / 880 = 0.5.
  EXPECT_DOUBLE_EQ(layer.voice.endRatio, 0.5);
  // The second number of vibrato=6:0.5 is the depth.
  EXPECT_DOUBLE_EQ(layer.voice.vibratoDepth, 0.5);
}

TEST(RecipeParser, ReadsMusicTracksOverSeveralLines) {
  const Recipe recipe = RecipeParser::Parse(std::string(kMusic) +
                                                "notes lead step=1/2\n"
                                                "  | C5 - E5 . G5+B5 - - . |\n"
                                                "  | A4 - - - - - . . |\n"
                                                "hits kick step=1 | X . x o |\n",
                                            "song.sound");
  EXPECT_EQ(recipe.kind, Recipe::Kind::Music);
  // 2 bars of 4 beats at 120 beats a minute: 8 * 60 / 120 = 4 s.
  EXPECT_DOUBLE_EQ(recipe.LoopSeconds(), 4.0);
  ASSERT_EQ(recipe.tracks.size(), 2u);
  const Track& lead = recipe.tracks[0];
  EXPECT_DOUBLE_EQ(lead.stepBeats, 0.5);
  // Half-beat steps make 8 to a bar, so the two lines join into 16 steps of one track.
  ASSERT_EQ(lead.steps.size(), 16u);
  // Step 1 is "-", which holds the note before it; step 3 is ".", a rest, so it has no
  // frequencies; step 4 joins two notes with "+".
  EXPECT_TRUE(lead.steps[1].hold);
  EXPECT_TRUE(lead.steps[3].frequencies.empty());
  EXPECT_EQ(lead.steps[4].frequencies.size(), 2u);
  EXPECT_EQ(recipe.tracks[1].instrument, 1);
  // A capital X is a hit at full velocity.
  EXPECT_DOUBLE_EQ(recipe.tracks[1].steps[0].velocity, 1.0);
}

TEST(RecipeParser, FaultsNameTheFileAndLine) {
  const std::string music = kMusic;  // three lines
  const struct {
    std::string text;
    int line;
    const char* fault;
  } cases[] = {
      {"", 0, "empty recipe"},
      {"voice wave=sine\n", 1, "starts with 'sound' or 'music'"},
      {"sound\nvoice wave=sine dur=0.1 colour=red\n", 2, "unknown key 'colour'"},
      {"sound\n\nvoice wave=organ\n", 3, "'organ' is not a wave"},
      {"sound\nvoice gain=loud\n", 2, "'gain': 'loud' is not a number"},
      {"sound\nvoice attack=-1\n", 2, "'attack' cannot be negative"},
      {"sound\nvoice notes=C4,H4\n", 2, "'H4' is not a note"},
      {"sound\nvoice sustain=2\n", 2, "'sustain' must be in [0, 1]"},
      {"sound peak=0\n", 1, "below 0 dBFS"},
      {"sound\nvoice repeat=2.5\n", 2, "'repeat' must be a whole number from 1 to 1000"},
      {"sound\nvoice repeat=1e300\n", 2, "'repeat' must be a whole number"},
      {"sound\nvoice dur=9999\nvoice dur=1\n", 2, "a sound longer than 600 s"},
      {"music bpm=10 bars=200\n", 1, "a loop longer than 600 s"},
      {"music bars=100000\n", 1, "'bars' must be a whole number from 1 to 1000"},
      {"music bpm=1 bars=2\n", 1, "'bpm' must be between 10 and 1000"},
      {"sound\n", 1, "at least one 'voice'"},
      {"sound\nsound\n", 2, "a second 'sound'"},
      {"sound\nhits kick step=1\n", 2, "does not belong in a sound"},
      {music + "voice wave=sine\n", 4, "does not belong in a music"},
      {music + "notes bass step=1 | C3 . . . |\n", 4, "no instrument named 'bass'"},
      {music + "instrument lead\n", 4, "a second instrument named 'lead'"},
      {music + "notes lead step=1\n | C4 . . |\n", 5, "a bar of 3 steps; this track needs 4"},
      {music + "notes lead step=3\n", 4, "does not divide a bar"},
      {music + "chords lead step=4 | Cmaj9 |\n", 4, "'Cmaj9' is not a chord"},
      {music + "hits kick step=1 | x - x . |\n", 4, "'-' is not a hit"},
      {music + "notes lead step=4\n | C4 | D4 | E4 |\n", 4, "do not repeat evenly over 2 bars"},
      {music + "| C4 . . . |\n", 4, "must follow a notes, chords or hits line"},
      {music + "instrument pad feedback=1\n", 4, "'feedback' must be in [0, 0.9]"},
  };
  for (const auto& c : cases) {
    try {
      RecipeParser::Parse(c.text, "bad.sound");
      // Reached only when Parse returns without throwing; the text is printed to tell which case
      // it was.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const RecipeError& error) {
      const std::string message = error.what();
      const std::string where = c.line > 0 ? "bad.sound:" + std::to_string(c.line) + ": " : "bad.sound: ";
      // rfind with position 0 can match only at the start, so the message has to begin with the
      // place.
      EXPECT_EQ(message.rfind(where, 0), 0u) << message;
      EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    }
  }
}

TEST(RecipeParser, LoadNamesAMissingFile) {
  EXPECT_THROW(
      {
        try {
          RecipeParser::Load("no/such/recipe.sound");
        } catch (const RecipeError& error) {
          EXPECT_NE(std::string(error.what()).find("no/such/recipe.sound"), std::string::npos);
          // Thrown again so that EXPECT_THROW still sees the exception after its message has been
          // checked.
          throw;
        }
      },
      RecipeError);
}

}  // namespace
}  // namespace synth
