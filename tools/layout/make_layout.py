#!/usr/bin/env python3
"""Writes assets/clips/main_timeline.json: the main timeline and the inventory strip.

The two classes are regular, so they are generated; edit the tables here and run again.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ROOMS = [("Clip1", "Symbol22_21"), ("Clip2", "Symbol50_284"), ("Clip3", "Symbol51_331"),
         ("Clip4", "Symbol52_369"), ("Clip5", "Symbol53_406"), ("Clip6", "Symbol54_450")]
SLOTS, SLOT_PITCH, SLOT_X0, SLOT_Y = 48, 57, 97.5, 55  # the window starts at x 69 of the bar
PARK = (1500, 1000)


def child(name, cls, x, y, frames, **extra):
    layer = {"frames": list(frames), "child": name, "class": cls, "x": x, "y": y}
    layer.update(extra)
    return layer


def picture(path, frames, x=0, y=0, **extra):
    layer = {"frames": list(frames), "picture": path, "x": x, "y": y}
    layer.update(extra)
    return layer


def main_timeline():
    rooms = (4, 9)
    layers = [
        child("loader", "Symbol1copy173_1", 0, 0, (1, 1)),
        picture("ui/menu_bg.svg", (2, 2), hit=False),
        child("play_btn", "PlayButton", 120, 470, (2, 2)),
        child("loadbtn", "ContinueButton", 120, 560, (2, 2)),
        child("rateBtn", "RateButton", 140, 650, (2, 2)),
        child("privacy_btn", "Symbol1copy46_18", 140, 722, (2, 2)),
        picture("ui/instructions_bg.svg", (3, 3), hit=False),
        child("next_btn", "NextButton", 140, 670, (3, 3)),
        child("rateBtn", "RateButton", 140, 742, (3, 3)),
    ]
    for frame, (name, cls) in enumerate(ROOMS, start=4):
        layers.append(child(name, cls, 0, 0, (frame, frame)))
    layers += [
        child("Left_btn", "ArrowLeft", 4, 305, rooms),
        child("Right_btn", "ArrowRight", 420, 305, rooms),
        child("Up_btn", "ArrowUp", 200, 60, rooms, visible=False),
        child("Down_btn", "ArrowDown", 200, 626, rooms),
        # Closed panel waits off stage; it lies under the clock, hints, sound button and bar.
        child("panel", "ExaminationPanel", 600, 0, rooms),
        child("tmt", "ClockDisplay", 10, 8, rooms),
        child("walk_btn", "WalkthroughButton", 180, 8, rooms),
        child("mute_btn", "SoundButton", 426, 8, rooms),
        child("pannals", "Symbol2copy5_129", 0, 690, rooms),
        child("mute_bg", "Symbol199copy_278", 0, -850, rooms),
        child("watch_vid", "Symbol2copy16_275", 0, 0, rooms, visible=False),
        child("nMc", "Symbol70copy6_4", 0, 0, rooms),
        picture("ui/end_bg.svg", (10, 10), hit=False),
        {"frames": [10, 10], "text": "total_txt", "x": 140, "y": 420, "width": 200, "height": 50,
         "font": "DejaVu Sans Bold 34", "color": "#2f3e3c", "align": "center", "value": "0"},
        child("again_btn", "AgainButton", 120, 560, (10, 10)),
        child("rateBtn", "RateButton", 140, 660, (10, 10)),
        child("popUp", "Symbol1copy41_10", 0, 0, (1, 10), visible=False),
    ]
    return {
        "frames": 10,
        "labels": {"loader": 1, "playpage": 2, "instrcutionpage": 3, "main": 4, "f1": 5, "f2": 6,
                   "f3": 7, "f4": 8, "f5": 9, "finalpages": 10},
        "layers": layers,
    }


def strip():
    layers = [child(f"nn{a}", "Slot", SLOT_X0 + SLOT_PITCH * a, SLOT_Y, (1, 1)) for a in range(SLOTS)]
    layers += [child(f"md{n}", f"Item{n}", PARK[0], PARK[1], (1, 1)) for n in range(1, 64)]
    layers.append(child("anim", "TakeSparkle", SLOT_X0, SLOT_Y, (1, 1), visible=False))
    return {"frames": 1, "layers": layers}


def countdown_overlay():
    # The advert countdown overlay: idle on frame 1; its count-down art comes with the adverts.
    return {"frames": 5, "labels": {"adv": 2, "ends": 4}, "layers": []}


if __name__ == "__main__":
    out = {"Ads": main_timeline(), "InventoryStrip": strip(), "Symbol70copy6_4": countdown_overlay()}
    path = ROOT / "assets" / "clips" / "main_timeline.json"
    path.write_text(json.dumps(out, indent=1) + "\n")
    print("wrote", path)
