"""Tiny SVG writer: a canvas collects elements and gradient definitions.

Full-screen pictures are 578 x 1028; world points (origin at the screen
centre, y up) map to (x + 289, 514 - y) through wx/wy.
"""

from xml.sax.saxutils import escape

import english

SCREEN_W = 578
SCREEN_H = 1028
FONT = "IPAGothic"
INK = "#3b2a22"  # the outline colour of every drawn thing


def wx(x):
    return x + SCREEN_W / 2


def wy(y):
    return SCREEN_H / 2 - y


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{escape(fmt(v), {chr(34): "&quot;"})}"')
    return " ".join(out)


class Canvas:
    def __init__(self, w=SCREEN_W, h=SCREEN_H):
        self.w, self.h = w, h
        self.defs = {}
        self.body = []
        self._stack = []

    # --- raw output -------------------------------------------------------
    def add(self, s):
        self.body.append(s)

    def el(self, tag, **kw):
        self.add(f"<{tag} {attrs(kw)}/>")

    def open(self, tag="g", **kw):
        self.add(f"<{tag} {attrs(kw)}>")
        self._stack.append(tag)

    def close(self):
        self.add(f"</{self._stack.pop()}>")

    def group(self, **kw):
        canvas = self

        class _G:
            def __enter__(self_inner):
                canvas.open("g", **kw)
                return canvas

            def __exit__(self_inner, *a):
                canvas.close()

        return _G()

    def at(self, x, y, s=1.0, rot=0, flip=False, sy=None):
        """Group placed at svg point (x, y), scaled by s (mirrored if flip)."""
        sx = -s if flip else s
        t = f"translate({fmt(x)},{fmt(y)})"
        if rot:
            t += f" rotate({fmt(rot)})"
        t += f" scale({fmt(sx)},{fmt(s if sy is None else sy)})"
        return self.group(transform=t)

    def atw(self, x, y, s=1.0, rot=0, flip=False):
        """Group placed at world point (x, y)."""
        return self.at(wx(x), wy(y), s, rot, flip)

    # --- shapes -----------------------------------------------------------
    def rect(self, x, y, w, h, fill="none", stroke=None, sw=None, rx=None, **kw):
        self.el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill,
                stroke=stroke, stroke_width=sw, **kw)

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=None, **kw):
        self.el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                stroke_width=sw, **kw)

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=None, **kw):
        self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill,
                stroke=stroke, stroke_width=sw, **kw)

    def path(self, d, fill="none", stroke=None, sw=None, **kw):
        self.el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw,
                stroke_linejoin=kw.pop("join", "round"),
                stroke_linecap=kw.pop("cap", "round"), **kw)

    def line(self, x1, y1, x2, y2, stroke=INK, sw=3, **kw):
        self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke,
                stroke_width=sw, stroke_linecap="round", **kw)

    def poly(self, pts, fill="none", stroke=None, sw=None, closed=True, **kw):
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        self.el("polygon" if closed else "polyline", points=p, fill=fill,
                stroke=stroke, stroke_width=sw, stroke_linejoin="round",
                stroke_linecap="round", **kw)

    def text(self, x, y, s, size=24, fill=INK, anchor="middle", weight=None,
             stroke=None, sw=None, fit=None, **kw):
        """fit: the width the text may take, so that its English can be sized to it."""
        s, size = english.say(s, size, fit)
        self.add(f"<text {attrs(dict(x=x, y=y, font_family=FONT, font_size=size, fill=fill, text_anchor=anchor, font_weight=weight, stroke=stroke, stroke_width=sw, paint_order='stroke' if stroke else None, **kw))}>{escape(s)}</text>")

    def lines(self, x, y, rows, size=24, gap=1.35, fit=None, **kw):
        rows, size = english.say_rows(rows, size, fit)
        for i, row in enumerate(rows):
            self.text(x, y + i * size * gap, row, size=size, **kw)

    # --- definitions ------------------------------------------------------
    def lin(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        gid = "".join(ch if ch.isalnum() else "_" for ch in gid)
        if gid not in self.defs:
            st = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
            self.defs[gid] = (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" '
                              f'x2="{x2}" y2="{y2}">{st}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, gid, stops, cx=0.5, cy=0.5, r=0.5):
        gid = "".join(ch if ch.isalnum() else "_" for ch in gid)
        if gid not in self.defs:
            st = "".join(
                f'<stop offset="{o}" stop-color="{c}"' +
                (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                for o, c, a in [(s + (None,))[:3] for s in stops])
            self.defs[gid] = (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" '
                              f'r="{r}">{st}</radialGradient>')
        return f"url(#{gid})"

    def clip(self, cid, inner):
        if cid not in self.defs:
            self.defs[cid] = f'<clipPath id="{cid}">{inner}</clipPath>'
        return f"url(#{cid})"

    def svg(self):
        d = "".join(self.defs.values())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" '
                f'height="{self.h}" viewBox="0 0 {self.w} {self.h}">'
                f'<defs>{d}</defs>\n' + "\n".join(self.body) + "\n</svg>\n")
