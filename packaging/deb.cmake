# make package: a Debian binary package of what `make install` installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvu)
set(CPACK_PACKAGE_CONTACT "KORVU developers <korvu@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven chart of the guitar neck")
# Each line of the long description is shown one blank in: 79 columns at most.
set(CPACK_PACKAGE_DESCRIPTION "\
KORVU draws a six-string guitar neck, the open strings and frets 1 to 12, in
any tuning, on an 80 x 25 terminal, and marks every note of a scale, a chord or
a free set of notes, spelled with sharps or flats. Charts are saved as
plain-text reports or printed from the command line as text, SVG, PDF or PNG.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# korvu_<version>_<arch>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The Depends line from the libraries the binary links (ncursesw, tinfo, the C and
# C++ libraries), as dpkg-shlibdeps gives it, after the renderer of --pdf and
# --png, which the program loads when a picture is drawn and so dpkg-shlibdeps
# cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "librsvg2-2, libcairo2")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Sound is FluidSynth with a General MIDI sound font, loaded when asked for:
# without them every command but the sound runs as before.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libfluidsynth3, fluid-soundfont-gm")
# The printer is the spooler's lp command; without it reports go to a file.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups-client)
set(CPACK_STRIP_FILES ON)
include(CPack)
