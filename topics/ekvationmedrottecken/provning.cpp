// Radical equations solved by squaring: √(L + d) = L + c in eight layouts
// (type 8) and L = -c + √(L + d) rearranged in eight layouts (type 9). The
// equation is built backwards from two roots drawn as halves; squaring
// gives L² + pL + q = 0, solved by the pq formula, and the test of both
// roots in the given equation rejects the false one.

#include "topics/ekvationmedrottecken/ekvationmedrottecken.h"

#include "topics/ekvationmedrottecken/ekvationmedrottecken_intern.h"

#include "core/taltext.h"
#include "core/txt.h"

#include <cassert>
#include <cmath>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::MedListrubrik;
using namespace ekvationmedrottecken;

namespace {

// The sample equations in these two headings are fixed text; the tasks take their numbers from
// DraRotpar.
constexpr Uppgiftshuvud kNr8 = MedListrubrik(
    Rothuvud("Lös roten ur (x + 3) = x - 5   Pröva!", 8, "C",
             "Ekvation med ett binom i ett led bestående av en variabel utan koefficient och ett tal. Andra ledet "
             "samma sak under ett rottecken. Kvadrera - Lös - Pröva rötterna. "),
    "Lös ekv. ® x + 3¤ = x - 5   Pröva!");
constexpr Uppgiftshuvud kNr9 = MedListrubrik(
    Rothuvud("Lös x = 5 + roten ur(x + 3)  Pröva!", 8, "C",
             "Ekv med variabel utan koefficient samt ett tal under ett rottecken. Dessutom variabel utan koefficent "
             "och ett tal, en eller båda i samma led som roten. Sortera om - Kvadrera - Lös - Pröva. "),
    "Lös ekv. x = 5 + ® x + 3¤  Pröva!");

// The root side's value √(r + d), taken in double and kept in single precision.
float Rotvärde(float r, float d) { return static_cast<float>(std::sqrt(static_cast<double>(r + d))); }

// The sum of two numbers as the equation writer shows it.
QString Summa(float x, float y) { return Ekv({Tal(x), Tal(y)}); }

// " - |v|" for v ≥ 0, " + |v|" for a negative v: the term -v after another.
QString Minus(float v) { return Txt(v >= 0 ? " - " : " + ", T2(std::fabs(v))); }
// " + |v|" for v ≥ 0, " - |v|" for a negative v.
QString Plus(float v) { return Txt(v >= 0 ? " + " : " - ", T2(std::fabs(v))); }

QString Svarsrad(const QString& L, float svar) { return Txt("#ÓSvar: ", L, " = ", T2(svar), "Ò# ", NyRad()); }

}  // namespace

// One layout number steers the question, the squared rows and the test rows, so that the sides and
// the order of terms agree all the way through. With c = 2, d = 8 and layout 1 the task is √(L +
// 8) = L + 2, the roots tested are 1 and -4, and the answer is 1.
void frmEkvationMedRottecken::Nr8(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr8)) return;
    const QString L = Bokstav();
    const Rotpar r = DraRotpar();
    const int layout = SH(1, 8);
    const float c = r.c, d = r.d;
    // With c ≠ d no root has r + c = 0, so a true root never fails the
    // product test below.
    assert(c != d);

    const QString Ld = VariabelFörst(L, d), dL = TalFörst(L, d), Lc = VariabelFörst(L, c), cL = TalFörst(L, c);
    // These three flags describe the same eight layouts as the switch in KvadreradeRader; a change
    // in one place must be made in the other, or the squared row will no longer match the
    // question.
    const bool variabelFörstIRoten = layout == 1 || layout == 2 || layout == 5 || layout == 6;
    const bool variabelFörstUtanför = layout % 2 == 1;
    const QString rot = Txt("® ", variabelFörstIRoten ? Ld : dL, "¤");
    const QString binom = variabelFörstUtanför ? Lc : cL;
    const bool rotTillVänster = layout <= 4;
    const QString fråga = rotTillVänster ? Txt(rot, " = ", binom) : Txt(binom, " = ", rot);

    QString lösning = Txt("Ekvationen kvadreras ", NyRad(), KvadreradeRader(L, r, layout), PqRader(L, r));
    // The starting value does not survive the loop, since DraRotpar's conditions make exactly one
    // of the two roots pass.
    float svar = 0;
    for (const float x : {r.r1, r.r2}) {
        // Both candidates solve the squared equation, so x + d equals (x + c)². The radicand is
        // therefore not negative, and the two sides have the same size and can differ only in
        // sign.
        const float rotsida = Rotvärde(x, d), övrig = x + c;
        const QString rotText =
            Txt(" #® ", variabelFörstIRoten ? Summa(x, d) : Summa(d, x), "¤# ");
        const QString övrigText = variabelFörstUtanför ? Summa(x, c) : Summa(c, x);
        // A positive product means equal signs and thus a true root. For c = 2 and d = 8, x = 1
        // gives 3 · 3 = 9 and passes, while x = -4 gives 2 · (-2) = -4 and fails.
        const bool godkänd = rotsida * övrig > 0;
        if (godkänd) svar = x;
        // Texts and values are turned round by the same flag; if just one pair were swapped, VL
        // would be shown with the number of HL.
        const QString VL = rotTillVänster ? rotText : övrigText, HL = rotTillVänster ? övrigText : rotText;
        const float vl = rotTillVänster ? rotsida : övrig, hl = rotTillVänster ? övrig : rotsida;
        lösning += Txt("Prövning av #", L, " = ", T2(x), "# ", NyRad(), "VL = ", VL, " = ", T2(vl), "# ", NyRad(),
                       "HL = ", HL, " = ", T2(hl), "# ", godkänd ? " = VL " : " ¥ VL ", NyRad());
    }
    const QString svarsrad = Svarsrad(L, svar);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", fråga, "# ", NyRad()), lösning + svarsrad, svarsrad, 0, 95);
}

// The question is the type 8 equation with its terms moved about, so the solution has one more
// step at the start, where the root is left alone on its side. From there the squared rows and the
// pq rows are the same as in type 8, but the test puts each root into the rearranged equation, not
// into the isolated one.
void frmEkvationMedRottecken::Nr9(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr9)) return;
    const QString L = Bokstav();
    const Rotpar r = DraRotpar();
    const int layout = SH(1, 8);
    const float c = r.c, d = r.d;

    const QString Ld = VariabelFörst(L, d), dL = TalFörst(L, d), Lc = VariabelFörst(L, c), cL = TalFörst(L, c);
    const Ekvterm x = Var(1, L), lika = Lika();
    QString fråga, ensam;
    // Each case sets two forms of one equation. The isolated form must have the sides and term
    // order that KvadreradeRader expects for the same layout number. In layout 1 with c = 2 and d
    // = 8, √(L + 8) - L - 2 = 0 becomes √(L + 8) = L + 2.
    switch (layout) {
        case 1:
            fråga = Txt("® ", Ld, "¤", " - ", L, Minus(c), " = 0");
            ensam = Txt("® ", Ld, "¤", " = ", Lc);
            break;
        case 2:
            fråga = Txt("® ", Ld, "¤", Minus(c), " = ", L, " ", NyRad());
            ensam = Txt("® ", Ld, "¤", " = ", cL);
            break;
        case 3:
            // Here c stands alone on the right with its own sign, so the minus is written by hand
            // before the absolute value.
            fråga = Txt("® ", dL, "¤", " - ", L, " = ", c < 0 ? " -" : "", Taltext(std::fabs(c)), " ");
            ensam = Txt("® ", dL, "¤", " = ", Lc);
            break;
        case 4:
            // The constant has crossed the equals sign and now leads the row, hence T2(-c): c = 2
            // starts the question with -2.
            fråga = Txt(T2(-c), " + ", "® ", dL, "¤", " - ", L, " = 0");
            ensam = Txt("® ", dL, "¤", " = ", cL);
            break;
        case 5:
            fråga = Txt(Ekv({x, Tal(c)}), " - ® ", Ld, "¤", " = 0 ");
            ensam = Txt(Lc, " = ", "® ", Ld, "¤");
            break;
        case 6:
            fråga = Txt(Ekv({x, lika, Tal(-c)}), " + ® ", Ld, "¤ ");
            ensam = Txt(cL, " = ", "® ", Ld, "¤");
            break;
        case 7:
            fråga = Txt(Ekv({Tal(c), lika, Var(-1, L)}), " + ® ", dL, "¤ ");
            ensam = Txt(Lc, " = ", "® ", dL, "¤");
            break;
        default:
            fråga = Txt(L, " - ", "® ", dL, "¤", Plus(c), " = 0 ");
            ensam = Txt(Ekv({Tal(c), x}), " =  ® ", dL, "¤ ");
            break;
    }

    QString lösning = Txt("Rotuttrycket görs ´´ensamt´´ ", NyRad(), "#", ensam, "# ", NyRad(), "Ekvationen kvadreras ",
                          NyRad(), KvadreradeRader(L, r, layout), PqRader(L, r));
    float svar = 0;
    bool andra = false;
    for (const float t : {r.r1, r.r2}) {
        const float rot = Rotvärde(t, d);
        const QString rd = Summa(t, d), dr = Summa(d, t);
        // The second root's left side in layouts 1-3 begins with a blank.
        const char* rotsign = andra ? " ® " : "® ";
        QString VL, HL;
        float vl = 0, hl = 0;
        // The cases repeat the layouts of the question with the root t in place of the letter. VL
        // and HL hold the text, vl and hl the values, and hl stays 0 where the right side is 0, so
        // text and value must be changed together.
        switch (layout) {
            case 1:
                // The sign of t is written here and Summa gets |t| and -c. For t = -4 and c = 2
                // the tail reads + 4 - 2, which matches rot - t - c.
                VL = Txt(rotsign, rd, "¤", t >= 0 ? " - " : " + ", Summa(std::fabs(t), -c));
                HL = QStringLiteral("0 ");
                vl = rot - t - c;
                break;
            case 2:
                VL = Txt(rotsign, rd, "¤", Minus(c));
                HL = T2(t);
                vl = rot - c;
                hl = t;
                break;
            case 3:
                VL = Txt(rotsign, dr, "¤", Minus(t));
                HL = T2(c);
                vl = rot - t;
                hl = c;
                break;
            case 4:
                VL = Txt(T2(-c), " + ", "® ", dr, "¤", Minus(t));
                HL = QStringLiteral("0 ");
                vl = rot - c - t;
                break;
            case 5:
                VL = Txt(Summa(t, c), " - ® ", rd, "¤");
                HL = QStringLiteral("0 ");
                vl = t + c - rot;
                break;
            case 6:
                VL = T2(t);
                HL = Txt(T2(-c), " +  ® ", rd, "¤ ");
                vl = t;
                hl = rot - c;
                break;
            case 7:
                VL = T2(c);
                HL = Txt(T2(-t), " +  ® ", dr, "¤ ");
                vl = c;
                hl = rot - t;
                break;
            default:
                VL = Txt(T2(t), " - ", "® ", dr, "¤", Plus(c));
                HL = QStringLiteral("0 ");
                vl = c - rot + t;
                break;
        }
        // In layouts 6 and 7 the left side is a single number already, so the computed value is
        // added after the right side instead.
        const bool värdeIHL = layout == 6 || layout == 7;
        // The comparison needs no tolerance, because the root value, t and c are all multiples of
        // one half and exact in single precision. In layout 1 with c = 2 and d = 8, t = 1 gives 3
        // - 1 - 2 = 0 and passes, while t = -4 gives 2 + 4 - 2 = 4 and fails.
        const bool godkänd = ExaktLika(vl, hl);
        if (godkänd) svar = t;
        lösning += Txt("#Prövning av ", L, " = ", T2(t), "# ", NyRad(), "#VL = ", VL,
                       värdeIHL ? QString() : Txt(" = ", T2(vl)), "# ", NyRad(), "#HL = ", HL,
                       värdeIHL ? Txt(" = ", T2(hl)) : QString(), godkänd ? " = VL #" : " ¥ VL #", NyRad());
        andra = true;
    }
    const QString svarsrad = Svarsrad(L, svar);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", fråga, "# ", NyRad()), lösning + svarsrad, svarsrad, 0, 15);
}

}  // namespace zok
