// Chord symbols: the one reader every command takes a chord with, as one
// symbol or as a root and a type.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "theory/pitches.h"

namespace korvu {

// A chord as typed: its root keeps the letter and accidentals it was typed
// with.
struct ChordSymbol {
  TypedNote Root;
  int Type = 0;                   // in ChordVocabulary
  std::optional<TypedNote> Bass;  // a slash chord's bass, one of its tones
};

// "F#m7b5" -> F# and m7b5, "Fxdim" -> Fx and dim, "Ebbm" -> Ebb and m,
// "C6/9" -> C and 6/9, "Gbm7/Fb" -> Gb and m7 over Fb, "B°" -> B and dim: a
// root in the grammar of a note, then a type's symbol or short form (none for
// major), then perhaps "/" and a bass that is a tone of the chord. A longer
// root goes first: "Bb" is B flat major, "Cb5" a power chord on C flat. None
// for anything else.
std::optional<ChordSymbol> ParseChordSymbol(std::string_view word);

// One symbol ("Cmaj7", "Gbm7/Fb") or a root and a type ("c 7", "a minor",
// "g Dominant 7th"); none, with the error line, for anything else.
std::optional<ChordSymbol> ParseChord(std::span<const std::string_view> words, std::string& error);

// Root and type written as one symbol: C, Am7, F#m7b5, Fxdim.
std::string SymbolOf(TypedNote root, int type);

}  // namespace korvu
