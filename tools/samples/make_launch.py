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


def sheet_plist(frames):
    entries = "".join(
        "<key>%s</key><dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string><key>offset</key>"
        "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{%d,%d}</string></dict>"
        % (name, x, y, w, h, w, h) for name, (x, y, w, h) in frames.items())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>frames</key><dict>%s</dict>'
            '<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>'
            '<string>appLaunchLy2.webp</string></dict></dict></plist>\n' % entries)


APP_CONFIG = {
    "isUseAdSdk": True,
}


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


if __name__ == "__main__":
    main()
