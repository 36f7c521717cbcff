#!/usr/bin/env python3
"""Writes the sample files of the start-up: the two launch layouts and their sheet, the loading
picture, the launch music, the privacy prompt's layout and the application configuration file.

Run from anywhere: python3 tools/samples/make_launch.py [--assets DIR]
The files are committed; run the script again after changing it.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_samples import png  # noqa: E402


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def node(cls, member=None, position=None, size=None, children=None, extra=None):
    properties = []
    if position is not None:
        properties.append(prop("position", "position", list(position)))
    if size is not None:
        properties.append(prop("contentSize", "size", list(size)))
    properties += extra or []
    document = {"class": cls, "properties": properties}
    if member:
        document["member"] = member
    if children:
        document["children"] = children
    return document


def frame(sheet, name):
    return prop("spriteFrame", "spriteFrame", {"sheet": sheet, "frame": name})


def selector(name):
    return prop("ccControl", "controlSelector", {"selector": name, "events": ["touchUpInside"]})


def document(root, timelines, auto_play=None):
    result = {"format": "layout", "version": 1,
              "timelines": [{"name": n, "duration": d} for n, d in timelines], "root": root}
    if auto_play:
        result["autoPlay"] = auto_play
    return result


def layouts():
    return {
        # The bar runs from x = -188 to x = 220 around the centre of its holder.
        "appLaunchLy_1": document(node("AppLaunchLy", size=(680, 1200), children=[
            node("Node", position=(340, 200), children=[
                node("Sprite", "spProgress", (16, 0), extra=[frame("appLaunchLy2.plist", "launch_bar.png")]),
                node("Sprite", "spProgressFlag", (-188, 0), extra=[frame("appLaunchLy2.plist", "launch_flag.png")]),
            ])]), []),
        "appLaunchLy_2": document(node("QCoreLayer", size=(680, 1200), children=[
            node("LayoutFile", "btnContinue", (340, 240), extra=[prop("file", "file", "btnLaunchContinue")])]),
            [("in", 0.5)]),
        "btnLaunchContinue": document(node("QCoreBtn", size=(260, 110)), [("tap", 0.1), ("release", 0.1)]),
        "KestrowPrivacyPromptLayer": document(node("KestrowPrivacyPromptLayer", size=(680, 1200), children=[
            node("Node", "ndBg", (340, 600), (680, 1200)),
            node("Node", "layerWrapper", (340, 600), (600, 700), children=[
                node("Label", "lbPrivacyContent", (300, 450), extra=[prop("dimensions", "size", [520, 300])]),
                node("ControlButton", "btnPrivacyLink", (300, 250), (300, 60), extra=[selector("onLinkClick")]),
                node("ControlButton", "btnPrivacyConfirm", (300, 120), (240, 80), extra=[selector("onConfirmClick")]),
            ])]), [("open", 0.3), ("close", 0.3)], auto_play="open"),
    }


def sheet_plist(frames, picture="appLaunchLy2.webp"):
    entries = "".join(
        "<key>%s</key><dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string><key>offset</key>"
        "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{%d,%d}</string></dict>"
        % (name, x, y, w, h, w, h) for name, (x, y, w, h) in frames.items())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>frames</key><dict>%s</dict>'
            '<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>'
            '<string>%s</string></dict></dict></plist>\n' % (entries, picture))


# The house side's start sheets (its INIT list; "floor_0.webp" stands there with its extension,
# to which the loader adds another), each a picture with an empty frame list.
HOUSE_START_SHEETS = (
    ["bi-common", "bi_other", "lyMap", "floor_0.webp"]
    + ["taskIcon_" + n for n in ("r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "sw", "g0", "g1", "g3",
                                 "g3_1", "r10_0", "r10")]
    + ["mapItemIcon_" + n for n in ("r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r9_wallfloor", "floor",
                                    "wallpaper", "sw", "g1", "g3", "g3_1", "g3_2", "r10")])
# Map item pictures shipped without a frame list.
HOUSE_ITEM_FRAME_LISTS = ["hall_cat", "hall_lamp", "hall_plant", "hall_sofa"]


def main():
    default_assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=default_assets)
    assets = os.path.normpath(parser.parse_args().assets)

    for stem, doc in layouts().items():
        with open(os.path.join(assets, "layouts", stem + ".ccbi"), "w") as stream:
            stream.write(json.dumps(doc, indent=1, sort_keys=True) + "\n")
    with open(os.path.join(assets, "appLaunchLy2.webp"), "wb") as stream:
        stream.write(png(512, 64, (230, 180, 60, 255)))
    with open(os.path.join(assets, "appLaunchLy2.plist"), "w") as stream:
        stream.write(sheet_plist({"launch_bar.png": (0, 0, 408, 24), "launch_flag.png": (416, 0, 32, 32)}))
    with open(os.path.join(assets, "s_appLoading.webp"), "wb") as stream:
        stream.write(png(256, 256, (60, 60, 90, 255)))
    with open(os.path.join(assets, "sound_ccb_veeMainLayer1.mp3"), "wb") as stream:
        pass
    for stem in HOUSE_START_SHEETS:
        with open(os.path.join(assets, stem + ".webp"), "wb") as stream:
            stream.write(png(8, 8, (200, 200, 200, 255)))
        with open(os.path.join(assets, stem + ".plist"), "w") as stream:
            stream.write(sheet_plist({}, stem + ".webp"))
    for stem in HOUSE_ITEM_FRAME_LISTS:
        with open(os.path.join(assets, stem + ".plist"), "w") as stream:
            stream.write(sheet_plist({}, stem + ".webp"))


if __name__ == "__main__":
    main()
