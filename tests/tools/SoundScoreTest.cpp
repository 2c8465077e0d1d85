/*
 * Tests how score text is parsed and how its beats become seconds. Malformed texts must yield no
 * score and an error containing the expected fault; well-formed ones yield events whose
 * instrument, keys, beat, length and velocity are compared with the text. Sequencer then supplies
 * start times and rendered lengths. Most texts are built on a shared header, so expected line
 * numbers and instrument indices depend on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/sound/Instrument.h"
#include "tools/sound/Score.h"
#include "tools/sound/Sequencer.h"

namespace qm::sound {
namespace {

const std::string HEAD =
    "title Test\nfile music/test.ogg\nlength 8\nmeter 4\nbars 4\n"
    "instrument lead flute volume=-6\ninstrument kit kit\n";

// Fixes the file name as t.score, which is the prefix of the messages that carry a line number.
std::optional<Score> parse(const std::string& text, std::string& error) { return Score::parse(text, "t.score", error); }

TEST(SoundScore, RejectsMalformedScoresWithTheLine) {
    // Each text is meant to hold one fault. The fault string need only be part of the message, so
    // some cases leave out the file and line.
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {HEAD + "pattern p lead 4\n  C4 D4 E4\nsection s 4 p\nsong s\n",
         "t.score:9: the bar has 3 steps, the pattern has 4"},
        {HEAD + "instrument x tuba\n", "t.score:8: no instrument kind tuba"},
        {HEAD + "pattern p nobody 4\n", "t.score:8: no instrument nobody"},
        {HEAD + "pattern p lead 4\n  C4 - - -\nsection s 4 q\n", "t.score:10: no pattern q"},
        {HEAD + "pattern p lead 4\n  H4 - - -\nsection s 4 p\nsong s\n", "cannot read the step \"H4\""},
        {HEAD + "pattern p kit 4\n  k z . .\nsection s 4 p\nsong s\n", "cannot read the step \"z\""},
        {HEAD + "pattern p lead 4\n  C4 - - -\nsection s 2 p\nsong s\n", "the song has 2 bars, the header says 4"},
        {HEAD + "  C4 - - -\n", "t.score:8: a bar outside a pattern"},
        {HEAD + "swing 0.9\n", "t.score:8: bad value for swing"},
        {HEAD + "instrument lead2 flute pan=3\n", "bad instrument setting pan=3"},
        {"title T\nfile f.ogg\nmeter 4\ninstrument a flute\npattern p a 1\n  C4\nsection s 1 p\nsong s\n",
         "a loop needs a length"},
        {"title T\nfile f.ogg\nplayback oneshot\ninstrument a flute\npattern p a 1\n  C4\nsection s 1 p\nsong s\n",
         "a one-shot needs a tempo"},
        {HEAD + "tempo fast\n", "bad value for tempo"},
        {"title T\nfile f.ogg\nlength 100000\ninstrument a flute\npattern p a 1\n  C4\nsection s 1 p\nsong s\n",
         "the piece is longer than the game plays"},
        {"title T\nfile f.ogg\nplayback oneshot\ntempo 1\ninstrument a flute\npattern p a 1\n  C4\n"
         "section s 999 p\nsong s\n",
         "the piece is longer than the game plays"},
        {HEAD + "wobble 3\n", "cannot read \"wobble\" here"},
        {HEAD + "pattern p lead 4\n  C4 - - -\nsection s 4 p@tuba\n", "t.score:10: no instrument tuba"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

TEST(SoundScore, FlattensPatternsIntoTimedEvents) {
    std::string error;
    // Four steps in a 4-beat bar are one beat each; "-" prolongs the note before it and "." is a
    // rest. The "|" takes no step: the second line still has four, namely the chord, two holds and
    // G4. One pass of the tune gives four notes, at beats 0, 2, 4 and 7.
    const auto score = parse(HEAD +
                                 "pattern tune lead 4   # a comment after a space\n"
                                 "  C4 - E4^ .\n"
                                 "  F#4+A4 | - - G4_\n"
                                 "pattern beat kit 2\n"
                                 "  k+h s\n"
                                 "section s 4 tune beat\n"
                                 "song s\n",
                             error);
    ASSERT_TRUE(score) << error;
    EXPECT_DOUBLE_EQ(score->seconds_per_beat(), 0.5);  // 16 beats in 8 seconds
    EXPECT_DOUBLE_EQ(score->seconds(), 8.0);

    std::vector<ScoreEvent> tune;
    int kicks = 0;
    for (const auto& e : score->events) {
        // Instrument 0 is the lead. Among the kit's events only the k+h step has two keys, so
        // counting those counts the bars of the beat.
        if (e.instrument == 0) tune.push_back(e);
        else if (e.keys.size() == 2) ++kicks;
    }
    EXPECT_EQ(kicks, 4);  // the one-bar beat repeats through the four-bar section
    ASSERT_EQ(tune.size(), 8u);  // the two-bar tune, twice
    EXPECT_EQ(tune[0].keys, std::vector<int>{60});
    EXPECT_DOUBLE_EQ(tune[0].beats, 2.0);  // C4 held one step
    // The "^" mark gives full velocity, and the "_" on G4, checked below, gives 0.55.
    EXPECT_FLOAT_EQ(tune[1].velocity, 1.0f);
    EXPECT_EQ(tune[2].keys, (std::vector<int>{66, 69}));
    EXPECT_DOUBLE_EQ(tune[2].beat, 4.0);
    EXPECT_DOUBLE_EQ(tune[2].beats, 3.0);  // the chord held over the bar line
    EXPECT_FLOAT_EQ(tune[3].velocity, 0.55f);
    // The second pass of the two-bar tune starts 8 beats after the first.
    EXPECT_DOUBLE_EQ(tune[4].beat, 8.0);
    // Events of all instruments must form one list ordered by beat, although the two patterns were
    // written one after the other.
    for (size_t i = 1; i < score->events.size(); ++i) EXPECT_LE(score->events[i - 1].beat, score->events[i].beat);
}

TEST(SoundScore, ASectionCanPlayAPatternOnAnotherInstrument) {
    std::string error;
    const auto score = parse(HEAD + "instrument bells bell\npattern p lead 4\n  C4 - E4 -\n"
                                    "section s 2 p\nsection t 2 p@bells\nsong s t\n",
                             error);
    ASSERT_TRUE(score) << error;
    ASSERT_EQ(score->events.size(), 8u);
    // Section s covers the first two bars, beats 0 to 8, on the lead. Section t plays the same
    // pattern on the bells, which are index 2 because they follow lead and kit. Two notes a bar
    // over four bars make the 8 events.
    for (const auto& e : score->events) EXPECT_EQ(e.instrument, e.beat < 8.0 ? 0u : 2u) << e.beat;
}

TEST(SoundScore, SwingDelaysOnlyTheOffbeatEighths) {
    std::string error;
    // Eight steps in 4 beats are half a beat each, so odd steps fall off the beat. Swing 0.5
    // delays those by half a step: event 1 moves from beat 0.5 to 0.75, or 0.375 s, while event 2
    // stays on beat 1.
    auto score = parse(HEAD + "swing 0.5\npattern p lead 8\n  C4 C4 C4 C4 C4 C4 C4 C4\nsection s 4 p\nsong s\n", error);
    ASSERT_TRUE(score) << error;
    EXPECT_DOUBLE_EQ(Sequencer::start_of(*score, score->events[0]), 0.0);
    EXPECT_DOUBLE_EQ(Sequencer::start_of(*score, score->events[1]), 0.75 * 0.5);  // half a beat, plus a quarter
    EXPECT_DOUBLE_EQ(Sequencer::start_of(*score, score->events[2]), 1.0 * 0.5);
}

TEST(SoundScore, OneShotLastsItsBarsAndTail) {
    std::string error;
    const auto score = parse("title T\nfile f.wav\nplayback oneshot\ntempo 120\ntail 1.5\nmeter 3\n"
                             "instrument a musicbox\npattern p a 3\n  C5 E5 G5\nsection s 2 p\nsong s\n",
                             error);
    ASSERT_TRUE(score) << error;
    EXPECT_FALSE(score->loop);
    // The header gives no bar count, so it is taken from the song: one section of two bars.
    EXPECT_EQ(score->bars, 2);
    // Two bars of 3 beats at 120 a minute take 6 * 0.5 = 3 s, and the tail brings this to the 4.5
    // s rendered below.
    EXPECT_DOUBLE_EQ(score->seconds(), 6 * 0.5 + 1.5);
    EXPECT_EQ(Sequencer::render(*score).frames(), Clip::frames_of(4.5));
}

TEST(SoundScore, NoteNamesAndDrumLetters) {
    // Keys are numbered so that 69 is the A at 440 Hz and 60 is middle C, nine semitones lower.
    EXPECT_DOUBLE_EQ(Instrument::frequency(69), 440.0);
    EXPECT_NEAR(Instrument::frequency(60), 261.626, 1e-3);
    // The instrument's list of drums and the parser's must agree, or a drum that can be played
    // could not be written in a score.
    for (char letter : Instrument::drum_letters()) EXPECT_TRUE(Score::drum_of(letter)) << letter;
    EXPECT_FALSE(Score::drum_of('q'));
}

}  // namespace
}  // namespace qm::sound
