"""Lists a drawing file's embedded objects with the olefile library,
independently of the program's own reader: for each "Embedding N"
storage its class id and the SHA-256 of every stream, as key=value lines.

usage: /usr/bin/python3 olefile_items.py FILE
"""
import hashlib
import sys

try:
    import olefile
except ImportError:
    print("error=/usr/bin/python3 cannot import olefile; install python3-olefile")
    sys.exit(2)

ole = olefile.OleFileIO(sys.argv[1])
print("root.clsid=%s" % ole.root.clsid)
for entry in ole.listdir(streams=True, storages=True):
    name = "/".join(entry)
    if not entry[0].startswith("Embedding "):
        continue
    if ole.get_type(entry) == olefile.STGTY_STORAGE:
        print("%s.clsid=%s" % (name, ole.getclsid(entry)))
    else:
        data = ole.openstream(entry).read()
        print("%s=%s" % (name.replace("\x02", "\\2"), hashlib.sha256(data).hexdigest()))
