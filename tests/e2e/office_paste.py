#!/usr/bin/env python3
"""LibreOffice Draw on an X display pastes the clipboard into a new drawing
and exports the page as PNG; prints the number of shapes pasted.

Usage: office_paste.py DISPLAY PIPE_NAME PROFILE_URL OUTPUT_PNG
The office runs with its own profile and pipe, and ends with the script.
"""
import os
import subprocess
import sys
import time

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def connect(pipe, office):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.time() + 120
    while time.time() < deadline:
        if office.poll() is not None:
            raise SystemExit("the office ended before it answered")
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except Exception:  # not listening yet
            time.sleep(0.5)
    raise SystemExit("the office did not answer on its pipe")


def main():
    display, pipe, profile, output = sys.argv[1:5]
    env = dict(os.environ, DISPLAY=display)
    office = subprocess.Popen(
        ["soffice", f"-env:UserInstallation={profile}", "--norestore", "--nologo", "--nodefault",
         "--nolockcheck", f"--accept=pipe,name={pipe};urp;"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        ctx = connect(pipe, office)
        smgr = ctx.ServiceManager
        desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        doc = desktop.loadComponentFromURL("private:factory/sdraw", "_blank", 0, ())
        frame = doc.getCurrentController().getFrame()
        dispatcher = smgr.createInstanceWithContext("com.sun.star.frame.DispatchHelper", ctx)
        dispatcher.executeDispatch(frame, ".uno:Paste", "", 0, ())
        page = doc.getDrawPages().getByIndex(0)
        print("shapes", page.getCount(), flush=True)
        export = smgr.createInstanceWithContext("com.sun.star.drawing.GraphicExportFilter", ctx)
        export.setSourceDocument(page)
        export.filter((prop("URL", uno.systemPathToFileUrl(output)), prop("MediaType", "image/png")))
        doc.close(True)
        try:
            desktop.terminate()
        except Exception:  # the bridge goes with the office
            pass
        office.wait(timeout=60)
    finally:
        if office.poll() is None:
            office.kill()


main()
