#include "platform/picture_render.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace platform {

namespace {

struct HandleRelease {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleRelease>;
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

// The widest and tallest image cairo makes.
constexpr double MaxImageSide = 32767;

// A picture librsvg has read, and its size in CSS pixels.
struct Picture {
  Handle Svg;
  double Width = 0;
  double Height = 0;
};

// The error's message as one line (libxml2's end in a line end); the error is freed.
std::string MessageOf(GError* error) {
  if (error == nullptr) return "librsvg gave no reason";
  std::string message = error->message;
  g_error_free(error);
  while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back())) != 0) {
    message.pop_back();
  }
  return message;
}

// The picture read and measured, or none with `error` set.
Picture Read(std::string_view text, std::string& error) {
  GError* failure = nullptr;
  Handle svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(),
                                       &failure));
  if (!svg) {
    error = MessageOf(failure);
    return {};
  }
  // Millimetres, points and inches become CSS pixels, whatever librsvg's own default.
  rsvg_handle_set_dpi(svg.get(), CssPixelsPerInch);
  Picture picture;
  if (rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &picture.Width, &picture.Height) ==
          FALSE ||
      picture.Width <= 0 || picture.Height <= 0) {
    error = "the picture gives no width and height of its own";
    return {};
  }
  picture.Svg = std::move(svg);
  return picture;
}

// The whole picture fitted to `width` by `height` of the context's units.
bool Draw(const Picture& picture, cairo_t* context, double width, double height,
          std::string& error) {
  const RsvgRectangle viewport{0, 0, width, height};
  GError* failure = nullptr;
  if (rsvg_handle_render_document(picture.Svg.get(), context, &viewport, &failure) == FALSE) {
    error = MessageOf(failure);
    return false;
  }
  if (cairo_status(context) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_status(context));
    return false;
  }
  return true;
}

// Cairo's writer: the document's bytes gathered in a string.
cairo_status_t Append(void* bytes, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

// Whole pixels covering a length: a fraction of a pixel still gets one, but
// not the rounding noise of an exact product such as 480 * 300 / 96.
int PixelsCovering(double length) {
  return static_cast<int>(std::ceil(length - 1e-6));
}

RenderedPicture Failed(std::string error) {
  return {.Bytes = {}, .Error = std::move(error)};
}

}  // namespace

RenderedPicture PdfOfSvgs(std::span<const std::string_view> pictures) {
  if (pictures.empty()) return Failed("no picture to draw");
  std::string error;
  std::vector<Picture> pages;
  for (const std::string_view text : pictures) {
    pages.push_back(Read(text, error));
    if (!error.empty()) return Failed(error);
  }
  constexpr double PointsPerPixel = PointsPerInch / CssPixelsPerInch;
  RenderedPicture out;
  Surface pdf(cairo_pdf_surface_create_for_stream(
      Append, &out.Bytes, pages[0].Width * PointsPerPixel, pages[0].Height * PointsPerPixel));
  for (const Picture& page : pages) {
    const double width = page.Width * PointsPerPixel;
    const double height = page.Height * PointsPerPixel;
    cairo_pdf_surface_set_size(pdf.get(), width, height);
    const Context context(cairo_create(pdf.get()));
    if (!Draw(page, context.get(), width, height, error)) return Failed(error);
    cairo_show_page(context.get());
  }
  cairo_surface_finish(pdf.get());
  if (cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS) {
    return Failed(cairo_status_to_string(cairo_surface_status(pdf.get())));
  }
  return out;
}

RenderedPicture PdfOfSvg(std::string_view picture) {
  return PdfOfSvgs(std::span(&picture, 1));
}

RenderedPicture PngOfSvg(std::string_view text, int dpi) {
  if (dpi < 1 || dpi > MaxDpi) {
    return Failed("a resolution of 1 to " + std::to_string(MaxDpi) + " dpi, not " +
                  std::to_string(dpi));
  }
  std::string error;
  const Picture picture = Read(text, error);
  if (!error.empty()) return Failed(error);
  const double scale = dpi / CssPixelsPerInch;
  const double width = picture.Width * scale;
  const double height = picture.Height * scale;
  if (width > MaxImageSide || height > MaxImageSide) {
    return Failed("the picture is too large for an image at " + std::to_string(dpi) + " dpi");
  }
  // No alpha channel: a picture on transparent pixels shows black or a
  // chequerboard in most viewers, where its black lines and text cannot be
  // read. The ground is white, as on paper.
  const Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, PixelsCovering(width),
                                                 PixelsCovering(height)));
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
    return Failed(cairo_status_to_string(cairo_surface_status(image.get())));
  }
  {
    const Context context(cairo_create(image.get()));
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_paint(context.get());
    if (!Draw(picture, context.get(), width, height, error)) return Failed(error);
  }
  RenderedPicture out;
  const cairo_status_t written = cairo_surface_write_to_png_stream(image.get(), Append, &out.Bytes);
  if (written != CAIRO_STATUS_SUCCESS) return Failed(cairo_status_to_string(written));
  return out;
}

}  // namespace platform

// In a build with the leak checker: fontconfig, under librsvg's text, keeps its
// configuration and its lists of fonts for the life of the process, as it is
// meant to. The checker is told so, and says nothing of it on standard error,
// where a command's output is checked.
#if defined(__SANITIZE_ADDRESS__)
#define KORVU_LEAK_CHECKED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVU_LEAK_CHECKED
#endif
#endif
#ifdef KORVU_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
