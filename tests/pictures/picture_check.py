#!/usr/bin/python3
"""Checks pictures as a browser lays them out and prints them.

    picture_check.py [--korvu PROGRAM] TABLE...

Each picture is inlined in a web page with a script that reads the page's own
geometry: the box of every <text>, of every note circle and its label, and of
every <svg> the texts stand in. Headless Chromium loads the page and dumps its
DOM, where the script left the boxes. A picture passes when every note label
lies inside its circle, every fret number (a <text> of class "fret") keeps
clear of every note circle, and every text lies inside its picture (each <svg>
it stands in, the chart's own picture on a sheet as much as the page). A page,
a picture sized in absolute units (mm, cm, in, pt, pc), prints every text at
MIN_POINTS or more. A picture the table marks as printed is also printed to
PDF by the browser, straight from the SVG file as a reader would print it, and
must come out as one page of the size the picture's width and height give.

A TABLE holds a picture a line; blank lines and lines from "#" are skipped:

    picture shapes c dim7 --svg --degrees
    printed sheet "key a minor --from 5 --to 8" "chord e 7"
    picture fixtures/good.svg

The first word is "picture", or "printed" for one that is also printed. The
rest is an SVG file (one word ending in .svg, found from the table's own
directory) or the words of a korvu command, quoted as in a shell, run in an
empty directory of its own so that no settings file changes what it draws.

Prints one line a fault and a summary; exits 0 when every picture passes, 1
when any has a fault, 2 when a picture could not be made or read at all.
"""

import argparse
import html
import json
import os
import re
import shlex
import signal
import subprocess
import sys
import tempfile

CHROMIUM = "/usr/bin/chromium"
# A run of the browser or the program that takes longer is ended.
TIMEOUT_SECONDS = 60
# How far, in CSS pixels of the page, a box may stand over the edge of the box
# it belongs in: less than a pixel of anti-aliasing.
TOLERANCE = 0.5
# The browser's printed page against the picture's own size, in points.
PAGE_TOLERANCE = 1.0
# How far apart a fret number and a note circle stand at the least, in CSS
# pixels of the page.
CLEARANCE = 1.0
# The least type that reads on paper.
MIN_POINTS = 6.0
POINTS_PER_PIXEL = 0.75
POINTS_PER_UNIT = {
    "": 0.75, "px": 0.75, "pt": 1.0, "pc": 12.0,
    "in": 72.0, "mm": 72 / 25.4, "cm": 72 / 2.54,
}

# The browser without a profile of its own, updates, sync or network chatter.
# As root it runs only without its sandbox.
CHROMIUM_FLAGS = [
    "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic",
]

# Runs in the page once it has been laid out, and leaves the boxes as JSON in
# <pre id="geometry">. Every box is [left, top, right, bottom] in CSS pixels of
# the page, and again in the units of the picture it is measured against, for
# the report, and with the size its type is drawn at on the page. A note is a
# <circle> of class "note"; its label is the <text> right after it, as the
# neck and the chord boxes write them.
GEOMETRY_SCRIPT = r"""
(() => {
  const client = (e) => {
    const r = e.getBoundingClientRect();
    return [r.left, r.top, r.right, r.bottom];
  };
  const through = (m, box) => {
    const point = (x, y) => new DOMPoint(x, y).matrixTransform(m);
    const a = point(box[0], box[1]), b = point(box[2], box[3]);
    return [Math.min(a.x, b.x), Math.min(a.y, b.y), Math.max(a.x, b.x), Math.max(a.y, b.y)];
  };
  // The picture's own box, its view box where it has one, on the page.
  const picture = (svg) => {
    const v = svg.viewBox.baseVal;
    const own = v && v.width > 0 ? [v.x, v.y, v.x + v.width, v.y + v.height]
                                 : [0, 0, svg.width.baseVal.value, svg.height.baseVal.value];
    return { own: own, page: through(svg.getScreenCTM(), own) };
  };
  const inUnitsOf = (svg, box) => through(svg.getScreenCTM().inverse(), box);
  const frames = (e) => {
    const out = [];
    for (let svg = e.ownerSVGElement; svg; svg = svg.ownerSVGElement) {
      const p = picture(svg);
      out.push({ picture: p.page, own: p.own, box: inUnitsOf(svg, client(e)) });
    }
    return out;
  };
  const words = (e) => e.textContent.trim();
  const drawnSize = (e) => {
    const m = e.getScreenCTM();
    return parseFloat(getComputedStyle(e).fontSize) * Math.sqrt(Math.abs(m.a * m.d - m.b * m.c));
  };
  const root = document.querySelector('svg');
  const texts = [];
  for (const t of root.querySelectorAll('text')) {
    if (words(t)) {
      texts.push({ words: words(t), box: client(t), frames: frames(t), size: drawnSize(t),
                   fret: t.classList.contains('fret') });
    }
  }
  const notes = [];
  for (const c of root.querySelectorAll('circle.note')) {
    const label = c.nextElementSibling;
    if (!label || label.tagName !== 'text' || !words(label)) continue;
    notes.push({
      label: words(label), box: client(c), labelBox: client(label),
      at: [c.cx.baseVal.value, c.cy.baseVal.value], r: c.r.baseVal.value,
    });
  }
  const out = document.createElement('pre');
  out.id = 'geometry';
  out.textContent = JSON.stringify({ texts: texts, notes: notes });
  document.body.appendChild(out);
})();
"""

GEOMETRY = re.compile(r'<pre id="geometry">(.*?)</pre>', re.S)
ROOT_TAG = re.compile(r"<svg\b[^>]*>", re.S)
LENGTH = re.compile(r"\s*([0-9]*\.?[0-9]+)\s*(px|pt|pc|in|mm|cm)?\s*$")


class PictureError(Exception):
    """A picture that could not be made, loaded or printed at all."""


def chromium(arguments, work):
    """Runs the browser on a fresh profile in `work`, bounded in time; its output."""
    flags = list(CHROMIUM_FLAGS)
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    profile = tempfile.mkdtemp(prefix="profile-", dir=work)
    command = [CHROMIUM, *flags, f"--user-data-dir={profile}", *arguments]
    return run(command, work, "chromium")


def run(command, work, name):
    """The command's standard output; a failure or a run past the time limit is an error.

    The command runs in a process group of its own, so that a browser that
    hangs is ended with every process it started.
    """
    with subprocess.Popen(command, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          start_new_session=True) as child:
        try:
            out, err = child.communicate(timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            os.killpg(child.pid, signal.SIGKILL)
            child.communicate()
            raise PictureError(f"{name} took more than {TIMEOUT_SECONDS} s") from None
    if child.returncode != 0:
        last = err.decode(errors="replace").strip().splitlines()[-1:] or ["no message"]
        raise PictureError(f"{name} failed with status {child.returncode}: {last[0]}")
    return out.decode(errors="replace")


def page_of(svg):
    """A web page holding the picture inline, and the script that measures it."""
    body = re.sub(r"^\s*<\?xml[^>]*\?>\s*", "", svg)
    return ("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
            "<style>html, body { margin: 0 }</style></head><body>\n"
            f"{body}\n<script>{GEOMETRY_SCRIPT}</script>\n</body></html>\n")


def geometry(svg, work):
    """The boxes the browser laid the picture out in."""
    path = os.path.join(work, "page.html")
    with open(path, "w", encoding="utf-8") as f:
        f.write(page_of(svg))
    dom = chromium(["--dump-dom", f"file://{path}"], work)
    found = GEOMETRY.search(dom)
    if not found:
        raise PictureError("the browser left no geometry: the page's script did not run")
    return json.loads(html.unescape(found.group(1)))


def inside(box, frame):
    return (box[0] >= frame[0] - TOLERANCE and box[1] >= frame[1] - TOLERANCE
            and box[2] <= frame[2] + TOLERANCE and box[3] <= frame[3] + TOLERANCE)


def number(n):
    return f"{n:.1f}".rstrip("0").rstrip(".")


def label_faults(notes):
    """A line for each note whose label stands over its circle."""
    faults = []
    for note in notes:
        box, label = note["box"], note["labelBox"]
        if inside(label, box):
            continue
        scale = (box[2] - box[0]) / (2 * note["r"])  # page pixels to the picture's units
        width = (label[2] - label[0]) / scale
        height = (label[3] - label[1]) / scale
        x, y = note["at"]
        faults.append(f"label \"{note['label']}\" ({number(width)} x {number(height)}) "
                      f"over its circle of {number(2 * note['r'])} at ({number(x)}, {number(y)})")
    return faults


def fret_faults(texts, notes):
    """A line for each fret number that touches a note circle."""
    faults = []
    for text in texts:
        if not text["fret"]:
            continue
        box = text["box"]
        for note in notes:
            circle = note["box"]
            if (box[0] < circle[2] + CLEARANCE and circle[0] < box[2] + CLEARANCE
                    and box[1] < circle[3] + CLEARANCE and circle[1] < box[3] + CLEARANCE):
                x, y = note["at"]
                faults.append(f"fret number \"{text['words']}\" touches the note \"{note['label']}\" "
                              f"at ({number(x)}, {number(y)})")
    return faults


def size_faults(texts):
    """A line for the smallest text of a page when it prints under MIN_POINTS."""
    if not texts:
        return []
    smallest = min(texts, key=lambda text: text["size"])
    printed = smallest["size"] * POINTS_PER_PIXEL
    if printed >= MIN_POINTS:
        return []
    return [f"text \"{smallest['words']}\" prints at {number(printed)} pt, "
            f"under the {number(MIN_POINTS)} pt that reads on paper"]


def text_faults(texts):
    """A line for each text that stands over the edge of a picture it is in."""
    faults = []
    for text in texts:
        for depth, frame in enumerate(text["frames"]):
            if inside(text["box"], frame["picture"]):
                continue
            box, own = frame["box"], frame["own"]
            what = "the picture" if depth == len(text["frames"]) - 1 else "its chart"
            faults.append(f"text \"{text['words']}\" spans {number(box[0])} to {number(box[2])} "
                          f"across, {number(box[1])} to {number(box[3])} down, outside "
                          f"{what} ({number(own[0])} to {number(own[2])}, "
                          f"{number(own[1])} to {number(own[3])})")
            break
    return faults


def points(length):
    """An SVG length in points: "210mm" -> 595.3, "480" -> 360."""
    found = LENGTH.match(length)
    if not found:
        raise PictureError(f"the picture's size \"{length}\" is no length in absolute units")
    return float(found.group(1)) * POINTS_PER_UNIT[found.group(2) or ""]


def is_page(svg):
    """Whether the picture is sized in absolute units, as a page to print is."""
    tag = ROOT_TAG.search(svg)
    width = re.search(r'\swidth="([^"]*)"', tag.group(0)) if tag else None
    found = LENGTH.match(width.group(1)) if width else None
    return bool(found) and found.group(2) in ("pt", "pc", "in", "mm", "cm")


def own_size(svg):
    """The picture's width and height in points, from its root element."""
    tag = ROOT_TAG.search(svg)
    if not tag:
        raise PictureError("no <svg> element")
    size = []
    for name in ("width", "height"):
        found = re.search(rf'\s{name}="([^"]*)"', tag.group(0))
        if not found:
            raise PictureError(f"the picture gives no {name}")
        size.append(points(found.group(1)))
    return size


PAGES = re.compile(r"^Pages:\s+(\d+)$", re.M)
PAGE_SIZE = re.compile(r"^Page size:\s+([0-9.]+) x ([0-9.]+) pts", re.M)


def print_faults(svg, work):
    """A line when the browser prints the SVG file as more than one page or another size."""
    path = os.path.join(work, "picture.svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg)
    pdf = os.path.join(work, "printed.pdf")
    chromium(["--no-pdf-header-footer", f"--print-to-pdf={pdf}", f"file://{path}"], work)
    if not os.path.isfile(pdf):
        raise PictureError("the browser printed nothing")
    info = run(["pdfinfo", pdf], work, "pdfinfo")
    pages, size = PAGES.search(info), PAGE_SIZE.search(info)
    if not pages or not size:
        raise PictureError("pdfinfo gives no pages or size for the browser's print")
    count, width, height = int(pages.group(1)), float(size.group(1)), float(size.group(2))
    expected = own_size(svg)
    if (count == 1 and abs(width - expected[0]) <= PAGE_TOLERANCE
            and abs(height - expected[1]) <= PAGE_TOLERANCE):
        return []
    plural = "page" if count == 1 else "pages"
    return [f"the browser prints {count} {plural} of {number(width)} x {number(height)} pt, "
            f"not one of {number(expected[0])} x {number(expected[1])} pt"]


class Row:
    """One line of a table: what draws the picture, and whether it is printed too."""

    def __init__(self, line, directory):
        words = shlex.split(line)
        if len(words) < 2 or words[0] not in ("picture", "printed"):
            raise ValueError(f"not \"picture ...\" or \"printed ...\": {line}")
        self.printed = words[0] == "printed"
        self.words = words[1:]
        self.file = None
        if len(self.words) == 1 and self.words[0].endswith(".svg"):
            self.file = os.path.join(directory, self.words[0])
        self.name = self.words[0] if self.file else "korvu " + shlex.join(self.words)

    def svg(self, korvu, work):
        if self.file:
            with open(self.file, encoding="utf-8") as f:
                return f.read()
        if not korvu:
            raise PictureError("a korvu command, but no --korvu PROGRAM")
        return run([korvu, *self.words], work, "korvu")


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.lstrip().startswith("#"):
                rows.append(Row(line, os.path.dirname(os.path.abspath(path))))
    return rows


def faults_of(row, korvu):
    """Every fault the browser finds in the row's picture, as report lines."""
    with tempfile.TemporaryDirectory(prefix="korvu-pictures-") as work:
        svg = row.svg(korvu, work)
        boxes = geometry(svg, work)
        faults = (label_faults(boxes["notes"]) + fret_faults(boxes["texts"], boxes["notes"])
                  + text_faults(boxes["texts"]))
        if is_page(svg):
            faults += size_faults(boxes["texts"])
        if row.printed:
            faults += print_faults(svg, work)
        return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--korvu", help="the program that draws the tables' command lines")
    parser.add_argument("tables", nargs="+")
    arguments = parser.parse_args(argv)
    korvu = os.path.abspath(arguments.korvu) if arguments.korvu else None
    rows = [row for table in arguments.tables for row in read_table(table)]
    faulty, broken = 0, 0
    for row in rows:
        try:
            faults = faults_of(row, korvu)
        except PictureError as error:
            print(f"{row.name}: {error}")
            broken += 1
            continue
        for fault in faults:
            print(f"{row.name}: {fault}")
        faulty += 1 if faults else 0
    print(f"picture_check: {len(rows)} pictures, {faulty} with faults, {broken} not checked")
    return 2 if broken else 1 if faulty else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
