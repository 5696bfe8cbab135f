"""The screenshot renderer: colours read from a tmux capture, cells drawn to pixels."""

import unittest

import screen_png
from screen_png import CELL_HEIGHT, CELL_WIDTH, COLUMNS, PALETTE, ROWS

BLACK, RED, BROWN, LIGHT_GREY = PALETTE[0], PALETTE[1], PALETTE[3], PALETTE[7]
BLUE, LIGHT_RED, YELLOW, WHITE = PALETTE[4], PALETTE[9], PALETTE[11], PALETTE[15]


def cell(capture, row, column):
    return screen_png.parse(capture)[row][column]


class ColoursTest(unittest.TestCase):
    def test_the_escape_before_a_cell_gives_its_colours(self):
        cases = [
            # (escapes, foreground, background)
            ("", LIGHT_GREY, BLACK),
            ("\x1b[31m", RED, BLACK),
            ("\x1b[43m", LIGHT_GREY, BROWN),
            ("\x1b[93m", YELLOW, BLACK),
            ("\x1b[104m", LIGHT_GREY, PALETTE[12]),
            ("\x1b[30;47m", BLACK, LIGHT_GREY),
            ("\x1b[38;5;196m", (255, 0, 0), BLACK),
            ("\x1b[48;5;21m", LIGHT_GREY, (0, 0, 255)),
            ("\x1b[38;5;9m", LIGHT_RED, BLACK),
            ("\x1b[38;5;16;48;5;231m", (0, 0, 0), (255, 255, 255)),
            ("\x1b[38;5;244m", (128, 128, 128), BLACK),
            ("\x1b[38;5;255m", (238, 238, 238), BLACK),
            ("\x1b[1;31m", LIGHT_RED, BLACK),
            ("\x1b[1;97m", WHITE, BLACK),
            ("\x1b[1m\x1b[22m\x1b[31m", RED, BLACK),
            ("\x1b[7m", BLACK, LIGHT_GREY),
            ("\x1b[31;44m\x1b[7m", BLUE, RED),
            ("\x1b[7m\x1b[27m", LIGHT_GREY, BLACK),
            ("\x1b[31;44m\x1b[39m", LIGHT_GREY, BLUE),
            ("\x1b[31;44m\x1b[49m", RED, BLACK),
            ("\x1b[31;44m\x1b[0m", LIGHT_GREY, BLACK),
            ("\x1b[31;44m\x1b[m", LIGHT_GREY, BLACK),
        ]
        for escapes, foreground, background in cases:
            with self.subTest(escapes=escapes):
                self.assertEqual(cell(escapes + "X", 0, 0), ("X", foreground, background))

    def test_colours_carry_on_across_cells_and_rows(self):
        capture = "a\x1b[44mb\x1b[31mc\nd\x1b[0me\n"
        self.assertEqual(cell(capture, 0, 0), ("a", LIGHT_GREY, BLACK))
        self.assertEqual(cell(capture, 0, 1), ("b", LIGHT_GREY, BLUE))
        self.assertEqual(cell(capture, 0, 2), ("c", RED, BLUE))
        self.assertEqual(cell(capture, 1, 0), ("d", RED, BLUE))
        self.assertEqual(cell(capture, 1, 1), ("e", LIGHT_GREY, BLACK))

    def test_the_screen_is_always_the_full_size_with_blanks_beyond_the_capture(self):
        screen = screen_png.parse("\x1b[44mab\n")
        self.assertEqual((len(screen), {len(row) for row in screen}), (ROWS, {COLUMNS}))
        self.assertEqual(screen[0][2], (" ", LIGHT_GREY, BLACK))
        self.assertEqual(screen[ROWS - 1][COLUMNS - 1], (" ", LIGHT_GREY, BLACK))

    def test_what_it_cannot_draw_faithfully_is_refused(self):
        for capture in ("\x1b[38;2;1;2;3mX", "\x1b[5mX", "\x1b[38;5mX", "\x1b[38;5;256mX",
                        "\x1b[2JX", "Y" * (COLUMNS + 1)):
            with self.subTest(capture=capture):
                with self.assertRaises(ValueError):
                    screen_png.parse(capture)


class DrawingTest(unittest.TestCase):
    @staticmethod
    def pixel(image, row, column, dx, dy):
        return image.getpixel((column * CELL_WIDTH + dx, row * CELL_HEIGHT + dy))

    def test_each_cell_has_its_background_and_a_full_block_its_foreground(self):
        image = screen_png.render(screen_png.parse("\x1b[31;44m \x1b[93m\u2588\n"))
        self.assertEqual(image.size, (COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT))
        for dx, dy in ((0, 0), (CELL_WIDTH - 1, CELL_HEIGHT - 1), (CELL_WIDTH // 2, CELL_HEIGHT // 2)):
            self.assertEqual(self.pixel(image, 0, 0, dx, dy), BLUE)
            self.assertEqual(self.pixel(image, 0, 1, dx, dy), YELLOW)
        self.assertEqual(self.pixel(image, 1, 0, 0, 0), BLACK)

    def test_box_lines_meet_their_neighbours(self):
        # A vertical line down two rows is as wide at its cells' top as at their
        # bottom, a horizontal one across two columns as high at their left edge as
        # at their right: no seam where one cell meets the next.
        image = screen_png.render(screen_png.parse("\x1b[97m\u2502\u2550\u2550\n\u2502\n"))

        def column_of_pixels(row, column, dx):
            return [self.pixel(image, row, column, dx, dy) for dy in range(CELL_HEIGHT)]

        def row_of_pixels(row, column, dy):
            return [self.pixel(image, row, column, dx, dy) for dx in range(CELL_WIDTH)]

        for row in (0, 1):
            top = row_of_pixels(row, 0, 0)
            self.assertNotEqual(set(top), {BLACK})
            self.assertEqual(top, row_of_pixels(row, 0, CELL_HEIGHT - 1))
        for column in (1, 2):
            left = column_of_pixels(0, column, 0)
            self.assertNotEqual(set(left), {BLACK})
            self.assertEqual(left, column_of_pixels(0, column, CELL_WIDTH - 1))

    def test_the_same_capture_gives_the_same_pixels(self):
        capture = "\x1b[43m  \x1b[93;40m\u2552\u2550\u2555 Ab\u2666\u266b\n"
        first = screen_png.render(screen_png.parse(capture)).tobytes()
        self.assertEqual(first, screen_png.render(screen_png.parse(capture)).tobytes())


if __name__ == "__main__":
    unittest.main()
