#!/usr/bin/python3
"""Reads the accessibility tree as a screen reader on Linux does (AT-SPI over
D-Bus).

    atspi_trad.py SECONDS TITLE
        waits, at most the given seconds, for a shown top-level window with
        the given title in any application on the bus, then writes one line
        per object inside it:

            role<TAB>name<TAB>x<TAB>y<TAB>width<TAB>height<TAB>labelled by<TAB>focusable<TAB>group<TAB>focused

        with the place on the screen, the names of the objects that label
        it (joined by " | "), "1" where it can take the focus (else "0"),
        and the group it lies in: "-" for none, else "G" and the name of
        the nearest panel round it (the frame a reader announces on
        entering it), and "1" where it has the focus now (else "0").

    atspi_trad.py SECONDS TITLE lista X Y WIDTH HEIGHT [CHOICE]
        reads the drop-down list standing at that place as a reader uses it:
        its name and labels ("LISTA" line), opens it by its action, writes
        each row of its list ("RAD" lines, after "ÖPPNAD"), and with a choice
        chooses that row by the accessibility interface ("VALD" line, with
        the way it was chosen).

The first line is "FÖNSTER<TAB>title" once the window is found. An object
that cannot be read is a line "OLÄSBAR<TAB>what<TAB>error": a reader would
meet it too. Exit code 2 when the time ran out, 3 when the bindings are
missing, 4 when the list is not found or cannot be used."""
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


def oläsbar(vad, fel):
    print("OLÄSBAR\t%s\t%s" % (ren(vad), ren(str(fel))))


def barn(obj, vad="objekt"):
    try:
        n = obj.get_child_count()
    except Exception as fel:
        oläsbar(vad + ": antal barn", fel)
        return []
    ut = []
    for i in range(max(0, min(n, 5000))):
        try:
            c = obj.get_child_at_index(i)
        except Exception as fel:
            oläsbar("%s: barn %d" % (vad, i), fel)
            c = None
        if c is not None:
            ut.append(c)
    return ut


def fönstret(titel):
    desktop = Atspi.get_desktop(0)
    for app in barn(desktop, "skrivbordet"):
        try:
            fönster = app.get_child_count()
        except Exception:
            # An application leaving the bus is no window of ours.
            continue
        for i in range(fönster):
            try:
                f = app.get_child_at_index(i)
                if f is not None and f.get_name() == titel and f.get_state_set().contains(Atspi.StateType.SHOWING):
                    return f
            except Exception:
                continue
    return None


def etiketter(o):
    namn = []
    for r in o.get_relation_set():
        if r.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            for i in range(r.get_n_targets()):
                namn.append(ren(r.get_target(i).get_name()).strip())
    return " | ".join(namn)


GRUPPER = ("panel", "grouping")


def rad(o, grupp):
    e = o.get_extents(Atspi.CoordType.SCREEN)
    tillstånd = o.get_state_set()
    fokus = "1" if tillstånd.contains(Atspi.StateType.FOCUSABLE) else "0"
    fokuserad = "1" if tillstånd.contains(Atspi.StateType.FOCUSED) else "0"
    return "%s\t%s\t%d\t%d\t%d\t%d\t%s\t%s\t%s\t%s" % (ren(o.get_role_name()), ren(o.get_name()), e.x, e.y,
                                                       e.width, e.height, etiketter(o), fokus,
                                                       "-" if grupp is None else "G" + grupp, fokuserad)


def alla(f):
    kö = [(c, "barn %d" % i, None) for i, c in enumerate(barn(f, "fönstret"))]
    sedda = 0
    while kö and sedda < 20000:
        o, vad, grupp = kö.pop(0)
        sedda += 1
        try:
            text = rad(o, grupp)
            egen = ren(o.get_name()).strip() if o.get_role_name() in GRUPPER else grupp
        except Exception as fel:
            oläsbar(vad, fel)
            continue
        yield o, text
        kö.extend((c, "%s/%d" % (vad, i), egen) for i, c in enumerate(barn(o, vad)))


def handling(o, *namn):
    """Runs the object's action with one of the names; the name run, or None."""
    try:
        a = o.get_action_iface()
    except Exception:
        a = None
    if a is None:
        return None
    n = a.get_n_actions()
    for i in range(n):
        if a.get_action_name(i).lower() in namn:
            a.do_action(i)
            return a.get_action_name(i)
    return None


def listan(f, x, y, b, h, val):
    lista = None
    for o, text in alla(f):
        d = text.split("\t")
        if d[0] == "combo box" and [int(v) for v in d[2:6]] == [x, y, b, h]:
            lista = o
            print("LISTA\t%s\t%s" % (d[1], d[6]))
            break
    if lista is None:
        print("ingen lista på %d,%d %dx%d" % (x, y, b, h), file=sys.stderr)
        return 4
    if handling(lista, "showmenu", "press", "open") is None:
        print("listan har ingen handling som öppnar den", file=sys.stderr)
        return 4
    # The rows once the open list shows them.
    slut = time.monotonic() + 10
    rader = []
    while time.monotonic() < slut:
        rader = []
        for l in barn(lista, "listan"):
            if l.get_role_name() in ("list", "list box", "table", "tree"):
                rader.extend(barn(l, "listans lista"))
        if rader and all(r.get_state_set().contains(Atspi.StateType.SHOWING) for r in rader[:1]):
            break
        time.sleep(0.2)
    print("ÖPPNAD\t%d" % len(rader))
    for r in rader:
        try:
            print("RAD\t%s" % ren(r.get_name()))
        except Exception as fel:
            oläsbar("rad", fel)
    if val is None:
        # Closed again, as a reader leaves it.
        handling(lista, "showmenu", "press", "open")
        return 0
    for i, r in enumerate(rader):
        if ren(r.get_name()) != val:
            continue
        sätt = handling(r, "toggle", "press", "activate", "select")
        if sätt is None:
            try:
                lista_ = r.get_parent()
                t = lista_.get_table_iface() if lista_ is not None else None
                if t is not None and t.add_row_selection(i):
                    sätt = "tabellens radval"
            except Exception as fel:
                oläsbar("radval", fel)
        if sätt is None:
            print("raden \"%s\" går inte att välja" % val, file=sys.stderr)
            return 4
        print("VALD\t%s\t%s" % (val, sätt))
        return 0
    print("ingen rad \"%s\"" % val, file=sys.stderr)
    return 4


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
    if len(sys.argv) > 3 and sys.argv[3] == "lista":
        x, y, b, h = (int(v) for v in sys.argv[4:8])
        kod = listan(f, x, y, b, h, sys.argv[8] if len(sys.argv) > 8 else None)
        sys.stdout.flush()
        return kod
    for _, text in alla(f):
        print(text)
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
