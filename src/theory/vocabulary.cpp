#include "theory/vocabulary.h"

#include <algorithm>

#include "chords/chord.h"
#include "platform/letter_case.h"
#include "scales/scale.h"

namespace korvu {

namespace {

constexpr bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

using platform::LowerCase;

constexpr int Modulo(int n, int m) {
  return ((n % m) + m) % m;
}

// A spelled-out name's key: lower case, with '-' and '_' as blanks.
std::string NameKey(std::string_view text) {
  std::string out;
  for (const char c : text) out += c == '-' || c == '_' ? ' ' : LowerCase(c);
  return out;
}

constexpr bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}

constexpr char Blanked(char c) {
  return c == '-' || c == '_' ? ' ' : c;
}

// Whether the letter at i of a short form keeps its case: it is a word of one
// letter, between non-letters or against a capital that starts the next word
// (the m and the M of mM7, the m of mMaj7, the b of 7b5). Words of two letters
// or more (maj, min, sus, the Maj of mMaj7) are taken in any case.
constexpr bool KeepsCase(std::string_view form, std::size_t i) {
  const auto joined = [&](std::size_t left) {
    return IsLetter(form[left]) && IsLetter(form[left + 1]) &&
           !(!IsCapital(form[left]) && IsCapital(form[left + 1]));
  };
  return IsLetter(form[i]) && !(i > 0 && joined(i - 1)) && !(i + 1 < form.size() && joined(i));
}

bool MatchesForm(std::string_view form, std::string_view typed) {
  if (form.empty() || form.size() != typed.size()) return false;
  for (std::size_t i = 0; i < form.size(); ++i) {
    const char f = Blanked(form[i]);
    const char t = Blanked(typed[i]);
    if (KeepsCase(form, i) ? f != t : LowerCase(f) != LowerCase(t)) return false;
  }
  return true;
}

bool Names(const VocabularyType& type, std::string_view menuText, std::string_view typed) {
  const std::string name = NameKey(typed);
  if (name == NameKey(type.Name) || (!menuText.empty() && name == NameKey(menuText))) return true;
  return std::any_of(type.ShortForms.begin(), type.ShortForms.end(),
                     [&](std::string_view form) { return MatchesForm(form, typed); });
}

template <std::size_t N>
int FindType(const std::array<VocabularyType, N>& types, std::span<const NoteSetType> menu,
             std::string_view typed) {
  for (std::size_t i = 0; i < N; ++i) {
    const int m = types[i].MenuType;
    const std::string_view menuText = m < 0 ? "" : menu[static_cast<std::size_t>(m)].MenuText;
    if (Names(types[i], menuText, typed)) return static_cast<int>(i);
  }
  return -1;
}

// A menu type's entry holds the menus' label and the same notes, so that a
// chart of it is the chart the menus compute.
template <std::size_t N>
constexpr bool MatchesMenus(const std::array<VocabularyType, N>& types,
                            std::span<const NoteSetType> menu) {
  std::size_t mapped = 0;
  for (const VocabularyType& type : types) {
    if (type.MenuType == NoMenuType) continue;
    const NoteSetType& entry = menu[static_cast<std::size_t>(type.MenuType)];
    if (entry.Label != type.Name) return false;
    std::array<bool, 12> pitches{};
    int count = 0;
    // By reference: g++ 12 takes a copy of an unused (empty) entry for no
    // constant expression.
    for (const std::string_view& degree : type.Degrees) {
      if (degree.empty()) continue;
      const std::optional<Degree> d = ParseDegree(degree);
      if (!d) return false;
      pitches[static_cast<std::size_t>(Modulo(d->Semitones, 12))] = true;
      ++count;
    }
    if (count != entry.CellCount) return false;
    for (int i = 0; i < entry.CellCount; ++i) {
      if (!pitches[static_cast<std::size_t>(entry.Semitones[static_cast<std::size_t>(i)])]) {
        return false;
      }
    }
    ++mapped;
  }
  return mapped == menu.size();
}
static_assert(MatchesMenus(ScaleVocabulary, ScaleTypes));
static_assert(MatchesMenus(ChordVocabulary, ChordTypes));

}  // namespace

std::string TypeWord(const VocabularyType& type) {
  if (!type.ShortForms[0].empty()) return std::string(type.ShortForms[0]);
  std::string word;
  for (const char c : type.Name) word += c == ' ' ? '-' : LowerCase(c);
  return word;
}

std::vector<std::string_view> OtherForms(const VocabularyType& type) {
  std::vector<std::string_view> forms;
  const std::string word = TypeWord(type);
  for (const std::string_view form : type.ShortForms) {
    if (!form.empty() && form != word) forms.push_back(form);
  }
  return forms;
}

int FindScaleType(std::string_view words) {
  return FindType(ScaleVocabulary, ScaleTypes, words);
}

int FindChordType(std::string_view words) {
  return FindType(ChordVocabulary, ChordTypes, words);
}

const NamedTuning* FindTuning(std::string_view name) {
  const std::string key = NameKey(name);
  for (const NamedTuning& tuning : NamedTunings) {
    if (NameKey(tuning.Name) == key) return &tuning;
  }
  return nullptr;
}

std::span<const std::string_view> StringsOf(const NamedTuning& tuning) {
  const auto end = std::find(tuning.Strings.begin(), tuning.Strings.end(), std::string_view());
  return {tuning.Strings.begin(), end};
}

std::span<const std::string_view> DegreesOf(const VocabularyType& type) {
  const auto end = std::find(type.Degrees.begin(), type.Degrees.end(), std::string_view());
  return {type.Degrees.begin(), end};
}

}  // namespace korvu
