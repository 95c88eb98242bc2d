#!/usr/bin/python3
"""Reads the accessibility tree as a screen reader on Linux does (AT-SPI over
D-Bus): waits, at most the given seconds, for a shown top-level window with
the given title in any application on the bus, then writes one line per
object inside it:

    role<TAB>name<TAB>x<TAB>y<TAB>width<TAB>height

with the place on the screen. The first line is "FÖNSTER<TAB>title" once the
window is found; exit code 2 when the time ran out, 3 when the bindings are
missing."""
import sys
import time

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
except (ImportError, ValueError) as fel:
    print("AT-SPI-bindningar saknas: %s" % fel, file=sys.stderr)
    sys.exit(3)


def ren(text):
    return (text or "").replace("\t", " ").replace("\n", " ").replace("\r", " ")


def barn(obj):
    try:
        n = obj.get_child_count()
    except Exception:
        return []
    ut = []
    for i in range(max(0, min(n, 5000))):
        try:
            c = obj.get_child_at_index(i)
        except Exception:
            c = None
        if c is not None:
            ut.append(c)
    return ut


def fönstret(titel):
    desktop = Atspi.get_desktop(0)
    for app in barn(desktop):
        for f in barn(app):
            try:
                if f.get_name() == titel and f.get_state_set().contains(Atspi.StateType.SHOWING):
                    return f
            except Exception:
                continue
    return None


def main():
    sekunder = float(sys.argv[1])
    titel = sys.argv[2]
    Atspi.set_timeout(5000, 10000)
    slut = time.monotonic() + sekunder
    f = None
    while f is None:
        f = fönstret(titel)
        if f is None:
            if time.monotonic() > slut:
                print("inget fönster \"%s\" på AT-SPI-bussen" % titel, file=sys.stderr)
                return 2
            time.sleep(0.3)
    print("FÖNSTER\t%s" % ren(titel))
    kö = barn(f)
    sedda = 0
    while kö and sedda < 20000:
        o = kö.pop(0)
        sedda += 1
        try:
            e = o.get_extents(Atspi.CoordType.SCREEN)
            print("%s\t%s\t%d\t%d\t%d\t%d" % (ren(o.get_role_name()), ren(o.get_name()), e.x, e.y, e.width, e.height))
        except Exception:
            continue
        kö.extend(barn(o))
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
