/*
 * Turns level codes, type letters and a difficulty into one string of tags, by two independent
 * rules. One builder ranks each level against the first level given, the other adds a fixed offset
 * per level. Both skip level codes they don't know and difficulties that leave the accepted range,
 * so the string may come out shorter than levels times types, or empty.
 */
#include "core/sokmarken.h"

#include <optional>

namespace zok {

namespace {

std::optional<int> Rang(QChar c) {
    switch (c.unicode()) {
    case u'1': return 0;
    case u'2': return 3;
    case u'y': return 5;
    case u'3': case u's': case u'Y': return 6;
    case u't': case u'S': return 7;
    case u'T': case u'E': return 8;
    case u'N': return 9;
    default: return std::nullopt;
    }
}

std::optional<int> Förskjutning(QChar c) {
    switch (c.unicode()) {
    case u'1': return 6;
    case u'2': return 3;
    case u'y': case u'Y': return 1;
    case u'3': case u's': case u'S': case u'E': return 0;
    case u't': case u'T': case u'N': return -1;
    default: return std::nullopt;
    }
}

void LäggTillGrupp(QString& s, QChar nivå, QChar typ, int svårighet) {
    s.append(nivå);
    s.append(typ);
    s.append(QChar(char16_t(u'0' + svårighet)));
}

}  // namespace

QString SkapaSökmärken(const QString& Nivåer, int Svårighet, const QString& Typer) {
    QString s;
    if (Nivåer.isEmpty()) return s;
    const auto referens = Rang(Nivåer.front());
    if (!referens) return s;
    for (QChar nivå : Nivåer) {
        const auto rang = Rang(nivå);
        if (!rang) continue;
        // A higher rank lowers the digit: for levels "23" and Svårighet 5, level 2 keeps 5 and
        // level 3 gets 5 + 3 - 6 = 2.
        const int d = Svårighet + *referens - *rang;
        if (d < 1 || d > 9) continue;
        for (QChar typ : Typer) LäggTillGrupp(s, nivå, typ, d);
    }
    return s;
}

QString SkapaSökmärken2(const QString& Nivåer, const QString& Typer, int Svårighet) {
    QString s;
    // The types are the outer loop here, the levels in SkapaSökmärken, so the groups are ordered
    // differently.
    for (auto t = Typer.crbegin(); t != Typer.crend(); ++t) {
        for (QChar nivå : Nivåer) {
            const auto f = Förskjutning(nivå);
            if (!f) continue;
            const int d = Svårighet + *f;
            const bool giltig = *f > 0 ? d <= 9 : d >= 1;
            // Svårighet above 9 would not fit one digit; no type asks for it.
            if (giltig && d >= 0 && d <= 9) LäggTillGrupp(s, nivå, *t, d);
        }
    }
    return s;
}

}  // namespace zok
