"""Writes every SVG of the game's art into assets/. Run: python3 tools/art/make_art.py [group...]"""
import sys
import svg
import make_logo
import make_title
import make_ui
import make_blocks
import make_skills
import make_main
import make_game
import make_tutorial
import make_advideo
import make_anims
import make_panels
import make_prologue
import make_mainui

GROUPS = {"logo": make_logo.make, "title": make_title.make, "ui": make_ui.make, "blocks": make_blocks.make, "skills": make_skills.make, "main": make_main.make, "game": make_game.make,
          "tutorial": make_tutorial.make, "advideo": make_advideo.make, "anims": make_anims.make,
          "panels": make_panels.make, "prologue": make_prologue.make, "mainui": make_mainui.make}

if __name__ == "__main__":
    for name in sys.argv[1:] or GROUPS:
        GROUPS[name]()
    for rel, w, h in svg.WRITTEN:
        print(f"{rel} {w}x{h}" if w else rel)
