# The commands of the README; the build itself is CMake's.
MAKEFLAGS += --no-print-directory
.PHONY: all build run test sanitize deps install uninstall clean

PREFIX ?= /usr/local
BUILD := build/release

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

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j
	@ctest --preset sanitize

install: build
	cmake --install $(BUILD) --prefix $(DESTDIR)$(PREFIX)

uninstall:
	rm -f $(DESTDIR)$(PREFIX)/bin/korvu $(DESTDIR)$(PREFIX)/share/man/man1/korvu.1

clean:
	rm -rf build
