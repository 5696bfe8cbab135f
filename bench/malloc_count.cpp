// Preloaded into the program in the pseudo-terminal: counts every call that
// takes memory from the C heap, by the library that made it (ncurses; the C++
// library, whose operator new is how the program's own code would allocate, and
// which allocates each exception; anything else), and writes the counts at exit
// to the file named by KORVU_BENCH_MALLOC_FILE as "ncurses N", "c++ N", "other N".
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <cstddef>

// glibc's own allocator under its exported names: calling them cannot recurse.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* old, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

enum Caller { Ncurses, CxxLibrary, Other, Callers };
unsigned long calls[Callers] = {};
bool inside = false;  // the loader may allocate while it answers

Caller CallerOf(const void* returnAddress) {
  Dl_info info{};
  if (dladdr(returnAddress, &info) == 0 || info.dli_fname == nullptr) return Other;
  if (strstr(info.dli_fname, "libncurses") != nullptr ||
      strstr(info.dli_fname, "libtinfo") != nullptr) {
    return Ncurses;
  }
  return strstr(info.dli_fname, "libstdc++") != nullptr ? CxxLibrary : Other;
}

void Count(const void* returnAddress) {
  if (inside) {
    ++calls[Other];
    return;
  }
  inside = true;
  ++calls[CallerOf(returnAddress)];
  inside = false;
}

__attribute__((destructor)) void WriteCounts() {
  const char* path = getenv("KORVU_BENCH_MALLOC_FILE");
  if (path == nullptr) return;
  char text[96];
  const int length = snprintf(text, sizeof text, "ncurses %lu\nc++ %lu\nother %lu\n",
                              calls[Ncurses], calls[CxxLibrary], calls[Other]);
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (write(fd, text, static_cast<std::size_t>(length)) != length) {
    // Nothing to tell: the reader finds no counts and says so.
  }
  close(fd);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
  Count(__builtin_return_address(0));
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  Count(__builtin_return_address(0));
  return __libc_calloc(count, size);
}

void* realloc(void* old, std::size_t size) noexcept {
  Count(__builtin_return_address(0));
  return __libc_realloc(old, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  Count(__builtin_return_address(0));
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  Count(__builtin_return_address(0));
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  Count(__builtin_return_address(0));
  void* p = __libc_memalign(alignment, size);
  if (p == nullptr) return ENOMEM;
  *out = p;
  return 0;
}

}  // extern "C"
