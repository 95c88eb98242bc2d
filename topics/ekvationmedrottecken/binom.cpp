// The root of a binomial equals a number: √(L + a) = b and the same with
// the number first under the root, the root alone (type 4) or beside a
// number with 0 on the other side (type 5).

#include "topics/ekvationmedrottecken/ekvationmedrottecken.h"

#include "topics/ekvationmedrottecken/ekvationmedrottecken_intern.h"

#include "core/txt.h"

#include <cstdlib>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::MedListrubrik;
using namespace ekvationmedrottecken;

namespace {

constexpr const char* kBeskrivning4 =
    "Ekvation med naturligt tal i ena ledet och rotuttryck med två termer i andra ledet. Ena termen en variabel "
    "utan koefficient, andra ett heltal. ";
constexpr const char* kBeskrivning5 =
    "Ekvation med två termer i samma led. Den ena ett heltal och den andra ett rotuttryck med två termer, ett "
    "heltal och en variabel utan koefficient. ";

// In the list title ® and ¤ enclose what stands under the root, as they do in the exercise texts,
// while the plain title spells the root out in words.
constexpr Uppgiftshuvud kNr4 =
    MedListrubrik(Rothuvud("Lös Roten ur (x -a) = 7 ", 5, "C", kBeskrivning4), "Lös ekv. ® x -a¤ = 7 ");
constexpr Uppgiftshuvud kNr5 =
    MedListrubrik(Rothuvud("Lös  0 = 7 - Roten ur (x -a) ", 5, "C", kBeskrivning5), "Lös ekv.  0 = 7 - ® x -a¤ ");

// One exercise of types 4 and 5: the letter, a under the root, the root's
// value b and the layout 1-4.
struct Binomuppgift {
    // Dra fills the whole struct, and Nr4 and Nr5 just read it. Layouts 1 and 2 have the letter
    // first under the root, 3 and 4 the number. Odd layouts have the root on the left in ensam and
    // even ones on the right.
    QString L;
    int a = 0, b = 0, layout = 1;
    int k = 0;          // the solution
    QString R;          // the root text
    QString ensam;      // the equation with the root alone: type 4's question
    QString rader;      // the solution lines after squaring
    QString svar;       // the answer line
};

// Draws the numbers and prepares the texts that both types need, from the isolated root to the
// answer.
Binomuppgift Dra() {
    Binomuppgift u;
    u.L = Bokstav();
    u.a = SH(-9, 9, 0);
    // b is at least 1. The root therefore equals a positive number, and the solution of the
    // squared equation also satisfies the one before squaring.
    u.b = SH(1, 9);
    u.layout = SH(1, 4);
    const int a = u.a, bb = u.b * u.b, absA = std::abs(a);
    const bool talFörst = u.layout >= 3;
    // With the number first and a negative, the text under the root is |a| - L, so the letter has
    // a minus sign and L = |a| - b². For a = -5 and b = 3, √(x - 5) = 3 gives x = 14, but √(5 - x)
    // = 3 gives x = -4. In the other cases L = b² - a.
    u.k = talFörst && a < 0 ? -bb - a : bb - a;
    const char* tecken = a < 0 ? " - " : " + ";
    u.R = talFörst ? Txt("® ", absA, tecken, u.L, "¤ ") : Txt("® ", u.L, tecken, absA, "¤ ");
    u.ensam = u.layout % 2 == 1 ? Txt("#", u.R, " = ", u.b, "# ") : Txt("#", u.b, " = ", u.R, "# ");

    const QString& L = u.L;
    const Ekvterm x = Var(1, L), mx = Var(-1, L), lika = Lika();
    QString r1, r2, r3;
    // r1 is the squared equation and r2 has the terms moved. r3 is set just where r2 leaves -L on
    // the left, and it turns the signs. For layout 2 with a = 5 and b = 3 the rows are 9 = x + 5,
    // -x = 5 - 9 and x = -5 + 9.
    switch (u.layout) {
        case 1:
            r1 = Ekv({x, Tal(a), lika, Tal(bb)});
            r2 = Ekv({x, lika, Tal(bb), Tal(-a)});
            break;
        case 2:
            r1 = Ekv({Tal(bb), lika, x, Tal(a)});
            r2 = Ekv({mx, lika, Tal(a), Tal(-bb)});
            r3 = Ekv({x, lika, Tal(-a), Tal(bb)});
            break;
        case 3:
            if (a > 0) {
                r1 = Ekv({Tal(a), x, lika, Tal(bb)});
                r2 = Ekv({x, lika, Tal(bb), Tal(-a)});
            } else {
                r1 = Ekv({Tal(-a), mx, lika, Tal(bb)});
                r2 = Ekv({mx, lika, Tal(bb), Tal(a)});
                r3 = Ekv({x, lika, Tal(-bb), Tal(-a)});
            }
            break;
        default:
            if (a > 0) {
                r1 = Ekv({Tal(bb), lika, Tal(a), x});
                r2 = Ekv({mx, lika, Tal(a), Tal(-bb)});
                r3 = Ekv({x, lika, Tal(-a), Tal(bb)});
            } else {
                r1 = Ekv({Tal(bb), lika, Tal(-a), mx});
                r2 = Ekv({x, lika, Tal(-a), Tal(-bb)});
            }
            break;
    }
    // The closing row takes the value from u.k, which is computed apart from the rows above. A
    // change to a case in the switch must still lead to the same number.
    const QString r4 = Ekv({x, lika, Tal(u.k)});
    u.rader = Txt("#", r1, "# ", NyRad(), "#", r2, "# ", NyRad());
    // An empty r3 means that r2 already had the letter with a plus sign, so no row is written for
    // it.
    if (!r3.isEmpty()) u.rader += Txt("#", r3, "# ", NyRad());
    u.rader += Txt("#", r4, "# ", NyRad());
    u.svar = Txt("ÓSvar: #", L, " =  ", u.k, "#Ò ", NyRad());
    return u;
}

}  // namespace

// The root already stands alone in type 4, so ensam is the question and the solution starts with
// the squaring.
void frmEkvationMedRottecken::Nr4(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr4)) return;
    const Binomuppgift u = Dra();
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), u.ensam, " ", NyRad()),
                 Txt("Ekvationen kvadreras ", NyRad(), u.rader, u.svar, NyRad()), u.svar, 4, 11);
}

// Type 5 asks with both terms on one side and 0 on the other. Its solution has one step more than
// type 4: it first shows ensam and then joins the same rows.
void frmEkvationMedRottecken::Nr5(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr5)) return;
    const Binomuppgift u = Dra();
    QString fråga;
    // Each case must be a rearrangement of ensam for the same layout, since that is the next row
    // the pupil sees. Layout 3 asks 0 = b - R, and moving the root to the left gives R = b, the
    // form ensam has for odd layouts.
    switch (u.layout) {
        case 1: fråga = Txt("#", u.R, " - ", u.b, " = 0# "); break;
        case 2: fråga = Txt("# 0 = ", u.R, " - ", u.b, "# "); break;
        case 3: fråga = Txt("# 0 = ", u.b, " - ", u.R, "# "); break;
        default: fråga = Txt("#", u.b, " - ", u.R, " = 0 # "); break;
    }
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), fråga, " ", NyRad()),
                 Txt("Rotuttrycket görs ´´ensamt´´ ", NyRad(), u.ensam, " ", NyRad(), "Ekvationen kvadreras ",
                     NyRad(), u.rader, u.svar),
                 u.svar, 6, 19);
}

}  // namespace zok
