/*
 * Tests the rendering of SVG pictures to PDF and to PNG by reading the finished bytes back with
 * independent tools. Picture builds the SVG input, whose known circle and text later checks look
 * for. PDF bytes go into a scratch file, and pdfinfo, pdftotext and pdffonts report on it through
 * the shell, their printed lines being parsed for page sizes, text and fonts. PNG bytes stay in
 * memory: the header is decoded by hand and the pixels by cairo. The last tests cover refused
 * input, where no bytes may come back. Poppler's command line tools have to be on the PATH.
 */
#include "platform/picture_render.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace platform {
namespace {

using korvu::test::ScratchDir;

// A picture of a 400 by 200 view box, a black circle on its left half and a
// line of text on its right, sized by its width and height.
std::string Picture(std::string_view width, std::string_view height,
                    std::string_view words = "Cmaj7 shapes") {
  // The words go into the XML unescaped, so a caller must not pass a bare "&" or "<". Nothing
  // paints a background, which lets the PNG test see what the renderer puts behind the picture.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         std::string(width) + "\" height=\"" + std::string(height) +
         "\" viewBox=\"0 0 400 200\" font-family=\"sans-serif\">\n"
         "<circle cx=\"100\" cy=\"100\" r=\"60\" fill=\"#000000\"/>\n"
         "<text x=\"180\" y=\"105\" font-size=\"14\">" +
         std::string(words) + "</text>\n</svg>\n";
}

// What a command prints on standard output.
std::string OutputOf(const std::string& command) {
  // The command runs through the shell and pclose is the deleter, so each return closes the pipe
  // and waits for the command. Its exit status is dropped: a failure shows only in the text that
  // comes back.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return {};
  std::string out;
  std::array<char, 4096> block{};
  while (const std::size_t n = std::fread(block.data(), 1, block.size(), pipe.get())) {
    out.append(block.data(), n);
  }
  return out;
}

// A document in a file of its own, for poppler's tools to read.
class Document {
 public:
  explicit Document(std::string_view bytes) { dir_.Write("picture.pdf", bytes); }
  // What a tool of poppler's says about it; `after` follows the file's name.
  std::string Tool(std::string_view tool, std::string_view options = "",
                   std::string_view after = "") const {
    // Standard error is folded into the result, so when a tool is missing or rejects the file, its
    // complaint appears in the failure message of the test.
    return OutputOf(std::string(tool) + " " + std::string(options) + " '" + dir_.Path() +
                    "/picture.pdf' " + std::string(after) + " 2>&1");
  }

 private:
  ScratchDir dir_;
};

struct PageSize {
  double Width;
  double Height;
};

// Every page's size in points, as pdfinfo reads them: "Page    2 size: 360 x 180 pts".
std::vector<PageSize> PageSizes(const Document& pdf) {
  // Given a page range, pdfinfo prints a numbered size line for each page in it instead of one
  // size for the document. Pages past 1000 would not be listed.
  const std::string info = pdf.Tool("pdfinfo", "-f 1 -l 1000");
  std::vector<PageSize> sizes;
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);) {
    PageSize size{};
    int page = 0;
    // A blank in the format matches any run of blanks, so the padded page number is no obstacle.
    // Other lines convert fewer than three values and are passed over: "Pages: 3" stops at the "s"
    // with none.
    if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf pts", &page, &size.Width,
                    &size.Height) == 3) {
      sizes.push_back(size);
    }
  }
  return sizes;
}

TEST(PdfOfSvgs, EachPictureIsAPageOfItsOwnSizeInPoints) {
  struct Case {
    std::string_view Width;
    std::string_view Height;
    PageSize Points;  // 72 to the inch, 96 CSS pixels to the inch
  };
  // CSS pixels shrink by 72/96, so 480 by 290 gives 360 by 217.5. Millimetres go through the inch:
  // 215.9 / 25.4 * 72 = 612.
  const std::array<Case, 6> cases = {{
      {"480", "290", {360, 217.5}},
      {"200px", "100px", {150, 75}},
      {"210mm", "297mm", {595.276, 841.89}},
      {"215.9mm", "279.4mm", {612, 792}},
      {"144pt", "72pt", {144, 72}},
      {"2in", "1in", {144, 72}},
  }};
  std::vector<std::string> pictures;
  pictures.reserve(cases.size());
  for (const Case& c : cases) pictures.push_back(Picture(c.Width, c.Height));
  // The views point into the strings of pictures, so they are made after the last push_back, and
  // pictures must stay as it is until the rendering is done.
  const std::vector<std::string_view> pages(pictures.begin(), pictures.end());
  const RenderedPicture pdf = PdfOfSvgs(pages);
  ASSERT_TRUE(pdf.Drawn()) << pdf.Error;
  ASSERT_TRUE(pdf.Bytes.starts_with("%PDF-"));
  const std::vector<PageSize> sizes = PageSizes(Document(pdf.Bytes));
  ASSERT_EQ(sizes.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(std::string(cases[i].Width) + " by " + std::string(cases[i].Height));
    EXPECT_NEAR(sizes[i].Width, cases[i].Points.Width, 0.01);
    EXPECT_NEAR(sizes[i].Height, cases[i].Points.Height, 0.01);
  }
}

TEST(PdfOfSvgs, PicturesOfOneSizeMakeAPageEachAndOnePictureOnePage) {
  const std::string sheet = Picture("210mm", "297mm");
  const std::vector<std::string_view> three(3, sheet);
  const Document pdf(PdfOfSvgs(three).Bytes);
  // The newline on both sides makes the count exact: a 1 cannot match the start of 10.
  EXPECT_NE(pdf.Tool("pdfinfo").find("\nPages:           3\n"), std::string::npos)
      << pdf.Tool("pdfinfo");
  const Document single(PdfOfSvg(sheet).Bytes);
  EXPECT_NE(single.Tool("pdfinfo").find("\nPages:           1\n"), std::string::npos)
      << single.Tool("pdfinfo");
}

TEST(PdfOfSvgs, TheTextIsTextInAnEmbeddedFont) {
  const std::string first = Picture("480", "240", "Shapes of F#m7b5");
  const std::string second = Picture("480", "240", "Chords of C major: viiø7");
  const std::array<std::string_view, 2> pages = {first, second};
  const RenderedPicture rendered = PdfOfSvgs(pages);
  ASSERT_TRUE(rendered.Drawn()) << rendered.Error;
  const Document pdf(rendered.Bytes);
  // The final "-" sends the text to standard output. Letters drawn as mere outlines would not be
  // found here.
  const std::string text = pdf.Tool("pdftotext", "-layout", "-");
  EXPECT_NE(text.find("Shapes of F#m7b5"), std::string::npos) << text;
  EXPECT_NE(text.find("Chords of C major: viiø7"), std::string::npos) << text;
  EXPECT_LT(text.find("F#m7b5"), text.find("viiø7")) << "the pages keep their order";
  // pdffonts: a heading, a rule, then a line a font whose "emb" column says yes.
  const std::string fonts = pdf.Tool("pdffonts");
  std::istringstream lines(fonts);
  std::string line;
  std::getline(lines, line);
  std::getline(lines, line);
  int embedded = 0;
  while (std::getline(lines, line)) {
    std::istringstream columns(line);
    std::vector<std::string> words;
    for (std::string word; columns >> word;) words.push_back(word);
    ASSERT_GE(words.size(), 5U) << fonts;
    // Counted from the end, because a font type such as "CID TrueType" is two words and shifts the
    // columns before it. The last five words are emb, sub, uni and the two numbers of the object
    // ID: in a line of nine words, emb is words[4].
    EXPECT_EQ(words[words.size() - 5], "yes") << line;
    ++embedded;
  }
  // Without this a document with no fonts at all would pass, as the loop would have nothing to
  // check.
  EXPECT_GE(embedded, 1) << fonts;
}

// The image's width and height from its header, and its colour type (2:
// red, green and blue without alpha).
struct PngHeader {
  std::uint32_t Width;
  std::uint32_t Height;
  int ColourType;
};

// Reads four bytes from `at`, which must all lie inside `bytes`. The cast keeps a byte of 0x80 or
// more from being sign-extended: 00 00 01 E0 gives 0x1E0, or 480.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t n = 0;
  for (std::size_t i = 0; i < 4; ++i) n = n << 8U | static_cast<unsigned char>(bytes[at + i]);
  return n;
}

PngHeader HeaderOf(std::string_view png) {
  // The signature, then the IHDR chunk: length, type, width, height, depth, colour type.
  EXPECT_TRUE(png.starts_with("\x89PNG\r\n\x1a\n"));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  // The signature takes 8 bytes, the chunk's length and type 4 each, so the width starts at 16,
  // the height at 20, and the colour type follows the depth at 25. At least 26 bytes are needed.
  return {BigEndian(png, 16), BigEndian(png, 20), static_cast<unsigned char>(png[25])};
}

// The image read back by cairo: whether a pixel is white or dark.
class Image {
 public:
  explicit Image(std::string_view png) : png_(png) {
    // Cairo calls Take repeatedly before this returns, consuming png_ from the front. On failure
    // it returns a surface in an error state, not null, so the destructor needs no check and Read
    // tells the outcome.
    surface_ = cairo_image_surface_create_from_png_stream(&Image::Take, this);
  }
  ~Image() { cairo_surface_destroy(surface_); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  bool Read() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  // Needs a successful Read and a point inside the image. Rows are stepped by the stride, which
  // may exceed four bytes a pixel times the width; the mask drops the top byte, which is no
  // colour.
  std::uint32_t Rgb(int x, int y) const {
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface_);
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * stride;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + std::ptrdiff_t{4} * x, sizeof pixel);
    return pixel & 0xffffffU;
  }

 private:
  static cairo_status_t Take(void* self, unsigned char* data, unsigned int length) {
    auto* image = static_cast<Image*>(self);
    // Cairo wants exactly `length` bytes or an error, so a short remainder is not handed over in
    // part.
    if (image->png_.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, image->png_.data(), length);
    image->png_.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
  }

  std::string_view png_;
  cairo_surface_t* surface_;
};

TEST(PngOfSvg, TheImageIsThePictureAtTheResolutionOnWhite) {
  struct Case {
    std::string_view Width;
    std::string_view Height;
    int Dpi;
    std::uint32_t Pixels[2];
  };
  // Pixels are the CSS size times dpi / 96, rounded up: 200 at 600 dpi gives 1250, and 210mm at
  // 300 dpi is 2480.3, hence 2481.
  const std::array<Case, 6> cases = {{
      {"480", "240", DefaultDpi, {480, 240}},
      {"480", "240", 300, {1500, 750}},
      {"200", "100", 600, {1250, 625}},
      {"210mm", "105mm", 96, {794, 397}},  // 793.7 by 396.9: the last pixel covers the rest
      {"210mm", "105mm", 300, {2481, 1241}},
      {"144pt", "72pt", 150, {300, 150}},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Width) + " by " + std::string(c.Height) + " at " +
                 std::to_string(c.Dpi));
    const RenderedPicture png = PngOfSvg(Picture(c.Width, c.Height), c.Dpi);
    ASSERT_TRUE(png.Drawn()) << png.Error;
    const PngHeader header = HeaderOf(png.Bytes);
    EXPECT_EQ(header.Width, c.Pixels[0]);
    EXPECT_EQ(header.Height, c.Pixels[1]);
    EXPECT_EQ(header.ColourType, 2);
    // The picture has no ground of its own: the corner is white, the circle's
    // centre (a quarter across, halfway down) black.
    const Image image(png.Bytes);
    ASSERT_TRUE(image.Read());
    EXPECT_EQ(image.Rgb(0, 0), 0xffffffU);
    // The circle's radius is 60 of 400 units across, so rounding the centre down to a whole pixel
    // stays far from its blended edge, and exact black can be expected.
    EXPECT_EQ(image.Rgb(static_cast<int>(c.Pixels[0] / 4), static_cast<int>(c.Pixels[1] / 2)), 0U);
  }
}

TEST(PngOfSvg, TheDefaultResolutionIsOnePixelACssPixel) {
  const PngHeader header = HeaderOf(PngOfSvg(Picture("480", "290")).Bytes);
  EXPECT_EQ(header.Width, 480U);
  EXPECT_EQ(header.Height, 290U);
}

TEST(PictureRender, APictureLibrsvgRefusesIsAnErrorWithItsReason) {
  const std::array<std::string_view, 5> refused = {
      "",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"",
      "not a picture at all",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><circle></svg>",
      // A view box alone gives a shape but no size.
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"/>",
  };
  for (const std::string_view picture : refused) {
    SCOPED_TRACE(picture);
    const RenderedPicture pdf = PdfOfSvg(picture);
    EXPECT_FALSE(pdf.Drawn());
    EXPECT_TRUE(pdf.Bytes.empty());
    const RenderedPicture png = PngOfSvg(picture);
    EXPECT_FALSE(png.Drawn());
    EXPECT_TRUE(png.Bytes.empty());
    // Both outputs must give the same reason for the same picture.
    EXPECT_EQ(png.Error, pdf.Error);
    EXPECT_EQ(pdf.Error.find('\n'), std::string::npos) << "one line: " << pdf.Error;
  }
  EXPECT_NE(PdfOfSvg(refused[1]).Error.find("line 1"), std::string::npos)
      << PdfOfSvg(refused[1]).Error;
}

TEST(PictureRender, OneRefusedPictureRefusesTheWholeDocument) {
  const std::string good = Picture("480", "240");
  // The bad picture stands between two good ones, so a page that could be drawn before it must not
  // leave a partial document behind.
  const std::array<std::string_view, 3> pages = {good, "<svg", good};
  const RenderedPicture pdf = PdfOfSvgs(pages);
  EXPECT_FALSE(pdf.Drawn());
  EXPECT_TRUE(pdf.Bytes.empty());
  EXPECT_FALSE(PdfOfSvgs({}).Drawn());
}

TEST(PngOfSvg, AResolutionOutsideItsRangeIsRefused) {
  const std::string picture = Picture("480", "240");
  // Just outside each end is refused, and the checks after the loop show that the ends themselves,
  // 1 and MaxDpi, are accepted.
  for (const int dpi : {-96, 0, MaxDpi + 1}) {
    const RenderedPicture png = PngOfSvg(picture, dpi);
    EXPECT_FALSE(png.Drawn()) << dpi;
    EXPECT_TRUE(png.Bytes.empty()) << dpi;
  }
  EXPECT_TRUE(PngOfSvg(picture, 1).Drawn());
  EXPECT_TRUE(PngOfSvg(picture, MaxDpi).Drawn());
}

}  // namespace
}  // namespace platform
