#!/usr/bin/env bash
# --pdf and --png of every command that draws, through the renderer: a PDF
# page of the picture's own size with its titles and names as text, a PNG of
# the picture's size at --dpi; a sheet's PDF a page of its paper for each page
# its charts fill, as many as the refusal of its SVG names. A wrong
# combination gets one line, status 2 and nothing on standard output.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

out="$E2E_ROOT/stdout"

# Each page's width and height in points, a line a page: "243 470.25".
page_sizes() {
  pdfinfo -f 1 -l 999 "$1" | sed -n 's/^Page *[0-9]* size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p'
}
# The root element's width and height in pixels: "324 627".
svg_size() {
  grep -m 1 -o '<svg [^>]*>' "$1" | sed 's/.* width="\([0-9.]*\)" height="\([0-9.]*\)".*/\1 \2/'
}
# A PNG's width and height from its header: "648 1254".
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4,
                                           $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
# Whether two sizes "w h" agree within half a point.
same_size() {
  awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, " "); split(b, y, " ");
    exit !(x[1] - y[1] < 0.5 && y[1] - x[1] < 0.5 && x[2] - y[2] < 0.5 && y[2] - x[2] < 0.5) }'
}
# The size in points of a picture of "w h" pixels.
in_points() { awk -v s="$1" 'BEGIN { split(s, p, " "); print p[1] * 0.75, p[2] * 0.75 }'; }

# One page of the picture's size, its words as text.
expect_pdf_of() {
  local words=("$@")
  e2e_run "${words[@]}" --svg
  cp "$out" "$E2E_ROOT/picture.svg"
  e2e_run "${words[@]}" --pdf
  e2e_expect_eq "status of ${words[*]} --pdf" 0 "$E2E_STATUS"
  e2e_expect_eq "errors of ${words[*]} --pdf" "" "$E2E_STDERR"
  local sizes
  sizes=$(page_sizes "$out")
  e2e_expect_eq "pages of ${words[*]} --pdf" 1 "$(wc -l <<<"$sizes")"
  same_size "$sizes" "$(in_points "$(svg_size "$E2E_ROOT/picture.svg")")" ||
    e2e_fail "${words[*]} --pdf: a page of $sizes pt for a picture of $(svg_size "$E2E_ROOT/picture.svg") px"
  pdftotext "$out" "$E2E_ROOT/text"
}
expect_text() {
  grep -qF -- "$1" "$E2E_ROOT/text" || e2e_fail "no '$1' in the PDF's text: $(head -c 300 "$E2E_ROOT/text")"
}

expect_pdf_of print chord e 7
expect_text "Chord: E Dominant 7th"
expect_text "Tuning: E A D G B E"
expect_text "G#"
expect_pdf_of print key c# diminished --chord c#dim7 --tuning 8-string --capo 3
expect_text "capo at fret 3"
expect_pdf_of shapes c --limit 3
expect_text "Shapes of C (C E G), tuning E A D G B E"
expect_text "x32010"
expect_pdf_of chords c major --quiz
expect_text "Chords of C Major"
expect_text "Bdim"

# A PNG is the picture at --dpi pixels to the inch, 96 by default.
e2e_run print key a minor --svg
cp "$out" "$E2E_ROOT/picture.svg"
read -r width height <<<"$(svg_size "$E2E_ROOT/picture.svg")"
e2e_run print key a minor --png
e2e_expect_eq "a PNG at 96 dpi" "$width $height" "$(png_size "$out")"
e2e_run print key a minor --png --dpi 192
e2e_expect_eq "a PNG at 192 dpi" "$((2 * width)) $((2 * height))" "$(png_size "$out")"
e2e_run shapes am --limit 2 --png --dpi 48
e2e_expect_eq "status of shapes --png" 0 "$E2E_STATUS"
[ "$(head -c 8 "$out" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || e2e_fail "shapes --png: no PNG"

# The README's worksheet: one A4 page with every chart's words.
readme=("key a minor-pentatonic --from 5 --to 8" "chord e 7" "shapes am --limit 3" "chords c major")
e2e_run sheet "${readme[@]}" --quiz --pdf
e2e_expect_eq "status of the README's sheet --pdf" 0 "$E2E_STATUS"
same_size "$(page_sizes "$out")" "595.28 841.89" ||
  e2e_fail "the README's sheet: pages of $(page_sizes "$out") pt, not one A4 page"
pdftotext "$out" "$E2E_ROOT/text"
expect_text "Key: A Minor Pentatonic"
expect_text "Shapes of Am"
expect_text "Chords of C Major"

# 24 charts fill several pages: refused as one SVG, with the number of pages;
# as a PDF on that many pages of the paper.
many=()
for i in $(seq 24); do many+=("key a minor"); done
e2e_run sheet "${many[@]}" --columns 4
e2e_expect_eq "status of 24 charts as SVG" 2 "$E2E_STATUS"
e2e_expect_eq "output of 24 charts as SVG" "" "$E2E_STDOUT"
[ "$(wc -l <<<"$E2E_STDERR")" = 1 ] || e2e_fail "more than one line: $E2E_STDERR"
needed=$(sed -n 's/^korvu sheet: the charts take \([0-9]*\) pages with their smallest text at 6 pt; --pdf draws them all.*/\1/p' <<<"$E2E_STDERR")
[ -n "$needed" ] && ((needed > 1)) || e2e_fail "24 charts: $E2E_STDERR"
e2e_run sheet "${many[@]}" --columns 4 --png
e2e_expect_eq "status of 24 charts as PNG" 2 "$E2E_STATUS"
for page in a4:"595.28 841.89" letter:"612 792"; do
  e2e_run sheet "${many[@]}" --columns 4 --pdf --page "${page%%:*}"
  e2e_expect_eq "status of 24 charts on ${page%%:*} --pdf" 0 "$E2E_STATUS"
  sizes=$(page_sizes "$out")
  [ "${page%%:*}" = a4 ] && e2e_expect_eq "pages of 24 charts" "$needed" "$(wc -l <<<"$sizes")"
  while read -r size; do
    same_size "$size" "${page#*:}" || e2e_fail "24 charts on ${page%%:*}: a page of $size pt"
  done <<<"$sizes"
done

# Wrong combinations: one line, status 2, nothing on standard output.
refused=(
  "print chord g 7 --pdf --svg|korvu print: --svg and --pdf both give the picture's format; choose one"
  "print --pdf --png|korvu print: --pdf and --png both give the picture's format; choose one"
  "print --dpi 300|korvu print: --dpi is the resolution of --png"
  "print --png --dpi 601|korvu print: --dpi takes pixels to the inch from 1 to 600, not '601'"
  "print --png --dpi 0|korvu print: --dpi takes pixels to the inch from 1 to 600, not '0'"
  "print --indent 2 --pdf|korvu print: --indent is for the text output, not --pdf"
  "shapes c --svg --png|korvu shapes: --svg and --png both give the picture's format; choose one"
  "chords c major --dpi 96|korvu chords: --dpi is the resolution of --png"
  "sheet --svg|korvu sheet: unknown option '--svg' (options: --page, --columns, --quiz, --left-hand, --pdf, --png, --dpi, --help)"
)
for c in "${refused[@]}"; do
  eval "words=(${c%%|*})"
  e2e_run "${words[@]}"
  e2e_expect_eq "status of ${c%%|*}" 2 "$E2E_STATUS"
  e2e_expect_eq "message of ${c%%|*}" "${c#*|}" "$E2E_STDERR"
  e2e_expect_eq "output of ${c%%|*}" "" "$E2E_STDOUT"
done
e2e_run sheet "chord e 7 --pdf"
e2e_expect_eq "status of a chart asking for a PDF" 2 "$E2E_STATUS"
e2e_expect_eq "message of a chart asking for a PDF" \
  "korvu sheet: chart 1 ('chord e 7 --pdf') asks for a format of its own: the sheet takes --pdf or --png" \
  "$E2E_STDERR"
e2e_pass
