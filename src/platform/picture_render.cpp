#include "platform/picture_render.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace platform {

namespace {

// The renderer's library, loaded when a picture is first drawn so that
// every other run of the program starts without it and its dozens of
// libraries; librsvg brings cairo, GObject and GLib with it.
constexpr const char* RendererLibrary = "librsvg-2.so.2";
constexpr std::string_view RendererPackages = "librsvg2-2 and libcairo2";

// The functions the program calls, looked up by name once it is loaded.
struct Renderer {
  decltype(&rsvg_handle_new_from_data) NewHandle = nullptr;
  decltype(&rsvg_handle_set_dpi) SetDpi = nullptr;
  decltype(&rsvg_handle_get_intrinsic_size_in_pixels) SizeInPixels = nullptr;
  decltype(&rsvg_handle_render_document) RenderDocument = nullptr;
  decltype(&g_object_unref) Unref = nullptr;
  decltype(&g_error_free) FreeError = nullptr;
  decltype(&cairo_pdf_surface_create_for_stream) NewPdf = nullptr;
  decltype(&cairo_pdf_surface_set_size) SetPdfSize = nullptr;
  decltype(&cairo_image_surface_create) NewImage = nullptr;
  decltype(&cairo_surface_write_to_png_stream) WritePng = nullptr;
  decltype(&cairo_surface_finish) Finish = nullptr;
  decltype(&cairo_surface_status) SurfaceStatus = nullptr;
  decltype(&cairo_surface_destroy) DestroySurface = nullptr;
  decltype(&cairo_create) NewContext = nullptr;
  decltype(&cairo_destroy) DestroyContext = nullptr;
  decltype(&cairo_status) Status = nullptr;
  decltype(&cairo_status_to_string) StatusText = nullptr;
  decltype(&cairo_show_page) ShowPage = nullptr;
  decltype(&cairo_set_source_rgb) SetColour = nullptr;
  decltype(&cairo_paint) Paint = nullptr;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

// Why the renderer could not be loaded: the loader's own words.
std::string& LoadError() {
  static std::string error;
  return error;
}

// The library stays loaded for the rest of the run, as fontconfig under it
// keeps its lists of fonts.
std::optional<Renderer> LoadRenderer() {
  void* library = ::dlopen(RendererLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = ::dlerror();
    LoadError() = why != nullptr ? why : RendererLibrary;
    return std::nullopt;
  }
  Renderer r;
  const bool found =
      Find(library, "rsvg_handle_new_from_data", r.NewHandle) &&
      Find(library, "rsvg_handle_set_dpi", r.SetDpi) &&
      Find(library, "rsvg_handle_get_intrinsic_size_in_pixels", r.SizeInPixels) &&
      Find(library, "rsvg_handle_render_document", r.RenderDocument) &&
      Find(library, "g_object_unref", r.Unref) && Find(library, "g_error_free", r.FreeError) &&
      Find(library, "cairo_pdf_surface_create_for_stream", r.NewPdf) &&
      Find(library, "cairo_pdf_surface_set_size", r.SetPdfSize) &&
      Find(library, "cairo_image_surface_create", r.NewImage) &&
      Find(library, "cairo_surface_write_to_png_stream", r.WritePng) &&
      Find(library, "cairo_surface_finish", r.Finish) &&
      Find(library, "cairo_surface_status", r.SurfaceStatus) &&
      Find(library, "cairo_surface_destroy", r.DestroySurface) &&
      Find(library, "cairo_create", r.NewContext) &&
      Find(library, "cairo_destroy", r.DestroyContext) && Find(library, "cairo_status", r.Status) &&
      Find(library, "cairo_status_to_string", r.StatusText) &&
      Find(library, "cairo_show_page", r.ShowPage) &&
      Find(library, "cairo_set_source_rgb", r.SetColour) && Find(library, "cairo_paint", r.Paint);
  if (!found) {
    LoadError() = std::string(RendererLibrary) + " lacks a function the program calls";
    return std::nullopt;
  }
  return r;
}

// The renderer, loaded at the first call; none when the library or one of its
// functions is missing.
const Renderer* TheRenderer() {
  static const std::optional<Renderer> renderer = LoadRenderer();
  return renderer ? &*renderer : nullptr;
}

const Renderer& R() {
  return *TheRenderer();
}

struct HandleRelease {
  void operator()(RsvgHandle* handle) const { R().Unref(handle); }
};
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { R().DestroySurface(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { R().DestroyContext(context); }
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
  R().FreeError(error);
  while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back())) != 0) {
    message.pop_back();
  }
  return message;
}

// The picture read and measured, or none with `error` set.
Picture Read(std::string_view text, std::string& error) {
  GError* failure = nullptr;
  Handle svg(R().NewHandle(reinterpret_cast<const guint8*>(text.data()), text.size(), &failure));
  if (!svg) {
    error = MessageOf(failure);
    return {};
  }
  // Millimetres, points and inches become CSS pixels, whatever librsvg's own default.
  R().SetDpi(svg.get(), CssPixelsPerInch);
  Picture picture;
  if (R().SizeInPixels(svg.get(), &picture.Width, &picture.Height) == FALSE || picture.Width <= 0 ||
      picture.Height <= 0) {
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
  if (R().RenderDocument(picture.Svg.get(), context, &viewport, &failure) == FALSE) {
    error = MessageOf(failure);
    return false;
  }
  if (R().Status(context) != CAIRO_STATUS_SUCCESS) {
    error = R().StatusText(R().Status(context));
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

// Why nothing can be drawn without the renderer.
RenderedPicture NoRenderer() {
  return Failed("the pictures as PDF and PNG need " + std::string(RendererPackages) + ": " +
                LoadError());
}

}  // namespace

RenderedPicture PdfOfSvgs(std::span<const std::string_view> pictures) {
  if (pictures.empty()) return Failed("no picture to draw");
  if (TheRenderer() == nullptr) return NoRenderer();
  std::string error;
  std::vector<Picture> pages;
  for (const std::string_view text : pictures) {
    pages.push_back(Read(text, error));
    if (!error.empty()) return Failed(error);
  }
  constexpr double PointsPerPixel = PointsPerInch / CssPixelsPerInch;
  RenderedPicture out;
  Surface pdf(R().NewPdf(Append, &out.Bytes, pages[0].Width * PointsPerPixel,
                         pages[0].Height * PointsPerPixel));
  for (const Picture& page : pages) {
    const double width = page.Width * PointsPerPixel;
    const double height = page.Height * PointsPerPixel;
    R().SetPdfSize(pdf.get(), width, height);
    const Context context(R().NewContext(pdf.get()));
    if (!Draw(page, context.get(), width, height, error)) return Failed(error);
    R().ShowPage(context.get());
  }
  R().Finish(pdf.get());
  if (R().SurfaceStatus(pdf.get()) != CAIRO_STATUS_SUCCESS) {
    return Failed(R().StatusText(R().SurfaceStatus(pdf.get())));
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
  if (TheRenderer() == nullptr) return NoRenderer();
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
  const Surface image(
      R().NewImage(CAIRO_FORMAT_RGB24, PixelsCovering(width), PixelsCovering(height)));
  if (R().SurfaceStatus(image.get()) != CAIRO_STATUS_SUCCESS) {
    return Failed(R().StatusText(R().SurfaceStatus(image.get())));
  }
  {
    const Context context(R().NewContext(image.get()));
    R().SetColour(context.get(), 1, 1, 1);
    R().Paint(context.get());
    if (!Draw(picture, context.get(), width, height, error)) return Failed(error);
  }
  RenderedPicture out;
  const cairo_status_t written = R().WritePng(image.get(), Append, &out.Bytes);
  if (written != CAIRO_STATUS_SUCCESS) return Failed(R().StatusText(written));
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
