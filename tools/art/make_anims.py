"""Animation controllers of the puzzle: the five tile sets, the explosion, the combo count, the countdown
numbers and rays, and the result popup's entrance. Written as JSON beside the art they play."""
import json
import os
from svg import ROOT, WRITTEN

KINDS = "ABCDE"
BLOCKS = "Game/001_Block"
UI_ANIMS = "Game/000_UI/001_Animations"

# Seconds. The removal hands its cell back at its end; the combo window must outlast it by more than a
# frame, so that a cascade that lands in the frame after a removal still extends its combo
# (tests/puzzle/PuzzleAnimationsTest.cpp holds this bound).
POP_FPS = 12
POP_FRAMES = 5
REMOVE_AT = POP_FRAMES / POP_FPS
COMBO_WINDOW = 1.2


def frames(paths, fps):
    return {"property": "sprite", "frameRate": fps, "frames": paths}


def write_json(rel, data):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")
    WRITTEN.append((rel, 0, 0))


def sprite(kind, name):
    return f"{BLOCKS}/Block{kind}/{name}"


def block_set(kind):
    """Rest shows the tile; Idle bounces and blinks; Shake wobbles, then rests in Normal_X of the kind that
    NEXT_ID names, so the tile can take that kind; Remove pops once and cannot be left or restarted."""
    rest = {"curves": [frames([sprite(kind, "idle_00")], 1)], "length": 1}
    idle_names = ["idle_01", "idle_02", "idle_00", "idle_03", "idle_00"]
    shake_names = ["shake_00", "shake_01"] * 3
    to_shake = {"to": "Shake", "conditions": [{"trigger": "Shake"}]}
    states = [
        {"name": "Rest", "loop": True, "clip": rest,
         "transitions": [to_shake, {"to": "Idle", "conditions": [{"trigger": "Idle"}]}]},
        {"name": "Idle", "clip": {"curves": [frames([sprite(kind, n) for n in idle_names], 12)], "length": 5 / 12},
         "transitions": [to_shake, {"to": "Rest", "conditions": [{"exitTime": 1}]}]},
        {"name": "Shake", "clip": {"curves": [frames([sprite(kind, n) for n in shake_names], 16)], "length": 6 / 16},
         "transitions": [{"to": f"Normal_{k}", "conditions": [{"exitTime": 1}, {"parameter": "NEXT_ID", "equals": i}]}
                         for i, k in enumerate(KINDS)]},
    ]
    # Each Normal_X already shows the kind it leads to, so the switch of sets shows no step.
    states += [{"name": f"Normal_{k}", "clip": {"curves": [frames([sprite(k, "idle_00")], 1)], "length": 1}}
               for k in KINDS]
    states.append({"name": "Remove", "clip": {
        "curves": [frames([sprite(kind, f"pop_{i:02d}") for i in range(POP_FRAMES)], POP_FPS)],
        "length": REMOVE_AT,
        "events": [{"time": 1 / POP_FPS, "function": "AnimCallback", "argument": "Eff"},
                   {"time": REMOVE_AT, "function": "AnimCallback", "argument": "Remove"}]}})
    return {
        "parameters": [{"name": "Idle", "type": "trigger"}, {"name": "Shake", "type": "trigger"},
                       {"name": "Remove", "type": "trigger"}, {"name": "NEXT_ID", "type": "int", "default": 0}],
        "defaultState": "Rest",
        "states": states,
        "anyState": [{"to": "Remove", "conditions": [{"trigger": "Remove"}], "canTransitionToSelf": False}],
    }


def explosion():
    n, fps = 6, 20
    return {"defaultState": "Burst", "states": [{"name": "Burst", "clip": {
        "curves": [frames([f"{BLOCKS}/Explosion/explosion_{i:02d}" for i in range(n)], fps)],
        "length": n / fps, "events": [{"time": n / fps, "function": "AnimCallback", "argument": "Remove"}]}}]}


def combo():
    """The count pops in, holds and fades over the combo window, then pays the combo."""
    w = COMBO_WINDOW
    pop = [{"time": 0, "value": [1.8, 1.8, 1]}, {"time": 0.1, "value": [0.9, 0.9, 1]},
           {"time": 0.18, "value": [1.06, 1.06, 1]}, {"time": 0.26, "value": [1, 1, 1]}]
    fade = [{"time": 0, "value": 1}, {"time": w - 0.35, "value": 1}, {"time": w, "value": 0}]
    hidden = [{"time": 0, "value": 0}]
    parts = ["Burst", "Count", "Label"]
    return {
        "parameters": [{"name": "Combo", "type": "trigger"}],
        "defaultState": "Wait",
        "states": [
            {"name": "Wait", "clip": {"curves": [{"path": p, "property": "alpha", "keys": hidden} for p in parts]}},
            {"name": "Combo", "clip": {
                "curves": [{"path": p, "property": "alpha", "keys": fade} for p in parts] +
                          [{"path": "Count", "property": "scale", "keys": pop},
                           {"path": "Burst", "property": "rotation",
                            "keys": [{"time": 0, "value": [0, 0, -12]}, {"time": w, "value": [0, 0, 12]}]},
                           {"path": "Burst", "property": "scale",
                            "keys": [{"time": 0, "value": [0.5, 0.5, 1]}, {"time": 0.12, "value": [1.1, 1.1, 1]},
                                     {"time": 0.22, "value": [1, 1, 1]}]}],
                "length": w,
                "events": [{"time": w, "function": "ComboReset"}]},
             "transitions": [{"to": "Wait", "conditions": [{"exitTime": 1}]}]},
        ],
        "anyState": [{"to": "Combo", "conditions": [{"trigger": "Combo"}]}],
    }


def pop_in(start):
    """Plays whenever its object is shown: a number of the countdown, the result popup."""
    return {"defaultState": "Show", "states": [{"name": "Show", "clip": {"curves": [
        {"property": "scale", "keys": [{"time": 0, "value": [start, start, 1]}, {"time": 0.12, "value": [0.88, 0.88, 1]},
                                       {"time": 0.2, "value": [1.05, 1.05, 1]}, {"time": 0.28, "value": [1, 1, 1]}]}]}}]}


def rays():
    return {"defaultState": "Turn", "states": [{"name": "Turn", "loop": True, "clip": {"curves": [
        {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 12, "value": [0, 0, 360]}]}]}}]}


def make():
    for kind in KINDS:
        write_json(f"{BLOCKS}/001_Animations/Block{kind}.controller.json", block_set(kind))
    write_json(f"{BLOCKS}/001_Animations/Explosion.controller.json", explosion())
    write_json(f"{UI_ANIMS}/Combo.controller.json", combo())
    write_json(f"{UI_ANIMS}/CountNumber.controller.json", pop_in(2.4))
    write_json(f"{UI_ANIMS}/PopupOpen.controller.json", pop_in(0.6))
    write_json(f"{UI_ANIMS}/CountRays.controller.json", rays())
