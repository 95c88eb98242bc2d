// The dispatcher of topic 57 and its types 1-10: powers of ten written out
// and back, and products and quotients of powers of ten.

#include "topics/taltiopotensform/taltiopotensform.h"
#include "topics/taltiopotensform/taltiopotensform_intern.h"

#include "core/dispatcher.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"
#include "topics/fysik/fysik.h"

#include <cstdlib>

namespace zok {

using namespace tiopotens;

// Routes each exercise number of the topic to the method that writes it, and builds the ten
// exercises on plain powers of ten. A numbered method first makes its header call and goes on only
// when that returns true. It then draws an exponent, builds question, solution and answer as
// marked-up text and hands all three to SkrivUppgift. Types 1-4 do this in their own bodies, while
// 5-8 share one helper and 9-10 another, told apart by flags. The exponents are drawn as small
// integers and the results computed from them in integer arithmetic, so no rounding enters the
// texts.
frmTalTiopotensform::frmTalTiopotensform() {
    // No type has a figure: a figure request does nothing.
    m_figurBaraMedFigurmetod = true;
    using T = frmTalTiopotensform;
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},   {2, Metod(this, &T::Nr2)},   {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},   {5, Metod(this, &T::Nr5)},   {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},   {8, Metod(this, &T::Nr8)},   {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)}, {11, Metod(this, &T::Nr11)}, {12, Metod(this, &T::Nr12)},
        {13, Metod(this, &T::Nr13)}, {14, Metod(this, &T::Nr14)}, {15, Metod(this, &T::Nr15)},
        {16, Metod(this, &T::Nr16)}, {17, Metod(this, &T::Nr17)}, {18, Metod(this, &T::Nr18)},
        {19, Metod(this, &T::Nr19)}, {20, Metod(this, &T::Nr20)}, {21, Metod(this, &T::Nr21)},
        {22, Metod(this, &T::Nr22)}, {23, Metod(this, &T::Nr23)}, {24, Metod(this, &T::Nr24)},
        {25, Metod(this, &T::Nr25)}, {26, Metod(this, &T::Nr26)}, {27, Metod(this, &T::Nr27)},
        {28, Metod(this, &T::Nr28)}, {29, Metod(this, &T::Nr29)}, {30, Metod(this, &T::Nr30)},
        {31, Metod(this, &T::Nr31)}, {32, Metod(this, &T::Nr32)},
        {33, [](Byte& nr, bool kort) { Generator<frmFysik>().Nr1(nr, kort); }},
    });
}

namespace {

// Fixes what the ten headers have in common: the same version and no calculator. A header that
// leaves out listrubrik gets a null list title, and its method must then call Huvud, as types 3
// and 4 do, while the others call HuvudMedListrubrik.
constexpr Uppgiftshuvud H1_10(const char* rubrik, const char* nivåer, int svårighet, const char* typer,
                              const char* beskrivning, const char* listrubrik = nullptr) {
    return Huvud57(70, rubrik, nivåer, svårighet, typer, false, beskrivning, listrubrik);
}

constexpr Uppgiftshuvud kNr1 = H1_10("Skriv 10^4 utan exponent ", "s23ytYSTE", 3, "BD",
                                     "Givet tal med basen 10 och positiv exponent. Skriv talet i decimalform. ",
                                     "Skriv 10^7» utan exponent ");
constexpr Uppgiftshuvud kNr2 = H1_10("Skriv 10^-5 utan exponent ", "s23ytYSTE", 4, "BD",
                                     "Givet tal med basen 10 och negativ exponent. Skriv talet i decimalform. ",
                                     "Skriv 10^-5» utan exponent ");
constexpr Uppgiftshuvud kNr3 = H1_10("Skriv 1000 i tiopotensform ", "s23ytYSTE", 3, "BDT",
                                     "Givet tal med etta följd av ett antal nollor. Talet skall skrivas som tiopotens. ");
constexpr Uppgiftshuvud kNr4 = H1_10("Skriv 0,0001 i tiopotensform ", "s23ytYSTEN", 4, "BDT",
                                     "Givet decimaltal 0,1 / 0,01 / 0,001 / 0,0001 / ...  Talet skall skrivas i "
                                     "tiopotensform. ");
constexpr Uppgiftshuvud kNr5 = H1_10("Multiplicera 10^3 · 10^5  ", "s23ytYSTEN", 4, "CH",
                                     "Multiplicera två tiopotenser. Båda har positiva exponenter större än ett.  ",
                                     "Multiplicera #10^3» · 10^5»#  ");
constexpr Uppgiftshuvud kNr6 = H1_10("Multiplicera 10^-3 · 10^-5  ", "s23ytYSTEN", 5, "CH",
                                     "Multiplicera två tiopotenser. En eller båda har negativ(a) exponent(er).  ",
                                     "Multiplicera #10^-3» · 10^-5»#  ");
constexpr Uppgiftshuvud kNr7 = H1_10("Dividera 10^3 / 10^5  ", "s23ytYSTEN", 4, "CH",
                                     "Dividera två tiopotenser. Båda har positiva exponenter större än ett.  ",
                                     "Dividera #ß10^3»÷10^5»¶#  ");
constexpr Uppgiftshuvud kNr8 = H1_10("Dividera 10^3 / 10^-5  ", "s23ytYSTEN", 5, "CH",
                                     "Dividera två tiopotenser. En eller båda har negativ(a) exponent(er).  ",
                                     "#Dividera ß10^3»÷10^-5»¶#  ");
constexpr Uppgiftshuvud kNr9 = H1_10("Multiplicera 10^-3 · 10  ", "s23ytYSTEN", 4, "CH",
                                     "Multiplikation mellan en tiopotens (pos eller neg exponent) och talet 10 utan "
                                     "exponent.  ",
                                     "Multiplicera 10^-3» · 10  ");
constexpr Uppgiftshuvud kNr10 = H1_10("Dividera 10^-3 / 10  ", "s23ytYSTEN", 5, "CH",
                                      "Division mellan en tiopotens (pos eller neg exponent) och talet 10 utan "
                                      "exponent.  ",
                                      "Dividera ß10^-3»÷10¶  ");

// "10" followed by n - 1 times "·10".
QString Tior(int n) {
    // The first factor stands outside the loop so that no dot leads the text: n = 3 gives
    // "10·10·10". An n of 1 or less still gives a single "10", but the callers pass 2 or more.
    QString s = QStringLiteral("10");
    for (int i = 1; i < n; ++i) s += QStringLiteral("·10");
    return s;
}

// The product (multiplikation) or quotient of two powers of ten, types 5-8.
void TvåPotenser(Byte Nr, bool multiplikation, bool negativa) {
    const int a0 = SH(2, 8);
    // The numbers after the range are values that b0 is to avoid. For a quotient, or when signs
    // may differ, these are a0 and its neighbours, which keeps the resulting exponent away from
    // -1, 0 and 1. With a0 = 5, for example, 10^5 / 10^4 would leave just 10. A product of
    // positive exponents has no such risk and only avoids two equal factors.
    const int b0 = negativa || !multiplikation ? SH(2, 8, a0 - 1, a0, a0 + 1) : SH(2, 8, a0);
    int a = a0, b = b0;
    if (negativa) {
        // The draw decides which exponent turns negative: 1 only a, 2 only b, 3 both. At least one
        // is therefore negative in each outcome, as the headers of types 6 and 8 promise.
        const int s = SH(1, 3);
        if (s != 2) a = -a;
        if (s != 1) b = -b;
    }
    // With a = -3 and b = -5 the product gets exponent -8 and the quotient -3 - (-5) = 2.
    const int e = multiplikation ? a + b : a - b;
    const QString uttryck = multiplikation ? Txt("#10^", a, "» · 10^", b, "»# ") : Txt("#ß10^", a, "»÷10^", b, "»¶# ");
    const QString fråga = Txt("Beräkna ", NyRad(), uttryck, NyRad(), "Svara i 10-potensform. ", NyRad());
    const QString svar = Txt("ÓSvar:  10 ^", e, "»Ò  ", NyRad());
    QString kedja;
    if (multiplikation && !negativa) {
        // With two positive exponents the chain stops at the unevaluated sum or difference, such
        // as 10^3+5. The answer line placed after it in the solution supplies the value 8.
        kedja = Txt("#(10^", a, "» · 10^", b, "» = 10^", a, "+", b, "»)# ");
    } else if (!multiplikation && !negativa) {
        kedja = Txt("#ß10^", a, "»÷10^", b, "»¶ = 10^", a, "-", b, "»# ");
    } else {
        // A negative b is shown in two steps, first in parentheses with the operation's own sign,
        // then with the opposite sign and no parentheses. For a = 3 and b = -5 the product reads
        // 10^3+(-5) = 10^3-5 = 10^-2, and the quotient 10^3-(-5) = 10^3+5 = 10^8.
        const char* tecken = multiplikation ? "+" : "-";
        const char* motsatt = multiplikation ? "-" : "+";
        // The exponent is left open here on purpose. The branches below add b to it, and the
        // closing mark comes with the last piece, so the three parts must stay in this order.
        kedja = multiplikation ? Txt("#10^", a, "» · 10^", b, "» = 10^", a) : Txt("#ß10^", a, "»÷10^", b, "»¶ = 10^", a);
        if (b < 0)
            kedja += Txt(tecken, "(-", -b, ")» = # #10^", a, motsatt, -b);
        else
            kedja += Txt(tecken, b);
        // Closes the exponent that either branch left open and adds the evaluated power, so this
        // chain, unlike the one for positive exponents, ends in the result.
        kedja += Txt("» = 10^", e, "»# ");
    }
    const char* regel = multiplikation ? "(Vid multiplikation mellan tiopotenser skall exponenterna adderas.) "
                                       : "(Vid division mellan tiopotenser skall exponenterna subtraheras.) ";
    // The answer goes in twice, once inside the full solution and once by itself, so both show the
    // same result.
    SkrivUppgift(Nr, fråga, Txt(kedja, NyRad(), svar, regel, NyRad()), svar, 0, 11);
}

// A power of ten multiplied (multiplikation) or divided by 10, types 9 and 10.
void MedTio(Byte Nr, bool multiplikation) {
    // Starting at 3 keeps the result clear of the trivial exponents: moving g or -g by one step
    // gives at least 2 in absolute value in all four forms below.
    int g = SH(3, 8);
    const int f = SH(1, 4);
    // One draw settles two things: odd f makes g negative, and f up to 2 puts the lone 10 first.
    // The cases in both switches rely on this coding: 1 is ten first with negative g, 2 ten first
    // with positive g, 3 ten last with negative g, and 4 ten last with positive g.
    if (f == 1 || f == 3) g = -g;
    const bool tioFörst = f <= 2;
    // The order of the factors matters only for the quotient. With g = -4, 10 / 10^-4 gives 1 -
    // (-4) = 5, while 10^-4 / 10 gives -4 - 1 = -5; the product gives -3 either way.
    const int e = multiplikation ? g + 1 : (tioFörst ? 1 - g : g - 1);
    // The size without its sign lets the negative cases write the minus as literal text, inside a
    // parenthesis or merged with the operator.
    const int m = std::abs(g);
    QString uttryck, kedja;
    if (multiplikation) {
        uttryck = tioFörst ? Txt("10 · 10^", g, "» ") : Txt("10^", g, "» · 10 ");
        switch (f) {
        // Only ten first with a negative g needs the extra step that removes the parenthesis: for
        // g = -4 it reads 10^1+(-4) = 10^1-4. In the other cases the exponents can be written side
        // by side at once.
        case 1: kedja = Txt("#(10 · 10^", g, "» = 10^1» · 10^", g, "» = # #10^1+(-", m, ")» = 10^", "1", "-", m, "»)# "); break;
        case 2: kedja = Txt("#(10 · 10^", g, "» = 10^1» · 10^", g, "» =  10^", "1", "+", g, "»)# "); break;
        case 3: kedja = Txt("#(10^", g, "» · 10 = 10^", g, "» · 10^1»=  10^-", m, "+1»)# "); break;
        default: kedja = Txt("#(10^", g, "» · 10 = 10^", g, "» · 10^1»=  10^", g, "+1»)# "); break;
        }
    } else {
        uttryck = tioFörst ? Txt("ß10÷10^", g, "»¶ ") : Txt("ß10^", g, "»÷10¶ ");
        switch (f) {
        case 1:
            // Subtracting a negative exponent turns into addition: g = -4 reads 10^1-(-4) =
            // 10^1+4, matching e = 5.
            kedja = Txt("#( ß10÷10^", g, "»¶ = ß10^1»÷10^", g, "»¶ = # #10^1-(-", m, ")» = 10^", "1", "+", m, "» )# ");
            break;
        case 2: kedja = Txt("#( ß10÷10^", g, "»¶ = ß10^1»÷10^", g, "»¶ =  10^", "1", "-", g, "» )# "); break;
        case 3: kedja = Txt("#( ß10^", g, "»÷10¶ = ß10^", g, "»÷10^1»¶ =  10^-", m, "-1» )# "); break;
        default: kedja = Txt("#( ß10^", g, "»÷10¶ = ß10^", g, "»÷10^1»¶ =  10^", g, "-1» )# "); break;
        }
    }
    const QString fråga = Txt("Beräkna ", NyRad(), uttryck, NyRad(), "Svara i tiopotensform ", NyRad());
    const QString svar = Txt("ÓSvar:  10^", e, "»Ò ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(kedja, NyRad(), svar, "(En ensam tia har osynliga exponenten ett.) ", NyRad()), svar,
                 0, 11);
}

}  // namespace

void frmTalTiopotensform::Nr1(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr1)) return;
    // Exponents 2 to 7 give 100 up to 10 000 000, so the factor chain from Tior has at least two
    // tens.
    const int n = SH(2, 7);
    const long long v = Tio(n);
    const QString svar = Txt("ÓSvar: Ò", P(n), " = Ó", v, "Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv ", P(n), " som ett tal utan exponent. ", NyRad()),
                 Txt("#(10^", n, "» = ", Tior(n), ")# ", NyRad(), svar), svar, 0, 11);
}

void frmTalTiopotensform::Nr2(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr2)) return;
    // The positive k is what gets drawn, because the denominators and the count of decimals need
    // it. For k = 3 the chain runs 10^-3 = 1/10^3 = 1/(10·10·10) = 1/1000, and Dec places the
    // comma to give 0,001.
    const int k = SH(2, 6);
    const int n = -k;
    const QString svar = Txt("#ÓSvar: Ò", P(n), " = Ó", Dec(1, k), "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv ", P(n), " som ett tal utan exponent. ", NyRad()),
                 Txt("#(10^", n, "» = ß1÷10^", k, "»¶ = # #ß1÷", Tior(k), "¶", " = # #ß1÷", Tio(k), "¶)# ", NyRad(),
                     svar),
                 svar, 0, 11);
}

void frmTalTiopotensform::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    // Reverses type 1 over the same range: the written-out number is given and the power asked
    // for.
    const int n = SH(2, 7);
    const long long v = Tio(n);
    const QString svar = Txt("#ÓSvar: Ò", v, " = Ó", P(n), "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv ", v, " i potensform med 10 som bas. ", NyRad()),
                 Txt(svar, "(Detta kallas att ha skrivit talet ", v, " som en tiopotens.) ", NyRad()), svar, 0, 11);
}

void frmTalTiopotensform::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    // Goes the opposite way to type 2: for k = 3 the chain is 0,001 = 1/1000 = 1/10^3 = 10^-3. The
    // decimal text comes from Dec rather than from a floating-point value, so no rounding can
    // show.
    const int k = SH(2, 6);
    const int n = -k;
    const QString v = Dec(1, k);
    const QString svar = Txt("#ÓSvar: Ò", v, " = Ó", P(n), "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv ", v, " som en tiopotens. ", NyRad()),
                 Txt("#(", v, " = ß1÷", Tio(k), "¶  = ß1÷10^", k, "»¶ = ", P(n), ")# ", NyRad(), svar), svar, 2, 11);
}

// Types 5 to 8 cover the four combinations of the two flags. The first selects product or
// quotient, the second lets negative exponents in, and both must agree with the header passed in
// the same line.
void frmTalTiopotensform::Nr5(Byte& Nr, bool Kort) {
    if (HuvudMedListrubrik(Nr, Kort, kNr5)) TvåPotenser(Nr, true, false);
}
void frmTalTiopotensform::Nr6(Byte& Nr, bool Kort) {
    if (HuvudMedListrubrik(Nr, Kort, kNr6)) TvåPotenser(Nr, true, true);
}
void frmTalTiopotensform::Nr7(Byte& Nr, bool Kort) {
    if (HuvudMedListrubrik(Nr, Kort, kNr7)) TvåPotenser(Nr, false, false);
}
void frmTalTiopotensform::Nr8(Byte& Nr, bool Kort) {
    if (HuvudMedListrubrik(Nr, Kort, kNr8)) TvåPotenser(Nr, false, true);
}
void frmTalTiopotensform::Nr9(Byte& Nr, bool Kort) {
    if (HuvudMedListrubrik(Nr, Kort, kNr9)) MedTio(Nr, true);
}
void frmTalTiopotensform::Nr10(Byte& Nr, bool Kort) {
    if (HuvudMedListrubrik(Nr, Kort, kNr10)) MedTio(Nr, false);
}

}  // namespace zok
