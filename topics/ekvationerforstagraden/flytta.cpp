// Moving a known term (4-6) and an x-term (7-9) to the other side with a
// change of sign.

#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"
#include "topics/ekvationerforstagraden/ekvationerforstagraden_intern.h"

#include <QStringList>

#include <array>

namespace zok {

using namespace ekvationerforstagraden;

namespace {

// Three labelled equations A/, B/, C/ placed by an order code of the
// digits 1-3, where equations 1 and 3 share their solution and equation 2
// has another: the question, the answer rows naming the positions of 1 and
// 3 in label order, the pair text and the odd label.
struct TreEkvationer {
    QString fråga, listade, par, udda;
};

// The digit at each position of ordning tells which equation gets that label. With "213", equation
// 2 lands at A/ and becomes udda, while equations 1 and 3 are listed at B/ and C/ and par reads
// "B/ till C/". Each digit 1-3 must occur exactly once.
TreEkvationer Placera(const std::array<QString, 3>& E, const QString& ordning) {
    static const std::array<const char*, 3> kEtikett{"A/", "B/", "C/"};
    TreEkvationer r;
    r.fråga = Txt("Vilka två ekvationer har samma lösning? ", NyRad());
    QStringList par;
    for (int pos = 1; pos <= 3; ++pos) {
        // Positions and digits count from 1 and the arrays from 0, hence the two subtractions. A
        // digit outside 1-3 makes E.at throw.
        const int nr = TeckenNummer(pos, ordning).toInt();
        const QString& e = E.at(static_cast<std::size_t>(nr - 1));
        const char* etikett = kEtikett.at(static_cast<std::size_t>(pos - 1));
        r.fråga += Txt("#", etikett, " ", e, "#", NyRad());
        // Equation 2 is the odd one by agreement with the callers, which must put it at index 1 of
        // E.
        if (nr == 2) {
            r.udda = QString::fromUtf8(etikett);
        } else {
            r.listade += Txt("#Ó", etikett, "Ò ", e, "#", NyRad());
            par << QString::fromUtf8(etikett);
        }
    }
    // Needs two labels in the list, which holds when exactly one digit of the order code is 2.
    r.par = Txt(par.at(0), " till ", par.at(1));
    return r;
}

}  // namespace

constexpr Uppgiftshuvud kNr4 = Huvudet(
    "Lös y - 13 = 79", 2, "DC", false,
    "Lös ekvation genom att öka/minska båda leden med ett tal och finna att ett tal kan flytta till andra ledet om "
    "det byter tecken. Endast heltal. ");

void frmEkvationerFörstaGraden::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(5, 50, 0);
    // Keeps b below a, so that a - b is positive in the two forms where b is added to the unknown.
    const int b = SlumpaHeltal(2, a - 1, 0);
    const int form = SlumpaHeltal(1, 3, 0);
    const float A = K(a), B = K(b);
    QString E1, E3, E2;
    // The start values of lösning and W fit forms 1 and 2, where b is added and both sides are
    // lowered by b. Only the last form replaces them.
    int lösning = a - b;
    const char* W = "minskas ";
    // E1 is the question, E3 shows the same change made to both sides, and E2 is what remains when
    // b has cancelled. With a = 20 and b = 13, form 2 goes from x + 13 = 20 over x + 13 - 13 = 20
    // - 13 to x = 20 - 13, which is 7.
    switch (form) {
    case 1:
        E1 = Ekv({{B}, {1, L}, Lika(), {A}});
        E3 = Ekv({{B}, {-B}, {1, L}, Lika(), {A}, {-B}});
        E2 = Ekv({{1, L}, Lika(), {A}, {-B}});
        break;
    case 2:
        E1 = Ekv({{1, L}, {B}, Lika(), {A}});
        E3 = Ekv({{1, L}, {B}, {-B}, Lika(), {A}, {-B}});
        E2 = Ekv({{1, L}, Lika(), {A}, {-B}});
        break;
    default:
        E1 = Ekv({{1, L}, {-B}, Lika(), {A}});
        E3 = Ekv({{1, L}, {-B}, {B}, Lika(), {A}, {B}});
        E2 = Ekv({{1, L}, Lika(), {A}, {B}});
        // Here b is subtracted in the question, so both sides are raised instead: x - 13 = 20
        // gives x = 20 + 13 = 33. The sum and the word must change together with the signs in E3
        // and E2.
        lösning = a + b;
        W = "ökas ";
        break;
    }
    const QString svar = Svarsrad(L, Txt(lösning));
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", E1, "#"),
                 Txt("(Båda leden ", W, " med ", b, ".) ", NyRad(), "#", E3, "#", NyRad(), NyRad(), "#", E2, "# ",
                     NyRad(), svar, "(Om talet ", b, " byter sida och byter tecken ",
                     "fås alltså en enklare ekvation med samma lösning.) "),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr5 = Huvudet(
    "´´Byta sida - Byta tecken´´ på tal ", 4, "C", false,
    "Upptäck att lösningen till en ekvation inte ändras, om en ´´känd term´´ i ekvationen byter sida och tecken. ");

void frmEkvationerFörstaGraden::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(5, 9, 0);
    const int b = SlumpaHeltal(2, a - 1, 0);
    const float A = K(a), B = K(b);
    std::array<QString, 3> E;
    // The coin tosses only vary the order of terms within a side. Equation 1 is the starting point
    // x + b = a.
    E[0] = SlumpaHeltal(1, 2, 0) == 1 ? Ekv({{1, L}, {B}, Lika(), {A}}) : Ekv({{B}, {1, L}, Lika(), {A}});
    // The false move: b has changed side but kept its sign, so the solution becomes a + b. With a
    // = 8 and b = 3 it is 11, while equations 1 and 3 both have 5.
    E[1] = SlumpaHeltal(1, 2, 0) == 1 ? Ekv({{1, L}, Lika(), {B}, {A}}) : Ekv({{1, L}, Lika(), {A}, {B}});
    // The correct move, with b on the other side and its sign changed, keeps the solution a - b.
    E[2] = SlumpaHeltal(1, 2, 0) == 1 ? Ekv({{1, L}, Lika(), {-B}, {A}}) : Ekv({{1, L}, Lika(), {A}, {-B}});
    const TreEkvationer t = Placera(E, SlumpaSiffror(3, false));
    const QString svar = Txt("ÓSvar:Ò Ekvationerna ", NyRad(), t.listade, "har Óbåda lösningen #", L, " = ", a - b,
                             ".Ò# ", NyRad());
    // The sentence about the pair holds whichever of equations 1 and 3 comes first, since moving b
    // back also changes its side and sign. The solution of the odd equation is given only in the
    // full answer.
    SkrivUppgift(Nr, t.fråga,
                 Txt(svar, NyRad(), "(Talet ", b, " har bytt sida och tecken från ekvationen i ", t.par, ".) ",
                     NyRad(), "(Ekvation ", t.udda, " har lösningen #", L, " = ", a + b, ".)# ", NyRad()),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr6 = Huvudet(
    "Lös 3,45 + y = 7,9", 3, "C", true,
    "Lös ekvation genom att flytta en känd term till andra ledet och byta tecken på den. Decimaltal. ");

void frmEkvationerFörstaGraden::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const QString L = Bokstav();
    // Both numbers are whole hundredths, so sums and differences are exact integers, and the
    // floats serve only to write the equations. With a = 790 and b = 345, form 1 is 3,45 + x = 7,9
    // and the answer is 445 hundredths, "4,45".
    const int a = SlumpaHeltal(5, 999, 0);
    const int b = SlumpaHeltal(2, a - 1, 0);
    const int form = SlumpaHeltal(1, 3, 0);
    const float A = Hundradel(a), B = Hundradel(b);
    QString E1, E2;
    int lösning = a - b;
    // The same three forms as in Nr4, without the row where both sides are changed.
    switch (form) {
    case 1:
        E1 = Ekv({{B}, {1, L}, Lika(), {A}});
        E2 = Ekv({{1, L}, Lika(), {A}, {-B}});
        break;
    case 2:
        E1 = Ekv({{1, L}, {B}, Lika(), {A}});
        E2 = Ekv({{1, L}, Lika(), {A}, {-B}});
        break;
    default:
        E1 = Ekv({{1, L}, {-B}, Lika(), {A}});
        E2 = Ekv({{1, L}, Lika(), {A}, {B}});
        // Subtracting b in the question turns into adding it on the right, so the solution is the
        // sum.
        lösning = a + b;
        break;
    }
    const QString svar = Svarsrad(L, Hundradelar(lösning));
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", E1, "#"),
                 Txt("(Om talet ", Hundradelar(b),
                     " först flyttas till andra ledet och byter tecken, fås en enklare ekvation med samma lösning.) ",
                     NyRad(), "#", E2, "# ", NyRad(), svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr7 = Huvudet(
    "Byta sida på x-termer. ", 4, "C", false,
    "Upptäck att lösningen till en ekvation inte ändras, om en x-term i ekvationen byter sida och tecken. ");

void frmEkvationerFörstaGraden::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString v = Bokstav();
    const int a = SlumpaHeltal(5, 9, 0);
    const int b = SlumpaHeltal(2, a - 1, 0);
    const float A = K(a), B = K(b);
    std::array<QString, 3> E;
    E[0] = SlumpaHeltal(1, 2, 0) == 1 ? Ekv({{1, v}, {B}, Lika(), {A}}) : Ekv({{B}, {1, v}, Lika(), {A}});
    // The x-term has changed side without changing sign, so b = a + x has the solution b - a. With
    // a = 8 and b = 3 that is -5, while the other two equations give 5.
    E[1] = SlumpaHeltal(1, 2, 0) == 1 ? Ekv({{B}, Lika(), {A}, {1, v}}) : Ekv({{B}, Lika(), {1, v}, {A}});
    // Here the x-term has changed both side and sign, so b = a - x keeps the solution a - b.
    E[2] = SlumpaHeltal(1, 2, 0) == 1 ? Ekv({{B}, Lika(), {A}, {-1, v}}) : Ekv({{B}, Lika(), {-1, v}, {A}});
    const TreEkvationer t = Placera(E, SlumpaSiffror(3, false));
    const QString svar = Txt("ÓSvar:Ò Ekvationerna ", NyRad(), t.listade, "har Ósamma lösning #", v, " = ", a - b,
                             ".Ò# ", NyRad());
    // The odd equation's b - a is below zero because b is less than a.
    SkrivUppgift(Nr, t.fråga,
                 Txt(svar, "[Om en ", v,
                     "-term i en ekvation byter sida (´´hoppar över likamedtecknet´´) och samtidigt byter tecken, "
                     "får den nya ekvationen samma lösning som den föregående. ",
                     NyRad(), v, " har bytt sida och tecken från ekvationen i ", t.par, ". ", NyRad(), "Ekvation ",
                     t.udda, " har lösningen #", v, " = ", b - a, ".]# ", NyRad()),
                 svar, 1, 17);
}

namespace {

// Exercises 8 and 9 after their headers: B = A - v in one of two forms,
// solved as v = A - B, in whole numbers or in hundredths.
void BytLedOchTecken(Byte Nr, bool hundradelar) {
    const QString v = Bokstav();
    // The draw is in whole units up to 50 or in hundredths up to 999, and all arithmetic stays in
    // that unit until the numbers are written.
    const int a = SlumpaHeltal(5, hundradelar ? 999 : 50, 0);
    const int b = SlumpaHeltal(2, a - 1, 0);
    const int u = SlumpaHeltal(1, 2, 0);
    const float A = hundradelar ? Hundradel(a) : K(a);
    const float B = hundradelar ? Hundradel(b) : K(b);
    // Must use the same scale as the floats A and B above, or the explanation and answer would
    // disagree with the equation.
    const auto skriv = [hundradelar](int x) { return hundradelar ? Hundradelar(x) : Txt(x); };
    const QString Q = u == 1 ? Ekv({{B}, Lika(), {A}, {-1, v}}) : Ekv({{B}, Lika(), {-1, v}, {A}});
    // Two moves in one step: the unknown goes left and becomes positive, b goes right and becomes
    // negative. In hundredths, a = 950 and b = 725 turn 7,25 = 9,5 - x into x = 9,5 - 7,25, so the
    // answer is 2,25.
    const QString R = Ekv({{1, v}, Lika(), {A}, {-B}});
    const QString svar = Svarsrad(v, skriv(a - b));
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", Q, "# "),
                 Txt("(Låt först ", v, " och ", skriv(b),
                     " byta led och tecken, så att ekvationen i stället blir) ", NyRad(), "#", R, ".# ", NyRad(),
                     "(Den ekvationen har samma lösning.) ", NyRad(), svar),
                 svar, 2, 11);
}

}  // namespace

constexpr Uppgiftshuvud kNr8 =
    Huvudet("Lös 7 = 19 - x ", 4, "C", false,
            "Lös en ekvation genom att byta led och tecken både på en x-term och ett känt tal. Endast heltal. ");

void frmEkvationerFörstaGraden::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    BytLedOchTecken(Nr, false);
}

constexpr Uppgiftshuvud kNr9 =
    Huvudet("Lös 7,24 = 19,2 - x ", 5, "C", true,
            "Lös en ekvation genom att byta led och tecken både på en x-term och ett känt tal. Decimaltal. ");

void frmEkvationerFörstaGraden::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    BytLedOchTecken(Nr, true);
}

}  // namespace zok
