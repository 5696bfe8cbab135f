#!/usr/bin/python3
"""Draws a terminal screen captured with its colours to a PNG.

    screen_png.py CAPTURE PNG

CAPTURE is what `tmux capture-pane -p -e -N` prints: one line a row, the colours as
SGR escapes that carry on from cell to cell and row to row. The font, the cell size
and the palette are fixed, so the same capture always gives the same bytes.
"""

import re
import sys

from PIL import Image, ImageDraw, ImageFont

COLUMNS, ROWS = 80, 25
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
FONT_SIZE = 20
# At FONT_SIZE the font's box and block glyphs, hinted, are 12 x 23 pixels with the
# baseline 18 below their top: in a cell of that size a line meets the next cell's.
CELL_WIDTH, CELL_HEIGHT, BASELINE = 12, 23, 18

# The sixteen colours in the terminal's order (black, red, green, yellow, blue,
# magenta, cyan, white, then the bright ones) as a PC's text screen shows them:
# yellow is brown, white is light grey.
PALETTE = (
    (0x00, 0x00, 0x00), (0xAA, 0x00, 0x00), (0x00, 0xAA, 0x00), (0xAA, 0x55, 0x00),
    (0x00, 0x00, 0xAA), (0xAA, 0x00, 0xAA), (0x00, 0xAA, 0xAA), (0xAA, 0xAA, 0xAA),
    (0x55, 0x55, 0x55), (0xFF, 0x55, 0x55), (0x55, 0xFF, 0x55), (0xFF, 0xFF, 0x55),
    (0x55, 0x55, 0xFF), (0xFF, 0x55, 0xFF), (0x55, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
)
DEFAULT_FOREGROUND, DEFAULT_BACKGROUND = 7, 0
CUBE_LEVELS = (0, 95, 135, 175, 215, 255)

SGR = re.compile(r"\x1b\[([0-9;]*)m")


def colour_256(n):
    """The RGB of colour n of the 256: the sixteen, the 6 x 6 x 6 cube, the greys."""
    if not 0 <= n <= 255:
        raise ValueError(f"colour {n} is not one of the 256")
    if n < 16:
        return PALETTE[n]
    if n < 232:
        n -= 16
        return (CUBE_LEVELS[n // 36], CUBE_LEVELS[n // 6 % 6], CUBE_LEVELS[n % 6])
    grey = 8 + 10 * (n - 232)
    return (grey, grey, grey)


class Pen:
    """The colours and attributes in force: a colour is an index of the 256."""

    def __init__(self):
        self.reset()

    def reset(self):
        self.foreground = DEFAULT_FOREGROUND
        self.background = DEFAULT_BACKGROUND
        self.bold = False
        self.reverse = False

    def apply(self, params):
        codes = [int(p) if p else 0 for p in params.split(";")]
        while codes:
            code = codes.pop(0)
            if code in (38, 48):
                if len(codes) < 2 or codes[0] != 5:
                    raise ValueError(f"unsupported colour form {code};{codes}")
                setattr(self, "foreground" if code == 38 else "background", codes[1])
                del codes[:2]
            else:
                self.apply_code(code)

    def apply_code(self, code):
        if code == 0:
            self.reset()
        elif code in (1, 22):
            self.bold = code == 1
        elif code in (7, 27):
            self.reverse = code == 7
        elif 30 <= code <= 37 or 90 <= code <= 97:
            self.foreground = code % 10 + (8 if code >= 90 else 0)
        elif 40 <= code <= 47 or 100 <= code <= 107:
            self.background = code % 10 + (8 if code >= 100 else 0)
        elif code == 39:
            self.foreground = DEFAULT_FOREGROUND
        elif code == 49:
            self.background = DEFAULT_BACKGROUND
        else:
            raise ValueError(f"unsupported SGR code {code}")

    def colours(self):
        """(foreground, background) as RGB. Bold brightens the eight base colours,
        as a PC's screen and the Linux console show it."""
        foreground = self.foreground
        if self.bold and foreground < 8:
            foreground += 8
        pair = (colour_256(foreground), colour_256(self.background))
        return pair[::-1] if self.reverse else pair


def parse(capture):
    """The ROWS x COLUMNS cells of a capture, each (character, foreground, background);
    cells the capture does not reach are blanks in the default colours."""
    pen = Pen()
    blank = (" ",) + Pen().colours()
    screen = []
    for line in capture.split("\n")[:ROWS]:
        row = []
        position = 0
        for escape in SGR.finditer(line):
            row.extend((ch,) + pen.colours() for ch in line[position : escape.start()])
            pen.apply(escape.group(1))
            position = escape.end()
        row.extend((ch,) + pen.colours() for ch in line[position:])
        if len(row) > COLUMNS or "\x1b" in "".join(cell[0] for cell in row):
            raise ValueError(f"row {len(screen) + 1} is not {COLUMNS} plain cells")
        screen.append(row + [blank] * (COLUMNS - len(row)))
    return screen + [[blank] * COLUMNS for _ in range(ROWS - len(screen))]


def render(screen):
    """The cells as an image, each glyph drawn within its own cell: one that reaches
    past its cell (a line's ends, the font's slightly wider advance) leaves its
    neighbours alone."""
    image = Image.new("RGB", (COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT))
    font = ImageFont.truetype(FONT, FONT_SIZE)
    for y, row in enumerate(screen):
        for x, (ch, foreground, background) in enumerate(row):
            cell = Image.new("RGB", (CELL_WIDTH, CELL_HEIGHT), background)
            if ch != " ":
                ImageDraw.Draw(cell).text((0, BASELINE), ch, font=font, fill=foreground, anchor="ls")
            image.paste(cell, (x * CELL_WIDTH, y * CELL_HEIGHT))
    return image


def main(argv):
    if len(argv) != 3:
        print(f"usage: {argv[0]} CAPTURE PNG", file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as capture:
        screen = parse(capture.read())
    render(screen).save(argv[2], optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
