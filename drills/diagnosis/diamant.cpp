/*
 * Fills the numbered item slots with short equations and supplies the number pairs they are made
 * from. SlumpaTalpar draws the pairs and returns them as one £-separated string, which
 * LäsTalparslista turns back into numbers. DiamantText makes an equation out of two numbers, and
 * SkrivEkvation stores it in a slot with its complete form as the answer. The slots are shared
 * state, so a sheet calls Rensa before it writes its first item.
 */
#include "drills/diagnosis/diamant.h"

#include "core/fel.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"
#include "drills/drillblad.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zok::diagnos {

void Rensa() {
    for (int k = 1; k <= HögstaAntalValda; ++k) {
        Plats(k).Uppgiftstext.clear();
        Plats(k).Lösningstext.clear();
    }
}

namespace {

// The upper bound that SH really uses: a reversed range gives the lower one.
long Övre(long låg, long hög) { return hög < låg ? låg : hög; }

// Counts the pairs the draw can reach, with the same reversed-range rule as SH, so each a other
// than 0 adds at least one. With a in 1..3, f2 = 1 and add = -1 the upper limits are 0, 1 and 2,
// which give 1 + 1 + 2 = 4 pairs, too few for SlumpaTalpar.
long AntalMöjligaPar(long f1, long t1, long f2, long t2, long add) {
    long antal = 0;
    for (long a = f1; a <= Övre(f1, t1); ++a) {
        if (a == 0) continue;
        const long hög = add == 0 ? t2 : a + add;
        antal += Övre(f2, hög) - f2 + 1;
    }
    return antal;
}

}  // namespace

QString SlumpaTalpar(double t1Min, double t1Max, double t2Min, double t2Max, double antalPar,
                     double addT2) {
    const long f1 = CInt(t1Min), t1 = CInt(t1Max), f2 = CInt(t2Min), t2 = CInt(t2Max);
    const long add = CInt(addT2);
    const int n = CByte(antalPar);
    if (n > 6) throw OgiltigtArgument(QStringLiteral("Högst sex talpar"));
    if (AntalMöjligaPar(f1, t1, f2, t2, add) < 6)
        throw OändligSlinga(QStringLiteral("Gränserna ger färre än sex olika talpar"));
    std::vector<std::pair<long, long>> par;
    // Six pairs are drawn even when n is smaller; n only decides how many of them are written out.
    while (par.size() < 6) {
        const long a = SH(f1, t1, 0);
        const long b = add == 0 ? SH(f2, t2) : SH(f2, a + add);
        if (std::find(par.begin(), par.end(), std::pair{a, b}) == par.end()) par.emplace_back(a, b);
    }
    QString lista;
    for (int i = 0; i < n; ++i) lista += QString::number(par[i].first) + u'£';
    for (int i = 0; i < n; ++i) lista += QString::number(par[i].second) + u'£';
    return lista;
}

std::vector<double> LäsTalparslista(const QString& lista) {
    std::vector<double> tal;
    QString buffert;
    for (const QChar c : lista) {
        if (c != u'£') {
            buffert += c;
            continue;
        }
        bool ok = false;
        const double v = buffert.trimmed().toDouble(&ok);
        // An empty or unreadable field becomes 0 so that the later numbers keep their places:
        // "7£x£2£" gives 7, 0, 2. Text after the last £ is dropped.
        tal.push_back(ok ? v : 0.0);
        buffert.clear();
    }
    return tal;
}

namespace {

QString Operator(int räknesätt) {
    switch (räknesätt) {
    case Plus: return QStringLiteral(" + ");
    case Minus: return QStringLiteral(" - ");
    case Gånger: return QStringLiteral(" · ");
    case Delat: return QStringLiteral(" / ");
    }
    throw OgiltigtArgument(QStringLiteral("Okänt räknesätt"));
}

QString Talet(float tal, bool sökt, bool parentes, int antalDec) {
    if (sökt) return Lucka;
    // The parentheses depend on the sign: -3 becomes "(-3)", while 3 stays bare even with parentes
    // set.
    const bool inom = parentes && tal < 0;
    QString t = TalTillSträng(tal, antalDec, false);
    return inom ? u'(' + t + u')' : t;
}

}  // namespace

QString DiamantText(double tal1, bool par1, double tal2, bool par2, bool par3, int räknesätt,
                    int sökt, int antalDec, int liktecken) {
    const float a = CSng(tal1), b = CSng(tal2);
    if (liktecken != Form1 && liktecken != Form2)
        throw OgiltigtArgument(QStringLiteral("Okänd likhetsform"));
    if (liktecken == Form1 && (räknesätt == Minus || räknesätt == Delat))
        throw OgiltigtArgument(QStringLiteral("Likhetsformen ger en falsk likhet"));
    const QString op = Operator(räknesätt);
    float r = 0;
    // The two cases that divide by b: Form2 with Delat, and Form1 with Gånger, where R is the
    // missing factor.
    const bool kvot = (liktecken == Form2 && räknesätt == Delat) || (liktecken == Form1 && räknesätt == Gånger);
    if (kvot && b == 0) throw DivisionMedNoll();
    if (liktecken == Form2) {
        switch (räknesätt) {
        case Plus: r = a + b; break;
        case Minus: r = a - b; break;
        case Gånger: r = a * b; break;
        default: r = a / b; break;
        }
    } else {
        // Form1 solves a = b op R for R: 9 and 7 with Plus give 2 (9 = 7 + 2), 12 and 3 with
        // Gånger give 4 (12 = 3 · 4).
        r = räknesätt == Plus ? a - b : a / b;
    }
    QString t = Talet(a, sökt == 1, par1, antalDec);
    t += liktecken == Form1 ? QStringLiteral(" = ") : op;
    t += Talet(b, sökt == 2, par2, antalDec);
    t += liktecken == Form2 ? QStringLiteral(" = ") : op;
    t += Talet(r, sökt == 3, par3, antalDec);
    return t;
}

void SkrivEkvation(int nr, double a, double b, int räknesätt, int sökt, int liktecken) {
    // Both texts are built before the slot is written, so an exception from DiamantText leaves the
    // slot as it was.
    SkrivDrilluppgift(nr, DiamantText(a, false, b, false, false, räknesätt, sökt, 0, liktecken),
              DiamantText(a, false, b, false, false, räknesätt, 0, 0, liktecken));
}

}  // namespace zok::diagnos
