"""Colour marks: every colour a clue or a lock button relies on also carries a
shape of its own, so a player who cannot tell the hues apart matches shapes.

A mark is an ink symbol on a small white badge.  The same colour gets the same
symbol wherever it appears (the flower and its bottle button, the mushroom and
its spot on the rusted box, the crystal and its gem button).  Each mark's group
carries data-cue="COLOUR X Y R" (its badge's centre and radius in the
picture's pixels), which the colour-vision test reads to find it.
"""

from svg import INK, fmt

SYMBOL = {
    "white": "ring",
    "yellow": "triangle",
    "orange": "plus",
    "red": "heart",
    "blue": "waves",
    "green": "cross",
    "purple": "moon",
    "lightblue": "dot",
    "brown": "bars",
}


def _symbol(c, kind):
    """The symbol in a unit frame: about one unit from the centre to its tips."""
    if kind == "ring":
        c.circle(0, 0, 0.7, stroke=INK, sw=0.48)
    elif kind == "triangle":
        c.poly([(0, -1.05), (0.95, 0.62), (-0.95, 0.62)], fill=INK, stroke=INK, sw=0.12)
    elif kind == "plus":
        c.rect(-0.3, -1.05, 0.6, 2.1, fill=INK)
        c.rect(-1.05, -0.3, 2.1, 0.6, fill=INK)
    elif kind == "heart":
        c.path("M0,1 C-1.7,-0.1 -0.8,-1.3 0,-0.42 C0.8,-1.3 1.7,-0.1 0,1 Z", fill=INK)
    elif kind == "waves":
        for y in (-0.38, 0.38):
            c.path(f"M-0.95,{y} q0.32,-0.36 0.64,0 t0.64,0 t0.64,0", stroke=INK, sw=0.38)
    elif kind == "cross":
        for a in (45, -45):
            with c.group(transform=f"rotate({a})"):
                c.rect(-0.3, -1.1, 0.6, 2.2, fill=INK)
    elif kind == "moon":
        c.circle(-0.1, 0, 1, fill=INK)
        c.circle(0.4, -0.22, 0.8, fill="#ffffff")
    elif kind == "dot":
        c.circle(0, 0, 0.46, fill=INK)
    elif kind == "bars":
        for y in (-0.62, 0, 0.62):
            c.rect(-0.9, y - 0.17, 1.8, 0.34, fill=INK, rx=0.08)
    else:
        raise ValueError(kind)


def mark(c, colour, x, y, r):
    """The mark of a colour on a white badge of radius r at svg point (x, y).

    Drawn in the picture's own frame (outside any moved or scaled group), so the
    recorded place is where it lands in the picture.  The place is snapped to whole
    pixels, so a colour's mark rasterises alike wherever it appears at one size.
    """
    x, y, r = round(x), round(y), round(r)
    with c.group(data_cue=f"{colour} {fmt(float(x))} {fmt(float(y))} {fmt(float(r))}"):
        c.circle(x, y, r, fill="#ffffff", stroke=INK, sw=max(1.5, r * 0.12))
        with c.group(transform=f"translate({fmt(float(x))},{fmt(float(y))}) scale({fmt(r * 0.6)})"):
            _symbol(c, SYMBOL[colour])
