// Two dice on the outcome grid (14-17): the 36 outcomes as a 7 x 7 grid on
// squared paper, the faces along the top and down the left side, and on the
// answer sheet a frame round every favourable outcome.

#include "topics/sannolikhet/sannolikhet.h"

#include "core/delbarhet.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zok {

using namespace sannolikhet;

namespace {

// The probability statement of k outcomes out of 36, with the note that
// k/36 can be reduced.
QString Block36(const char* huvud, int k) {
    QString s = Sannolikhetsblock(QString::fromUtf8(huvud), k, 36, 0);
    // The remark is appended only when k and 36 share a factor, so k = 6 gets it and k = 5 does
    // not.
    if (SGF(k, 36) > 1) s += Txt("#(ß", k, "÷36¶ kan förkortas)# ");
    return s;
}

// The bare fraction k/36 without the remark about reducing, used as the short answer by 15, 16 and
// 17. Nr14 has three parts to answer and passes its whole answer text instead.
QString KortSvar36(int k) { return Txt("ÓSvar:Ò Sannolikheten #är Ó", Bråk(k, 36), "Ò# "); }

using Rutor = std::vector<std::pair<int, int>>;

// The grid: sums when asked for, the headers, the separating lines of an
// answer grid, then the frames in the order given.
void Rutnät(float Bredd, bool summor, bool linjer, const Rutor& ramar) {
    // Cells are addressed as column, row from 1, and row 1 and column 1 hold the faces. Face a
    // along the top therefore sits in column a + 1 and face b down the side in row b + 1. The
    // callers build their frame lists with the same shift, so the two must change together.
    auto& k = UtKoordinatsystem();
    k.RutBlad(Bredd, 7, 7);
    if (summor)
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) k.SkrivRB(Bredd, 7, 7, Heltalstext(a + b), a + 1, b + 1);
    for (int a = 1; a <= 6; ++a) k.SkrivRB(Bredd, 7, 7, Heltalstext(a), a + 1, 1);
    for (int b = 1; b <= 6; ++b) k.SkrivRB(Bredd, 7, 7, Heltalstext(b), 1, b + 1);
    if (linjer) {
        k.LinjeRB(Bredd, 7, 7, 1, 1, 7, 1, 7);
        k.LinjeRB(Bredd, 7, 7, 1, 1, 1, 7, 7);
    }
    for (const auto& [c, r] : ramar) k.RamaInRutaRB(Bredd, 7, 7, c, r);
}

// A field read as a whole number, kept within a byte (a text without a
// leading number reads as 0).
int FältTal(const std::vector<QString>& f, std::size_t i) {
    // The clamp comes before the conversion, so CInt only meets values from 0 to 255 whatever
    // number the text holds. The at() call throws if the field list is too short.
    const double v = std::clamp(LäsTal(f.at(i)), 0.0, 255.0);
    return CInt(v);
}

}  // namespace

void frmSannolikhet::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(14))) return;
    const int s = SH(2, 12);
    // The number of ways to reach a sum rises by one up to 7 and then falls by one: s = 7 gives 6,
    // s = 9 gives 13 - 9 = 4 and s = 12 gives 1.
    const int k = s <= 7 ? s - 1 : 13 - s;
    Plats(Nr).FigurParameterSvar = Heltalstext(s);
    const QString fråga =
        Txt("Här visas de summor, som kan bildas, när man slår två tärningar. ",
            "Överst ena tärningens olika utfall. Lodräta raden till vänster visar den andra tärningens utfall. ", NyRad(),
            "A/ Hur många olika kombinationer kan bildas? ", NyRad(), "B/ Hur många utfall ger summan ", s, "? ", NyRad(),
            "C/ Hur stor är sannolikheten att ögonsumman blir ", s, ", om man slår två tärningar? ", NyRad());
    const QString svar = Txt("ÓSvar:Ò ", NyRad(), "ÓA/Ò Det finns Ó36 olika utfallÒ. ", NyRad(), "ÓB/ ", k,
                             " utfallÒ ger summan ", s, ". ", NyRad(), Block36("ÓC/Ò Sannolikheten #är Ó", k));
    // The type wrote no writing rows, so the slot kept those of the exercise
    // it held before; it gets the four of its neighbour (15).
    SkrivUppgift(Nr, fråga, svar, svar, 4, 68);
}

// The question figure frames the twelve header cells, leaving out the corner, to point out the
// faces the text explains. It ignores its parameter, so the sum asked for is not marked.
void frmSannolikhet::Nr14F(Byte, const QString&, float Bredd) {
    Rutor ramar;
    for (int i = 2; i <= 7; ++i) {
        ramar.emplace_back(1, i);
        ramar.emplace_back(i, 1);
    }
    Rutnät(Bredd, true, false, ramar);
}

void frmSannolikhet::Nr14s(Byte, const QString& Parameter, float Bredd) {
    const int s = FältTal({Parameter}, 0);
    Rutor ramar;
    // Cell (c, r) holds the sum c + r - 2, so the row is s + 2 - c. The limits on c keep both
    // coordinates within 2 to 7: s = 9 runs c from 4 to 7 with r from 7 down to 4, four frames, as
    // many as Nr14 counts. A sum outside 2 to 12 gets no frames.
    if (s >= 2 && s <= 12)
        for (int c = std::max(2, s - 5); c <= std::min(7, s); ++c) ramar.emplace_back(c, s + 2 - c);
    Rutnät(Bredd, true, true, ramar);
}

void frmSannolikhet::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(15))) return;
    const int q = SH(0, 1);
    // The limits stay on their own side of 7, which keeps the favourable outcomes between 3 and 15
    // of the 36.
    const int g = q == 1 ? SH(3, 6) : SH(8, 11);
    const char* W = q == 1 ? "högst" : "minst";
    int k = 0;   // sums at most g, or at least g
    // Counting over all 36 pairs serves both directions. At most 4 gives 1 + 2 + 3 = 6 outcomes,
    // at least 9 gives 4 + 3 + 2 + 1 = 10.
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) k += q == 1 ? a + b <= g : a + b >= g;
    // Nr15s reads these back in the same order: the direction first, then the limit.
    Plats(Nr).FigurParameterSvar = Txt(q, "£", g);
    const QString fråga =
        Txt("Hur stor är sannolikheten, för att man  skall få ögonsumman ", W, " ", g, ", när man slår två tärningar. ");
    const QString lösning = Txt(k, "Ò utfall av 36 har summan ", W, " ", g, ". ", NyRad(),
                                Block36("ÓSvar:Ò Sannolikheten #är Ó", k));
    SkrivUppgift(Nr, fråga, lösning, KortSvar36(k), 4, 19);
}

void frmSannolikhet::Nr15s(Byte, const QString& Parameter, float Bredd) {
    const std::vector<QString> f = Parameterfält(Parameter, 2, 1);
    const bool högst = LäsTal(f[0]) != 0;
    const int g = FältTal(f, 1);
    Rutor ramar;
    if (högst) {
        // A cell qualifies when c + r - 2 is at most g. For g = 4 the rows 2, 3 and 4 get 3, 2 and
        // 1 frames, the 6 that Nr15 counted.
        for (int r = 2; r <= std::min(g, 7); ++r)
            for (int c = 2; c <= std::min(g - r + 2, 7); ++c) ramar.emplace_back(c, r);
    } else {
        // Row g - 5 is the first where even column 7 reaches the limit. For g = 9 the rows 4 to 7
        // get 1, 2, 3 and 4 frames, 10 in all.
        for (int r = std::max(g - 5, 2); r <= 7; ++r)
            for (int c = std::max(g - r + 2, 2); c <= 7; ++c) ramar.emplace_back(c, r);
    }
    Rutnät(Bredd, true, true, ramar);
}

void frmSannolikhet::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(16))) return;
    const int q = SH(1, 2);
    // Stays 0 for the question about equal dice, so the parameter has two fields in either case.
    int v = 0;
    QString fråga;
    int k = 0;
    if (q == 1) {
        v = SH(1, 6);
        fråga = Txt("Man slår två tärningar. Hur stor är sannolikheten att en av dem (men inte den andra) är en ",
                    Tärningssida(v), "? ");
        // Five outcomes have the face on the first die only and five on the second only. The
        // double is left out, as the question excludes it.
        k = 10;
    } else {
        fråga = QStringLiteral("Man slår två tärningar. Hur stor är sannolikheten att båda visar lika många ´´ögon´´? ");
        k = 6;
    }
    Plats(Nr).FigurParameterSvar = Txt(q, "£", v);
    const QString lösning =
        Txt("Av de 36 utfallen ´´duger´´ ", k, ". ", NyRad(), Block36("ÓSvar:Ò Sannolikheten #är Ó", k));
    SkrivUppgift(Nr, fråga, lösning, KortSvar36(k), 2, 18);
}

void frmSannolikhet::Nr16s(Byte, const QString& Parameter, float Bredd) {
    const std::vector<QString> f = Parameterfält(Parameter, 2, 1);
    const int q = FältTal(f, 0), v = FältTal(f, 1);
    Rutor ramar;
    // The two comparisons must differ, which means exactly one die shows v. For v = 3 this frames
    // column 4 and row 4 except the cell where they cross. When q is not 1 the diagonal is framed
    // and v plays no part.
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (q == 1 ? (a == v) != (b == v) : a == b) ramar.emplace_back(a + 1, b + 1);
    Rutnät(Bredd, false, true, ramar);
}

void frmSannolikhet::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, SannolikhetHuvud(17))) return;
    const int d = SH(1, 5);
    int k = 0;
    // The difference is taken without sign, so either die may be the higher one and the count is
    // 2(6 - d): d = 2 gives 8 outcomes.
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) k += std::abs(a - b) == d;
    Plats(Nr).FigurParameterSvar = Heltalstext(d);
    const QString fråga = Txt("Två tärningar slås. Hur stor är sannolikheten att den ena tärningen visar ",
                              TalTillText(d, false), d == 1 ? " ´´öga´´" : " ´´ögon´´", " mer än den andra? ");
    const QString lösning =
        Txt("Av de 36 utfallen ´´duger´´ ", k, ". ", NyRad(), Block36("ÓSvar:Ò Sannolikheten #är Ó", k));
    SkrivUppgift(Nr, fråga, lösning, KortSvar36(k), 2, 18);
}

void frmSannolikhet::Nr17s(Byte, const QString& Parameter, float Bredd) {
    // Kept as a decimal number and compared exactly, so a value that is not a whole number frames
    // nothing.
    const double d = LäsTal(Parameterfält(Parameter, 1, 0)[0]);
    Rutor ramar;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (std::abs(a - b) == d) ramar.emplace_back(a + 1, b + 1);
    Rutnät(Bredd, false, true, ramar);
}

}  // namespace zok
