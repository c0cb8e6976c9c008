#!/usr/bin/env python3
"""The pictures are the contract: what a player sees is where a player can tap.

    python3 assets/art/check_views.py [build/torvanel_views]

For every view the game shows in every state (see views.py), steps left undone for
good included, and the frames of the scripted scenes an item starts (where no hotspot
takes a tap):
- each placed hotspot covers the thing drawn for it (80 % of the thing's box);
- each thing drawn to be tapped lies under a hotspot placed in that view;
- a hotspot that opens a closer view leads to a picture showing the characters
  and items the wider view drew in the hotspot's area;
- lock buttons sit on their panel clear of the menu button, and no lock panel runs
  under the item box strip;
- what matters (a thing drawn for a hotspot, a character, an item, a lock panel)
  lies clear of the item box strip, the back button and the menu button; only
  background runs under them.
"""

import sys
import unittest

import views as V

NODES = None


def nodes():
    global NODES
    if NODES is None:
        NODES = V.load(*sys.argv[1:2])
    return NODES


def where(n):
    return f"{n['picture']} (states {V.states(n['states'])})"


class Pictures(unittest.TestCase):
    def test_every_state_reaches_its_views(self):
        # a walker that reached nothing would make every other check pass
        pictures = {n["picture"] for n in nodes()}
        self.assertLessEqual({str(k) for k in range(55)}, {n["state"] for n in nodes()})
        for p in ("North_01_Beach1", "East_03_DraBx1", "West_03_ChestZ1", "South_02_PondZ1", "North_03_Tv1"):
            self.assertIn(p, pictures)
        # the states whose pictures follow a step done, or one left undone for good: the reef's
        # shells both ways, the TV on the island, the stone left aside, the shark boy asleep
        # on the mat, the felled tree's stump
        for p in ("North_01_Rocky1", "North_01_Rocky2", "North_01_Rocky3", "North_01_Rocky4", "North_00_Bg9",
                  "North_01_Isla7", "East_00_Bg8", "East_01_UCliff6", "East_02_Stone3", "South_02_GozaZ2",
                  "South_02_GozaZ3", "South_01_Pond2"):
            self.assertIn(p, pictures)
        self.assertTrue(any("-" in n["state"] for n in nodes()))
        # a scene that hands the taps back on a view of its own: the goddess asks which axe fell in
        self.assertIn("South_02_PondZ3", pictures)
        # the frames of the scripted scenes an item starts: the axe into the pond, the escape
        frames = {n["picture"] for n in nodes() if n.get("blocked")}
        self.assertLessEqual({"South_02_Wood3", "South_02_Wood4", "North_01_Beach27", "North_01_Beach28"}, frames)

    def test_hotspots_cover_their_things(self):
        faults = []
        for n in V.unique(nodes()):
            for h in n["hotspots"]:
                things = [m for m in V.marks(n["picture"]) if m["hot"] == h["name"]]
                if not things:
                    faults.append(f"{where(n)}: nothing drawn under {h['name']}")
                for m in things:
                    share = V.share_inside(m["box"], V.rect(h))
                    if share < 0.8:
                        faults.append(f"{where(n)}: {h['name']} {V.rect(h)} covers {share:.0%} of its thing {m['box']}")
        self.assertEqual(faults, [], "\n" + "\n".join(faults))

    def test_things_to_tap_lie_under_a_hotspot(self):
        faults = []
        for n in V.unique(nodes()):
            if n.get("blocked"):
                continue  # a frame of a scripted scene: nothing takes a tap
            placed = {h["name"] for h in n["hotspots"]}
            for m in V.marks(n["picture"]):
                if m["hot"] and m["hot"] not in placed:
                    faults.append(f"{where(n)}: {m['hot']}'s thing {m['box']} is drawn but no hotspot is placed")
        self.assertEqual(faults, [], "\n" + "\n".join(faults))

    def test_closer_views_show_what_the_wider_view_showed(self):
        faults = []
        for wide, via, close, ks in V.openings(nodes()):
            area = V.rect(V.hotspot(wide, via))
            shown = {m["who"] for m in V.marks(wide["picture"])
                     if m["who"] and V.share_inside(m["box"], area) >= 0.25}
            kept = {m["who"] for m in V.marks(close["picture"]) if m["who"]}
            for who in sorted(shown - kept):
                faults.append(f"{wide['picture']} {via} -> {close['picture']} (states {V.states(ks)}): {who} is gone")
        self.assertEqual(faults, [], "\n" + "\n".join(faults))

    def test_lock_buttons_sit_on_their_panel_clear_of_the_item_box(self):
        faults = []
        for n in V.unique(nodes()):
            panels = [m["box"] for m in V.marks(n["picture"]) if m["panel"]]
            for b in n["buttons"]:
                if not any(V.share_inside(V.rect(b), p) >= 0.999 for p in panels):
                    faults.append(f"{where(n)}: {b['name']} {V.rect(b)} is not on a panel")
                if V.overlap(V.rect(b), V.rect(n["menu"])) > 0:
                    faults.append(f"{where(n)}: {b['name']} {V.rect(b)} runs under the menu button")
            if n["level"] > 0:
                for p in panels:
                    if V.overlap(p, V.rect(n["strip"])) > 0:
                        faults.append(f"{where(n)}: panel {p} runs under the item box strip")
        self.assertEqual(faults, [], "\n" + "\n".join(faults))

    def test_what_matters_lies_clear_of_the_strip_and_the_buttons(self):
        faults = []
        for n in V.unique(nodes()):
            covers = [("the menu button", n["menu"])]
            if n["level"] > 0:
                covers += [("the item box strip", n["strip"]), ("the back button", n["back"])]
            for m in V.marks(n["picture"]):
                if not (m["hot"] or m["who"] or m["panel"]):
                    continue
                what = m["hot"] or m["who"] or "a lock panel"
                for name, r in covers:
                    if V.overlap(m["box"], V.rect(r)) > 0:
                        faults.append(f"{where(n)}: {what} {m['box']} runs under {name}")
        self.assertEqual(faults, [], "\n" + "\n".join(faults))

class Scenes(unittest.TestCase):
    def test_the_result_screens_helicopter_shows_whole(self):
        # every phone shape shows the whole 578-unit width, and no more of it
        boxes = [m["box"] for m in V.marks("Result_Bg") if m["who"] == "helicopter"]
        self.assertEqual(len(boxes), 1)
        x0, _, x1, _ = V.edges(boxes[0])
        self.assertGreaterEqual(x0, -289)
        self.assertLessEqual(x1, 289)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
