#include "sound/midi_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace korvu {

namespace {

constexpr std::uint32_t MaxQuantity = 0x0FFFFFFF;  // four bytes of seven bits
constexpr long long MicrosecondsAMinute = 60'000'000;
constexpr long long MaxTempoEvent = 0xFFFFFF;
constexpr int MaxProgram = 128;
constexpr int MaxDataByte = 127;
constexpr unsigned char NoteOff = 0x80;
constexpr unsigned char NoteOn = 0x90;
constexpr unsigned char ProgramChange = 0xC0;
constexpr unsigned char ReleaseVelocity = 64;  // the standard's default, for a note off

long long BeatMicroseconds(int tempo) {
  return (MicrosecondsAMinute + tempo / 2) / tempo;
}
static_assert(MicrosecondsAMinute / SlowestTempo <= MaxTempoEvent &&
              MicrosecondsAMinute / (SlowestTempo - 1) > MaxTempoEvent);

// Meta events at the track's start: the tempo's three bytes follow it; four
// beats of a quarter note a bar, 24 clocks a metronome click, 8 thirty-seconds a beat.
constexpr std::array<unsigned char, 3> TempoMeta = {0xFF, 0x51, 0x03};
constexpr std::array<unsigned char, 7> CommonTime = {0xFF, 0x58, 0x04, 4, 2, 24, 8};
constexpr std::array<unsigned char, 3> EndOfTrack = {0xFF, 0x2F, 0x00};

struct Event {
  long long Tick;
  unsigned char Status;
  unsigned char Pitch;
  unsigned char Velocity;
};

template <std::size_t N>
void Append(std::string& bytes, const std::array<unsigned char, N>& part) {
  bytes.append(part.begin(), part.end());
}

void AppendByte(std::string& bytes, long long value) {
  bytes.push_back(static_cast<char>(static_cast<unsigned char>(value)));
}

// Big-endian, as every number of the file's chunks is.
void AppendFixed(std::string& bytes, long long value, int count) {
  for (int shift = 8 * (count - 1); shift >= 0; shift -= 8) AppendByte(bytes, value >> shift);
}

bool Fits(const Performance& performance) {
  const auto fits = [](const TimedNote& n) {
    return n.Pitch >= 0 && n.Pitch <= MaxDataByte && n.Velocity >= 1 && n.Velocity <= MaxDataByte &&
           n.Start >= 0 && n.Length > 0 &&
           static_cast<long long>(n.Start) + n.Length <= MaxQuantity;
  };
  return performance.Tempo >= SlowestTempo && performance.Program >= 1 &&
         performance.Program <= MaxProgram &&
         std::all_of(performance.Notes.begin(), performance.Notes.end(), fits);
}

// Every note's start and end, in the order of time; on one tick the ends come
// first, so that a note struck again where another stops is not cut short.
std::vector<Event> EventsOf(const std::vector<TimedNote>& notes) {
  std::vector<Event> events;
  events.reserve(2 * notes.size());
  for (const TimedNote& n : notes) {
    const auto pitch = static_cast<unsigned char>(n.Pitch);
    events.push_back({n.Start, NoteOn, pitch, static_cast<unsigned char>(n.Velocity)});
    events.push_back({static_cast<long long>(n.Start) + n.Length, NoteOff, pitch, ReleaseVelocity});
  }
  const auto earlier = [](const Event& a, const Event& b) {
    return a.Tick != b.Tick ? a.Tick < b.Tick : a.Status == NoteOff && b.Status == NoteOn;
  };
  // Notes one after another, as a run up and down plays them, come in order.
  if (!std::is_sorted(events.begin(), events.end(), earlier)) {
    std::stable_sort(events.begin(), events.end(), earlier);
  }
  return events;
}

// The bytes of a number as VariableLength writes them, into `out`, the
// highest first; how many.
std::size_t VariableBytes(std::uint32_t value, std::array<char, 4>& out) {
  constexpr unsigned Bits = 7;
  constexpr std::uint32_t Low = 0x7F;
  constexpr std::uint32_t More = 0x80;
  std::size_t count = 1;
  for (std::uint32_t rest = value >> Bits; rest != 0; rest >>= Bits) ++count;
  // The lowest seven bits last, without the mark that more follow.
  for (std::size_t i = count; i-- > 0; value >>= Bits) {
    out[i] = static_cast<char>((value & Low) | (i + 1 == count ? 0 : More));
  }
  return count;
}

// An event's wait (four bytes at the most) and its three bytes.
constexpr std::size_t LongestEvent = 7;

std::string TrackOf(const Performance& performance) {
  const std::vector<Event> events = EventsOf(performance.Notes);
  // The meta events and the program before the notes, their end after them.
  constexpr std::size_t Head = 32;
  std::string track;
  track.reserve(Head + LongestEvent * events.size());
  track += VariableLength(0);
  Append(track, TempoMeta);
  AppendFixed(track, BeatMicroseconds(performance.Tempo), 3);
  track += VariableLength(0);
  Append(track, CommonTime);
  track += VariableLength(0);
  AppendByte(track, ProgramChange);
  AppendByte(track, performance.Program - 1);
  long long now = 0;
  // The events written in place, the track then cut to what they took.
  std::size_t at = track.size();
  track.resize(at + LongestEvent * events.size());
  std::array<char, 4> wait{};
  for (const Event& e : events) {
    const std::size_t count = VariableBytes(static_cast<std::uint32_t>(e.Tick - now), wait);
    now = e.Tick;
    for (std::size_t i = 0; i < count; ++i) track[at++] = wait[i];
    track[at++] = static_cast<char>(e.Status);
    track[at++] = static_cast<char>(e.Pitch);
    track[at++] = static_cast<char>(e.Velocity);
  }
  track.resize(at);
  track += VariableLength(0);
  Append(track, EndOfTrack);
  return track;
}

void AppendChunk(std::string& file, std::string_view type, std::string_view body) {
  file += type;
  AppendFixed(file, static_cast<long long>(body.size()), 4);
  file += body;
}

}  // namespace

std::string VariableLength(std::uint32_t value) {
  std::array<char, 4> bytes{};
  return {bytes.data(), VariableBytes(value, bytes)};
}

std::optional<std::string> MidiFile(const Performance& performance) {
  if (!Fits(performance)) return std::nullopt;
  constexpr int Format = 0;
  constexpr int Tracks = 1;
  std::string header;
  AppendFixed(header, Format, 2);
  AppendFixed(header, Tracks, 2);
  AppendFixed(header, TicksPerBeat, 2);
  const std::string track = TrackOf(performance);
  constexpr std::size_t ChunkHeads = 16;
  std::string file;
  file.reserve(ChunkHeads + header.size() + track.size());
  AppendChunk(file, "MThd", header);
  AppendChunk(file, "MTrk", track);
  return file;
}

}  // namespace korvu
