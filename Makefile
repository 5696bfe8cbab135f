# The commands of the README; the build itself is CMake's.
MAKEFLAGS += --no-print-directory
.PHONY: all build run test test-clang sanitize bench fuzz deps install uninstall clean

PREFIX ?= /usr/local
BUILD := build/release
FUZZ_SECONDS ?= 60

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j

run: build
	@$(BUILD)/korvu

test: build
	@ctest --preset release

# The same suite built with clang: the code builds cleanly with both compilers.
test-clang: deps
	@cmake --preset clang >/dev/null
	@cmake --build --preset clang -j
	@ctest --preset clang

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j
	@ctest --preset sanitize

# The measured figures: an optimised build of its own, then one table.
BENCH_BUILD := build/bench

bench: deps
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVU_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j --target korvu korvu_bench_passes korvu_bench_pty korvu_malloc_count
	@bench/table.sh $(BENCH_BUILD)

# Every fuzz target for FUZZ_SECONDS each.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j
	@fuzz/run build/fuzz $(FUZZ_SECONDS)

install: build
	cmake --install $(BUILD) --prefix $(DESTDIR)$(PREFIX)

uninstall:
	rm -f $(DESTDIR)$(PREFIX)/bin/korvu $(DESTDIR)$(PREFIX)/share/man/man1/korvu.1

clean:
	rm -rf build
