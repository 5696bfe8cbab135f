#include "app/settings_fields.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace korvu {

namespace {

constexpr int CarriageReturn = 13;
constexpr int LineFeed = 10;
constexpr int EndOfFileMark = 26;
constexpr int TheEnd = -1;
// What an editor may put before the first line: the UTF-8 byte-order mark.
constexpr std::array<int, 3> ByteOrderMark = {0xEF, 0xBB, 0xBF};

constexpr bool EndsLine(int c) {
  return c == CarriageReturn || c == LineFeed;
}

// One byte of look-ahead, because a read stops before a line end without
// taking it. Once the end is seen, by code 26 or physically, it stays the end.
class LineScanner {
 public:
  // A leading byte-order mark is dropped; bytes that only begin like one are
  // read as any others.
  explicit LineScanner(platform::ByteSource& source) : source_(source) {
    for (const int mark : ByteOrderMark) {
      const int c = source_.Get();
      start_[started_++] = c;
      if (c != mark) return;
    }
    started_ = 0;
  }

  int Peek() {
    if (!peeked_) {
      next_ = taken_ < started_ ? start_[taken_++] : source_.Get();
      if (next_ == EndOfFileMark) next_ = TheEnd;
      peeked_ = true;
    }
    return next_;
  }
  void Take() {
    if (Peek() != TheEnd) peeked_ = false;
  }

 private:
  platform::ByteSource& source_;
  std::array<int, ByteOrderMark.size()> start_{};  // read while looking for the mark
  std::size_t started_ = 0;
  std::size_t taken_ = 0;
  int next_ = TheEnd;
  bool peeked_ = false;
};

// As many characters as the field holds, up to the line's end.
template <int N>
void ReadUpTo(LineScanner& in, PString<N>& field) {
  field.SetLength(0);
  while (field.Length() < N && in.Peek() != TheEnd && !EndsLine(in.Peek())) {
    field.Append(static_cast<char>(in.Peek()));
    in.Take();
  }
}

// Past the line's end: a carriage return and a line feed, or either alone.
void SkipLine(LineScanner& in) {
  for (int c = in.Peek(); c != TheEnd; c = in.Peek()) {
    in.Take();
    if (EndsLine(c)) {
      if (c == CarriageReturn && in.Peek() == LineFeed) in.Take();
      return;
    }
  }
}

template <int N>
void ReadLine(LineScanner& in, PString<N>& field) {
  ReadUpTo(in, field);
  SkipLine(in);
}

}  // namespace

void ReadSettingsFields(platform::ByteSource& source, State& s) {
  LineScanner in(source);
  // Line 1 is six cells of two characters, read one after another.
  for (int string = 1; string <= 6; ++string) ReadUpTo(in, s.Tuning[string]);
  SkipLine(in);
  // Only the first letter of the word counts; an empty line gives no letter.
  PString<1> spelling;
  ReadLine(in, spelling);
  s.UseFlats = spelling == "T";
  ReadLine(in, s.KeyTonic);
  ReadLine(in, s.ScaleName);
  ReadLine(in, s.ChordRoot);
  ReadLine(in, s.ChordName);
  ReadLine(in, s.FreeNotes);
  ReadLine(in, s.IndentText);
}

void WriteSettingsFields(const State& s, platform::TextSink& out) {
  for (int string = 1; string <= 6; ++string) out.Write(s.Tuning[string]);
  out.WriteLineEnd();
  out.Write(s.UseFlats ? "TRUE" : "FALSE");
  out.WriteLineEnd();
  const std::array<std::string_view, 6> fields = {s.KeyTonic,  s.ScaleName, s.ChordRoot,
                                                  s.ChordName, s.FreeNotes, s.IndentText};
  for (const std::string_view field : fields) {
    out.Write(field);
    out.WriteLineEnd();
  }
}

}  // namespace korvu
