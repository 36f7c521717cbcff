#!/usr/bin/env python3
"""Writes the sample house map: the map description files of map 1 (item configurations,
placements, room packs, room tasks, room items, grid), the task file they name, and the item
looks: skeletons with their atlases, layouts with timelines, pictures and the floor's program.

Run from anywhere: python3 tools/samples/make_house_map.py [--assets DIR]
The files are committed; run the script again after changing it.

The map is 8000 by 6000 points in cells of 500 by 500. Three rooms: the hall, whose resources ship
in the package, the kitchen and the garden, whose packs are downloaded. The hall holds one item of
each kind; the sofa and the lamp overlap, the lamp being placed later. The items stand where the
starting window of the map (the default offset (-3500, -1870)) looks.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_samples import png  # noqa: E402

MAP_SIZE = (8000, 6000)
GRID = (500, 500)


def timeline_cfg(names, ratios=None, loop=0, random_tl=0, delay=0):
    return {"tlsNames": names, "tlsRatios": ratios or [1] * len(names), "type": "TimeLine",
            "loop": loop, "randomTl": random_tl, "delay": delay}


def visual(kind, name1, name2="", size=(0, 0), cfgs=None):
    return {"mat": {"type": kind, "name1": name1, "name2": name2, "width": size[0], "height": size[1]},
            "animCfgs": cfgs or []}


def spine(stem, animation, loop=0):
    return visual("SPINE", stem, stem, cfgs=[timeline_cfg([animation], loop=loop)])


def layout(stem, timeline):
    return visual("LAYOUT", stem, stem, cfgs=[timeline_cfg([timeline])])


def group(process, idle, swop=None):
    gp = {"process": process, "idle": idle}
    if swop is not None:
        gp["swop"] = swop
    return gp


def box(width, height):
    return [[-width // 2, -height // 2], [width // 2, -height // 2], [width // 2, height // 2],
            [-width // 2, height // 2]]


def item_cfgs():
    return {
        "cfg_hall_floor": {
            "itemType": "FLOOR",
            "anims": {"floor_init": visual("IMG", "floor_0.webp", "", (3, 2)),
                      "floor_0": visual("IMG", "floor_0.webp", "", (3, 2)),
                      "floor_1": visual("IMG", "floor_1.webp", "", (3, 2))},
            "initAnim": "floor_init",
            "build": [],
            "styles": [{"animGp": group("floor_0", "floor_0", ""), "icon": "icon_floor_0.png"},
                       {"animGp": group("floor_1", "floor_1", ""), "icon": "icon_floor_1.png"}],
            "touchPoints": box(600, 400),
        },
        "cfg_hall_sofa": {
            "itemType": "NORMAL",
            "anims": {"sofa_old": spine("hall_sofa", "old", 1),
                      "sofa_build": spine("hall_sofa", "build"),
                      "sofa_idle": spine("hall_sofa", "idle", 1),
                      "sofa_swop": spine("hall_sofa", "swop"),
                      "sofa_blue": spine("hall_sofa", "blue", 1),
                      "sofa_red": spine("hall_sofa", "red", 1)},
            "initAnim": "sofa_old",
            "build": [group("sofa_build", "sofa_idle")],
            "styles": [{"animGp": group("sofa_build", "sofa_blue", "sofa_swop"), "icon": "icon_sofa_blue.png"},
                       {"animGp": group("sofa_build", "sofa_red", "sofa_swop"), "icon": "icon_sofa_red.png",
                        "delayDel": 0.5}],
            "touchPoints": box(300, 200),
        },
        "cfg_hall_lamp": {
            "itemType": "PLAYABLE",
            "anims": {"lamp_init": layout("hall_lamp", "init"),
                      "lamp_on": layout("hall_lamp", "on"),
                      "lamp_off": layout("hall_lamp", "off")},
            "initAnim": "lamp_init",
            "build": [],
            "playable": {"playableTempl": "R1W1", "icons": ["icon_lamp_on.png", "icon_lamp_off.png"],
                         "animGps": {"0_1": group("lamp_on", "lamp_on"), "0_2": group("lamp_off", "lamp_off"),
                                     "1_2": group("lamp_off", "lamp_off"), "2_1": group("lamp_on", "lamp_on")},
                         "displayBitPosArr": [1, 2]},
            "touchPoints": box(120, 240),
        },
        "cfg_hall_plant": {
            "itemType": "DECORATION",
            "anims": {"plant_idle": layout("hall_plant", "idle")},
            "initAnim": "plant_idle",
            "build": [],
            "touchPoints": box(100, 160),
        },
        "cfg_hall_cat": {
            "itemType": "MOVEABLE",
            "anims": {"cat_idle": spine("hall_cat", "idle", 1), "cat_walk": spine("hall_cat", "walk")},
            "initAnim": "cat_idle",
            "build": [group("cat_walk", "cat_idle")],
        },
        "cfg_kitchen_table": {
            "itemType": "NORMAL",
            "anims": {"table_old": visual("IMG", "kitchen_table_old.png"),
                      "table_build": spine("kitchen_table", "build"),
                      "table_idle": spine("kitchen_table", "idle", 1)},
            "initAnim": "table_old",
            "build": [group("table_build", "table_idle")],
            "touchPoints": box(260, 180),
        },
        "cfg_shade": {
            "itemType": "SHADE",
            "anims": {"shade": visual("IMG", "room_shade.png")},
            "initAnim": "shade",
            "build": [],
        },
        "cfg_garden_tree": {
            "itemType": "DECORATION",
            "anims": {"tree_idle": spine("garden_tree", "idle", 1)},
            "initAnim": "tree_idle",
            "build": [],
            "touchPoints": box(300, 400),
        },
    }


# (name, configuration, x, y, room)
PLACEMENTS = [
    ("hall_floor", "cfg_hall_floor", 3800, 2300, "room_hall"),
    ("hall_sofa", "cfg_hall_sofa", 3750, 2350, "room_hall"),
    ("hall_lamp", "cfg_hall_lamp", 3880, 2400, "room_hall"),
    ("hall_plant", "cfg_hall_plant", 4050, 2700, "room_hall"),
    ("hall_cat", "cfg_hall_cat", 3600, 2200, "room_hall"),
    ("kitchen_table", "cfg_kitchen_table", 4950, 3100, "room_kitchen"),
    ("kitchen_shade", "cfg_shade", 4900, 3050, "room_kitchen"),
    ("garden_tree", "cfg_garden_tree", 6500, 4600, "room_garden"),
    ("garden_shade", "cfg_shade", 6400, 4500, "room_garden"),
]

ROOMS = {
    "room_hall": {"md5": "hall-1", "zip": "room_hall.zip", "tasks": ["m1_task_d1", "m1_task_d2"], "inApk": 1},
    "room_kitchen": {"md5": "kitchen-1", "zip": "room_kitchen.zip", "tasks": ["m1_task_k1"], "inApk": 0},
    "room_garden": {"md5": "garden-1", "zip": "room_garden.zip", "tasks": ["m1_task_g1"], "inApk": 0},
}

def plot(kind, delay=0, wait=1, **keys):
    document = {"type": kind, "delay": delay, "wait_finish": wait}
    document.update(keys)
    return document


def offset(item, time=0.5):
    return plot("OFFSET", centerItem=item, offsetPos=[0, 0], toScale=1, offsetTime=time)


def build(*items):
    return plot("ITEMBUILD", buildItems=list(items), gapTime=0.3)


def task(kind, icon, des, star, lv_id, pre_tasks, pool, groups, exp):
    """One task of one stage that plays the groups; every step ends without the player's input."""
    return {"taskType": kind, "icon": icon, "des": des, "star": star,
            "trigger": {"lvId": lv_id, "preTasks": pre_tasks},
            "plotPool": pool, "plays": {"stage1": groups}, "stagePlays": [{"name": "stage1", "exp": exp}]}


RANDOM_NAMES = ["Ada", "Bea", "Cleo", "Dora", "Elsa", "Fay", "Gwen", "Hope"]

TASKS = {
    "m1_task_d1": task("AUTO", "icon_task_sofa.png", "TASK_D1", 1, 1, [],
                       {"look": offset("hall_cat"), "cat": build("hall_cat")}, [["look"], ["cat"]], 20),
    "m1_task_d2": task("NORMAL", "icon_task_lamp.png", "TASK_D2", 1, 1, ["m1_task_d1"],
                       {"look": offset("hall_sofa"), "pause": plot("EMPTY", 0.5, 0)}, [["look"], ["pause"]], 20),
    "m1_task_k1": task("NORMAL", "icon_task_table.png", "TASK_K1", 2, 3, ["m1_task_d2"],
                       {"look": offset("kitchen_table"), "table": build("kitchen_table")}, [["look"], ["table"]], 30),
    "m1_task_g1": task("NORMAL", "icon_task_tree.png", "TASK_G1", 2, 5, ["m1_task_k1"],
                       {"look": offset("garden_tree"), "pause": plot("EMPTY", 1.0, 0)}, [["look"], ["pause"]], 30),
}


def extent(cfg):
    """Half width and half height of what an item covers, from its touch polygon (or 100 by 100)."""
    points = cfg.get("touchPoints") or box(200, 200)
    return max(abs(p[0]) for p in points), max(abs(p[1]) for p in points)


def grid(cfgs):
    cells = {}
    for name, key, x, y, _ in PLACEMENTS:
        half_w, half_h = extent(cfgs[key])
        for column in range((x - half_w) // GRID[0], (x + half_w) // GRID[0] + 1):
            for row in range((y - half_h) // GRID[1], (y + half_h) // GRID[1] + 1):
                cells.setdefault("%dx%d" % (column, row), []).append(name)
    document = {"conf": {"grid_w": GRID[0], "grid_h": GRID[1]}}
    document.update(cells)
    return document


# Skeletons of the items: (stem, [(animation, seconds)]). The atlas of each has one page, the
# picture "<stem>.webp" that the preload list names.
SKELETONS = {
    "hall_sofa": [("old", 1.0), ("build", 1.2), ("idle", 2.0), ("swop", 0.4), ("blue", 2.0), ("red", 2.0)],
    "hall_cat": [("idle", 1.5), ("walk", 1.0)],
    "kitchen_table": [("build", 1.0), ("idle", 2.0)],
    "garden_tree": [("idle", 3.0)],
    "floor": [("appear", 0.5)],
}

# Layouts of the items: (stem, [(timeline, seconds)]).
LAYOUTS = {
    "hall_lamp": [("init", 1.0), ("on", 0.8), ("off", 0.8)],
    "hall_plant": [("idle", 2.0)],
    "IG_Network_Available": [("in", 0.3)],
    "IG_FixArrows": [("in", 0.4)],
}

PICTURES = {"floor_0.webp": (64, 32), "floor_1.webp": (64, 32), "kitchen_table_old.png": (260, 180),
            "room_shade.png": (400, 300), "map_terrain_all.png": (256, 192), "map_terrain_r.png": (64, 64),
            "map_terrain_g.png": (64, 64), "map_terrain_b.png": (64, 64), "map_terrain_a.png": (64, 64),
            "btn_empty.png": (300, 60)}

SHADERS = {
    "map_terrain.vert": "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nvarying vec2 v_texCoord;\n"
                        "void main() {\n    gl_Position = CC_PMatrix * a_position;\n    v_texCoord = a_texCoord;\n}\n",
    "map_terrain.frag": "varying vec2 v_texCoord;\nuniform sampler2D u_tex_r, u_tex_g, u_tex_b, u_tex_a;\n"
                        "uniform vec4 u_repeat_1;\nuniform vec4 u_repeat_2;\n"
                        "void main() {\n    vec4 blend = texture2D(CC_Texture0, v_texCoord);\n"
                        "    vec2 uv = v_texCoord * u_repeat_1.xy;\n"
                        "    gl_FragColor = texture2D(u_tex_r, uv) * blend.r + texture2D(u_tex_g, uv) * blend.g +\n"
                        "                   texture2D(u_tex_b, uv) * blend.b + texture2D(u_tex_a, uv) * blend.a;\n}\n",
    "floor.vert": "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nvarying vec2 v_texCoord;\n"
                  "void main() {\n    gl_Position = CC_PMatrix * a_position;\n    v_texCoord = a_texCoord;\n}\n",
    "floor.frag": "varying vec2 v_texCoord;\nuniform sampler2D u_tex_r;\nuniform vec4 u_repeat_1;\n"
                  "void main() {\n    gl_FragColor = texture2D(u_tex_r, fract(v_texCoord * u_repeat_1.xy));\n}\n",
}


def skeleton(animations):
    return {"format": "skeleton", "version": 1, "width": 200, "height": 200, "bones": [{"name": "root"}],
            "events": [], "animations": [{"name": n, "duration": d} for n, d in animations]}


def atlas(picture):
    return {"format": "atlas", "version": 1, "pages": [{"file": picture, "size": [256, 256]}], "regions": []}


def layout_file(timelines):
    return {"format": "layout", "version": 1,
            "timelines": [{"name": n, "duration": d} for n, d in timelines],
            "root": {"class": "QCoreLayer"}}


def node(cls, member=None, position=None, children=None, file=None, text=None, size=None):
    properties = []
    if position is not None:
        properties.append({"name": "position", "type": "position", "value": list(position)})
    if size is not None:
        properties.append({"name": "contentSize", "type": "size", "value": list(size)})
    if file is not None:
        properties.append({"name": "file", "type": "file", "value": file})
    if text is not None:
        properties.append({"name": "string", "type": "text", "value": text})
    document = {"class": cls, "properties": properties}
    if member:
        document["member"] = member
    if children:
        document["children"] = children
    return document


def screen(root, timelines):
    return {"format": "layout", "version": 1, "timelines": [{"name": n, "duration": d} for n, d in timelines],
            "root": root}


BUTTON_TIMELINES = [("tap", 0.1), ("release", 0.1)]


def screens():
    """The map screen and its popups, with the members the code binds."""
    return {
        "lyMap": screen(node("LyMap", size=(680, 1200), children=[
            node("Node", "ndScollView"),
            node("Node", "nd_poply", position=(340, 600)),
            node("LayoutFile", "btnTask", (80, 160), file="btnMapTask"),
            node("LayoutFile", "btnPlay", (340, 140), file="btnMapPlay"),
            node("LayoutFile", "topStar", (560, 1130), file="topStar"),
            node("LayoutFile", "btnDownload", (600, 300), file="btnMapDownload"),
            node("LayoutFile", "btnDownload_noNet", (600, 300), file="btnMapDownload"),
            node("Node", "btnEnable", size=(680, 1200)),
            node("LayoutFile", "lySettings", (60, 1000), file="lyMapSettings"),
        ]), [("in", 0.3), ("out", 0.3)]),
        "lyMapSettings": screen(node("LyMapSettings", size=(120, 420), children=[
            node("LayoutFile", "btnMenu", (60, 380), file="btnMapMenu"),
            node("LayoutFile", "btnClose", (60, 300), file="btnMapMenu"),
            node("LayoutFile", "btnMusic", (60, 200), file="btnMapSwitch"),
            node("LayoutFile", "btnSound", (60, 100), file="btnMapSwitch")]),
            [("Default Timeline", 0.1), ("in", 0.3), ("out", 0.3)]),
        "lyMapDebug": screen(node("LyMapDebug", size=(680, 1200), children=[
            node("LayoutFile", "debugBtnTask", (600, 1100), file="btnMapMenu")]), []),
        "lyTaskDebug": screen(node("LyTaskDebug", size=(680, 1200), children=[
            node("LayoutFile", "btnClose", (600, 1100), file="btnMapMenu"),
            node("Sprite", "spBg", (340, 600), size=(660, 1000)),
            node("Label", "totalNum", (200, 1150), text=""),
            node("Label", "totalStar", (480, 1150), text="")]), [("out", 0.3)]),
        "btnMapMenu": screen(node("QCoreBtn", size=(80, 80)), BUTTON_TIMELINES + [("release copy", 0.1)]),
        "btnMapSwitch": screen(node("SoundBtn", size=(80, 80)),
                               [(kind + "_" + what + "_" + state, 0.1) for kind in ("init", "tap", "release")
                                for what in ("music", "sound") for state in ("on", "off")]),
        "btnMapTask": screen(node("QCoreBtn", size=(120, 120)), BUTTON_TIMELINES + [("in", 0.5), ("in copy", 1.0)]),
        "btnMapPlay": screen(node("QCoreBtn", size=(240, 110), children=[
            node("Label", "levelLb", (120, 55), text="1")]), BUTTON_TIMELINES),
        "btnMapDownload": screen(node("QCoreBtn", size=(100, 100)), BUTTON_TIMELINES),
        "btnMapIntro": screen(node("QCoreBtn", size=(60, 60)), BUTTON_TIMELINES),
        "topStar": screen(node("QCoreLayer", size=(200, 80), children=[
            node("Label", "starNum", (100, 40), text="0"),
            node("LayoutFile", "btn_introStar", (170, 40), file="btnMapIntro")]), []),
        "lyIntroStar": screen(node("QCoreLayer", size=(680, 1200), children=[
            node("Label", "topLabel", (340, 900)), node("Label", "rightLabel", (500, 600)),
            node("Label", "downLabel", (340, 300)), node("Label", "leftLabel", (180, 600)),
            node("LayoutFile", "btnClose", (600, 1000), file="btnClose")]), [("in", 0.3), ("out", 0.3)]),
        "lyPopLvTip": screen(node("QCoreLayer", size=(680, 1200), children=[
            node("Label", "popTipLabel", (340, 650)),
            node("LayoutFile", "btnClose", (560, 800), file="btnClose"),
            node("LayoutFile", "btn_poplv", (340, 450), file="btnMapPlay")]), [("in", 0.3), ("out", 0.3)]),
        "lyTask": screen(node("LyTask", size=(680, 1200), children=[
            node("Node", "bgButton", size=(680, 1200)),
            node("Sprite", "spBg", (340, 640), size=(600, 900)),
            node("LayoutFile", "btnClose", (620, 1080), file="btnClose"),
            node("Node", "nd_day", (340, 140), children=[
                node("Label", "lb_day", (0, 60)),
                node("Node", "nd_day_unfinished", children=[node("Sprite", "sp_process", size=(400, 30)),
                                                            node("Label", "lb_process", (240, 0))]),
                node("Node", "nd_day_finished", children=[node("Label", "lb_day_finished")])]),
        ]), [("in", 0.3), ("out", 0.3)]),
        "IG_Task": screen(node("IG_Task", size=(560, 120), children=[
            node("Sprite", "icon", (60, 60)),
            node("Label", "des", (250, 70)),
            node("LayoutFile", "stage1", (200, 25), file="IG_TaskStage"),
            node("LayoutFile", "stage2", (240, 25), file="IG_TaskStage"),
            node("LayoutFile", "stage3", (280, 25), file="IG_TaskStage"),
            node("LayoutFile", "btnOk", (470, 60), file="IG_TaskBtn"),
        ]), [("new", 0.4), ("normal", 0.2), ("fail", 0.3), ("fail copy", 0.2), ("normal_finish", 0.5),
             ("fail_finish", 0.5)]),
        "IG_TaskBtn": screen(node("QCoreBtn", size=(140, 70), children=[
            node("Label", "star", (90, 35), text="0"), node("Label", "starNum", (90, 35)),
            node("Node", "btnStar", (40, 35))]), BUTTON_TIMELINES + [("wancheng", 0.5), ("jianzao", 0.4)]),
        "IG_TaskStage": screen(node("QCoreLayer", size=(30, 30)), [("no", 0.1), ("ok", 0.1), ("no_ok", 0.3)]),
        "IG_MapStarFly": screen(node("QCoreLayer", size=(40, 40)), [("fei", 0.8)]),
        "lyTaskDialogue": screen(node("QCoreLayer", size=(680, 1200), children=[
            node("Sprite", "sp_r1Pic", (150, 500)), node("Sprite", "sp_r2Pic", (530, 500)),
            node("Node", "nd_r1Name", (150, 380), children=[node("Label", "lb_r1Name")]),
            node("Node", "nd_r2Name", (530, 380), children=[node("Label", "lb_r2Name")]),
            node("Label", "lb_words", (340, 250), size=(600, 160)),
            node("LayoutFile", "btnNext", (340, 120), file="btnMapPlay"),
            node("LayoutFile", "btnSkip", (600, 1100), file="btnClose")]), [("in", 0.3), ("out", 0.3)]),
        "lyTaskPlayerName": screen(node("QCoreLayer", size=(680, 1200), children=[
            node("Node", "nameNd", (190, 600), size=(300, 60)),
            node("LayoutFile", "btnOk", (340, 450), file="btnMapPlay")]), [("in", 0.3), ("out", 0.3)]),
        "lyTaskNewDay": screen(node("QCoreLayer", size=(680, 1200)), [("in", 1.0)]),
        "lyTaskNew": screen(node("QCoreLayer", size=(680, 1200), children=[
            node("Node", "task_0", (340, 700), children=[node("Label", "des0", (60, 0)), node("Sprite", "img0", (-80, 0))]),
            node("Node", "task_1", (340, 560), children=[node("Label", "des1", (60, 0)), node("Sprite", "img1", (-80, 0))]),
        ]), [("in", 0.3), ("out", 0.3)]),
    }


def write_looks(assets):
    for stem, document in screens().items():
        write_json(os.path.join(assets, "layouts", stem + ".ccbi"), document)
    for stem, animations in SKELETONS.items():
        page = "floor_0.webp" if stem == "floor" else stem + ".webp"
        write_json(os.path.join(assets, "skeletons", stem + ".skel"), skeleton(animations))
        write_json(os.path.join(assets, "skeletons", ("floor_0" if stem == "floor" else stem) + ".atlas"), atlas(page))
        if stem != "floor":
            with open(os.path.join(assets, page), "wb") as stream:
                stream.write(png(256, 256, (160, 120, 90, 255)))
    for stem, timelines in LAYOUTS.items():
        write_json(os.path.join(assets, "layouts", stem + ".ccbi"), layout_file(timelines))
        if not stem.startswith("IG_"):
            with open(os.path.join(assets, stem + ".webp"), "wb") as stream:
                stream.write(png(128, 128, (90, 160, 90, 255)))
    for name, (width, height) in PICTURES.items():
        with open(os.path.join(assets, name), "wb") as stream:
            stream.write(png(width, height, (200, 190, 170, 255)))
    for name, source in SHADERS.items():
        with open(os.path.join(assets, name), "w") as stream:
            stream.write(source)


def write_json(path, document):
    with open(path, "w") as stream:
        stream.write(json.dumps(document, indent=1, sort_keys=True) + "\n")


def main():
    default_assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=default_assets)
    assets = os.path.normpath(parser.parse_args().assets)

    cfgs = item_cfgs()
    write_json(os.path.join(assets, "map1_itemCfgs.json"), cfgs)
    write_json(os.path.join(assets, "map1_itemInfos.json"), {
        "mapSize": {"width": MAP_SIZE[0], "height": MAP_SIZE[1]},
        "itemInfos": [{"itemName": name, "cfgKey": key, "pos": {"x": str(x), "y": str(y)}, "scale": "1"}
                      for name, key, x, y, _ in PLACEMENTS]})
    write_json(os.path.join(assets, "map1_zipMd5Map.json"),
               {room: {"md5": r["md5"], "zipUrl": r["zip"]} for room, r in ROOMS.items()})
    write_json(os.path.join(assets, "map1_roomTaskMap.json"),
               {room: {"tasks": r["tasks"], "tipTask": r["tasks"][0], "inApk": r["inApk"]} for room, r in ROOMS.items()})
    write_json(os.path.join(assets, "map1_roomItemsMap.json"),
               {room: [p[0] for p in PLACEMENTS if p[4] == room] for room in ROOMS})
    write_json(os.path.join(assets, "map1_grid.json"), grid(cfgs))
    write_json(os.path.join(assets, "map1_taskInfos.json"), TASKS)
    write_json(os.path.join(assets, "randomNames.json"), RANDOM_NAMES)
    write_looks(assets)


if __name__ == "__main__":
    main()
