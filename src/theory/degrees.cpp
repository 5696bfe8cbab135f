/*
 * Relates notes and degrees through two separate counts, letters modulo 7 and semitones modulo 12.
 * The letter is settled first, and the accidental is whatever closes the gap to the wanted pitch.
 * Where that gap passes two semitones, SpellDegree and DegreeOf give nothing, while SpelledTone
 * and SlashBass name the bare pitch through NoteOfPitch.
 */
#include "theory/degrees.h"

namespace korvu {

namespace {

constexpr std::string_view Letters = "CDEFGAB";
constexpr std::array<int, 7> NaturalPitch = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<std::string_view, 5> Accidentals = {"bb", "b", "", "#", "x"};

constexpr int Modulo(int n, int m) {
  return ((n % m) + m) % m;
}

// Between -6 and 5: how far a pitch lies from a letter's natural pitch.
constexpr int Alteration(int pitch, int natural) {
  // Pitch 11 against a natural C at 0 gives 17, then 5, then -1: one flat, not eleven sharps.
  return Modulo(pitch - natural + 6, 12) - 6;
}

}  // namespace

std::optional<TypedNote> SpellDegree(TypedNote tonic, Degree degree) {
  const auto letter = static_cast<std::size_t>(
      Modulo(static_cast<int>(Letters.find(tonic.Letter)) + degree.Steps, 7));
  const int alter = Alteration(PitchOf(tonic) + degree.Semitones, NaturalPitch[letter]);
  if (alter < -2 || alter > 2) return std::nullopt;
  return TypedNote{Letters[letter], alter};
}

std::string SpellDegree(std::string_view tonic, std::string_view degree) {
  const std::optional<TypedNote> t = ParseNote(tonic);
  const std::optional<Degree> d = ParseDegree(degree);
  if (!t || !d) return {};
  const std::optional<TypedNote> note = SpellDegree(*t, *d);
  return note ? NameOf(*note) : std::string();
}

std::string DegreeOf(TypedNote tonic, TypedNote note) {
  const int steps =
      Modulo(static_cast<int>(Letters.find(note.Letter) - Letters.find(tonic.Letter)), 7);
  const int alter =
      Alteration(PitchOf(note) - PitchOf(tonic), NaturalPitch[static_cast<std::size_t>(steps)]);
  if (alter < -2 || alter > 2) return {};
  const int at = alter + 2;
  return std::string(Accidentals[static_cast<std::size_t>(at)]) + std::to_string(steps + 1);
}

std::string SpelledTone(TypedNote root, std::string_view degree) {
  const std::optional<Degree> d = ParseDegree(degree);
  if (!d) return "?";
  if (const std::optional<TypedNote> note = SpellDegree(root, *d)) return NameOf(*note);
  return NameOf(NoteOfPitch(PitchOf(root) + d->Semitones, true));
}

std::string SlashBass(TypedNote root, std::string_view degree) {
  const std::optional<Degree> d = ParseDegree(degree);
  if (!d) return "?";
  const std::optional<TypedNote> note = SpellDegree(root, *d);
  if (note && note->Alter >= -1 && note->Alter <= 1) return NameOf(*note);
  // Flats or sharps follow the spelling given up: the #5 of B would be Fx, so pitch 7 is looked up
  // among the sharps and gives G.
  return NameOf(NoteOfPitch(PitchOf(root) + d->Semitones, !note || note->Alter < 0));
}

}  // namespace korvu
