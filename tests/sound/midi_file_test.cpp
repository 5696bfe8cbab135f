/*
 * Compares the output of VariableLength and MidiFile with bytes written out by hand. A Performance
 * of tempo, program and timed notes goes in, and the whole file comes back as a string, or nothing
 * when a value cannot be written. One test pins the complete file; the ordering test then cuts off
 * the headers and fixed opening events, and the tempo test picks out single bytes by offset, so
 * both rely on that layout.
 */
#include "sound/midi_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace korvu {
namespace {

// Appending byte by byte keeps the zeros, at which a string built from a plain literal would end.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

// The quantities of the file format's own table of examples.
TEST(VariableLength, SevenBitsAByteTheHighestFirst) {
  // Each byte but the last has its top bit set: 0x80 is 1 * 128 + 0, so it becomes 0x81 0x00.
  const struct {
    std::uint32_t Value;
    std::string Written;
  } cases[] = {
      {0x00000000, Bytes({0x00})},
      {0x00000040, Bytes({0x40})},
      {0x0000007F, Bytes({0x7F})},
      {0x00000080, Bytes({0x81, 0x00})},
      {0x00002000, Bytes({0xC0, 0x00})},
      {0x00003FFF, Bytes({0xFF, 0x7F})},
      {0x00004000, Bytes({0x81, 0x80, 0x00})},
      {0x00100000, Bytes({0xC0, 0x80, 0x00})},
      {0x001FFFFF, Bytes({0xFF, 0xFF, 0x7F})},
      {0x00200000, Bytes({0x81, 0x80, 0x80, 0x00})},
      {0x08000000, Bytes({0xC0, 0x80, 0x80, 0x00})},
      {0x0FFFFFFF, Bytes({0xFF, 0xFF, 0xFF, 0x7F})},
  };
  for (const auto& c : cases) EXPECT_EQ(VariableLength(c.Value), c.Written) << c.Value;
}

// The start of every track: the tempo of 90 beats a minute (666,667 us a
// beat), 4/4 and the nylon guitar, General MIDI's program 25, written 24.
const std::string TrackStart = Bytes({0x00, 0xFF, 0x51, 0x03, 0x0A, 0x2C, 0x2B,  //
                                      0x00, 0xFF, 0x58, 0x04, 4, 2, 24, 8,       //
                                      0x00, 0xC0, 24});
const std::string EndOfTrack = Bytes({0x00, 0xFF, 0x2F, 0x00});

// Cuts by length without comparing what it drops, so it suits only files whose opening events are
// as long as TrackStart.
std::string TrackOf(const std::string& file) {
  constexpr std::size_t Headers = 14 + 8;  // MThd's chunk, MTrk's type and length
  return file.substr(Headers + TrackStart.size());
}

TEST(MidiFile, OneNoteByteForByte) {
  const std::string file = *MidiFile({90, NylonGuitarProgram, {{60, 0, 480, 96}}});
  // The division 0x01E0 is 480 ticks a beat. The track length 31 is 18 opening bytes, 9 for the
  // note and 4 for the end. The wait before the note off is 0x83 0x60, or 3 * 128 + 96 = 480.
  const std::string expected = "MThd" + Bytes({0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0}) + "MTrk" +
                               Bytes({0, 0, 0, 31}) + TrackStart +
                               Bytes({0x00, 0x90, 60, 96, 0x83, 0x60, 0x80, 60, 64}) + EndOfTrack;
  EXPECT_EQ(file, expected);
}

TEST(MidiFile, NotesInTheOrderOfTimeEndsBeforeStartsOnOneTick) {
  // Times in the track are waits since the previous event, so order decides the bytes. In the
  // second case both events fall on tick 240; were the start written first, the note off after it
  // would silence the new note.
  const struct {
    const char* What;
    std::vector<TimedNote> Notes;
    std::string Track;
  } cases[] = {
      {"given late first: sorted by time",
       {{62, 480, 240, 90}, {60, 0, 480, 96}},
       Bytes({0x00, 0x90, 60, 96, 0x83, 0x60, 0x80, 60, 64,  //
              0x00, 0x90, 62, 90, 0x81, 0x70, 0x80, 62, 64})},
      {"the same pitch struck again where it stops",
       {{60, 0, 240, 96}, {60, 240, 240, 96}},
       Bytes({0x00, 0x90, 60, 96, 0x81, 0x70, 0x80, 60, 64,  //
              0x00, 0x90, 60, 96, 0x81, 0x70, 0x80, 60, 64})},
      {"struck together: in the order given",
       {{64, 0, 240, 96}, {60, 0, 240, 96}},
       Bytes({0x00, 0x90, 64, 96, 0x00, 0x90, 60, 96,  //
              0x81, 0x70, 0x80, 64, 64, 0x00, 0x80, 60, 64})},
      {"a rest before the first",
       {{45, 20000, 1, 1}},
       Bytes({0x81, 0x9C, 0x20, 0x90, 45, 1, 0x01, 0x80, 45, 64})},
  };
  for (const auto& c : cases) {
    const std::string file = *MidiFile({90, NylonGuitarProgram, c.Notes});
    EXPECT_EQ(TrackOf(file), c.Track + EndOfTrack) << c.What;
  }
}

TEST(MidiFile, TempoAndProgramAsGiven) {
  const struct {
    int Tempo;
    int Program;
    std::string Written;  // the beat in microseconds, three bytes, and the program's byte
  } cases[] = {
      {120, NylonGuitarProgram, Bytes({0x07, 0xA1, 0x20, 24})},            // 500000
      {SlowestTempo, AcousticBassProgram, Bytes({0xE4, 0xE1, 0xC0, 32})},  // 15000000
      {400, 1, Bytes({0x02, 0x49, 0xF0, 0})},                              // 150000
      {7, 128, Bytes({0x82, 0xCA, 0x25, 127})},                            // 8571429, rounded
  };
  for (const auto& c : cases) {
    const std::string file = *MidiFile({c.Tempo, c.Program, {}});
    // Past the 22 header bytes, the tempo follows a zero wait and FF 51 03; the program follows
    // the 7-byte tempo event, the 8-byte meter event, a zero wait and C0.
    constexpr std::size_t Tempo = 22 + 4;
    constexpr std::size_t Program = 22 + 17;
    EXPECT_EQ(file.substr(Tempo, 3) + file[Program], c.Written) << c.Tempo;
  }
}

TEST(MidiFile, NothingForWhatNoFileHolds) {
  const TimedNote note{60, 0, 480, 96};
  const struct {
    const char* What;
    Performance Refused;
  } cases[] = {
      {"a beat longer than the tempo's 24 bits", {SlowestTempo - 1, 25, {note}}},
      {"no tempo", {0, 25, {note}}},
      {"program 0", {90, 0, {note}}},
      {"program 129", {90, 129, {note}}},
      {"a pitch below 0", {90, 25, {{-1, 0, 480, 96}}}},
      {"a pitch above 127", {90, 25, {{128, 0, 480, 96}}}},
      {"velocity 0, a note off", {90, 25, {{60, 0, 480, 0}}}},
      {"velocity 128", {90, 25, {{60, 0, 480, 128}}}},
      {"a start before the file's", {90, 25, {{60, -1, 480, 96}}}},
      {"a note of no length", {90, 25, {{60, 0, 0, 96}}}},
      {"an end past the last tick", {90, 25, {{60, 0x0FFFFFFF, 1, 96}}}},
  };
  for (const auto& c : cases) EXPECT_FALSE(MidiFile(c.Refused)) << c.What;
  // The limits themselves are accepted: the first note ends on 0x0FFFFFFE + 1 = 0x0FFFFFFF, the
  // largest four-byte quantity, one tick short of the refused end above.
  EXPECT_TRUE(MidiFile({90, 25, {{0, 0x0FFFFFFE, 1, 127}, {127, 0, 1, 1}}}));
}

}  // namespace
}  // namespace korvu
