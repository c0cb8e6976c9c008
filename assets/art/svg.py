"""Tiny SVG writer: a canvas collects elements and gradient definitions.

Full-screen pictures are 578 x 1028; world points (origin at the screen
centre, y up) map to (x + 289, 514 - y) through wx/wy.
"""

import math
import re
from contextlib import contextmanager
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


# --- geometry: where things land, so a picture can say what it drew where ---

IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def mul(m, n):
    """m after n: the matrix that applies n first, then m."""
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D,
            a * E + c * F + e, b * E + d * F + f)


def apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def parse_transform(t):
    m = IDENTITY
    for op, args in re.findall(r"(\w+)\(([^)]*)\)", t or ""):
        v = [float(x) for x in re.split(r"[ ,]+", args.strip()) if x]
        if op == "translate":
            n = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif op == "scale":
            n = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif op == "rotate":
            r = math.radians(v[0])
            n = (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)
            if len(v) == 3:
                n = mul((1, 0, 0, 1, v[1], v[2]), mul(n, (1, 0, 0, 1, -v[1], -v[2])))
        else:
            continue
        m = mul(m, n)
    return m


def path_points(d):
    """The end and control points of a path (its hull bounds the curve)."""
    toks = re.findall(r"[A-Za-z]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?", d)
    pts, x, y, sx, sy, cmd, i = [], 0.0, 0.0, 0.0, 0.0, "M", 0
    counts = {"M": 2, "L": 2, "T": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "A": 7, "Z": 0}
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
            if cmd in "Zz":
                x, y = sx, sy
                continue
        n = counts[cmd.upper()]
        v = [float(t) for t in toks[i:i + n]]
        i += n
        rel = cmd.islower()
        up = cmd.upper()
        if up == "H":
            x = v[0] + (x if rel else 0)
        elif up == "V":
            y = v[0] + (y if rel else 0)
        elif up == "A":
            ex, ey = v[5] + (x if rel else 0), v[6] + (y if rel else 0)
            pts += [(x - v[0], y - v[1]), (x + v[0], y + v[1])]
            x, y = ex, ey
        else:
            ox, oy = (x, y) if rel else (0, 0)
            for k in range(0, n - 2, 2):
                pts.append((v[k] + ox, v[k + 1] + oy))
            x, y = v[n - 2] + ox, v[n - 1] + oy
        pts.append((x, y))
        if up == "M":
            sx, sy = x, y
            cmd = "l" if rel else "L"
    return pts


class Canvas:
    def __init__(self, w=SCREEN_W, h=SCREEN_H):
        self.w, self.h = w, h
        self.defs = {}
        self.body = []
        self._stack = []
        self._mats = [IDENTITY]
        self._open_things = []
        self.marks = []  # what was drawn where: dicts of hot, who and a world box

    # --- what a picture drew where ------------------------------------------
    @contextmanager
    def thing(self, hot=None, who=None, panel=False):
        """Everything drawn inside is one thing: `hot` names the hotspot that
        stands for it, `who` the character or item it is (for the closer views);
        a panel is what a lock's buttons sit on."""
        box = [math.inf, math.inf, -math.inf, -math.inf]
        self._open_things.append(box)
        try:
            yield self
        finally:
            self._open_things.pop()
            if box[0] < box[2]:
                for outer in self._open_things:
                    _grow(outer, box[0], box[1])
                    _grow(outer, box[2], box[3])
                x0, y0, x1, y1 = box
                self.marks.append({"hot": hot, "who": who, "panel": panel,
                                   "box": [round((x0 + x1) / 2 - self.w / 2, 1), round(self.h / 2 - (y0 + y1) / 2, 1),
                                           round(x1 - x0, 1), round(y1 - y0, 1)]})

    def _extent(self, pts, kw):
        if not self._open_things or kw.get("opacity") == 0:
            return
        m = mul(self._mats[-1], parse_transform(kw.get("transform")))
        for box in self._open_things:
            for px, py in pts:
                _grow(box, *apply(m, px, py))

    # --- raw output -------------------------------------------------------
    def add(self, s):
        self.body.append(s)

    def el(self, tag, **kw):
        self.add(f"<{tag} {attrs(kw)}/>")

    def open(self, tag="g", **kw):
        self.add(f"<{tag} {attrs(kw)}>")
        self._stack.append(tag)
        self._mats.append(mul(self._mats[-1], parse_transform(kw.get("transform"))))

    def close(self):
        self.add(f"</{self._stack.pop()}>")
        self._mats.pop()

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
        self._extent([(x, y), (x + w, y), (x, y + h), (x + w, y + h)], kw)
        self.el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill,
                stroke=stroke, stroke_width=sw, **kw)

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=None, **kw):
        self._extent(_oval(cx, cy, r, r), kw)
        self.el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                stroke_width=sw, **kw)

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=None, **kw):
        self._extent(_oval(cx, cy, rx, ry), kw)
        self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill,
                stroke=stroke, stroke_width=sw, **kw)

    def path(self, d, fill="none", stroke=None, sw=None, **kw):
        self._extent(path_points(d), kw)
        self.el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw,
                stroke_linejoin=kw.pop("join", "round"),
                stroke_linecap=kw.pop("cap", "round"), **kw)

    def line(self, x1, y1, x2, y2, stroke=INK, sw=3, **kw):
        self._extent([(x1, y1), (x2, y2)], kw)
        self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke,
                stroke_width=sw, stroke_linecap="round", **kw)

    def poly(self, pts, fill="none", stroke=None, sw=None, closed=True, **kw):
        self._extent(pts, kw)
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        self.el("polygon" if closed else "polyline", points=p, fill=fill,
                stroke=stroke, stroke_width=sw, stroke_linejoin="round",
                stroke_linecap="round", **kw)

    def text(self, x, y, s, size=24, fill=INK, anchor="middle", weight=None,
             stroke=None, sw=None, fit=None, said=False, room=None, **kw):
        """fit: the width the text may take, so that its English can be sized to it. An English
        text records the width it was sized to (data-room), which the fit test holds it to.
        said: the text is already in the language drawn (a row of Canvas.lines)."""
        if not said:
            s, size, room = english.say(s, size, fit, bold=weight == "bold")
        wide = size * 0.6 * sum(2 if ord(ch) > 0x2e80 else 1 for ch in s)
        left = x - {"middle": wide / 2, "end": wide}.get(anchor, 0)
        self._extent([(left, y - size * 0.8), (left + wide, y + size * 0.2)], kw)
        font = english.FONT_EN if english.english() else FONT
        if room is not None:
            kw["data_room"] = fmt(float(room))
        self.add(f"<text {attrs(dict(x=x, y=y, font_family=font, font_size=size, fill=fill, text_anchor=anchor, font_weight=weight, stroke=stroke, stroke_width=sw, paint_order='stroke' if stroke else None, **kw))}>{escape(s)}</text>")

    def lines(self, x, y, rows, size=24, gap=1.35, fit=None, **kw):
        rows, size, room = english.say_rows(rows, size, fit, bold=kw.get("weight") == "bold")
        for i, row in enumerate(rows):
            self.text(x, y + i * size * gap, row, size=size, said=True, room=room if row else None, **kw)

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


def _grow(box, x, y):
    box[0], box[1] = min(box[0], x), min(box[1], y)
    box[2], box[3] = max(box[2], x), max(box[3], y)


def _oval(cx, cy, rx, ry):
    return [(cx + rx * math.cos(a * math.pi / 4), cy + ry * math.sin(a * math.pi / 4)) for a in range(8)]
