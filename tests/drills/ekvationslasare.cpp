/*
 * Parses question and answer strings of drill sheets and checks that each answer is its question
 * with the blank filled in. KontrolleraPar runs LäsEkvation on both texts, and LäsEkvation hands
 * each of the three places to Operand, where a blank becomes an empty optional and not an error.
 * The checks run in a fixed order and stop at the first failure, whose reason ends up in the
 * result; later steps rely on earlier ones, such as exactly one blank in the question and none in
 * the answer.
 */
#include "tests/drills/ekvationslasare.h"

#include <QStringList>

namespace zok::test::drill {

namespace {

// One operand: nothing for a blank, a number, or fel.
std::optional<long long> Operand(QString s, bool& fel) {
    s = s.trimmed();
    if (s.isEmpty()) return std::nullopt;
    bool punkter = true;
    for (QChar c : s) punkter = punkter && c == u'.';
    if (punkter) return std::nullopt;
    if (s.startsWith(u'(') && s.endsWith(u')')) {
        // "(-5)" becomes "-5" and is accepted; "(5)" becomes "5" and sets fel, though its value is
        // still parsed.
        s = s.mid(1, s.size() - 2);
        // Only a negative number stands in brackets.
        if (!s.startsWith(u'-')) fel = true;
    }
    bool ok = false;
    const long long v = s.toLongLong(&ok);
    if (!ok) fel = true;
    return v;
}

}  // namespace

Ekvation LäsEkvation(const QString& text) {
    // fel starts out true, so every early return below reports an unreadable text without setting
    // it.
    Ekvation e;
    QString ren;
    bool iFet = false;
    for (QChar c : text) {
        if (c == u'#') continue;
        // Ó and Ò switch bold on and off and reach neither string; bold characters go into both
        // fet and ren.
        if (c == u'Ó') {
            iFet = true;
            continue;
        }
        if (c == u'Ò') {
            iFet = false;
            continue;
        }
        if (iFet) e.fet += c;
        ren += c;
    }
    e.fet = e.fet.trimmed();
    QString x, y, z;
    if (ren.contains(u'ß')) {
        const qsizetype b = ren.indexOf(u'ß'), d = ren.indexOf(u'÷'), s = ren.indexOf(u'¶');
        // A missing ÷ or ¶ gives -1 from indexOf, so these comparisons catch absent marks as well
        // as misplaced ones. For "ß12÷3¶=4" the positions are 0, 3 and 5, giving x "12" and y "3".
        if (d < b || s < d || !ren.left(b).trimmed().isEmpty()) {
            e.varför = QStringLiteral("bråket");
            return e;
        }
        x = ren.mid(b + 1, d - b - 1);
        y = ren.mid(d + 1, s - d - 1);
        const QString rest = ren.mid(s + 1).trimmed();
        if (!rest.startsWith(u'=')) {
            e.varför = QStringLiteral("inget = efter bråket");
            return e;
        }
        z = rest.mid(1);
        e.op = u'÷';
    } else {
        const QStringList sidor = ren.split(u'=');
        if (sidor.size() != 2) {
            e.varför = QStringLiteral("inte ett =");
            return e;
        }
        const QString v = sidor[0];
        z = sidor[1];
        qsizetype i = -1;
        for (QChar op : {QChar(u'+'), QChar(u'·')}) {
            if (v.count(op) == 1) {
                i = v.indexOf(op);
                e.op = op;
            }
        }
        if (i < 0) {
            // The minus of a subtraction stands before a blank; a sign before a digit.
            for (qsizetype j = 0; j + 1 < v.size(); ++j) {
                // In "-5 - 3" the first minus is followed by a digit and skipped, so the split
                // falls at index 3.
                if (v[j] == u'-' && v[j + 1] == u' ') {
                    if (i >= 0) {
                        e.varför = QStringLiteral("två minus");
                        return e;
                    }
                    i = j;
                    e.op = u'-';
                }
            }
        }
        if (i < 0) {
            e.varför = QStringLiteral("inget räknesätt");
            return e;
        }
        x = v.left(i);
        y = v.mid(i + 1);
    }
    bool fel = false;
    e.tal = {Operand(x, fel), Operand(y, fel), Operand(z, fel)};
    e.fel = fel;
    if (fel) e.varför = QStringLiteral("ett tal går inte att läsa");
    return e;
}

Kontroll KontrolleraPar(const QString& fråga, const QString& svar, bool fetLösning) {
    Kontroll k;
    k.fråga = LäsEkvation(fråga);
    k.svar = LäsEkvation(svar);
    // ok is still false whenever this runs, so a refusal only needs its reason; the equations read
    // so far go back with it.
    auto Fel = [&k](const QString& varför) {
        k.fel = varför;
        return k;
    };
    if (k.fråga.fel) return Fel(QStringLiteral("frågan: ") + k.fråga.varför);
    if (k.svar.fel) return Fel(QStringLiteral("svaret: ") + k.svar.varför);
    if (k.fråga.op != k.svar.op) return Fel(QStringLiteral("olika räknesätt"));
    int blanka = 0;
    for (int i = 0; i < 3; ++i)
        if (!k.fråga.tal[static_cast<std::size_t>(i)]) {
            ++blanka;
            k.blank = i;
        }
    if (blanka != 1) return Fel(QStringLiteral("frågan har inte en tom plats"));
    for (const auto& t : k.svar.tal)
        if (!t) return Fel(QStringLiteral("svaret har en tom plats"));
    const auto& q = k.fråga.tal;
    // The 0 standing in for the blank is never used: each formula below reads only the other two
    // numbers.
    const long long X = q[0].value_or(0), Y = q[1].value_or(0), Z = q[2].value_or(0);
    const QChar op = k.fråga.op;
    // Solving for the blank.
    auto Dela = [&](long long a, long long b, long long& ut) {
        // Only an exact quotient counts: "... · 4 = 12" gives 3, while "... · 5 = 12" is refused,
        // as is a zero divisor.
        if (b == 0 || a % b != 0) return false;
        ut = a / b;
        return true;
    };
    long long l = 0;
    bool löst = true;
    if (op == u'+') l = k.blank == 0 ? Z - Y : k.blank == 1 ? Z - X : X + Y;
    else if (op == u'-') l = k.blank == 0 ? Z + Y : k.blank == 1 ? X - Z : X - Y;
    else if (op == u'·') löst = k.blank == 0 ? Dela(Z, Y, l) : k.blank == 1 ? Dela(Z, X, l) : (l = X * Y, true);
    else löst = k.blank == 0 ? (l = Z * Y, true) : k.blank == 1 ? Dela(X, Z, l) : Dela(X, Y, l);
    if (!löst) return Fel(QStringLiteral("frågan har ingen entydig lösning"));
    k.lösning = l;
    std::array<long long, 3> full = {X, Y, Z};
    full[static_cast<std::size_t>(k.blank)] = l;
    // The dereference depends on the loop above having refused an answer with an empty place.
    for (int i = 0; i < 3; ++i)
        if (*k.svar.tal[static_cast<std::size_t>(i)] != full[static_cast<std::size_t>(i)])
            return Fel(QStringLiteral("svaret är inte frågan ifylld"));
    const long long a = full[0], b = full[1], c = full[2];
    // Division is tested as a product, so b must be checked separately: "0 ÷ ... = 5" solves to 0,
    // and 0 == 0 * 5 would otherwise pass.
    const bool sant = op == u'+' ? a + b == c : op == u'-' ? a - b == c : op == u'·' ? a * b == c : (b != 0 && a == b * c);
    if (!sant) return Fel(QStringLiteral("likheten stämmer inte"));
    if (fetLösning) {
        bool ok = false;
        QString f = k.svar.fet;
        if (f.startsWith(u'(') && f.endsWith(u')')) f = f.mid(1, f.size() - 2);
        // The conversion on the left fills ok before it is read. Unreadable bold text converts to
        // 0, so without !ok it would pass when the solution is 0.
        if (f.toLongLong(&ok) != l || !ok) return Fel(QStringLiteral("den feta delen är inte lösningen"));
    } else if (!k.svar.fet.isEmpty()) {
        return Fel(QStringLiteral("fet del där ingen ska vara"));
    }
    k.ok = true;
    return k;
}

}  // namespace zok::test::drill
