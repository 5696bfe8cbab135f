// The terminal's keys as the PC delivers them: an ordinary key is its code, an
// extended key is 0 followed by its scan code. The bytes the terminal sends are
// decoded here, so a key the PC has no code for is dropped whole.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/pstring.h"

namespace platform {

struct PcKey {
  bool Extended;      // delivered as 0, then Code on the next read
  std::uint8_t Code;  // the character code, or the scan code of an extended key
  friend bool operator==(const PcKey&, const PcKey&) = default;
};

// A key the terminal's description names (terminfo's "kcuu1", "kf4", ...).
struct DescribedKey {
  const char* Capability;
  PcKey Pc;
};
std::span<const DescribedKey> DescribedKeys();

// Bytes in, PC keys out. A byte is an ordinary key, or it starts or continues
// an escape sequence; a whole sequence is the key it is known as, or nothing.
// What a terminal sends that is no key at all is dropped whole too: a mouse
// report, a control string (OSC, DCS, SOS, PM, APC) up to its end, and a CSI
// or a control string opened by its one 8-bit byte. While a sequence is held
// (Pending), the caller waits for the next byte as long as Wait says and
// calls Expire when none came.
class KeyDecoder {
 public:
  // The bytes a control string may carry before its end; a longer one is cut
  // there, so that one whose end was lost cannot swallow the keys for good.
  static constexpr std::size_t ControlStringMax = 4096;
  // A lone Esc must reach the program at once, and the bytes of one key's
  // escape sequence come together: the wait after an Esc is short.
  static constexpr std::chrono::milliseconds EscapeDelay{25};
  // What a terminal sends of itself may reach the program in pieces, late
  // over a slow line: once a CSI or a control string is open, its rest is
  // awaited this long after each byte, so that a late tail is dropped with it
  // and not read as keys. A CSI's tail is a few bytes written at once, and
  // its parameters are digits, keys here: its wait is the shorter.
  static constexpr std::chrono::milliseconds SequenceSilence{400};
  static constexpr std::chrono::milliseconds ControlStringSilence{1000};

  // A sequence of the terminal's description. The keypad's own sequences hold
  // whatever the description says; one that is not an escape sequence, is too
  // long, or finds the table full is not learned.
  void Learn(std::string_view bytes, PcKey key);

  std::optional<PcKey> Feed(std::uint8_t byte);
  bool Pending() const { return state_ != State::Idle; }
  // How long the next byte of the sequence held may take: the escape delay
  // after an Esc, or one of the silences above.
  std::chrono::milliseconds Wait() const;
  // No byte followed: a lone Esc is the Esc key, a cut sequence nothing.
  std::optional<PcKey> Expire();

 private:
  using Sequence = PString<15>;
  struct Learned {
    Sequence Bytes;
    PcKey Pc;
  };
  // A control string runs up to the string terminator, Esc backslash or 0x9c.
  enum class State {
    Idle,
    Escape,         // after Esc
    Csi,            // after Esc [, or the 8-bit CSI
    LinuxFKey,      // after Esc [ [: one letter follows
    Ss3,            // after Esc O
    MouseReport,    // after Esc [ M: three bytes follow, whatever they are
    Osc,            // after Esc ] or 0x9d: up to BEL or the terminator
    ControlString,  // DCS, SOS, PM, APC: after Esc P, X, ^, _ or 0x90, 0x98, 0x9e, 0x9f
    StringEscape,   // an Esc inside a control string: a backslash ends the string
  };
  // The byte that opens a sequence, after Esc or as one 8-bit byte of its own.
  struct Introducer {
    std::uint8_t Byte;
    State Next;
  };
  static std::optional<State> Introduced(std::span<const Introducer> introducers,
                                         std::uint8_t byte);

  std::optional<PcKey> Start(std::uint8_t byte);
  std::optional<PcKey> Continue(std::uint8_t byte);
  std::optional<PcKey> ContinueEscape(std::uint8_t byte);
  std::optional<PcKey> ContinueControlString(std::uint8_t byte);
  std::optional<PcKey> Complete(std::uint8_t byte);
  std::optional<PcKey> Known(std::string_view bytes) const;
  bool StartsMouseReport(std::uint8_t byte) const;
  void Hold(std::uint8_t byte, State next);
  void Drop();

  static constexpr std::size_t LearnedSlots = 48;

  std::array<Learned, LearnedSlots> learned_{};
  std::size_t learnedCount_ = 0;
  State state_ = State::Idle;
  Sequence held_;
  std::size_t skipped_ = 0;    // bytes of a mouse report or control string so far
  bool overflow_ = false;      // more bytes than a known sequence has
  bool meta_ = false;          // an Esc came before the sequence: Alt held with a key
  std::uint8_t previous_ = 0;  // the byte before, to tell a character's last byte from a control
};

}  // namespace platform
