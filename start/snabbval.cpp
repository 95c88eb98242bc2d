/*
 * Decides whether a tag string fits the ticked boxes, and holds the one shared copy of the saved
 * choices. MatcharSökmärken cuts the string into threes and turns the first two characters of a
 * group into box numbers through the two lookup functions.
 */
#include "start/snabbval.h"

namespace zok {

namespace {
Snabbvalsminne g_minne;
}  // namespace

Snabbvalsminne& Snabbminne() { return g_minne; }
void ÅterställSnabbminne() { g_minne = Snabbvalsminne{}; }

int NivårutaFörKod(QChar kod) {
    switch (kod.unicode()) {
    case u'1': return 1;
    case u'2': return 2;
    case u'3': return 3;
    case u'y': return 4;
    case u's': return 5;
    case u't': return 6;
    case u'Y': return 7;
    case u'S': return 8;
    case u'T': return 9;
    case u'E': case u'A': case u'a': return 10;
    case u'N': case u'n': return 11;
    default: return 0;
    }
}

int TyprutaFörTyp(QChar typ) {
    // The index plus one is the box: "b" is raised to "B", index 0, box 1.
    static constexpr char16_t kTyper[] = u"BCDEHKMPRTV";
    const QChar stor = typ.toUpper();
    for (int i = 0; i < 11; ++i)
        if (stor == QChar(kTyper[i])) return i + 1;
    return 0;
}

bool MatcharSökmärken(const QString& märken, const Fält<Heltal, 0, 14>& nivåer, const Fält<Heltal, 0, 11>& typer,
                      int från, int till) {
    // Rounding keeps a last group that lacks its digit: 5 characters give 1.67, so 2 groups.
    const int grupper = CInt(märken.size() / 3.0);
    for (int k = 1; k <= grupper; ++k) {
        const QString grupp = märken.mid(3 * k - 3, 3);
        if (grupp.size() < 2) continue;
        const int nivå = NivårutaFörKod(grupp[0]);
        const int typ = TyprutaFörTyp(grupp[1]);
        const QChar s = grupp.size() > 2 ? grupp[2] : QChar();
        const int svårighet = s >= u'0' && s <= u'9' ? s.unicode() - u'0' : 0;
        // Both arrays have an index 0, so an unknown code would otherwise test that element.
        if (nivå == 0 || typ == 0) continue;
        if (nivåer[nivå] != 0 && typer[typ] != 0 && från <= svårighet && svårighet <= till) return true;
    }
    return false;
}

}  // namespace zok
