/*
 * Fills the table that ties exercise numbers to the generator's methods, steers calls into it, and
 * supplies the text helpers for linear functions. A call enters through KörFrånFormuläret, which
 * may blank the figure letter before the table takes over. The helpers keep no state between
 * calls; BlandadLinje alone draws at random. Equations travel as lists of Ledterm: Blanda reorders
 * such a list and E turns it into text.
 */
#include "topics/funktionerlinjara/funktionerlinjara.h"
#include "topics/funktionerlinjara/funktionerlinjara_intern.h"

#include "core/fel.h"
#include "core/figurdata.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <array>
#include <cmath>

namespace zok {

frmFunktionerLinjara::frmFunktionerLinjara() {
    // One row per exercise number. Rows without figure methods run their
    // exercise for any figure letter; rows with an answer figure only draw
    // it for "s"/"S" and do nothing for another letter. Nr57 and Nr58 have
    // no row.
    using T = frmFunktionerLinjara;
    // In a row the question figure comes third and the answer figure fourth, so the empty braces
    // hold the third place where there is only an answer figure. Without them, Nr9s would land in
    // the question figure's place.
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},
        {5, Metod(this, &T::Nr5)},
        {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},
        {8, Metod(this, &T::Nr8)},
        {9, Metod(this, &T::Nr9), {}, Figur(this, &T::Nr9s)},
        {10, Metod(this, &T::Nr10), {}, Figur(this, &T::Nr10s)},
        {11, Metod(this, &T::Nr11), {}, Figur(this, &T::Nr11s)},
        {12, Metod(this, &T::Nr12)},
        {13, Metod(this, &T::Nr13)},
        {14, Metod(this, &T::Nr14)},
        {15, Metod(this, &T::Nr15)},
        {16, Metod(this, &T::Nr16)},
        {17, Metod(this, &T::Nr17), Figur(this, &T::Nr17F), Figur(this, &T::Nr17s)},
        {18, Metod(this, &T::Nr18), Figur(this, &T::Nr18F), Figur(this, &T::Nr18s)},
        {19, Metod(this, &T::Nr19), {}, Figur(this, &T::Nr19s)},
        {20, Metod(this, &T::Nr20), {}, Figur(this, &T::Nr20s)},
        {21, Metod(this, &T::Nr21), {}, Figur(this, &T::Nr21s)},
        {22, Metod(this, &T::Nr22), {}, Figur(this, &T::Nr22S)},
        {23, Metod(this, &T::Nr23)},
        {24, Metod(this, &T::Nr24)},
        {25, Metod(this, &T::Nr25)},
        {26, Metod(this, &T::Nr26), {}, Figur(this, &T::Nr26S)},
        {27, Metod(this, &T::Nr27)},
        {28, Metod(this, &T::Nr28)},
        {29, Metod(this, &T::Nr29)},
        {30, Metod(this, &T::Nr30)},
        {31, Metod(this, &T::Nr31)},
        {32, Metod(this, &T::Nr32)},
        {33, Metod(this, &T::Nr33), {}, Figur(this, &T::Nr33s)},
        {34, Metod(this, &T::Nr34)},
        {35, Metod(this, &T::Nr35)},
        {36, Metod(this, &T::Nr36)},
        {37, Metod(this, &T::Nr37)},
        {38, Metod(this, &T::Nr38)},
        {39, Metod(this, &T::Nr39)},
        {40, Metod(this, &T::Nr40), Figur(this, &T::Nr40F), Figur(this, &T::Nr40s)},
        {41, Metod(this, &T::Nr41)},
        {42, Metod(this, &T::Nr42)},
        {43, Metod(this, &T::Nr43)},
        {44, Metod(this, &T::Nr44)},
        {45, Metod(this, &T::Nr45)},
        {46, Metod(this, &T::Nr46)},
        {47, Metod(this, &T::Nr47)},
        {48, Metod(this, &T::Nr48)},
        {49, Metod(this, &T::Nr49)},
        {50, Metod(this, &T::Nr50)},
        {51, Metod(this, &T::Nr51)},
        {52, Metod(this, &T::Nr52), {}, Figur(this, &T::Nr52s)},
        {53, Metod(this, &T::Nr53)},
        {54, Metod(this, &T::Nr54)},
        {55, Metod(this, &T::Nr55)},
        {56, Metod(this, &T::Nr56)},
    });
}

void frmFunktionerLinjara::KörFrånFormuläret(int UppgiftIMomentetIn, int UtskriftsNummerIn, bool KortIn,
                                             const QString& BildIn, const QString& ParameterF,
                                             const QString& ParameterS, float Bredd) {
    const bool figurbokstav = BildIn == QLatin1String("f") || BildIn == QLatin1String("F") ||
                              BildIn == QLatin1String("s") || BildIn == QLatin1String("S");
    // Rows 17 and 18 have a figure for both "f" and "s", so another letter, say "x", is replaced
    // by an empty one to get the exercise itself. Row 40 also has both figures but is left to the
    // table's own handling.
    if ((UppgiftIMomentetIn == 17 || UppgiftIMomentetIn == 18) && !BildIn.isEmpty() && !figurbokstav) {
        m_rutter.Kör(UppgiftIMomentetIn, UtskriftsNummerIn, KortIn, QString(), ParameterF, ParameterS, Bredd);
        return;
    }
    m_rutter.Kör(UppgiftIMomentetIn, UtskriftsNummerIn, KortIn, BildIn, ParameterF, ParameterS, Bredd);
}

namespace funktionerlinjara {

QString E(const std::vector<Ledterm>& termer) {
    // This must come before the copying, since the arrays below have ten slots and an eleventh
    // term would be written past their end.
    if (termer.empty() || termer.size() > 10) throw OgiltigtArgument("E: 1 till 10 termer");
    std::array<std::optional<float>, 10> k{};
    std::array<QString, 10> b{};
    for (std::size_t i = 0; i < termer.size(); ++i) {
        k[i] = termer[i].k;
        b[i] = termer[i].b;
    }
    const QString e;
    // The first coefficient is a plain float while the other nine are optional, so slots after the
    // last term go in as nullopt rather than as a zero coefficient. The list is not empty here, so
    // k[0] always holds a value and the fallback 0 is not used.
    return Ekvation(k[0].value_or(0.f), b[0], e, k[1], b[1], e, k[2], b[2], e, k[3], b[3], e, k[4], b[4], e, k[5],
                    b[5], e, k[6], b[6], e, k[7], b[7], e, k[8], b[8], e, k[9], b[9], e);
}

std::vector<Ledterm> Blanda(const std::vector<Ledterm>& kanon, const QString& p) {
    std::vector<Ledterm> ut;
    bool likaPlacerat = false;
    for (const QChar c : p) {
        const int plats = c.digitValue();
        // digitValue gives -1 for a character that is no digit, so this test catches that as well
        // as 0 and places beyond the list. One digit names one place, so only the first nine terms
        // can be reached. Repeated digits are not checked and repeat the term.
        if (plats < 1 || plats > static_cast<int>(kanon.size())) throw IndexFel("Blanda: plats utanför listan");
        Ledterm t = kanon[static_cast<std::size_t>(plats - 1)];
        // The sign is tested before the flag is set, so "=" itself is not negated, only what
        // follows it. The equation stays equivalent because the canonical list has 0 on its right
        // side.
        if (likaPlacerat) t.k = -t.k;
        if (t.b == QLatin1String("=")) likaPlacerat = true;
        ut.push_back(t);
    }
    return ut;
}

std::vector<Ledterm> BlandadLinje(int k, int m, int c) {
    // This is c·y = k·c·x + m·c with everything moved to the left; k = 2, m = 3, c = 2 gives -4x +
    // 2y - 6 = 0. The order matters, as the digits drawn below refer to it: 1 is x, 2 is y, 3 the
    // constant, 4 "=". With c = 0 every coefficient would vanish.
    const std::vector<Ledterm> kanon{{float(-k * c), QStringLiteral("x")},
                                     {float(c), QStringLiteral("y")},
                                     {float(-m * c), QString()},
                                     Lika()};
    QString p;
    // An order starting "24" puts the y term alone on the left: with the numbers above, "2413"
    // reads 2y = 4x + 6. The mirrored "1342", -4x - 6 = -2y, is let through.
    do p = SlumpaSiffror(4, false);
    while (p.startsWith(QLatin1String("24")));
    return Blanda(kanon, p);
}

QString LinjeEkv(float k, float m) {
    return E({{1, QStringLiteral("y")}, Lika(), {k, QStringLiteral("x")}, {m, QString()}});
}

QString Parlista(const QStringList& par) {
    QString s;
    const auto n = par.size();
    for (qsizetype j = 0; j < n; ++j) {
        s += par[j];
        // For a single pair n - 2 is -1, so neither branch runs and the pair stands alone; this
        // relies on n being signed. Three pairs give "a, b och c".
        if (j < n - 2)
            s += QStringLiteral(", ");
        else if (j == n - 2)
            s += QStringLiteral(" och ");
    }
    return s;
}

void TabellKolumn(QString& xrad, QString& yrad, double x, double y, int W) {
    // The widths are character counts: every character, "#" and ":"
    // included, counts as one, so the result does not depend on a surface.
    // The loops are bounded as well, whatever the cell.
    QString xc = QStringLiteral(" ") + TalTillSträng(x, 3, false);
    // A number too long for W is not cut; the column just grows, and the y row follows because it
    // is measured against the x row's real length.
    for (int i = 0; xc.size() < W && i < 100; ++i) xc.prepend(QLatin1Char(' '));
    xrad += xc;
    QString yc = QStringLiteral("  ") + TalTillSträng(y, 3, false);
    // Padding goes two characters at a time, so the y row can end one character past the x row.
    // Whole rows are compared, so the next column can absorb the excess.
    for (int i = 0; yrad.size() + yc.size() < xrad.size() && i < 100; ++i) yc.prepend(QStringLiteral("  "));
    yrad += yc;
}

QString Punktlista(float k, float m) {
    QStringList par;
    for (int x = -6; x <= 6; ++x) {
        const float y = k * static_cast<float>(x) + m;
        // Steep lines lose points here: k = 2, m = 1 keeps x from -3 to 2, as x = 3 gives 7. If no
        // point remains, the result is just the ending.
        if (std::fabs(y) > 6.f) continue;
        // The tolerance lets a y with a small rounding error count as whole. Otherwise y is
        // written with one decimal, and ";" separates the coordinates so that it can't be confused
        // with the decimal comma; k = 0.5, m = 1 takes this branch at x = 1, where y is 1.5.
        if (std::fabs(y - std::round(y)) <= 0.1f)
            par << Txt("(", x, ",", Taltext(y), ")");
        else
            par << Txt("(", x, ";", TalTillSträng(y, 1, false), ")");
    }
    return Parlista(par) + QStringLiteral(" \n");
}

std::optional<std::pair<double, double>> LäsLinje(const QString& data) {
    const Figurdata d(data);
    // Both fields must be present and not blank before they are read as numbers, so "2£3" gives
    // the pair 2 and 3 while "2£" gives nullopt. Whether the text is numeric is not tested here.
    if (d.Antal() < 2 || d.Text(1).trimmed().isEmpty() || d.Text(2).trimmed().isEmpty()) return std::nullopt;
    return std::make_pair(d.Tal(1), d.Tal(2));
}

}  // namespace funktionerlinjara

}  // namespace zok
