/*
 * Turns picture options into a checked request, and a command's SVG pages into the bytes to write.
 * Options arrive one at a time in TakePictureOption, which fills one PictureWords; CheckPicture
 * judges them together once they are read, and PictureOutcome picks the renderer by the result. An
 * SVG request passes its first page through unrendered.
 */
#include "commands/picture_options.h"

#include <span>
#include <utility>

namespace korvu {

namespace {

class TextGathered final : public platform::TextSink {
 public:
  void Write(std::string_view bytes) override { text_ += bytes; }
  void EndReport() override {}
  std::string Done() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

std::string TextOf(const CommandOutput& output) {
  TextGathered text;
  output(text);
  return text.Done();
}

bool TakePictureOption(PictureWords& picture, PictureOption option, std::string_view value,
                       std::string& error) {
  const auto format = [&](PictureFormat asked, std::string_view name) {
    if (picture.Rendered()) {
      error = std::string(picture.Given) + " and " + std::string(name) +
              " both give the picture's format; choose one";
      return false;
    }
    picture.Format = asked;
    // Given is a view, not a copy: it stays valid because the names passed here are string
    // literals.
    picture.Given = name;
    return true;
  };
  switch (option) {
    case PictureOption::Pdf:
      return format(PictureFormat::Pdf, "--pdf");
    case PictureOption::Png:
      return format(PictureFormat::Png, "--png");
    case PictureOption::Dpi:
      picture.Dpi = TakeCount({"--dpi", "pixels to the inch", 1, platform::MaxDpi}, value, error);
      return picture.Dpi.has_value();
  }
  return false;
}

// Call with an empty error, as the answer is read from it. --dpi may stand before --png, so the
// pair can be judged only here, after the reading.
bool CheckPicture(const PictureWords& picture, bool svg, std::string& error) {
  if (svg && picture.Rendered()) {
    error =
        "--svg and " + std::string(picture.Given) + " both give the picture's format; choose one";
  } else if (picture.Dpi && picture.Format != PictureFormat::Png) {
    error = "--dpi is the resolution of --png";
  }
  return error.empty();
}

bool TakeDegreeColours(bool& colours, std::string_view value, std::string& error) {
  if (LowerCased(value) != "degree") {
    error =
        "--colour takes degree (the root, third, fifth and seventh in colours of their own), "
        "not " +
        QuotedWord(value);
    return false;
  }
  colours = true;
  return true;
}

// SVG and PNG use the first page, so pages must not be empty; a PDF takes them all.
CommandOutcome PictureOutcome(std::string_view command, const PictureWords& picture,
                              std::vector<std::string> pages) {
  if (picture.Format == PictureFormat::Svg) return Written(std::move(pages.front()));
  std::vector<std::string_view> views(pages.begin(), pages.end());
  const platform::RenderedPicture drawn =
      picture.Format == PictureFormat::Pdf
          ? platform::PdfOfSvgs(views)
          : platform::PngOfSvg(views.front(), picture.Dpi.value_or(platform::DefaultDpi));
  if (!drawn.Drawn()) return NoneFound(command, "cannot draw the picture: " + drawn.Error);
  return Written(drawn.Bytes);
}

}  // namespace korvu
