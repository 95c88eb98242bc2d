/*
 * Checks, splits, draws and exports the text of a formula, working with the limit tables that
 * Gränser() hands out. Formelfel is the gate: it counts the codes, tests the limits in the tables
 * and then each row as MedGränser expands it, which is the same expansion that RitaRad draws and
 * Exportkod hands over. RitaFormel chooses between the rows of the text itself and the stored rows
 * of EkvSys(), which it also fills. The tables and the equation system are shared state, so the
 * caller must copy its boxes into the tables before it checks or draws.
 */
#include "tools/formula/formelrader.h"

#include "core/formelkod.h"
#include "core/formelkontroll.h"
#include "core/rutetal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "core/yta.h"
#include "typeset/grans.h"
#include "typeset/skrivord.h"

namespace zok {

namespace {
const QChar kRadskifte(u'§');
// The place of a mark is its row number less one, so the order is fixed: Systemrad turns index 0
// to 4 into row 1 to 5.
const QString kMarkörer = QStringLiteral("ƒðÇ©¢");
}  // namespace

Ekvationssystem& EkvSys() {
    static Ekvationssystem s;
    return s;
}

std::optional<QString> Balansfel(const QString& kod) {
    auto antal = [&](char16_t c) { return kod.count(QChar(c)); };
    const auto rot = antal(u'®'), rotSlut = antal(u'¤'), upp = antal(u'^'), uppSlut = antal(u'»');
    const auto ned = antal(u'¿'), nedSlut = antal(u'«'), bråk = antal(u'ß'), nämnare = antal(u'÷'),
               bråkSlut = antal(u'¶');
    // Within this group a later mismatch overwrites an earlier one, and the fraction codes are
    // compared only once roots, superscripts and indexes balance. The order of the codes is not
    // looked at: "»^" has one of each and passes here.
    std::optional<QString> fel;
    if (rotSlut < rot) fel = QStringLiteral("RotSluttecken saknas");
    if (rotSlut > rot) fel = QStringLiteral("För många RotSluttecken");
    if (uppSlut < upp) fel = QStringLiteral("UpphöjtSluttecken saknas");
    if (uppSlut > upp) fel = QStringLiteral("För många UpphöjtSluttecken");
    if (nedSlut < ned) fel = QStringLiteral("IndexSluttecken saknas");
    if (nedSlut > ned) fel = QStringLiteral("För många IndexSluttecken");
    if (fel) return fel;
    if (nämnare < bråk) fel = QStringLiteral("NämnareBörjartecken saknas");
    if (nämnare > bråk) fel = QStringLiteral("För många NämnareBörjartecken");
    if (fel) return fel;
    if (bråkSlut < bråk) fel = QStringLiteral("NämnareSluttecken saknas");
    if (bråkSlut > bråk) fel = QStringLiteral("För många NämnareSlutteckentecken");
    return fel;
}

QStringList Formelrader(const QString& kod) { return kod.split(kRadskifte); }

int Systemrad(const QString& kod) {
    if (kod.isEmpty()) return 0;
    const auto i = kMarkörer.indexOf(kod.front());
    return i < 0 ? 0 : static_cast<int>(i) + 1;
}

std::optional<QString> Formelfel(const QString& kod) {
    if (auto fel = Balansfel(kod)) return fel;
    if (kod.size() > kKodradMax)
        return QStringLiteral("Formeln får ha högst %1 tecken.").arg(kKodradMax);
    const QStringList rader = Formelrader(kod);
    if (rader.size() > kRaderMax) return QStringLiteral("Formeln får ha högst %1 rader.").arg(kRaderMax);
    // The rows are wrapped in "#" further down, so one inside the text would end its unit too
    // early.
    if (kod.contains(QLatin1Char('#'))) return QStringLiteral("Tecknet # kan inte stå i formeln.");
    const Gränstabeller& g = Gränser();
    // Entries 1 to 3 of the eight tables are tested even when their sign does not occur in the
    // formula.
    for (int n = 1; n <= 3; ++n)
        for (const QString* gräns : {&g.IntegralUndre(n), &g.IntegralÖvre(n), &g.KlammerUndre(n), &g.KlammerÖvre(n),
                                     &g.SummagränsUnder(n), &g.SummagränsÖver(n), &g.LimVariabel(n), &g.LimGräns(n)})
            if (auto fel = Gränsfel(*gräns)) return fel;
    for (const QString& rad : rader)
        if (auto fel = FormelkodFel(QLatin1Char('#') + MedGränser(rad) + QLatin1Char('#'))) return fel;
    return std::nullopt;
}

std::optional<QString> Gränsfel(const QString& gräns) {
    for (const QChar c : {fk::Enhet, fk::UndreGränsSlut, fk::ÖvreGränsSlut, fk::Insättning, fk::Integral, fk::Summa,
                          fk::LimTabell})
        if (gräns.contains(c))
            return Txt("Tecknet ", c, " kan inte stå i en gräns, som i ´´", SkrivetIRutan(gräns), "´´.");
    return std::nullopt;
}

QString MedGränser(const QString& rad) {
    QString ut;
    const Gränstabeller& g = Gränser();
    int integraler = 0, klammrar = 0;
    for (qsizetype i = 0; i < rad.size(); ++i) {
        const QChar c = rad[i];
        ut += c;
        const bool integral = c == u'È', klammer = c == u']';
        if (!integral && !klammer) continue;
        // Limits already in the row: a "£" before the next sign.
        qsizetype j = i + 1;
        while (j < rad.size() && rad[j] != u'£' && rad[j] != u'È' && rad[j] != u']') ++j;
        // The counter moves on even when the row gives the limits itself, so the next sign still
        // gets the entry of its own number. Both counters begin at zero in each call, that is, for
        // each row.
        const int n = integral ? ++integraler : ++klammrar;
        if (j < rad.size() && rad[j] == u'£') continue;
        if (n > 3) continue;
        const QString undre = integral ? g.IntegralUndre(n) : g.KlammerUndre(n);
        const QString övre = integral ? g.IntegralÖvre(n) : g.KlammerÖvre(n);
        if (undre.isEmpty() && övre.isEmpty()) continue;
        // With -2 and 3 as entry 1, "Èx" becomes "È-2£3@x". One empty side still gets both marks:
        // "È£3@x".
        ut += undre + QChar(u'£') + övre + QChar(u'@');
    }
    return ut;
}

namespace {

// Draws one row with the limits that belong to its signs: the k-th limit
// sign of the formula takes the editor's k-th limit, so the tables are
// moved on by the signs of the rows above and put back afterwards.
void RitaRad(const QString& rad, double x, double y, int limFöre) {
    Gränstabeller& g = Gränser();
    // Copies, since the loop overwrites the tables it takes its values from. With limFöre 1, entry
    // 1 gets the old 2, entry 2 the old 3, and entry 3 becomes empty.
    const Fält<QString, 0, 3> variabel = g.LimVariabel, gräns = g.LimGräns;
    for (int n = 1; n <= 3; ++n) {
        const int k = n + limFöre;
        g.LimVariabel(n) = k <= 3 ? variabel(k) : QString();
        g.LimGräns(n) = k <= 3 ? gräns(k) : QString();
    }
    try {
        SkrivOrd(x, y, MedGränser(rad));
    } catch (...) {
        // The tables are shared, so they must be whole again also when the drawing throws.
        g.LimVariabel = variabel;
        g.LimGräns = gräns;
        throw;
    }
    g.LimVariabel = variabel;
    g.LimGräns = gräns;
}

}  // namespace

void RitaFormel(Yta& yta, const QString& kod, double x, double y) {
    SättUt(&yta);
    const int sysrad = Systemrad(kod);
    if (sysrad > 0) {
        Ekvationssystem& s = EkvSys();
        // Stored before the drawing, so that the loop below finds the new text among the system's
        // rows; rows not yet stored are empty.
        s.Rader(sysrad) = kod;
        // At type size 22 the rows of the two-row system stand 484 apart, those of the three-row
        // system 440.
        const double steg = (sysrad <= 2 ? 22.0 : 20.0) * yta.FontSize();
        const int först = sysrad <= 2 ? 1 : 3, sist = sysrad <= 2 ? 2 : 5;
        int lim = 0;
        for (int r = först; r <= sist; ++r) {
            RitaRad(s.Rader(r), x, y + (r - först) * steg, lim);
            lim += static_cast<int>(s.Rader(r).count(QChar(u'Á')));
        }
    } else {
        int lim = 0, k = 0;
        for (const QString& rad : Formelrader(kod)) {
            const double h = yta.TextHeight(QStringLiteral("H"));
            RitaRad(rad, x, y + k * h, lim);
            lim += static_cast<int>(rad.count(QChar(u'Á')));
            ++k;
        }
    }
}

QString Exportkod(const QString& kod, bool* harGränser) {
    QStringList delar;
    for (const QString& rad : Formelrader(kod)) delar << QLatin1Char('#') + MedGränser(rad) + QLatin1Char('#');
    if (harGränser) *harGränser = kod.contains(QChar(u'Á')) || kod.contains(QChar(u'É'));
    return delar.join(NyRad());
}

}  // namespace zok
