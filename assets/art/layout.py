"""Places of the puzzle buttons and overlays drawn by the game over the
close-up pictures, in world units (centre X, Y and size W, H).  The pictures
are drawn around these places; layout.txt is written from this table for
the engineers who build the scenes.
"""

BUTTONS = {}


def _add(name, x, y, w, h, note=""):
    BUTTONS[name] = (x, y, w, h, note)


# bottle colour lock (second level, view 2): top left, top right, bottom left, bottom right
for i, (x, y) in enumerate(((-120, 120), (10, 120), (-120, -10), (10, -10)), 1):
    _add(f"BottleBtn{i}", x, y, 110, 110, "North_02_BottleNum0..3")
# lion bronze statue (second level, view 20): upper left, lower left, right
for i, (x, y) in enumerate(((-75, 70), (-75, -75), (85, 0)), 1):
    _add(f"BronzeBtn{i}", x, y, 120, 120, "West_02_BronzeNum0..3")

# third level
for i, (x, y) in enumerate(((-150, 110), (0, 110), (150, 110), (-75, -40), (75, -40)), 1):
    _add(f"DraBxBtn{i}", x, y, 120, 120, "East_03_DraBxNum0..1")
for i in range(6):
    _add(f"DraBzBtn{i + 1}", -75 + 150 * (i % 2), 170 - 140 * (i // 2), 120, 120, "East_03_DraBzNum0..2")
for i in range(5):
    _add(f"StoneZBtn{i + 1}", 0, 250 - 110 * i, 420, 90, "East_03_StoneZNum0..2")
for i, (x, y) in enumerate(((-150, 80), (-50, -60), (60, 90), (160, -50)), 1):
    _add(f"MBoxZBtn{i}", x, y, 110, 110, "spot drawn in West_03_MBoxZ1")
for i in range(4):
    _add(f"DraByBtn{i + 1}", -200 + 90 * i, 40, 80, 300, "East_03_DraByNum0..3")
_add("East_03_DraByNum", 160, 40, 80, 300, "shows East_03_DraByNum0")
for i, (x, y) in enumerate(((-80, 110), (80, 110), (-80, -50), (80, -50)), 1):
    _add(f"DraPxBtn{i}", x, y, 130, 130, "West_03_DraPxNum0..3")
for i in range(5):
    _add(f"DraPyBtn{i + 1}", 0, 260 - 115 * i, 100, 100, "West_03_DraPyNum0..4")
for i, (x, y) in enumerate(((-160, 20), (0, 20), (160, 20)), 1):
    _add(f"DraPzBtn{i}", x, y, 140, 140, "symbol drawn in West_03_DraPz1")
for i, x in enumerate((-130, 0, 130), 1):
    _add(f"ChestZBtn{i}", x, 20, 110, 150, "West_03_ChestZNum0..9")

# moving pieces and overlays of the first and third levels
_add("BeachBtn1", 0, 60, 180, 110, "North_01_Beach_O1/O2/O6/O7; moved by the swim loop")
_add("BeachBtn2", 0, 60, 578, 420, "miss area, no picture")
_add("North_01_BeachNumM", 0, 0, 578, 1028, "North_01_Beach_O4, full screen")
_add("South_01_WoodsNum", 0, 0, 578, 1028, "South_01_WoodsNum, full screen")
_add("South_02_PondZNum", 0, 0, 578, 1028, "South_02_PondZNum0/1, full screen")
_add("PondZCard", 0, -238, 240, 96, "the plain-axe card drawn in South_02_PondZ3; no picture, a tap is the back button's")
_add("North_03_TvNum", 0, 0, 578, 1028, "North_03_TvNum0..6, full screen")
_add("North_03_RockyZZ_O", 0, -50, 1, 1, "North_03_RockyZZ_O0 (336x140) / O1 (140x336); unscaled size 1x1")

# the screen of the TV in North_03_Tv1, where the programme pictures are drawn
TV_SCREEN = (0, 60, 440, 330)


def write(path):
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("# name X Y W H  (world units; picture)\n")
        for n, (x, y, w, h, note) in BUTTONS.items():
            fh.write(f"{n} {x} {y} {w} {h}  # {note}\n")
