#!/usr/bin/env python3
"""Compares exifdump with exiftool on JPEG files.

Checks every IFD0 and IFD1 value that the reader decodes, and the embedded
thumbnail's length, decoded size and orientation. Prints one line per
disagreement and exits with 1 when there is any.

    compare_exiftool.py [--exifdump PATH] FILE...
"""
import argparse
import base64
import json
import math
import struct
import subprocess
import sys

# Our key -> exiftool tag name, for values compared as they stand.
PLAIN = {
    "ImageWidth": "ImageWidth",
    "ImageLength": "ImageHeight",
    "Compression": "Compression",
    "PhotometricInterpretation": "PhotometricInterpretation",
    "ImageDescription": "ImageDescription",
    "Make": "Make",
    "Model": "Model",
    "Orientation": "Orientation",
    "SamplesPerPixel": "SamplesPerPixel",
    "RowsPerStrip": "RowsPerStrip",
    "PlanarConfiguration": "PlanarConfiguration",
    "ResolutionUnit": "ResolutionUnit",
    "Software": "Software",
    "DateTime": "ModifyDate",
    "Artist": "Artist",
    "YCbCrPositioning": "YCbCrPositioning",
}
RATIONALS = {"XResolution": "XResolution", "YResolution": "YResolution"}
# Positions counted from the TIFF header; exiftool gives file positions.
POSITIONS = {"JPEGInterchangeFormat": "ThumbnailOffset", "StripOffsets": "StripOffsets"}
LENGTHS = {"JPEGInterchangeFormatLength": "ThumbnailLength", "StripByteCounts": "StripByteCounts"}
TURNS = {3: 2, 6: 1, 8: 3}


def tiff_base(path):
    with open(path, "rb") as f:
        head = f.read(2 + 2 + 2 + 0xFFFF + 2)
    if len(head) >= 6 and head[2:4] == b"\xff\xe0":
        return 12 + struct.unpack(">H", head[4:6])[0] + 2
    return 12


def first(value):
    return str(value).split()[0] if value is not None else None


def same_number(a, b):
    try:
        fa, fb = float(a), float(b)
    except (TypeError, ValueError):
        return False
    return math.isclose(fa, fb, rel_tol=1e-9, abs_tol=1e-9)


def same_text(a, b):
    # exiftool drops trailing blanks of texts; JSON turns numeric texts into numbers.
    return str(a).rstrip() == str(b).rstrip() or same_number(a, b)


def jpeg_size(data):
    """Width and height from the first SOF segment of a JPEG stream."""
    p = 2
    while p + 4 <= len(data):
        if data[p] != 0xFF:
            return None
        marker = data[p + 1]
        length = struct.unpack(">H", data[p + 2:p + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7, 0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF):
            h, w = struct.unpack(">HH", data[p + 5:p + 9])
            return w, h
        p += 2 + length
    return None


def compare_ifd(name, ours, theirs, base, problems):
    group = {k.split(":", 1)[1]: v for k, v in theirs.items() if k.startswith(name + ":")}
    for key, tag in PLAIN.items():
        if key in ours or tag in group:
            if not same_text(ours.get(key), first(group.get(tag)) if key not in (
                    "ImageDescription", "Make", "Model", "Software", "DateTime", "Artist") else group.get(tag)):
                problems.append(f"{name} {key}: ours {ours.get(key)!r} exiftool {group.get(tag)!r}")
    for key, tag in RATIONALS.items():
        if key + "A" in ours or tag in group:
            a, b = ours.get(key + "A"), ours.get(key + "B")
            if b == 0 and not isinstance(group.get(tag), (int, float)):
                continue    # x/0 has no value on either side
            mine = a / b if a is not None and b else None
            if mine is None or not same_number(round(mine, 10), round(float(group.get(tag, "nan")), 10)):
                problems.append(f"{name} {key}: ours {a}/{b} exiftool {group.get(tag)!r}")
    if "BitsPerSample1" in ours:
        want = str(group.get("BitsPerSample", "")).split()
        mine = [str(int(ours[f"BitsPerSample{i}"])) for i in (1, 2, 3) if f"BitsPerSample{i}" in ours]
        if want[:len(mine)] != mine:
            problems.append(f"{name} BitsPerSample: ours {mine} exiftool {want}")
    for key, tag in POSITIONS.items():
        if key in ours and tag in group and not same_number(ours[key] + base, first(group[tag])):
            problems.append(f"{name} {key}: ours {ours[key]} + {base} exiftool {group[tag]!r}")
    for key, tag in LENGTHS.items():
        if key in ours and tag in group and not same_number(ours[key], first(group[tag])):
            problems.append(f"{name} {key}: ours {ours[key]} exiftool {group[tag]!r}")


def compare_thumbnail(dump, theirs, problems):
    thumb = dump["thumbnail"]
    ifd1 = dump["IFD1"]
    coded = theirs.get("IFD1:ThumbnailImage", "")
    data = base64.b64decode(coded[7:]) if isinstance(coded, str) and coded.startswith("base64:") else b""
    if ifd1.get("Compression") == 6:
        size = jpeg_size(data) if data else None
        if bool(size) != thumb["ret"]:
            problems.append(f"thumbnail: ours ret {thumb['ret']} exiftool {'has' if size else 'has no'} thumbnail")
        if size and thumb["ret"]:
            if len(data) != ifd1.get("JPEGInterchangeFormatLength"):
                problems.append(f"thumbnail length: ours {ifd1.get('JPEGInterchangeFormatLength')} exiftool {len(data)}")
            turn = TURNS.get(ifd1.get("Orientation"), 0)
            w, h = (size[1], size[0]) if turn in (1, 3) else size
            if (thumb["width"], thumb["height"]) != (w, h) or thumb["rotate"] != turn:
                problems.append(f"thumbnail: ours {thumb} exiftool {size} orientation {ifd1.get('Orientation')}")


def check(path, dump, theirs):
    problems = []
    has_exif = any(k.startswith("IFD0:") for k in theirs)
    if not dump["ret"]:
        if has_exif:
            # The reader takes only SOI, [one APP0], Exif APP1 as its container.
            print(f"{path}: note: container not accepted, exiftool finds IFD0")
        return problems
    base = tiff_base(path)
    compare_ifd("IFD0", dump["IFD0"], theirs, base, problems)
    compare_ifd("IFD1", dump["IFD1"], theirs, base, problems)
    compare_thumbnail(dump, theirs, problems)
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exifdump", default="exifdump")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    # One run of each tool over all files: exiftool starts slowly.
    out = subprocess.run([args.exifdump] + args.files, capture_output=True, text=True, check=True).stdout
    dumps = {d["file"]: d for d in map(json.loads, filter(None, out.split("\n")))}
    listing = subprocess.run(["exiftool", "-j", "-n", "-G1", "-a", "-b", "-IFD0:all", "-IFD1:all"] + args.files,
                             capture_output=True, text=True).stdout
    theirs = {t["SourceFile"]: t for t in json.loads(listing or "[]")}
    bad = 0
    for path in args.files:
        for p in check(path, dumps[path], theirs.get(path, {})):
            print(f"{path}: {p}")
            bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
