"""Writes assets/Scenes/Prologue.scene.json: the four story scenes, the skip button and the
character choice under the root panel of Mgr_Prologue. Run: python3 tools/scenes/make_prologue.py"""
from scene import rect, image, text, outline, obj, write

FULL = dict(stretch=True)


def layer(name, sprite):
    return obj(name, rect(size=(1080, 1920)), image(f"Prologue/{sprite}"))


def story():
    return [
        obj("0_Scene00", rect(**FULL), {"type": "Prologue_Scene_00"}, children=[
            layer("0_Building", "scene00_building"), layer("1_Parents", "scene00_parents"),
            layer("2_Fanfare", "scene00_fanfare")]),
        obj("1_Scene01", rect(**FULL), {"type": "Prologue_Scene_01"}, children=[
            layer("0_Phone", "scene01_phone"),
            obj("1_Exclamation", rect(pos=(250, 420), size=(320, 420)), image("Prologue/scene01_exclamation"))]),
        obj("2_Scene02", rect(**FULL), {"type": "Prologue_Scene_02"}, children=[
            layer("0_Parent", "scene02_parent"),
            obj("1_Help", rect(pos=(180, 330), size=(560, 440)), image("Prologue/scene02_help"))]),
        obj("3_Scene03", rect(**FULL), {"type": "Prologue_Scene_03"}, children=[
            layer("0_Airplane", "scene03_airplane"), layer("1_Hands", "scene03_hands"),
            obj("2_Blackout", rect(**FULL), image("Prologue/blackout", raycast=True))]),
    ]


def skip():
    # The caption sits on the face, above the button's 20 px shadow band, and shrinks to fit
    # the longest language's word.
    return obj("4_Skip", rect(anchor=(1, 1), pivot=(1, 1), pos=(-40, -60), size=(300, 114)),
               image("UI/button_normal", raycast=True, imageType="Sliced"),
               {"type": "Button", "pressedSprite": "UI/button_pressed", "pressedColor": "#FFFFFF"},
               children=[obj("Label", rect(anchor=(0.5, 0.5), pos=(0, 8), size=(250, 80)),
                             text(size=44, color="#FFFFFF", wrap=False, bestFit=True, minSize=30), outline(),
                             {"type": "LocalizedText", "id": "LANG_BTN_SKIP"})])


def card(name, x, sprite):
    path = f"Canvas/5_SelectChara/{name}"
    return obj(name, rect(pos=(x, -60), size=(440, 640)), image("Prologue/select_card", raycast=True),
               {"type": "Toggle", "group": "Canvas/5_SelectChara", "graphic": f"{path}/On", "pressedColor": "#E6E6E6"},
               children=[obj("Character", rect(pos=(0, 30), size=(300, 480)), image(f"Main/005_Characters/{sprite}")),
                         obj("On", rect(**FULL), image("Prologue/select_card_on"))])


def choice():
    return obj("5_SelectChara", rect(**FULL), {"type": "ToggleGroup", "allowSwitchOff": False},
               {"type": "SelectCharacter"}, children=[
        obj("0_Background", rect(**FULL), image("Prologue/select_background", raycast=True)),
        card("1_Male", -240, "male"),
        card("2_Female", 240, "female"),
        obj("MsgPlate", rect(pos=(0, 560), size=(960, 260)), image("UI/panel", imageType="Sliced")),
        obj("3_Msg", rect(pos=(0, 560), size=(880, 220)),
            text(size=56, color="#2B2140", wrap=False, bestFit=True, minSize=36),
            {"type": "LocalizedText", "id": "LANG_CHARA_CHOOSE"}),
        obj("4_Start", rect(pos=(0, -560), size=(520, 170)), image("UI/button_green_normal", raycast=True, imageType="Sliced"),
            {"type": "Button", "pressedSprite": "UI/button_green_pressed", "pressedColor": "#FFFFFF"},
            children=[obj("Label", rect(**FULL), text(size=64, color="#FFFFFF"), outline(),
                          {"type": "LocalizedText", "id": "LANG_BTN_START"})]),
    ])


write("Prologue", [
    obj("Main Camera", {"type": "Camera", "main": True, "backgroundColor": "#2B2140"}),
    obj("Canvas", {"type": "Canvas"}, {"type": "Mgr_Prologue"}, children=story() + [skip(), choice()]),
])
