#!/usr/bin/env python3
"""The colour file read and written from its record layout alone.

The file is one archived object: the colour list with its class, its
element count, every colour definition as an object with its class, and a
closing byte 0. Tags: 0xFFFF introduces a class new to the file (uint16
schema, uint16 name length, the name); 0x8000 | n is an object of the class
with index n; classes and objects share one index counter from 1.

  colour_file_layout.py dump FILE      one line per colour
  colour_file_layout.py defaults FILE  writes the 44 built-in colours
"""
import struct
import sys

NEW_CLASS = 0xFFFF
CLASS_FLAG = 0x8000
LONG_COUNT = 0xFFFF
# version, kind, flags, colour, second colour, mode, matrix a b c d tx ty,
# four parameters
RECORD = struct.Struct("<BBBIIh6i4h")
HLS = struct.Struct("<3h")


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, fmt):
        size = struct.calcsize(fmt)
        if self.pos + size > len(self.data):
            raise ValueError("the file ends inside a record")
        values = struct.unpack_from(fmt, self.data, self.pos)
        self.pos += size
        return values


def read(data):
    r = Reader(data)
    classes = {}
    next_index = [1]

    def object_class(expected):
        (tag,) = r.take("<H")
        if tag == NEW_CLASS:
            schema, length = r.take("<HH")
            name = r.data[r.pos:r.pos + length].decode("ascii")
            r.pos += length
            classes[next_index[0]] = name
            next_index[0] += 1
        elif tag & CLASS_FLAG:
            name = classes[tag & ~CLASS_FLAG]
            schema = 0
        else:
            raise ValueError("tag %#x is no new object" % tag)
        if name != expected or schema != 0:
            raise ValueError("a %s where a %s belongs" % (name, expected))
        next_index[0] += 1

    object_class("CColorList")
    (count,) = r.take("<H")
    if count == LONG_COUNT:
        (count,) = r.take("<I")
    entries = []
    for _ in range(count):
        object_class("CColorDef")
        fields = list(r.take(RECORD.format))
        version = fields.pop(0)
        hls = list(r.take(HLS.format)) if version != 0 else None
        entries.append((fields, hls))
    (end,) = r.take("<B")
    if end != 0 or r.pos != len(data):
        raise ValueError("the list does not end where the file does")
    return entries


def round_div(a, b):
    return (a + b // 2) // b


def rgb_to_hls(r, g, b):
    r, g, b = (round_div(c * 240, 255) for c in (r, g, b))
    high, low = max(r, g, b), min(r, g, b)
    light = round_div(high + low, 2)
    d = high - low
    if light == 0 or d == 0:
        return [0, 0, min(light, 239)]
    if light <= 120:
        sat = round_div(d * 240, high + low)
    else:
        sat = round_div(d * 240, 480 - high - low)
    rd, gd, bd = (round_div((high - c) * 240, d) for c in (r, g, b))
    if r == high:
        sixths = 1200 + bd if g == low else 240 - gd
    elif g == high:
        sixths = 240 + rd if b == low else 720 - bd
    else:
        sixths = 720 + gd if r == low else 1200 - rd
    hue = round_div(sixths, 6)
    return [0 if hue == 240 else hue, min(sat, 239), min(light, 239)]


def default_rgbs():
    levels = [0, 44, 86, 135, 192, 255]
    rgbs = [(g, g, g) for g in (255, 192, 160, 128, 96, 0)]
    for on in [(1, 0, 0), (0, 1, 0), (0, 0, 1), (1, 1, 0), (1, 0, 1), (0, 1, 1)]:
        for high, low in [(255, 192), (255, 135), (255, 0), (192, 0), (135, 0)]:
            rgbs.append(tuple(high if c else low for c in on))
    rgbs += [(192, 135, 86), (135, 86, 44), (192, 86, 135), (135, 44, 86),
             (86, 135, 192), (44, 86, 135), (135, 86, 192), (86, 44, 135)]
    return rgbs


def write_solid_list(rgbs):
    out = bytearray()
    out += struct.pack("<HHH", NEW_CLASS, 0, len("CColorList")) + b"CColorList"
    out += struct.pack("<H", len(rgbs))
    for i, (r, g, b) in enumerate(rgbs):
        if i == 0:
            out += struct.pack("<HHH", NEW_CLASS, 0, len("CColorDef")) + b"CColorDef"
        else:
            # CColorList took index 1, the list object 2, CColorDef 3.
            out += struct.pack("<H", CLASS_FLAG | 3)
        colour = 0xFF000000 | b << 16 | g << 8 | r
        out += RECORD.pack(1, 0, 0, colour, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
        out += HLS.pack(*rgb_to_hls(r, g, b))
    out += b"\0"
    return bytes(out)


def dump_line(fields, hls):
    kind, flags, colour, second, mode = fields[:5]
    rest = fields[5:] + (hls if hls is not None else ["-"] * 3)
    return "%02x %02x %08x %08x %d " % (kind, flags, colour, second, mode) + " ".join(str(v) for v in rest)


def main(argv):
    if len(argv) != 3 or argv[1] not in ("dump", "defaults"):
        print(__doc__, file=sys.stderr)
        return 2
    if argv[1] == "defaults":
        with open(argv[2], "wb") as f:
            f.write(write_solid_list(default_rgbs()))
        return 0
    with open(argv[2], "rb") as f:
        for fields, hls in read(f.read()):
            print(dump_line(fields, hls))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
