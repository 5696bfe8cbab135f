# The commands of the README; the build itself is CMake's.
MAKEFLAGS += --no-print-directory
.PHONY: all build run test test-clang sanitize bench fuzz format tidy deps run-deps package-deps \
	program package screenshots install uninstall clean

PREFIX ?= /usr/local
# The build takes the job count make was given (make -j4 builds with 4 jobs); a
# plain make, or -j with no number, builds with one job a core.
JOBS = $(or $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS))),$(shell nproc))
BUILD := build/release
RUN_BUILD := build/run
PACKAGE_DIR := build/package
FUZZ_SECONDS ?= 60

all: build

# What each command installs: scripts/install-deps lists the packages.
run-deps:
	@scripts/install-deps run

package-deps:
	@scripts/install-deps package

deps:
	@scripts/install-deps test

# The program alone, for running, installing and packaging: no test tools needed.
program: run-deps
	@cmake --preset run >/dev/null
	@cmake --build --preset run -j $(JOBS)

run: program
	@$(RUN_BUILD)/korvu

# The program and its tests.
build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

test: build
	@ctest --preset release

# The same suite built with clang: the code builds cleanly with both compilers.
test-clang: deps
	@cmake --preset clang >/dev/null
	@cmake --build --preset clang -j $(JOBS)
	@ctest --preset clang

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize

# The measured figures: an optimised build of its own, then one table, also
# written to docs/bench.md; a figure that misses its target fails the command.
BENCH_BUILD := build/bench

bench: deps
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVU_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target korvu korvu_bench_passes korvu_bench_pty korvu_bench_print korvu_bench_shapes korvu_bench_commands
	@bench/table.sh $(BENCH_BUILD) docs/bench.md

# Every fuzz target for FUZZ_SECONDS each.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@fuzz/run build/fuzz $(FUZZ_SECONDS)

# clang-format with the committed .clang-format over every tracked source, in place.
format: deps
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

# clang-tidy with the committed .clang-tidy over src, tests, bench and fuzz, on the
# compile commands of a configuration that holds them all; any finding fails.
TIDY_BUILD := build/tidy

tidy: deps
	@cmake --preset tidy >/dev/null
	@status=0; \
	run-clang-tidy -quiet -p $(TIDY_BUILD) -j $$(nproc) '$(CURDIR)/(src|tests|bench|fuzz)/' \
		>$(TIDY_BUILD)/tidy.log 2>&1 || status=$$?; \
	grep -v -e '^[0-9]* warnings\? generated\.$$' -e '^clang-tidy-[0-9]* ' $(TIDY_BUILD)/tidy.log; \
	exit $$status

# korvu_<version>_<arch>.deb in build/package.
package: package-deps program
	@rm -f $(PACKAGE_DIR)/*.deb
	@cd $(RUN_BUILD) && cpack -B $(CURDIR)/$(PACKAGE_DIR) >/dev/null
	@ls $(PACKAGE_DIR)/*.deb

# cmake --install puts DESTDIR before the prefix itself.
# The README's pictures of the screen, docs/*.png, from the program of the release build.
screenshots: build
	@scripts/screenshots $(BUILD)/korvu docs

install: program
	DESTDIR=$(DESTDIR) cmake --install $(RUN_BUILD) --prefix $(PREFIX)

uninstall:
	rm -f $(DESTDIR)$(PREFIX)/bin/korvu $(DESTDIR)$(PREFIX)/share/man/man1/korvu.1.gz
	rm -f $(DESTDIR)$(PREFIX)/share/bash-completion/completions/korvu
	rm -rf $(DESTDIR)$(PREFIX)/share/doc/korvu

clean:
	rm -rf build
