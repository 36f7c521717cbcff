#!/usr/bin/env python3
"""Writes the generated sample assets: the piece, effect and flight layouts of every colour, the
lock skeleton, placeholder pictures, placeholder sounds, the shock-wave shader, and the JSON particle
files of the pieces and effects with their frames and effect shaders.

Run from anywhere: python3 tools/samples/make_samples.py [--assets DIR]
The files are committed; run the script again after changing it. Hand-written layouts under
assets/layouts are left alone (the script only writes the names it owns).
"""
import argparse
import json
import os
import re
import struct
import zlib

COLORS = range(1, 7)
CELL = 90


# --- layout helpers ---------------------------------------------------------------------------

def timeline(name, duration):
    return {"name": name, "duration": duration}


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def sprite(frame, member=None, name=None, keyframes=None, position=(0, 0)):
    node = {"class": "Sprite"}
    if name:
        node["name"] = name
    if member:
        node["member"] = member
    node["properties"] = [prop("position", "position", list(position)),
                          prop("displayFrame", "spriteFrame", {"frame": frame})]
    if keyframes:
        node["keyframes"] = keyframes
    return node


def holder(member, position=(0, 0)):
    return {"class": "Node", "name": member, "member": member,
            "properties": [prop("position", "position", list(position))]}


def keys(*pairs, easing=None):
    frames = []
    for time, value in pairs:
        frame = {"time": time, "value": value}
        if easing:
            frame["easing"] = easing
        frames.append(frame)
    return frames


def pulse(duration, peak=1.1):
    return {"scale": keys((0, [1, 1]), (duration / 2, [peak, peak]), (duration, [1, 1]))}


def fade_out(duration, grow=1.5):
    return {"opacity": keys((0, 255), (duration, 0)), "scale": keys((0, [1, 1]), (duration, [grow, grow]))}


def layout(timelines, children, root_class="QCoreLayer"):
    return {"format": "layout", "version": 1, "timelines": [timeline(n, d) for n, d in timelines],
            "root": {"class": root_class, "children": children}}


# --- piece views -------------------------------------------------------------------------------

# A plain candy: at rest ("init"), hinted ("tishi"), the big-bomb jump ("tiao") and the three
# move lights ("1" to "3"). The view loops through its completion, so every timeline lasts.
def plain_candy(color):
    names = [("init", 1.0), ("tishi", 1.0), ("tiao", 0.4), ("1", 0.3), ("2", 0.3), ("3", 0.3)]
    frames = {"tishi": pulse(1.0), "tiao": {"position": keys((0, [0, 0]), (0.2, [0, 30]), (0.4, [0, 0]))}}
    for light in ("1", "2", "3"):
        frames[light] = {"color": keys((0, [255, 255, 255]), (0.15, [255, 255, 200]), (0.3, [255, 255, 255]))}
    return layout(names, [sprite("candy_1_%d.png" % color, member="spCandy", keyframes=frames)])


# A special piece (stripes, bomb, rainbow): the plain timelines plus the frozen look and the copy
# the merge shows.
def special_candy(picture):
    names = [("init", 1.0), ("init_ice", 0.5), ("tishi", 1.0), ("tiao", 0.4), ("init copy", 0.4)]
    frames = {"tishi": pulse(1.0), "init copy": {"scale": keys((0, [0.5, 0.5]), (0.4, [1, 1]), easing="backOut")},
              "tiao": {"position": keys((0, [0, 0]), (0.2, [0, 30]), (0.4, [0, 0]))}}
    return layout(names, [sprite(picture, member="spCandy", keyframes=frames)])


# The two break layers of a plain candy: "impact" when it bursts, "collect" when it counts for a goal.
def plain_break(color, layer):
    duration = 0.4 if layer == 0 else 0.3
    frames = {"impact": fade_out(duration), "collect": fade_out(0.3, grow=1.2)}
    return layout([("impact", duration), ("collect", 0.3)],
                  [sprite("efx_break_%d_%d.png" % (color, layer), member="spBreak", keyframes=frames)])


# A candy sliding into the special it makes.
def plain_merge_trail(color):
    return layout([("1", 0.25)], [sprite("candy_1_%d.png" % color, member="spCandy",
                                         keyframes={"1": {"opacity": keys((0, 255), (0.25, 120))}})])


# The birth of a special: the new piece grows out of "mergeEfx" during "impact".
def special_birth(kind, color):
    flash = sprite("efx_merge_%d.png" % color, member="spFlash", keyframes={"impact": fade_out(0.5, grow=2.0)})
    return layout([("impact", 0.5)], [holder("mergeEfx"), flash])


# --- effects -----------------------------------------------------------------------------------

# A stripe's beam: "in" builds it, "in copy" sweeps it along the line; the heads "tou1" and "tou2"
# carry the particles at both ends.
def stripe_beam(axis, color):
    along = [1, 0] if axis == 2 else [0, 1]
    far = [v * 600 for v in along]
    head_keys = lambda sign: {"in copy": {"position": keys((0, [0, 0]), (0.5, [sign * far[0], sign * far[1]]))}}
    beam = sprite("efx_beam_%d.png" % color, member="spBeam",
                  keyframes={"in": {"scale": keys((0, [0.2, 0.2]), (0.2, [1, 1]))}, "in copy": fade_out(0.5, 1.0)})
    if axis == 3:
        beam["properties"].append(prop("rotation", "degrees", 90))
    head1 = holder("tou1")
    head1["keyframes"] = head_keys(1)
    head2 = holder("tou2")
    head2["keyframes"] = head_keys(-1)
    return layout([("in", 0.2), ("in copy", 0.5)], [beam, head1, head2])


def bomb_blast(color):
    frames = {"in": {"scale": keys((0, [1, 1]), (0.25, [1.3, 1.3]))}, "out": fade_out(0.4, grow=3.0)}
    return layout([("in", 0.25), ("out", 0.4)], [sprite("efx_bomb_%d.png" % color, member="spBlast", keyframes=frames)])


# The glow under the cells a bomb hits, one timeline per colour.
def bomb_plate():
    names = [("out%d" % c, 0.4) for c in COLORS]
    children = []
    for c in COLORS:
        frames = {"out%d" % o: {"visible": keys((0, o == c))} for o in COLORS}
        frames["out%d" % c]["opacity"] = keys((0, 255), (0.4, 0))
        node = sprite("efx_bomb_plate_%d.png" % c, member="spPlate%d" % c, keyframes=frames)
        node["properties"].append(prop("visible", "check", False))
        children.append(node)
    return layout(names, children)


# A piece flying to its goal counter.
def flight(picture, timelines=(("init", 0.5),)):
    frames = {name: pulse(d, peak=1.2) for name, d in timelines}
    return layout(list(timelines), [sprite(picture, member="spFly", keyframes=frames)])


def pearl_flight():
    bubble = {"class": "LayoutFile", "name": "bubble", "member": "bubble",
              "properties": [prop("file", "file", "Candy_16_bubble"), prop("position", "position", [0, 0])]}
    names = [("wait", 0.3), ("init", 0.6), ("init1", 0.3)]
    return layout(names, [sprite("goal_candy_16.png", member="spFly", keyframes={n: pulse(d) for n, d in names}),
                          bubble])


def ice_flight():
    root = {"class": "Node", "name": "rootNd", "member": "rootNd",
            "properties": [prop("position", "position", [0, 0])],
            "keyframes": {"init1": {"position": keys((0, [0, 0]), (0.15, [0, 12]), (0.3, [0, 0]))}},
            "children": [sprite("goal_candy_17.png", member="spFly")]}
    return layout([("wait", 0.3), ("init", 0.6), ("init1", 0.3)], [root])


def honey_spread():
    frames = {"impact1": fade_out(0.5, 1.0), "impact2": {"opacity": keys((0, 0), (0.3, 255), (0.6, 255))}}
    return layout([("impact1", 0.5), ("impact2", 0.6)], [sprite("tile_honey.png", member="spHoney", keyframes=frames)])


# Spawn marks over the top cells: for each spawn-rule bit set, "<n>_init" at rest, "<n>_drop" when
# a piece falls in.
SPAWN_SIGNS = range(1, 16)


def spawn_signs():
    names = []
    frames = {}
    for n in SPAWN_SIGNS:
        names += [("%d_init" % n, 1.0), ("%d_drop" % n, 0.3)]
        frames["%d_drop" % n] = {"position": keys((0, [0, 50]), (0.15, [0, 40]), (0.3, [0, 50]))}
    return layout(names, [sprite("img_spawn_sign.png", member="spSign", keyframes=frames, position=(0, 50))])


def portal(end):
    return layout([("init", 1.0)], [sprite("efx_portal_%s.png" % end, member="spPortal",
                                           keyframes={"init": pulse(1.0, 1.05)})])


# A collectible's resting view, with the timelines it idles on.
def piece_view(picture, names):
    return layout([(n, 1.0) for n in names], [sprite(picture, member="spCandy",
                                                     keyframes={n: pulse(1.0, 1.05) for n in names})])


# A piece's death or hit layout: one fading picture per timeline.
def piece_death(picture, names):
    return layout([(n, 0.5) for n in names], [sprite(picture, member="spDie",
                                                     keyframes={n: fade_out(0.5) for n in names})])


# A shell with its pearl: the shell's own timelines, and the pearl idling in its nested layout.
def pearl_shell():
    pearl = {"class": "LayoutFile", "member": "pearl",
             "properties": [prop("file", "file", "Candy_Init_16_pearl"), prop("position", "position", [0, 0])]}
    names = ["open", "close", "o_c", "c_o", "crush"]
    return layout([(n, 0.4) for n in names], [sprite("candy_16_shell.png", member="spShell",
                                                     keyframes={n: pulse(0.4, 1.05) for n in names}), pearl])


# The bottle box: its closed picture with the node the bottles stand in, the open overlay and the
# bottles of ten designs.
def bottle_box():
    bottles = {"class": "LayoutFile", "member": "nd_pingzi",
               "properties": [prop("file", "file", "Candy_12_pingzi"), prop("position", "position", [0, 0])]}
    names = ["init", "beat", "out"]
    return layout([(n, 0.4) for n in names], [sprite("candy_12_box.png", member="spBox",
                                                     keyframes={"beat": pulse(0.4, 1.05), "out": fade_out(0.4)}),
                                              bottles])


# The ice box: four compartments of ice, each a nested layout holding its frozen candy's picture
# in "candyNd", at the cells of the block around its centre (corner 1 bottom left).
ICE_BOX_CORNERS = {1: (-45, -45), 2: (-45, 45), 3: (45, 45), 4: (45, -45)}


def ice_box():
    compartments = [{"class": "LayoutFile", "name": "ice%d" % corner, "member": "ice%d" % corner,
                     "properties": [prop("file", "file", "Candy_13_ice"), prop("position", "position", list(at))]}
                    for corner, at in sorted(ICE_BOX_CORNERS.items())]
    names = ["init", "beat", "out"]
    return layout([(n, 0.4) for n in names], [sprite("candy_13_box.png", member="spBox",
                                                     keyframes={"beat": pulse(0.4, 1.05), "out": fade_out(0.4)})]
                  + compartments)


def ice_compartment():
    return layout([("out", 0.3)], [sprite("candy_13_ice.png", member="spIce", keyframes={"out": fade_out(0.3)}),
                                   holder("candyNd")])


def bottle(design):
    return layout([("out", 0.3), ("shake", 0.3)], [sprite("candy_12_pz_%d.png" % design, member="spBottle",
                                                          keyframes={"out": fade_out(0.3), "shake": pulse(0.3, 1.1)})])


# A puzzle slot: its seams to the slots above and to the left, the holder the delivered piece
# settles in, and the timelines of waiting, filling and breaking.
def puzzle_slot():
    seams = [sprite("img_puzzle_line.png", member=m, name=m, position=p)
             for m, p in (("nd_line1", (0, 45)), ("nd_line2", (-45, 0)))]
    frames = {"init copy": pulse(0.3, 1.1), "out": fade_out(0.4, 1.2)}
    return layout([("init", 1.0), ("init copy", 0.3), ("out", 0.4)],
                  [sprite("img_puzzle_slot.png", member="spSlot", keyframes=frames), holder("nd_puzzle")] + seams)


# The puzzle piece flying from a carrier into its slot, shaped by the slot's puzzle neighbours.
def puzzle_piece(shape):
    frames = {"init": pulse(0.3, 1.2), "fly": {"scale": keys((0, [1.2, 1.2]), (0.5, [1, 1]))},
              "init_s": {"opacity": keys((0, 0), (0.3, 120))}, "fly_s": {"opacity": keys((0, 120), (0.5, 60))}}
    return layout([("init", 0.3), ("init_s", 0.3), ("fly", 0.5), ("fly_s", 0.5)],
                  [sprite("img_puzzle_piece_%s.png" % shape, member="spPiece", keyframes=frames)])


# The rainbow light: the circle on the rainbow's cell, the glow on every candy a beam reaches (its
# member "ndAni" lends the piece, the glow and the shine their pulses) and the shine over a piece.
def rainbow_circle():
    frames = {"in": {"scale": keys((0, [0.2, 0.2]), (0.3, [1, 1]))}, "out": fade_out(0.3, grow=1.4)}
    return layout([("in", 0.3), ("out", 0.3)], [sprite("efx_rainbow_circle.png", member="spCircle", keyframes=frames)])


def rainbow_hit():
    glow = sprite("efx_rainbow_hit.png", member="spHit",
                  keyframes={"guang1": {"opacity": keys((0, 0), (0.2, 255))}, "guang3": fade_out(0.3, grow=1.3)})
    pulse_node = holder("ndAni")
    pulse_node["keyframes"] = {"init": {"scale": keys((0, [1, 1]), (0.2, [1.15, 1.15]))},
                               "init copy": {"scale": keys((0, [1.15, 1.15]), (0.2, [1.05, 1.05]), (0.4, [1.15, 1.15]))}}
    return layout([("guang1", 0.2), ("guang3", 0.3), ("init", 0.2), ("init copy", 0.4)], [glow, pulse_node])


def rainbow_shine(kind, color):
    return layout([("cai", 0.4)], [sprite("efx_shine_%d_%d.png" % (kind, color), member="spShine",
                                          keyframes={"cai": {"opacity": keys((0, 0), (0.2, 255), (0.4, 200))}})])


# Two rainbows swapped together: the flash runs along the swap's direction.
def rainbow_kill_all():
    names = ["in_shu_shangxia", "in_shu_xiashang", "in_heng_youzuo", "in_heng_zuoyou"]
    frames = {name: fade_out(2.0, grow=4.0) for name in names}
    return layout([(name, 2.0) for name in names], [sprite("efx_rainbow_killall.png", member="spFlash", keyframes=frames)])


# Two specials meeting before their combination: "sp1_1" and "sp2_1" slide together along the
# swap's direction; the effect sets their frames.
SWAP_TIMELINES = {"shu_shang": (0, 1), "shu_xia": (0, -1), "heng_zuo": (-1, 0), "heng_you": (1, 0)}


def swap_meeting():
    def piece(member, sign):
        frames = {name: {"position": keys((0, [sign * dx * 45, sign * dy * 45]), (0.2, [0, 0]))}
                  for name, (dx, dy) in SWAP_TIMELINES.items()}
        return sprite("efx_2_1_base.png", member=member, keyframes=frames)
    return layout([(name, 0.2) for name in SWAP_TIMELINES], [piece("sp1_1", 1), piece("sp2_1", -1)])


# The band of a bomb swapped with a stripe: "in" builds it, "blast" throws it over the board; the
# six heads "tou1" to "tou6" carry the particles.
def cross_band(axis, color):
    along = [1, 0] if axis == "Hor" else [0, 1]
    band = sprite("efx_band_%s_%d.png" % (axis.lower(), color), member="spBand",
                  keyframes={"in": {"scale": keys((0, [0.2, 0.2]), (0.2, [1, 1]))}, "blast": fade_out(0.6, 1.0)})
    heads = []
    for i in range(1, 7):
        sign = 1 if i % 2 else -1
        row = (i - 1) // 2 - 1
        across = [along[1] * row * CELL, along[0] * row * CELL]
        head = holder("tou%d" % i, position=across)
        far = [across[0] + sign * along[0] * 600, across[1] + sign * along[1] * 600]
        head["keyframes"] = {"blast": {"position": keys((0, across), (0.5, far))}}
        heads.append(head)
    return layout([("in", 0.2), ("blast", 0.6)], [band] + heads)


# Two bombs swapped together: one timeline pair per colour.
def big_bomb_blast():
    names = []
    for c in COLORS:
        names += [("in%d" % c, 0.1), ("blast%d" % c, 0.8)]
    frames = {}
    for c in COLORS:
        frames["blast%d" % c] = fade_out(0.8, grow=3.0)
    return layout(names, [sprite("efx_big_bomb.png", member="spBlast", keyframes=frames)])


# The one-cell blockers: a body per kind (per layer count where the body changes with it) and a
# death layout whose timelines show each step down.
def blocker_body(picture, timelines=(("init", 1.0),), member=None):
    frames = {name: pulse(d, 1.03) for name, d in timelines}
    children = [sprite(picture, member="spBody", keyframes=frames)]
    if member:
        children.append(holder(member))
    return layout(list(timelines), children)


def blocker_death(picture, steps):
    return layout([(name, 0.4) for name in steps],
                  [sprite(picture, member="spBreak", keyframes={name: fade_out(0.4) for name in steps})])


# A horse feed in the air, and its shadow: a short "init", then "fly", with the picture in the
# node that turns to the heading.
def horse_feed_flight(picture):
    turn = {"class": "Node", "name": "flyRotation", "member": "flyRotation",
            "properties": [prop("position", "position", [0, 0])], "children": [sprite(picture, member="spFly")]}
    return layout([("init", 0.2), ("fly", 1.0)], [turn])


# One cell of the horse road: its three pictures and their lights.
def horse_road():
    names = []
    for variant in ("origin", "line", "angle"):
        names += [(variant, 1.0), (variant + " copy", 0.4), (variant + " copy copy", 0.4)]
    return layout(names, [sprite("tile_horse_road.png", member="spRoad")])


def layouts():
    files = {}
    for c in COLORS:
        files["Candy_Init_1_%d" % c] = plain_candy(c)
        files["Candy_Die_1_%d_0" % c] = plain_break(c, 0)
        files["Candy_Die_1_%d_1" % c] = plain_break(c, 1)
        files["Candy_he_1_%d" % c] = plain_merge_trail(c)
        for kind in (2, 3, 5):
            files["Candy_Init_%d_%d" % (kind, c)] = special_candy("candy_%d_%d.png" % (kind, c))
        for kind in (2, 3, 4, 5, 6):
            files["Candy_Merge_%d_%d" % (kind, c)] = special_birth(kind, c)
        files["Candy_Die_2_%d" % c] = stripe_beam(2, c)
        files["Candy_Die_3_%d" % c] = stripe_beam(3, c)
        files["Candy_Die_5_%d" % c] = bomb_blast(c)
        files["Candy_1_%d_Fly" % c] = flight("goal_candy_1_%d.png" % c)
        # Goals that count specials: bombs by colour, stripes by kind and colour.
        files["Candy_5_%d_Fly" % c] = flight("candy_5_%d.png" % c)
        for kind in (2, 3):
            files["Candy_HV_%d_%d_Fly" % (kind, c)] = flight("candy_%d_%d.png" % (kind, c))
        files["Candy_Init_4_%d" % c] = special_candy("candy_4_%d.png" % c)
        for kind in (1, 2, 3, 4, 5, 24):
            files["Candy_Init_%d_%d_1" % (kind, c)] = rainbow_shine(kind, c)
    files["Candy_Init_6"] = special_candy("candy_6.png")
    files["Candy_Init_8"] = blocker_body("candy_8.png", [("init_%d" % n, 1.0) for n in (1, 2, 3)])
    files["Candy_Die_8"] = blocker_death("efx_break_8.png", ["impact3_2", "impact2_1", "impact1_0"])
    for layers in (1, 2, 3):
        files["Candy_Init_10_%d" % layers] = blocker_body("candy_10_%d.png" % layers)
    files["Candy_Die_10"] = blocker_death("efx_break_10.png", ["impact3_2", "impact2_1", "impact1_0"])
    files["Candy_Init_26"] = blocker_body("candy_26.png")
    files["Candy_Die_26"] = blocker_death("efx_break_26.png", ["impact"])
    files["Candy_Init_28"] = blocker_body("candy_28.png", [("init1", 1.0), ("init2", 1.0), ("2_1", 0.3)],
                                          member="candyNd")
    files["Candy_Die_28"] = blocker_death("efx_break_28.png", ["impact2", "impact1"])
    for c in COLORS:
        files["Candy_Die_4_%d" % c] = layout([("open_in%d" % n, 0.3) for n in (1, 2, 3, 4)],
                                             [sprite("efx_x_fly_%d.png" % c, member="spFly")])
    files["Candy_Die_4_0"] = blocker_death("efx_x_boom.png", ["boom"])
    files["Candy_Die_4_di"] = blocker_death("efx_x_glow.png", ["in"])
    files["efxCrush_L_move2"] = swap_meeting()
    files["efxCrush_L_move3"] = swap_meeting()
    files["efxCrush_L_Bomb"] = big_bomb_blast()
    for c in COLORS:
        files["efxCrush_L_Cross_Hor%d" % c] = cross_band("Hor", c)
        files["efxCrush_L_Cross_Ver%d" % c] = cross_band("Ver", c)
    files["Candy_Die_6_circle"] = rainbow_circle()
    files["Candy_Die_6_candy_hit"] = rainbow_hit()
    files["efxCrush_L_KillAll"] = rainbow_kill_all()
    files["Candy_Die_5di"] = bomb_plate()
    for name, picture in (("Tile_Paper_Fly", "goal_tile_paper.png"), ("Candy_11_1_Fly", "goal_candy_11_1.png"),
                          ("Candy_25_Fly", "goal_candy_25.png"), ("Tile_Lock_Fly", "goal_tile_lock.png"),
                          ("Candy_29_Fly", "goal_candy_29.png")):
        files[name] = flight(picture)
    # The doughnut's three looks, each opening, flying and closing.
    files["Candy_7_Fly"] = flight("goal_candy_7.png", [(stage + str(n), d) for n in (1, 2, 3)
                                                       for stage, d in (("init", 0.3), ("fly", 1.0), ("finish", 0.3))])
    # The pearl waits in its bubble, which bursts, then flies and lands.
    files["Candy_16_bubble"] = piece_death("goal_candy_16_bubble.png", ["impact_1", "impact_2", "impact_3"])
    files["Candy_16_Fly"] = pearl_flight()
    # The ice cube waits, flies and lands with the motion of its "rootNd".
    files["Candy_17_Fly"] = ice_flight()
    files["Candy_Init_7"] = piece_view("candy_7.png", ["1", "2", "3"])
    files["Candy_Die_7"] = piece_death("efx_candy_7_die.png", ["impact"])
    files["Candy_Die_9"] = piece_death("efx_candy_9_jump.png", ["impact_left", "impact_right"])
    files["Candy_Init_27"] = piece_view("candy_27.png", ["init"])
    files["Candy_Die_27"] = piece_death("efx_candy_27_die.png", ["impact"])
    files["Candy_Init_16"] = piece_view("candy_16.png", ["1", "2", "3"])
    files["Candy_Init_16_pearl"] = piece_view("candy_16.png", ["1", "2", "3"])
    files["Candy_Init_16_1"] = pearl_shell()
    files["Candy_Init_17"] = piece_view("candy_17.png", ["init_1", "init_2", "init_3"])
    files["Candy_Die_17"] = piece_death("efx_candy_17_die.png", ["impact2_1", "impact1_0"])
    files["Candy_Init_18"] = piece_view("candy_18.png", ["init_0", "init_1", "out"])
    files["Candy_Init_12"] = bottle_box()
    files["Candy_12_pingzi"] = layout([], [])
    files["Candy_Open_12"] = piece_death("candy_12_open.png", ["beat"])
    files["Candy_Init_13"] = ice_box()
    files["Candy_13_ice"] = ice_compartment()
    # The glow under and over a freed candy on its jump out of the box.
    files["Candy_13_fei_xia"] = piece_death("efx_candy_13_fei_xia.png", ["out"])
    files["Candy_13_fei_shang"] = piece_death("efx_candy_13_fei_shang.png", ["out"])
    for design in range(10):
        files["Candy_12_pz_%d" % design] = bottle(design)
    for c in COLORS:
        files["Candy_Init_24_%d" % c] = piece_view("candy_24_%d.png" % c, ["ice_2", "tishi", "tiao"])
        files["Candy_Die_24_%d" % c] = horse_feed_flight("efx_candy_24_%d.png" % c)
    files["Candy_Die_24touying"] = horse_feed_flight("efx_candy_24_shadow.png")
    files["Candy_24_go"] = piece_death("efx_candy_24_go.png", ["impact"])
    files["Candy_24_di"] = horse_road()
    files["Candy_Init_23_ch"] = piece_view("candy_23_rainbow.png", ["init"])
    files["efx_BonusTime_xiaoma2"] = layout([("youwin1", 1.0), ("youwin2", 1.0)],
                                            [holder("nd_caihong")])
    files["Candy_Die_20"] = piece_death("efx_candy_20_die.png", ["impact"])
    files["Candy_Die_20_1"] = piece_death("efx_candy_20_hit.png", ["impact%d" % n for n in range(1, 7)])
    files["Tile_Init_Puzzle"] = puzzle_slot()
    for shape in range(16):
        name = format(shape, "04b")
        files["Tile_Fly_Puzzle_" + name] = puzzle_piece(name)
    files["honey_build"] = honey_spread()
    files["Tile_Die_Paper"] = layout([("impact", 0.5)], [sprite("tile_paper_break.png", member="spBreak",
                                                              keyframes={"impact": fade_out(0.5)})])
    files["efx_signs"] = spawn_signs()
    files["efx_portal_A"] = portal("A")
    files["efx_portal_B"] = portal("B")
    # A pool preload the sample levels never show: the small cross.
    files["efxCrush_S_Cross"] = layout([("Default Timeline", 0.5)], [sprite("efx_beam_1.png", member="spBeam",
                                                                          keyframes={"Default Timeline": fade_out(0.5)})])
    return files


# --- skeletons ---------------------------------------------------------------------------------

def lock_skeleton():
    return {"format": "skeleton", "version": 1, "width": CELL, "height": CELL,
            "bones": [{"name": "root"}, {"name": "chain", "parent": "root"}],
            "events": [],
            "animations": [{"name": "jingzhi", "duration": 1.0}, {"name": "dianji", "duration": 0.3},
                           {"name": "sui", "duration": 0.5}]}


def filbert_exit_skeleton():
    return {"format": "skeleton", "version": 1, "width": CELL, "height": CELL,
            "bones": [{"name": "root"}], "events": [],
            "animations": [{"name": "in", "duration": 0.5}, {"name": "jump", "duration": 0.6}]}


def skeleton(skins, animations):
    return {"format": "skeleton", "version": 1, "width": CELL, "height": CELL,
            "bones": [{"name": "root"}], "skins": ["default"] + skins, "events": [],
            "animations": [{"name": name, "duration": duration} for name, duration in animations]}


# The penguin: three looks, idles, the touch and the box's locked, opening and landing moves.
def penguin_skeleton():
    return skeleton(["1", "2", "3"], [("idle1", 1.2), ("idle2", 1.0), ("idle3", 1.4), ("hit", 0.5),
                                      ("suo", 1.0), ("suo_dian", 0.4), ("suo_zuo_kai", 0.3), ("suo_you_kai", 0.3),
                                      ("suo_zuo_luodi", 0.3), ("suo_you_luodi", 0.3),
                                      # the way out: the jump to the water and the swim off
                                      ("jump", 1.6), ("swim", 0.8)])


# The penguin box's back and front: closed, opening, open (two variants), touched and breaking.
def penguin_box_skeleton(skins):
    animations = [("guan_normal", 1.0), ("guan_dian", 0.3)]
    for variant in (1, 2):
        animations += [("guan_kai%d" % variant, 0.4), ("kai_normal%d" % variant, 1.0),
                       ("kai_dian%d" % variant, 0.3), ("kai_sui%d" % variant, 0.4)]
    return skeleton(skins, animations)


# The bird nest's two halves and its birds of five colours.
def nest_skeleton():
    return skeleton([], [("in1", 1.0), ("boom", 0.3), ("out", 0.5)])


def bird_skeleton():
    return skeleton([], [("in1", 0.8), ("in2", 0.9), ("in3", 1.0), ("boom", 0.3), ("fei", 0.6)])


# A lolly head, one file per facing: an animation per count of pieces left and a bite from each
# count to the next, and the skins it cycles through.
def lolly_head_skeleton():
    animations = [(str(n), 0.8) for n in range(0, 12)]
    animations += [("%d-%d" % (n, n - 1), 0.4) for n in range(2, 12)]
    animations += [("fei", 0.6)]  # flying to the counter
    return skeleton(["0", "1", "2", "3"], animations)


# The turkey block: its layer skins, the plain and turkey idles and the hop moves.
def turkey_skeleton():
    animations = [("normal", 1.0)] + [("normal_%d" % n, 1.2) for n in range(1, 5)]
    animations += [("move_1", 0.35), ("move_2", 0.35), ("move_3", 0.5)]
    return skeleton([str(n) for n in range(1, 8)], animations)


# The horse: idles, feeds, runs (and turns into them), stops, runs on the spot and the leaving,
# with the bone "center" the feeds fly to.
def horse_skeleton():
    animations = [(name, 1.2) for name in ("zuo1", "zuo2", "zuo3", "you1", "you2", "you3", "zuo_sad", "you_sad")]
    animations += [(name, 0.6) for name in ("zuo_happy", "you_happy", "shangpaozhuanzuo", "shangpaozhuanyou",
                                            "xiapaozhuanzuo", "xiapaozhuanyou", "zuoshouji", "youshouji")]
    animations += [(name, 0.4) for name in ("zuopao", "youpao", "shangpao", "xiapao", "zuozhuanshangpao",
                                            "youzhuanshangpao", "zuozhuanxiapao", "youzhuanxiapao",
                                            "zuopao_yuandi", "youpao_yuandi", "shangpao_yuandi", "xiapao_yuandi")]
    animations += [("zuoxiao", 1.0), ("youxiao", 1.0)]
    document = skeleton([], animations)
    document["bones"].append({"name": "center", "parent": "root", "x": 0, "y": 30})
    return document


def filbert_exit_atlas():
    return {"format": "atlas", "version": 1, "pages": [{"file": "s_candy_11.png", "size": [128, 128]}],
            "regions": [{"name": "root", "page": 0, "rect": [0, 0, CELL, CELL], "rotated": False}]}


def fire_skeleton():
    animations = [{"name": "fire_%d" % n, "duration": 1.0} for n in (0, 1, 2, 3)]
    animations += [{"name": "fire_%d_%d" % (n, n - 1), "duration": 0.5} for n in (1, 2, 3)]
    return {"format": "skeleton", "version": 1, "width": CELL, "height": CELL, "bones": [{"name": "root"}],
            "events": [], "animations": animations}


def chest_skeleton():
    # "xiangzi_wu1_0" is the breaking of a chest without seal.
    animations = [{"name": "xiangzi_you1xunhuan", "duration": 0.6}]
    for seal in ("you", "wu"):
        for n in (1, 2, 3):
            animations.append({"name": "xiangzi_%s%d" % (seal, n), "duration": 1.0})
            step = 0.5 if (seal, n) == ("wu", 1) else 0.4
            animations.append({"name": "xiangzi_%s%d_%d" % (seal, n, n - 1), "duration": step})
    return {"format": "skeleton", "version": 1, "width": CELL, "height": CELL, "bones": [{"name": "root"}],
            "events": [], "animations": animations}


def chain_skeleton():
    animations = [{"name": str(n), "duration": 1.0} for n in (1, 2, 3)]
    animations += [{"name": "%d_%d" % (n, n - 1), "duration": 0.3} for n in (1, 2, 3)]
    return {"format": "skeleton", "version": 1, "width": CELL, "height": CELL, "bones": [{"name": "root"}],
            "skins": ["0", "1"], "events": [], "animations": animations}


def chain_link_skeleton():
    return {"format": "skeleton", "version": 1, "width": CELL, "height": CELL, "bones": [{"name": "root"}],
            "events": [], "animations": []}


def piece_atlas(picture):
    return {"format": "atlas", "version": 1, "pages": [{"file": picture, "size": [128, 128]}],
            "regions": [{"name": "root", "page": 0, "rect": [0, 0, CELL, CELL], "rotated": False}]}


def lock_atlas():
    return {"format": "atlas", "version": 1, "pages": [{"file": "s_tile_map_lock.png", "size": [128, 128]}],
            "regions": [{"name": "chain", "page": 0, "rect": [0, 0, CELL, CELL], "rotated": False}]}


# --- pictures ----------------------------------------------------------------------------------

def png(width, height, rgba):
    """A valid PNG of one colour: 8-bit RGBA, rows compressed together."""
    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)
    row = b"\x00" + bytes(rgba) * width
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(row * height, 9)) +
            chunk(b"IEND", b""))


PALETTE = {1: (230, 60, 60), 2: (240, 150, 40), 3: (240, 220, 60), 4: (70, 190, 80), 5: (60, 120, 230),
           6: (160, 80, 200)}


def colour_of(name):
    digits = re.findall(r"_(\d)(?=[_.])", name)
    base = PALETTE.get(int(digits[-1]), (200, 200, 200)) if digits else (200, 200, 200)
    return base + (255,)


# Pictures the code or the dialogs ask for by name, with plausible sizes; pieces and their effects
# are cell-sized unless named here.
FIXED_SIZES = {
    "bg_game.png": (720, 1280), "img_score_bar.png": (420, 36), "img_star_off.png": (44, 44),
    "img_star_on.png": (44, 44), "img_star_big.png": (120, 120), "btn_close.png": (72, 72),
    "btn_green.png": (240, 90), "btn_switch_on.png": (110, 56), "btn_switch_off.png": (110, 56),
    "img_goal_done.png": (36, 36), "img_hand.png": (80, 100), "img_spawn_sign.png": (60, 24),
    "s_tile_map_lock.png": (128, 128), "tile_honey.png": (CELL, CELL), "s_candy_11.png": (128, 128),
    # What every missing picture is shown as.
    "bg_empty.png": (2, 2),
    # The laser beam's picture and the masks and noise its program samples.
    "light2.png": (128, 32), "mask.png": (64, 64), "mask2.png": (64, 64), "noise.png": (64, 64),
    "noise2.png": (64, 64), "efx_rainbow_killall.png": (720, 720),
    # The level backgrounds the end-of-level and level-popup preloads ask for.
    "m3_bg_0.png": (720, 1280), "m3_bg_2.png": (720, 1280), "m3_bg_3.png": (720, 1280),
    "efx_band_hor_1.png": (810, 270), "efx_big_bomb.png": (630, 630),
    "s_candy_29.png": (128, 128), "s_candy_25.png": (128, 128), "s_candy_19.png": (128, 128),
    "s_candy_20.png": (128, 128), "s_candy_23.png": (128, 128), "s_tile_Pet_Fly.png": (128, 128),
    # The light streak behind a horse feed.
    "streak_candy23.png": (32, 32), "streak_candy13.png": (32, 32),
    # The tutorial mask: its dark tile, the diagonal corners, a hole and the text box.
    "bg_guide_1.png": (128, 128), "img_novice_2.png": (30, 30),
    "img_novice_3.png": (30, 30), "img_tutorial_hole.png": (120, 120), "img_tutorial_box.png": (420, 120),
}
for c in COLORS:
    FIXED_SIZES["efx_band_hor_%d.png" % c] = (810, 270)
    FIXED_SIZES["efx_band_ver_%d.png" % c] = (270, 900)
    # The frames the swap meeting shows, one per special kind and colour.
    for kind in (2, 3, 4, 5):
        FIXED_SIZES["efx_%d_%d_base.png" % (kind, c)] = (CELL, CELL)
# The nine-piece pictures of the region outlines: cut in thirds, so each side is divisible by 3.
for outline in ("img_candy_18_1", "img_edge_1", "img_tile_honey", "img_tile_puzzle", "img_tile_puzzle2",
                "img_tile_puzzle3"):
    for side in ("in", "out"):
        FIXED_SIZES["%s_%s.png" % (outline, side)] = (90, 90)
FIXED_SIZES["img_novice_1_1.png"] = FIXED_SIZES["img_novice_1_2.png"] = (90, 90)


def picture_size(name):
    if name in FIXED_SIZES:
        return FIXED_SIZES[name]
    if name.startswith("goal_"):
        return (80, 80)
    if name.startswith("efx_beam_"):
        return (720, 60)
    if name.startswith("efx_bomb_") and "plate" not in name:
        return (270, 270)
    return (CELL, CELL)


def pictures_named_by(layout_dir):
    """Every picture a layout file under the folder shows, as a sprite frame or a texture."""
    names = set()

    def walk(value):
        if isinstance(value, dict):
            if value.get("type") == "spriteFrame" and not value["value"].get("sheet"):
                names.add(value["value"].get("frame", ""))
            if value.get("type") == "texture":
                names.add(value["value"])
            if "frame" in value and isinstance(value.get("frame"), str) and "sheet" not in value:
                names.add(value["frame"])
            for item in value.values():
                walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)

    for file in sorted(os.listdir(layout_dir)):
        if file.endswith(".ccbi"):
            with open(os.path.join(layout_dir, file), encoding="utf-8") as stream:
                walk(json.load(stream))
    return {n for n in names if n.endswith(".png")}


# --- sprite sheets -----------------------------------------------------------------------------

# The match-three start sheets the level loads once per process, each a frame list with its
# picture. Only the paper tile's layers are named by the game; the other sheets hold one frame.
# The frame runs of the decorations: the snow flakes and the plain candy's death by colour.
DECORATION_FRAMES = (["efx_snowflower_%d.png" % n for n in range(38)]
                     + ["efx_1_%d_die_%03d.png" % (colour, n) for colour in COLORS for n in range(35)])
START_SHEETS = {
    "candy": [], "tile": ["tile_map_paper1.png", "tile_map_paper2.png", "tile_map_paper3.png"], "goal": [],
    "lyGame": [], "efx_a": [], "efx_b": [], "efx_c": DECORATION_FRAMES, "m3-pt": [], "m3-common": [],
}
# Sheets of many frames drawn in small cells.
SMALL_CELL_SHEETS = {"m3-pt", "efx_c"}


def sheet_plist(stem, frames, cell=CELL):
    frames = frames or ["%s_sheet.png" % stem]
    entries = "".join(
        "<key>%s</key><dict><key>frame</key><string>{{%d,0},{%d,%d}}</string><key>offset</key><string>{0,0}</string>"
        "<key>rotated</key><false/><key>sourceSize</key><string>{%d,%d}</string></dict>\n"
        % (name, i * cell, cell, cell, cell, cell) for i, name in enumerate(frames))
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n"
            + entries + "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
            "<key>textureFileName</key><string>%s.png</string></dict></dict></plist>\n" % stem), len(frames)


# --- sounds and shaders ------------------------------------------------------------------------

# Sound effects the game plays by name; the stand-in audio only needs the files to exist.
SOUNDS = [
    "sound_BoostGiftEgg_2", "sound_candy16", "sound_candy16_close", "sound_candy16_open", "sound_candy20_die", "sound_candy20_fly",
    "sound_candy20_move_down", "sound_candy20_move_up", "sound_candy23_run1", "sound_candy23_run2",
    "sound_candy23_win", "sound_candy24_die", "sound_candy29_shouji", "sound_candy7_die_1", "sound_candy7_die_2",
    "sound_candy7_iceb", "sound_ccb_bonus_time", "sound_ccb_candy_29", "sound_ccb_lygame_out",
    "sound_ccb_matchNewStar3", "sound_create_candy_2", "sound_create_candy_5", "sound_cup_reRollShow",
    "sound_die_candy_11", "sound_die_candy_11_down", "sound_die_candy_11_jump", "sound_die_candy_11_loop",
    "sound_die_candy_11_up", "sound_die_candy_2", "sound_die_candy_5", "sound_die_candy_5_1",
    "sound_die_candy_6", "sound_die_candy_6_1", "sound_die_candy_6_2", "sound_die_candy_6x6",
    "sound_die_candy_2x3", "sound_begin_candy_4_2", "sound_begin_candy_4", "sound_die_candy_4", "sound_die_candy_10", "sound_candy_25_loop",
    "sound_candy_25_open", "sound_die_candy_25", "sound_die_candy_19",
    "sound_die_tile_lock_2", "sound_die_tile_pet", "sound_die_tile_petice", "sound_game_buttonclick", "sound_game_musicIn",
    "sound_game_lose", "sound_game_musicOut", "sound_game_star", "sound_game_targetTip_end", "sound_game_targetTip_start", "sound_game_win",
    "sound_lyContinue_on_retry", "sound_lyRate", "sound_lysetting_close", "sound_lysetting_open", "sound_play_moveOk", "sound_play_moveWrong",
    "sound_tile_map_lock", "sound_window_play",
] + ["sound_candy_11_wow%d" % n for n in range(1, 7)] \
  + ["sound_play_combo%d" % n for n in range(1, 13)] \
  + ["sound_play_combo0_%d" % n for n in range(1, 6)]

# The collectibles' and blockers' own sounds.
SOUNDS += ["sound_die_candy_10", "sound_die_candy_17_18_show", "sound_die_candy_17_ice", "sound_die_candy_18_box",
           "sound_die_candy_27", "sound_die_candy_puzzle", "sound_die_candy_12_13_open",
           "sound_die_candy_12_bottle_broken", "sound_die_candy_12_13_broken", "sound_die_candy_30",
           "sound_die_candy_15", "sound_die_candy_13_ice_broken"]

SHADERS = {
    # The laser beam: the colour carries the stretch (red whole, green hundredths) and the half
    # (blue 30 or 40); the masks and noise scroll with u_time and everything fades with u_fade.
    "laser.fsh": "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform sampler2D u_maskTex;\n"
                 "uniform sampler2D u_maskTex2;\nuniform sampler2D u_noiseTex;\nuniform sampler2D u_noiseTex2;\n"
                 "uniform float u_time;\nuniform float u_fade;\n"
                 "void main() {\n    float stretch = v_fragmentColor.r * 255.0 + v_fragmentColor.g * 2.55;\n"
                 "    vec2 uv = vec2(v_texCoord.x * stretch, v_texCoord.y);\n"
                 "    float half2 = step(0.14, v_fragmentColor.b);\n"
                 "    vec4 noise = mix(texture2D(u_noiseTex, uv + vec2(u_time, 0.0)),\n"
                 "                     texture2D(u_noiseTex2, uv - vec2(u_time, 0.0)), half2);\n"
                 "    vec4 mask = mix(texture2D(u_maskTex, v_texCoord), texture2D(u_maskTex2, v_texCoord), half2);\n"
                 "    gl_FragColor = texture2D(CC_Texture0, v_texCoord) * noise * mask * u_fade;\n}\n",
    "shockwave.vert": "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nvarying vec2 v_texCoord;\n"
                      "void main() {\n    gl_Position = CC_MVPMatrix * a_position;\n    v_texCoord = a_texCoord;\n}\n",
    "shockwave.frag": "varying vec2 v_texCoord;\nuniform vec2 center;\nuniform vec3 shockParams;\nuniform float time;\n"
                      "void main() {\n    vec2 uv = v_texCoord;\n    float d = distance(uv, center);\n"
                      "    if (d <= time + shockParams.z && d >= time - shockParams.z) {\n"
                      "        float diff = d - time;\n"
                      "        float power = 1.0 - pow(abs(diff * shockParams.x), shockParams.y);\n"
                      "        uv += normalize(uv - center) * diff * power;\n    }\n"
                      "    gl_FragColor = texture2D(CC_Texture0, uv);\n}\n",
}


# The X flyer's trail: two engine particle systems in the designer's property-list form.
X_TRAILS = {"p_candy_4_light.plist": "p_candy_4_light.png", "p_candy_4_light01.plist": "p_candy_4_light01.png",
            # The doughnut's trail on its way to the counter.
            "p_candy_col_7.plist": "p_candy_col_7.png"}
X_TRAIL_PLIST = """<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>30</integer>
  <key>duration</key><real>0.8</real>
  <key>particleLifespan</key><real>0.4</real>
  <key>particleLifespanVariance</key><real>0.1</real>
  <key>emitterType</key><integer>0</integer>
  <key>speed</key><real>40</real>
  <key>startParticleSize</key><real>24</real>
  <key>finishParticleSize</key><real>4</real>
  <key>startColorRed</key><real>1</real>
  <key>startColorGreen</key><real>1</real>
  <key>startColorBlue</key><real>1</real>
  <key>startColorAlpha</key><real>1</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>textureFileName</key><string>%s</string>
</dict></plist>
"""



# --- JSON particle files ----------------------------------------------------------------------

# Every particle file the pieces and effects name, with the frames each is given. Single-frame
# systems draw the frame of their own name; the smokes and ribbons draw numbered frame runs.
def numbered(prefix, count):
    return ["%s%d.png" % (prefix, i) for i in range(count)]


SMOKE = numbered("pt_pacticle_", 64)
PARTICLES = {}
for colour in COLORS:
    PARTICLES["pt_candy%ddian" % colour] = ["pt_candy_dian.png"]
    PARTICLES["pt_candy%d_yan" % colour] = SMOKE
PARTICLES["pt_candy4_1yan"] = SMOKE
PARTICLES["pt_caidai_l"] = PARTICLES["pt_caidai_r"] = numbered("pt_1_caidai_", 61)
for name in ["pt_candy12_yan_1", "pt_candy12_yan_2", "pt_candy_12_yan_shang", "pt_candy_12_yan_xia",
             "pt_candy_12_yan_you", "pt_candy_12_yan_zuo"]:
    PARTICLES[name] = numbered("pt_candy12_yan_", 64)
SINGLE = (["pt_s_candy_3_1", "pt_s_candy_3_2", "pt_candy_12_pz_di1", "pt_candy_12_pz_di2", "pt_candy_12_box_1",
           "pt_candy_12_box_2", "pt_candy_27_g1", "pt_candy_27_g2", "pt_candy_27_1_1", "pt_candy_27_1_2",
           "pt_candy_18_p_1", "pt_candy_18_p_2", "pt_candy_30_01", "pt_candy_30_02", "pt_candy19_3_2",
           "pt_candy19_4_3", "pt_candy19_1_0", "pt_candy19_1_0_p1", "pt_candy19_1_0_p1_1", "pt_candy19_1_0_p2",
           "pt_candy19_1_0_p2_1", "pt_candy25_1", "pt_candy25_2", "pt_candy25_2_1", "pt_candy25_3", "pt_candy25_3_1",
           "pt_candy25_4"]
          + ["pt_candy_12_pz_%d" % design for design in range(5)]
          + ["pt_candy_15_s%d" % n for n in range(1, 6)]
          + ["pt_candy_30_%d" % colour for colour in COLORS])
for name in SINGLE:
    PARTICLES[name] = [name + ".png"]
# The collection flights' trails and glows; the pet's three sparkles share one frame.
for name in ["pt_candy17guang2", "pt_candy25guang"]:
    PARTICLES[name] = [name + ".png"]
for name in ["pt_tile_Pet_Fly", "pt_tile_Pet_Fly1", "pt_tile_Pet_Fly2"]:
    PARTICLES[name] = ["pt_tile_Pet_Fly.png"]
# The plain candy's bursts draw the frames of the candy's colour.
PARTICLE_FRAMES = sorted({frame for frames in PARTICLES.values() for frame in frames}
                         | {"pt_s_candy_%d_%d.png" % (colour, n) for colour in range(0, 7) for n in (1, 2)})


def ramp():
    """A lifetime curve from the start value (0) to the end value (100)."""
    return list(range(101))


def particle_file(name, frames):
    """A short burst: a share of the capacity at once, flying out, shrinking and fading."""
    colour = PALETTE.get(int(re.sub(r"\D", "", name)[:1] or 0), (255, 255, 255))
    animated = len(frames) > 1
    return {
        "maxParticles": 8 if animated else 6, "particleLifespan": 0.4, "particleLifespanVariance": 0.1,
        "duration": 0.1, "explosiveness_ratio": 1.0, "emitterMode": 0, "positionType": 0, "shaderType": 0,
        "speed": 160.0, "speedVariance": 60.0, "angle": 90.0, "angleVariance": 180.0, "gravityy": -240.0,
        "startParticleSizeWidth": 28.0, "startParticleSizeWidthVariance": 8.0, "lockAspectRatio": True,
        "startParticleSizeHeight": 28.0, "finishParticleSizeWidth": 6.0, "finishParticleSizeHeight": 6.0,
        "rotationStart": 0.0, "rotationStartVariance": 180.0, "rotationEnd": -1.0, "rotationEndVariance": 90.0,
        "startColorRed": colour[0] / 255.0, "startColorGreen": colour[1] / 255.0, "startColorBlue": colour[2] / 255.0,
        "startColorAlpha": 1.0, "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0,
        "finishColorAlpha": 0.0, "blendFuncSource": 770, "blendFuncDestination": 1,
        "frameRate": -1 if animated else 0, "sizeWidthChangeLaw": ramp(), "sizeHeightChangeLaw": ramp(),
        "spinChangeLaw": ramp(), "colorAChangeLaw": ramp(), "moduleFlag": 0,
    }


# The effect fragment shaders of the particle files' shader types 1 to 3, and the light sprite's
# picture of the normal-mapped one.
PARTICLE_SHADERS = {
    "shaders/fx_alpha.fsh": "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform sampler2D alphaTexture;\n"
                            "uniform float color_power;\nvoid main() {\n"
                            "    vec4 colour = texture2D(CC_Texture0, v_texCoord) * v_fragmentColor * color_power;\n"
                            "    gl_FragColor = colour * texture2D(alphaTexture, v_texCoord).a;\n}\n",
    "shaders/fx_distort_additive.fsh": "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
                                       "uniform sampler2D alphaTexture;\nuniform float color_power;\nvoid main() {\n"
                                       "    vec2 shift = (texture2D(alphaTexture, v_texCoord).rg - 0.5) * 0.1;\n"
                                       "    vec4 colour = texture2D(CC_Texture0, v_texCoord + shift) * v_fragmentColor;\n"
                                       "    gl_FragColor = vec4(colour.rgb * color_power, 0.0);\n}\n",
    "shaders/efx_normalMapped.fsh": "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform vec4 u_diffuseM;\n"
                                    "uniform vec4 u_ambientM;\nuniform vec4 u_diffuseL;\nuniform vec4 u_ambientL;\n"
                                    "uniform vec2 u_contentSize;\nuniform vec4 u_lightPosInLocalSpace;\n"
                                    "uniform float color_power;\nvoid main() {\n"
                                    "    vec4 texel = texture2D(CC_Texture0, v_texCoord);\n"
                                    "    vec3 normal = normalize(texel.rgb * 2.0 - 1.0);\n"
                                    "    vec3 toLight = normalize(u_lightPosInLocalSpace.xyz -\n"
                                    "                             vec3(v_texCoord * u_contentSize, 0.0));\n"
                                    "    vec4 lit = u_ambientM * u_ambientL + u_diffuseM * u_diffuseL * max(dot(normal, toLight), 0.0);\n"
                                    "    gl_FragColor = vec4(lit.rgb * color_power, texel.a) * v_fragmentColor;\n}\n",
}
PARTICLE_CELL = 8

def write(path, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode) as stream:
        stream.write(data)


def write_json(path, document):
    write(path, json.dumps(document, indent=1) + "\n")


def main():
    default_assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=default_assets)
    assets = os.path.normpath(parser.parse_args().assets)
    layout_dir = os.path.join(assets, "layouts")
    skeleton_dir = os.path.join(assets, "skeletons")

    for name, document in layouts().items():
        write_json(os.path.join(layout_dir, name + ".ccbi"), document)
    write_json(os.path.join(skeleton_dir, "s_tile_map_lock.skel"), lock_skeleton())
    write_json(os.path.join(skeleton_dir, "s_tile_map_lock.atlas"), lock_atlas())
    write_json(os.path.join(skeleton_dir, "s_candy_11_t.skel"), filbert_exit_skeleton())
    write_json(os.path.join(skeleton_dir, "s_candy_11.atlas"), filbert_exit_atlas())
    write_json(os.path.join(skeleton_dir, "s_candy_11.skel"), penguin_skeleton())
    write_json(os.path.join(skeleton_dir, "s_candy_9_1.skel"), penguin_box_skeleton(["you", "wu"]))
    write_json(os.path.join(skeleton_dir, "s_candy_9_2.skel"), penguin_box_skeleton([]))
    write_json(os.path.join(skeleton_dir, "s_candy_30_bottom.skel"), nest_skeleton())
    write_json(os.path.join(skeleton_dir, "s_candy_30_top.skel"), nest_skeleton())
    for colour in range(1, 6):
        write_json(os.path.join(skeleton_dir, "s_candy_30_%d.skel" % colour), bird_skeleton())
    write_json(os.path.join(skeleton_dir, "s_candy_30.atlas"), piece_atlas("s_candy_30.png"))
    for facing in "sxzy":
        write_json(os.path.join(skeleton_dir, "s_candy_15_%s.skel" % facing), lolly_head_skeleton())
    write_json(os.path.join(skeleton_dir, "s_candy_15.atlas"), piece_atlas("s_candy_15.png"))
    write_json(os.path.join(skeleton_dir, "s_candy_20.skel"), turkey_skeleton())
    write_json(os.path.join(skeleton_dir, "s_candy_20.atlas"), piece_atlas("s_candy_20.png"))
    write_json(os.path.join(skeleton_dir, "s_candy_23.skel"), horse_skeleton())
    write_json(os.path.join(skeleton_dir, "s_candy_23.atlas"), piece_atlas("s_candy_23.png"))
    write_json(os.path.join(skeleton_dir, "s_candy_20_fly.skel"), skeleton([], [("animation", 1.0)]))
    write_json(os.path.join(skeleton_dir, "s_candy_20_fly.atlas"), piece_atlas("s_candy_20.png"))
    write_json(os.path.join(skeleton_dir, "s_candy_25_1.skel"),
               skeleton([], [("xiangzi_kai", 0.5), ("xiangzi_kaifei", 0.6)]))
    pet_flights = [("init%d_%dfly" % (d, t), 1.0) for d in range(1, 5) for t in range(1, 4)]
    pet_flights += [("init1_%dfly2" % t, 1.0) for t in range(1, 4)]
    write_json(os.path.join(skeleton_dir, "s_tile_Pet_Fly.skel"), skeleton([], pet_flights))
    write_json(os.path.join(skeleton_dir, "s_tile_Pet_Fly.atlas"), piece_atlas("s_tile_Pet_Fly.png"))
    write_json(os.path.join(skeleton_dir, "s_candy_29.skel"), fire_skeleton())
    write_json(os.path.join(skeleton_dir, "s_candy_29.atlas"), piece_atlas("s_candy_29.png"))
    write_json(os.path.join(skeleton_dir, "s_candy_25.skel"), chest_skeleton())
    write_json(os.path.join(skeleton_dir, "s_candy_19.skel"), chain_skeleton())
    write_json(os.path.join(skeleton_dir, "s_candy_19_1.skel"), chain_link_skeleton())
    write_json(os.path.join(skeleton_dir, "s_candy_19.atlas"), piece_atlas("s_candy_19.png"))
    write_json(os.path.join(skeleton_dir, "s_candy_25.atlas"), piece_atlas("s_candy_25.png"))

    wanted = pictures_named_by(layout_dir) | set(FIXED_SIZES)
    for name in sorted(wanted):
        if os.path.exists(os.path.join(assets, name)):
            continue
        width, height = picture_size(name)
        write(os.path.join(assets, name), png(width, height, colour_of(name)))
    for stem, frames in START_SHEETS.items():
        # The particle sheet holds every frame the particle files draw, in small cells.
        cell = PARTICLE_CELL if stem in SMALL_CELL_SHEETS else CELL
        text, count = sheet_plist(stem, PARTICLE_FRAMES if stem == "m3-pt" else frames, cell)
        write(os.path.join(assets, stem + ".plist"), text)
        write(os.path.join(assets, stem + ".png"), png(cell * count, cell, colour_of(stem + ".png")))
    for name, frames in sorted(PARTICLES.items()):
        write_json(os.path.join(assets, name + ".json"), particle_file(name, frames))
    os.makedirs(os.path.join(assets, "shaders"), exist_ok=True)
    for name, source in PARTICLE_SHADERS.items():
        write(os.path.join(assets, name), source)
    if not os.path.exists(os.path.join(assets, "unknown.png")):
        write(os.path.join(assets, "unknown.png"), png(32, 32, colour_of("unknown.png")))
    for name in SOUNDS:
        write(os.path.join(assets, name + ".mp3"), b"")
    for name, source in SHADERS.items():
        write(os.path.join(assets, name), source)
    for name, picture in X_TRAILS.items():
        write(os.path.join(assets, name), X_TRAIL_PLIST % picture)
        if not os.path.exists(os.path.join(assets, picture)):
            write(os.path.join(assets, picture), png(32, 32, colour_of(picture)))


if __name__ == "__main__":
    main()
