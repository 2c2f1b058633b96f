#!/usr/bin/env python3
"""Prints the WCAG 2 contrast of what lies on the fixed backgrounds in the
pictures scripts/colour-shots.sh takes: each area's most contrasting pixel
against the window's background (its top-left pixel), and the radio
button's focus (the pixels that change with it)."""
import subprocess
import sys


def pixels(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return width, [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def area(picture, x, y, w, h):
    width, data = picture
    return [data[(y + j) * width + x + i] for j in range(h) for i in range(w)]


def strongest(picture, rect):
    background = picture[1][0]
    return max(ratio(p, background) for p in area(picture, *rect))


# (picture, what, areas: client rectangles; the figure is the weakest area's)
AREAS = [
    ("opis.png", "About: text on white",
     [(168, 32, 140, 18), (200, 48, 81, 18), (176, 208, 151, 23), (232, 232, 21, 23),
      (176, 256, 140, 23), (32, 312, 430, 18), (64, 456, 51, 18), (64, 472, 81, 18),
      (320, 456, 47, 18), (320, 472, 124, 18), (192, 520, 123, 18)]),
    ("tobrik-resenje.png", "Tobrik: \"Rešenje:\"", [(40, 488, 104, 33)]),
    ("izbor.png", "chooser: Tobrik's circle", [(96, 200, 17, 25)]),
    ("izbor.png", "chooser: Asocijacije's circle", [(96, 264, 17, 33)]),
    ("izbor.png", "chooser: yellow labels", [(88, 64, 347, 58), (115, 195, 83, 33),
                                            (115, 263, 123, 33)]),
]

folder = sys.argv[1]
for name, what, rects in AREAS:
    picture = pixels(f"{folder}/{name}")
    print(f"{what}: {min(strongest(picture, r) for r in rects):.2f}:1")

# The dot of Tobrik's checked circle (the window without the focus; the
# game's name starts at x 115), at the centre of what differs from the
# background, against the circle's commonest other colour: its fill.
checked = pixels(f"{folder}/izbor-bez-fokusa.png")
box = (96, 200, 19, 25)
navy = checked[1][0]
drawn = [(i, j) for j in range(box[3]) for i in range(box[2])
         if area(checked, *box)[j * box[2] + i] != navy]
if drawn:
    xs = [i for i, _ in drawn]
    ys = [j for _, j in drawn]
    dot = area(checked, box[0] + (min(xs) + max(xs)) // 2, box[1] + (min(ys) + max(ys)) // 2, 1, 1)[0]
    colours = [p for p in area(checked, *box) if p != navy]
    fill = max(set(colours), key=colours.count)
    print(f"chooser: the dot of Tobrik's checked circle: {ratio(dot, fill):.2f}:1 on its fill")

# The focus: the pixels of Tobrik's radio button that change when it loses it.
focused = pixels(f"{folder}/izbor.png")
unfocused = pixels(f"{folder}/izbor-bez-fokusa.png")
navy = focused[1][0]
changed = [(a, b) for a, b in zip(area(focused, 96, 200, 121, 25), area(unfocused, 96, 200, 121, 25))
           if a != b]
if changed:
    # The ring lies on the background round the circle's face.
    print(f"chooser: focus on Tobrik's radio button: {len(changed)} pixels change; "
          f"{max(ratio(a, navy) for a, _ in changed):.2f}:1 against the background")
else:
    print("chooser: focus on Tobrik's radio button: invisible (no pixel changes)")
