// The picture options korvu print, shapes, chords and sheet take alike: --pdf
// and --png draw the command's SVG through the renderer, as a PDF document or
// as a PNG image at --dpi pixels to the inch, on standard output as --svg is;
// --colour degree colours a picture's notes by their degrees.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_outcome.h"
#include "commands/options.h"
#include "platform/picture_render.h"
#include "theory/words.h"

namespace korvu {

// The line of --help of --dpi, made from its bounds.
inline constexpr auto DpiHelp =
    Composed("with --png: N pixels to the inch, 1 to ", platform::MaxDpi, " (",
             platform::DefaultDpi, " by default)");

enum class PictureFormat { Svg, Pdf, Png };

struct PictureWords {
  PictureFormat Format = PictureFormat::Svg;
  std::string_view Given;  // the option that asked for the format: "--pdf"
  std::optional<int> Dpi;
  bool Rendered() const { return Format != PictureFormat::Svg; }
};

enum class PictureOption { Pdf, Png, Dpi };

bool TakePictureOption(PictureWords& picture, PictureOption option, std::string_view value,
                       std::string& error);

// What the options ask for together, `svg` whether --svg is given too: false
// with the error line when --pdf, --png and --svg are given two at a time,
// or --dpi without --png.
bool CheckPicture(const PictureWords& picture, bool svg, std::string& error);

// What an output writes, whole.
std::string TextOf(const CommandOutput& output);

// The pages of a picture in the format asked for: an SVG or a PNG takes one
// page, a PDF one page of the document each. A page the renderer cannot draw
// is a picture that cannot be shown, with the renderer's reason.
CommandOutcome PictureOutcome(std::string_view command, const PictureWords& picture,
                              std::vector<std::string> pages);

template <typename Request, PictureWords Request::*Picture, PictureOption Option>
bool TakePicture(Request& request, std::string_view value, std::string& error) {
  return TakePictureOption(request.*Picture, Option, value, error);
}

// The option's row of a command's table, `text` its line of --help; the
// completion offers the resolutions of screens and printers.
template <typename Request, PictureWords Request::*Picture, PictureOption Option>
constexpr CommandOption<Request> PictureOptionRow(std::string_view text) {
  const std::array<OptionText, 3> names = {{
      {"--pdf", {}, {}},
      {"--png", {}, {}},
      {"--dpi", "N", {}, WordValues("96 150 300 600")},
  }};
  OptionText shown = names[static_cast<std::size_t>(Option)];
  shown.Text = text;
  return {shown, TakePicture<Request, Picture, Option>};
}

// --colour degree, the one colouring there is: each note in the colour of its
// degree's role (root, third, fifth, seventh, the rest), with a legend.
bool TakeDegreeColours(bool& colours, std::string_view value, std::string& error);

template <typename Request, auto... Members>
bool TakeColour(Request& request, std::string_view value, std::string& error) {
  return TakeDegreeColours((request.*....*Members), value, error);
}

template <typename Request, auto... Members>
constexpr CommandOption<Request> ColourOptionRow(std::string_view text) {
  return {{"--colour", "degree", text, WordValues("degree")}, TakeColour<Request, Members...>};
}

}  // namespace korvu
