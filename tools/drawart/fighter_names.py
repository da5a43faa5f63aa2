#!/usr/bin/env python3
"""Writes the fighters' name pictures that the card screens load by
appearance (the draw hall's results, the workshop, the card tips):
icon/fnames/<appr>.png for every fighter of the sample fighter table
(config/fightconfig.xml: "名字" and "appr"), and icon/fnames/exp.png for an
experience card. Each is a 200 x 40 picture with the name in cream on a dark
outline, centred, on a transparent ground (the "CardName" box of the draw
hall's art). Drawn by ImageMagick's convert with the game's font."""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "resources/config/fightconfig.xml")
OUT = os.path.join(ROOT, "resources/icon/fnames")
FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
WIDTH, HEIGHT = 200, 40


def fighters():
    """(appr, name) of every fighter row of the table."""
    text = open(TABLE, encoding="utf-8").read()
    rows = re.findall(r"<武将>(.*?)</武将>", text, re.S)
    out = []
    for row in rows:
        name = re.search(r"<名字>([^<]*)</名字>", row)
        appr = re.search(r"<appr>(\d+)</appr>", row)
        if name and appr:
            out.append((int(appr.group(1)), name.group(1)))
    return out


def picture(path, label):
    subprocess.run(
        ["convert", "-size", "%dx%d" % (WIDTH, HEIGHT), "xc:none", "-font", FONT, "-pointsize", "26",
         "-gravity", "center", "-stroke", "#2A1A0C", "-strokewidth", "5", "-fill", "#2A1A0C",
         "-annotate", "+0+0", label, "-stroke", "none", "-fill", "#FFE9A8", "-annotate", "+0+0", label,
         "-strip", "PNG32:" + path],
        check=True)


def main():
    if not os.path.exists(FONT):
        sys.exit("fighter_names.py: the font %s is missing (scripts/deps installs fonts-wqy-microhei)" % FONT)
    os.makedirs(OUT, exist_ok=True)
    for appr, name in fighters():
        picture(os.path.join(OUT, "%d.png" % appr), name)
    picture(os.path.join(OUT, "exp.png"), "经验卡")


if __name__ == "__main__":
    main()
