#include "platform/terminal_keys.h"

#include "platform/pc_console.h"

namespace platform {

namespace {

constexpr std::uint8_t CsiIntroducer = '[';
constexpr std::uint8_t MouseReportFinal = 'M';
constexpr std::size_t MouseReportBytes = 3;  // the button, the column, the row
constexpr std::uint8_t Bel = 7;
constexpr std::uint8_t StringTerminator = '\\';  // after Esc
constexpr std::uint8_t EightBitStringTerminator = 0x9c;

constexpr PcKey Plain(std::uint8_t code) {
  return {false, code};
}
constexpr PcKey Scan(std::uint8_t code) {
  return {true, code};
}

struct SequenceKey {
  std::string_view Bytes;
  PcKey Pc;
};

// The keypad in application mode, which many descriptions leave out.
constexpr std::array<SequenceKey, 16> KeypadKeys = {{
    {"\x1bOM", Plain(Enter)},
    {"\x1bOk", Plain('+')},
    {"\x1bOm", Plain('-')},
    {"\x1bOj", Plain('*')},
    {"\x1bOo", Plain('/')},
    {"\x1bOn", Plain('.')},
    {"\x1bOp", Plain('0')},
    {"\x1bOq", Plain('1')},
    {"\x1bOr", Plain('2')},
    {"\x1bOs", Plain('3')},
    {"\x1bOt", Plain('4')},
    {"\x1bOu", Plain('5')},
    {"\x1bOv", Plain('6')},
    {"\x1bOw", Plain('7')},
    {"\x1bOx", Plain('8')},
    {"\x1bOy", Plain('9')},
}};

constexpr std::array<DescribedKey, 23> DescribedKeyTable = {{
    {"kent", Plain(Enter)},      {"kcuu1", Scan(ScanUp)},     {"kcud1", Scan(ScanDown)},
    {"kcub1", Scan(ScanLeft)},   {"kcuf1", Scan(ScanRight)},  {"khome", Scan(ScanHome)},
    {"kend", Scan(ScanEnd)},     {"kpp", Scan(ScanPageUp)},   {"knp", Scan(ScanPageDown)},
    {"kich1", Scan(ScanInsert)}, {"kdch1", Scan(ScanDelete)}, {"kf1", Scan(ScanF1)},
    {"kf2", Scan(ScanF1 + 1)},   {"kf3", Scan(ScanF1 + 2)},   {"kf4", Scan(ScanF1 + 3)},
    {"kf5", Scan(ScanF1 + 4)},   {"kf6", Scan(ScanF1 + 5)},   {"kf7", Scan(ScanF1 + 6)},
    {"kf8", Scan(ScanF1 + 7)},   {"kf9", Scan(ScanF1 + 8)},   {"kf10", Scan(ScanF1 + 9)},
    {"kf11", Scan(ScanF11)},     {"kf12", Scan(ScanF12)},
}};

// Control characters as the PC's keyboard gives them: Enter arrives as CR or
// LF depending on the terminal's settings, Backspace as DEL or BS, and Ctrl-@
// (NUL) is the PC's extended key 3. The other control characters are their codes.
constexpr std::array<SequenceKey, 3> ControlKeys = {{
    {std::string_view("\0", 1), Scan(3)},
    {"\n", Plain(Enter)},
    {"\x7f", Plain(Backspace)},
}};

bool IsHigh(std::uint8_t byte) {
  return byte >= 0x80;
}
bool IsFinal(std::uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7e;
}
bool IsCsiBody(std::uint8_t byte) {
  return byte >= 0x20 && byte <= 0x3f;
}
bool IsSs3Parameter(std::uint8_t byte) {
  return byte >= 0x30 && byte <= 0x3f;
}

template <std::size_t N>
std::optional<PcKey> Find(const std::array<SequenceKey, N>& table, std::string_view bytes) {
  for (const SequenceKey& k : table) {
    if (k.Bytes == bytes) return k.Pc;
  }
  return std::nullopt;
}

}  // namespace

std::span<const DescribedKey> DescribedKeys() {
  return DescribedKeyTable;
}

void KeyDecoder::Learn(std::string_view bytes, PcKey key) {
  if (bytes.size() < 2 || bytes.front() != Esc ||
      bytes.size() > static_cast<std::size_t>(Sequence::Max()) || learnedCount_ == LearnedSlots) {
    return;
  }
  learned_[learnedCount_++] = Learned{Sequence(bytes), key};
}

std::optional<PcKey> KeyDecoder::Feed(std::uint8_t byte) {
  const std::optional<PcKey> key = state_ == State::Idle ? Start(byte) : Continue(byte);
  previous_ = byte;
  return key;
}

std::optional<PcKey> KeyDecoder::Expire() {
  const bool loneEsc = state_ == State::Escape && !meta_;
  Drop();
  previous_ = 0;
  return loneEsc ? std::optional(Plain(Esc)) : std::nullopt;
}

std::chrono::milliseconds KeyDecoder::Wait() const {
  switch (state_) {
    case State::Csi:
    case State::LinuxFKey:
    case State::MouseReport:
      return SequenceSilence;
    case State::Osc:
    case State::ControlString:
    case State::StringEscape:
      return ControlStringSilence;
    case State::Idle:
    case State::Escape:
    case State::Ss3:
      break;
  }
  // An SS3 is only ever a key, never a terminal's report, and Alt with O
  // sends Esc O too: a key typed soon after it stays a key.
  return EscapeDelay;
}

std::optional<KeyDecoder::State> KeyDecoder::Introduced(std::span<const Introducer> introducers,
                                                        std::uint8_t byte) {
  for (const Introducer& i : introducers) {
    if (byte == i.Byte) return i.Next;
  }
  return std::nullopt;
}

std::optional<PcKey> KeyDecoder::Start(std::uint8_t byte) {
  static constexpr std::array<Introducer, 6> EightBitIntroducers = {{
      {0x9b, State::Csi},
      {0x9d, State::Osc},
      {0x90, State::ControlString},  // DCS
      {0x98, State::ControlString},  // SOS
      {0x9e, State::ControlString},  // PM
      {0x9f, State::ControlString},  // APC
  }};
  if (byte == Esc) {
    Hold(byte, State::Escape);
    return std::nullopt;
  }
  // A high byte after another continues a UTF-8 character (s acute is 0xc5 0x9b,
  // Cyrillic A 0xd0 0x90) and opens nothing.
  if (!IsHigh(previous_)) {
    if (const std::optional<State> next = Introduced(EightBitIntroducers, byte)) {
      Hold(byte, *next);
      return std::nullopt;
    }
  }
  // Outside ASCII, whether a stray byte or part of a character, no PC key.
  if (IsHigh(byte)) return std::nullopt;
  if (byte >= ' ' && byte < 0x7f) return Plain(byte);
  const char c = static_cast<char>(byte);
  return Find(ControlKeys, std::string_view(&c, 1)).value_or(Plain(byte));
}

std::optional<PcKey> KeyDecoder::Continue(std::uint8_t byte) {
  switch (state_) {
    case State::Escape:
      return ContinueEscape(byte);
    case State::Csi:
      if (StartsMouseReport(byte)) {
        Hold(byte, State::MouseReport);
        return std::nullopt;
      }
      if (byte == CsiIntroducer && held_.Length() == 2) {
        Hold(byte, State::LinuxFKey);
        return std::nullopt;
      }
      if (IsCsiBody(byte)) {
        Hold(byte, State::Csi);
        return std::nullopt;
      }
      break;
    case State::Ss3:
      if (IsSs3Parameter(byte)) {
        Hold(byte, State::Ss3);
        return std::nullopt;
      }
      break;
    case State::MouseReport:
      if (++skipped_ == MouseReportBytes) Drop();
      return std::nullopt;
    case State::Osc:
    case State::ControlString:
    case State::StringEscape:
      return ContinueControlString(byte);
    case State::LinuxFKey:
    case State::Idle:
      break;
  }
  if (IsFinal(byte)) return Complete(byte);
  // A byte no sequence has cuts the one held, and is a key of its own.
  Drop();
  return Start(byte);
}

std::optional<PcKey> KeyDecoder::ContinueEscape(std::uint8_t byte) {
  static constexpr std::array<Introducer, 7> EscapeIntroducers = {{
      {CsiIntroducer, State::Csi},
      {'O', State::Ss3},
      {']', State::Osc},
      {'P', State::ControlString},  // DCS
      {'X', State::ControlString},  // SOS
      {'^', State::ControlString},  // PM
      {'_', State::ControlString},  // APC
  }};
  if (const std::optional<State> next = Introduced(EscapeIntroducers, byte)) {
    Hold(byte, *next);
    return std::nullopt;
  }
  if (byte == Esc && !meta_) {
    meta_ = true;  // Alt with a key that sends an escape sequence of its own
    return std::nullopt;
  }
  if (byte == Esc || IsHigh(byte)) {
    Drop();
    return Start(byte);
  }
  return Complete(byte);  // Alt with a key, or an old terminal's Esc and a letter
}

// A control string's bytes are held by count only: nothing in them is a key.
std::optional<PcKey> KeyDecoder::ContinueControlString(std::uint8_t byte) {
  if (state_ == State::StringEscape) {
    Drop();
    if (byte == StringTerminator) return std::nullopt;
    // An Esc that does not end the string starts a sequence of its own.
    Hold(Esc, State::Escape);
    return Continue(byte);
  }
  if (byte == Esc) {
    state_ = State::StringEscape;
    return std::nullopt;
  }
  if (byte == Bel && state_ == State::Osc) {
    Drop();
    return std::nullopt;
  }
  // The 8-bit terminator, unless it continues a UTF-8 character of the string
  // (Cyrillic Em is 0xd0 0x9c); right after the introducer none has begun.
  if (byte == EightBitStringTerminator && (skipped_ == 0 || !IsHigh(previous_))) {
    Drop();
    return std::nullopt;
  }
  if (skipped_ == ControlStringMax) {
    Drop();
    return Start(byte);
  }
  ++skipped_;
  return std::nullopt;
}

std::optional<PcKey> KeyDecoder::Complete(std::uint8_t byte) {
  Hold(byte, State::Idle);
  const std::optional<PcKey> key = meta_ || overflow_ ? std::nullopt : Known(held_.View());
  Drop();
  return key;
}

std::optional<PcKey> KeyDecoder::Known(std::string_view bytes) const {
  if (const std::optional<PcKey> keypad = Find(KeypadKeys, bytes)) return keypad;
  for (std::size_t i = 0; i < learnedCount_; ++i) {
    if (learned_[i].Bytes == bytes) return learned_[i].Pc;
  }
  return std::nullopt;
}

// Esc [ M with nothing between is a mouse report, unless the terminal's
// description names it as a key (an old console's F1).
bool KeyDecoder::StartsMouseReport(std::uint8_t byte) const {
  constexpr std::string_view Introduced = "\x1b[";
  constexpr std::string_view EightBit = "\x9b";
  if (byte != MouseReportFinal || (held_.View() != Introduced && held_.View() != EightBit)) {
    return false;
  }
  Sequence withFinal = held_;
  withFinal.Append(static_cast<char>(byte));
  return !Known(withFinal.View());
}

void KeyDecoder::Hold(std::uint8_t byte, State next) {
  if (held_.Length() == Sequence::Max()) {
    overflow_ = true;
  } else {
    held_.Append(static_cast<char>(byte));
  }
  state_ = next;
}

void KeyDecoder::Drop() {
  state_ = State::Idle;
  held_ = "";
  skipped_ = 0;
  overflow_ = false;
  meta_ = false;
}

}  // namespace platform
