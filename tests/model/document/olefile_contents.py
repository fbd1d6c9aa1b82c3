"""Reads a drawing file with the olefile library, independently of the
program's own reader, and prints what it holds as key=value lines: the
streams, every field of "Contents" and the class of each page's root.

usage: /usr/bin/python3 olefile_contents.py FILE
"""
import struct
import sys

try:
    import olefile
except ImportError:
    print("error=/usr/bin/python3 cannot import olefile; install python3-olefile "
          "(listed in scripts/packages.txt)")
    sys.exit(2)

NULL_TAG = 0x0000
NEW_CLASS_TAG = 0xFFFF
CLASS_TAG_FLAG = 0x8000


class Reader:
    """Little-endian fields and object tags, numbering classes and objects
    from one counter as the archive does."""

    def __init__(self, data):
        self.data = data
        self.pos = 0
        self.next_index = 1
        self.entries = {}  # index -> [kind, name]: a class, or a page and its stream

    def take(self, fmt):
        size = struct.calcsize(fmt)
        if self.pos + size > len(self.data):
            raise ValueError("the stream ends at byte %d" % self.pos)
        values = struct.unpack_from("<" + fmt, self.data, self.pos)
        self.pos += size
        return values if len(values) > 1 else values[0]

    def raw(self, length):
        return self.take("%ds" % length)

    def byte_string(self):
        return self.raw(self.take("B")).decode("latin-1")

    def block(self):
        return self.raw(self.take("H")).hex()

    def new_index(self, entry):
        self.entries[self.next_index] = entry
        self.next_index += 1


def print_field(key, value):
    print("%s=%s" % (key, value))


def read_tag(reader, key):
    """Reads a tag, prints it with its class or the object it refers to."""
    tag = reader.take("H")
    print_field(key + ".tag", "0x%04x" % tag)
    if tag == NULL_TAG:
        return
    if tag == NEW_CLASS_TAG:
        print_field(key + ".schema", reader.take("H"))
        name = reader.raw(reader.take("H")).decode("latin-1")
        reader.new_index(["class", name])
    elif tag & CLASS_TAG_FLAG:
        name = reader.entries[tag & ~CLASS_TAG_FLAG][1]
    else:
        print_field(key + ".refers_to", reader.entries[tag][1])
        return
    print_field(key + ".class", name)


def print_contents(data):
    reader = Reader(data)
    print_field("version", reader.take("B"))
    read_tag(reader, "items_end")
    page = 0
    while reader.data[reader.pos:reader.pos + 2] != b"\0\0":
        page += 1
        key = "page.%d" % page
        read_tag(reader, key)
        # The object takes its index before its record is read.
        entry = ["object", None]
        reader.new_index(entry)
        print_field(key + ".record_version", reader.take("B"))
        entry[1] = reader.byte_string()
        print_field(key + ".stream", entry[1])
        print_field(key + ".display", reader.byte_string())
    read_tag(reader, "pages_end")
    print_field("next_page_number", reader.take("H"))
    print_field("next_item_number", reader.take("H"))
    read_tag(reader, "current_page")
    print_field("grid_flags", reader.take("B"))
    print_field("bounds", "%d,%d,%d,%d" % reader.take("4i"))
    print_field("grid_spacing", reader.take("i"))
    print_field("display_quality", reader.take("B"))
    print_field("rulers_shown", reader.take("B"))
    print_field("page_tabs_shown", reader.take("B"))
    print_field("margins", "%d,%d,%d,%d" % reader.take("4i"))
    print_field("print_flags", "%d,%d,%d,%d" % reader.take("4B"))
    print_field("print_scale", reader.take("i"))
    print_field("devmode", reader.block())
    print_field("devnames", reader.block())
    print_field("bytes_left", len(data) - reader.pos)


def print_page_root(name, data):
    reader = Reader(data)
    print_field(name + ".version", reader.take("B"))
    read_tag(reader, name + ".root")


def main():
    ole = olefile.OleFileIO(sys.argv[1])
    streams = sorted("/".join(path) for path in ole.listdir(streams=True, storages=False))
    print_field("streams", ",".join(streams))
    print_contents(ole.openstream("Contents").read())
    for stream in streams:
        if stream.startswith("Page "):
            print_page_root(stream, ole.openstream(stream).read())
    ole.close()


if __name__ == "__main__":
    main()
