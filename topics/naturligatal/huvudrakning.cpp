// Mental arithmetic with numbers that end in zeros (8 to 18): sums and
// differences across a place (8 to 11), products and quotients whose zeros
// are handled apart from the digits (12, 14 to 18) and how 360 · 2700 is
// worked out without a calculator (13).

#include "topics/naturligatal/naturligatal.h"
#include "topics/naturligatal/naturligatal_intern.h"

#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using naturligatal::kNivåer;

namespace {

// Draws small digits and counts of zeros, builds round numbers from them with Tiopotens, and
// writes each exercise as a question, a worked answer and a short answer. A method first calls
// Huvud and returns before drawing anything if that gives false. It then computes the result in
// Långt and passes it to SkrivUppgift: directly in 8 and 13, through SkrivTvåTerm in 9 to 11, and
// through SkrivMedFörklaring in the rest. Divisions are built backwards from the quotient, so they
// leave no remainder. The code keeps no state of its own between calls.
const QChar LF(10);

// Multiplies in whole numbers, so the power is exact. n = 0 gives 1, which exercise 11 needs for
// its smallest numbers and 16 and 18 need when all the added zeros cancel. A negative n also gives
// 1, without any error, so callers that subtract exponents must keep the difference at 0 or more.
Långt Tiopotens(int n) {
    Långt p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// The words of 10, 100, 1000 and 10000 by count of zeros, as exercises 12
// and 16 write them.
const std::array<const char*, 5> kOrd12{"", "tio", "ett hundra", "ett tusen", "tiotusen"};
// Differs from kOrd12 only in the last entry, so replacing one table with the other changes the
// text of an exercise. Index 0 is an empty filler that lets the count of zeros serve as the index;
// the callers pass 1 to 4.
const std::array<const char*, 5> kOrd16{"", "tio", "ett hundra", "ett tusen", "tio tusen"};

// Callers set en where the word stands for a drawn count of zeros, as in "en nolla". They leave it
// out for the digits in 14 and for the sum in 15, which is at least 2.
QString Ord(int n, bool en = false) { return TalTillText(n, en); }

// The question and answer of exercises 9 to 11: two terms and their result.
void SkrivTvåTerm(Byte Nr, Långt först, const char* op, Långt andra, Långt resultat) {
    // op brings its own spaces, as in " + ". The expression stands between a pair of # and the
    // result between Ó and Ò; a changed text must keep both pairs closed.
    const QString svar = Txt("ÓSvar:Ò #", först, op, andra, " = # Ó", resultat, "Ò ");
    // svar is passed twice, as the worked answer and as the short one, because these exercises
    // have no explanation to add.
    SkrivUppgift(Nr, Txt("Huvudräkna ", NyRad(), "#", först, op, andra, "# "), svar, svar, 0, 11);
}

// The question and answers of exercises 12 and 14 to 18.
void SkrivMedFörklaring(Byte Nr, Långt vänster, const char* op, Långt höger, Långt resultat,
                        const QString& förklaring) {
    const QString svar = Txt("ÓSvar: ", resultat, "Ò ", LF);
    // The explanation is appended to the worked answer only; the LF that ends svar separates the
    // two.
    SkrivUppgift(Nr, Txt("Huvudräkna ", NyRad(), "#", vänster, op, höger, "# "), svar + förklaring, svar, 0, 11);
}

}  // namespace

// Nr8 passes this to Huvud, and kNr9 to kNr18 go with the methods of the same number. All have the
// same type, so a mix-up would still compile.
constexpr Uppgiftshuvud kNr8{.version = 60, .rubrik = "Huvudräkna 600+30+4000", .sökmärken = Sök(kNivåer, 5, "CH"),
                             .beskrivning = "Addition mellan tre tal med ´´ensiffrig noggrannhet´´ och olika många "
                                            "nollor. Träning att förstå tiosystemet. "};
constexpr Uppgiftshuvud kNr9{.version = 60, .rubrik = "Huvudräkna 29000 + 3000", .sökmärken = Sök(kNivåer, 4, "CH"),
                             .beskrivning = "Addition med en tiotals- eller hundratals-, eller tusentalsövergång. "};
constexpr Uppgiftshuvud kNr10{.version = 60, .rubrik = "Huvudräkna 30000-1000", .sökmärken = Sök(kNivåer, 5, "CH"),
                              .beskrivning = "Subtraktion med en hundratals-, tusentalsövergång eller "
                                             "tiotusentalsövergång nedåt (dvs ´´undergång´´). "};
constexpr Uppgiftshuvud kNr11{.version = 60, .rubrik = "Huvudräkna 40000-10", .sökmärken = Sök(kNivåer, 6, "CH"),
                              .beskrivning = "Subtraktion med både tiotals-, hundratals- ... ´´undergångar´´ i samma "
                                             "uppgift. "};
constexpr Uppgiftshuvud kNr12{.version = 60, .rubrik = "Huvudräkna 27·100", .sökmärken = Sök(kNivåer, 4, "CH"),
                              .beskrivning = "Multiplikation mellan ett tal och 10 eller 100 eller 1000... "};
constexpr Uppgiftshuvud kNr13{.version = 130715, .rubrik = "36·27= 972  360·2700= ? ",
                              .sökmärken = Sök(kNivåer, 6, "RK"),
                              .beskrivning = "Multiplikationen 3600·270 utan miniräknare görs först utan nollorna "
                                             "och sedan ...  "};
constexpr Uppgiftshuvud kNr14{.version = 60, .rubrik = "Huvudräkna 8·700", .sökmärken = Sök(kNivåer, 5, "CH"),
                              .beskrivning = "Multiplikation mellan ett tal (ensiffrig noggrannhet) och 30 eller 700 "
                                             "eller 8000... "};
constexpr Uppgiftshuvud kNr15{.version = 60, .rubrik = "Huvudräkna 300·5000", .sökmärken = Sök(kNivåer, 5, "CH"),
                              .beskrivning = "Multiplikation mellan två tal, som båda har nollor och har ensiffrig "
                                             "noggrannhet. "};
constexpr Uppgiftshuvud kNr16{.version = 60, .rubrik = "Huvudräkna 3200 / 10", .sökmärken = Sök(kNivåer, 6, "CH"),
                              .beskrivning = "Dividera ett tal, som slutar på nollor med 10, 100, 1000... "};
constexpr Uppgiftshuvud kNr17{.version = 60, .rubrik = "Huvudräkna 15000 / 3", .sökmärken = Sök(kNivåer, 6, "CH"),
                              .beskrivning = "Dividera ett tal, som slutar på nollor med ett ental. Divisionen går "
                                             "jämt upp. "};
constexpr Uppgiftshuvud kNr18{.version = 60, .rubrik = "Huvudräkna 1200 / 40", .sökmärken = Sök(kNivåer, 6, "CH"),
                              .beskrivning = "Dividera ett tal, som slutar på nollor med 20, 300, 7000... Divisionen "
                                             "går jämt ut. Alla nollor går att förkorta bort. "};

void frmNaturligaTal::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    // Earlier exponents are passed to the later draws to keep a, b and c different. Each digit
    // then has a place of its own, and the sum needs no carrying.
    const int a = SlumpaHeltal(1, 5, 0);
    const int b = SlumpaHeltal(1, 5, a);
    const int c = SlumpaHeltal(1, 5, a, b);
    const int p = SlumpaHeltal(1, 9, 0);
    const int q = SlumpaHeltal(1, 9, p);
    const int r = SlumpaHeltal(1, 9, p, q);
    // With a = 2, b = 1, c = 3 and the digits 6, 3 and 4 this gives 600 + 30 + 4000 = 4630.
    const Långt x = p * Tiopotens(a), y = q * Tiopotens(b), z = r * Tiopotens(c);
    const QString svar = Txt("ÓSvar:Ò #", x, " + ", y, " + ", z, " =# Ó", x + y + z, "Ò ");
    SkrivUppgift(Nr, Txt("Huvudräkna ", NyRad(), "#", x, " + ", y, " + ", z, "# "), svar, svar, 0, 11);
}

void frmNaturligaTal::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const int n = SlumpaHeltal(2, 4, 0);
    const int p = SlumpaHeltal(1, 8, 0);
    // q starts at 2 because q = 1 would only reach the round number p · 10^n and not pass it. The
    // top value 8 ends seven steps beyond it, short of the next round number.
    const int q = SlumpaHeltal(2, 8, p);
    // The first term lies one step of 10^(n-1) below a round number. With n = 4, p = 3 and q = 4
    // it is 30000 - 1000 = 29000, and 29000 + 4000 = 33000 passes 30000.
    const Långt först = p * Tiopotens(n) - Tiopotens(n - 1), andra = q * Tiopotens(n - 1);
    SkrivTvåTerm(Nr, först, " + ", andra, först + andra);
}

void frmNaturligaTal::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const int n = SlumpaHeltal(2, 4, 0);
    // p starts at 2 so that the leading digit goes down by one without vanishing: n = 4 and p = 3
    // give 30000 - 1000 = 29000, while p = 1 would give 9000, one digit shorter.
    const int p = SlumpaHeltal(2, 9, 0);
    const Långt först = p * Tiopotens(n), andra = Tiopotens(n - 1);
    SkrivTvåTerm(Nr, först, " - ", andra, först - andra);
}

void frmNaturligaTal::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    // n may not go below 2, since the second term has the exponent n - 2. At n = 2 that term is 1,
    // as in 400 - 1 = 399.
    const int n = SlumpaHeltal(2, 5, 0);
    const int p = SlumpaHeltal(2, 9, 0);
    // The gap of two places makes the borrowing run through two zeros: n = 4 and p = 4 give 40000
    // - 100 = 39900. A gap of one place, as in exercise 10, would leave a single 9.
    const Långt först = p * Tiopotens(n), andra = Tiopotens(n - 2);
    SkrivTvåTerm(Nr, först, " - ", andra, först - andra);
}

void frmNaturligaTal::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    // k is the number of digits in t. Choosing the length first gives short factors a fair share;
    // one draw from 2 to 999 would give three digits about nine times in ten.
    const int k = SlumpaHeltal(1, 3, 4);
    const int t = k == 1 ? SlumpaHeltal(2, 9, 0) : k == 2 ? SlumpaHeltal(11, 99, 0) : SlumpaHeltal(101, 999, 0);
    const int z = SlumpaHeltal(1, 4, 0);
    const Långt g = Tiopotens(z);
    const int o = SlumpaHeltal(0, 1, 3);
    // Only the operands shown change places; the product and the explanation are built from g and
    // t and fit both orders. t = 27 and z = 2 give 27 · 100 or 100 · 27, both 2700.
    const Långt vänster = o == 1 ? g : t, höger = o == 1 ? t : g;
    SkrivMedFörklaring(Nr, vänster, " · ", höger, g * t,
                       Txt(" (När man ´´fyller på´´ talet med ", Ord(z, true), z == 1 ? " nolla, " : " nollor, ",
                           " multipliceras talet med ", kOrd12.at(static_cast<std::size_t>(z)), ".) ", NyRad()));
}

void frmNaturligaTal::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    int a = 0, b = 0;
    // Redrawn while it ends in 0, as b is below, because the answer speaks of exactly three zeros
    // to put back. A number such as 30 would bring in a zero that the text does not account for.
    do a = SH(11, 99);
    while (a % 10 == 0);
    do b = SH(11, 99, a);
    while (b % 10 == 0);
    const int l = SH(1, 2);
    // One number gets one zero and the other two, and l decides which. Either way x · y is 1000 ·
    // a · b, which the fixed wording of the answer relies on: 36 and 27 with l = 1 give 360 ·
    // 2700, and 972 becomes 972000.
    const Långt x = l == 1 ? a * 10 : a * 100, y = l == 1 ? b * 100 : b * 10;
    const QString svar =
        Txt("ÓSvar:Ò  ", "Man ställer först upp och räknar ut #", a, " · ", b,
            ".# Eftersom ena talet gjorts tio gånger och andra hundra gånger för litet, är svaret 1000 gånger för "
            "litet. ",
            "För att få rätt svar gör vi vår produkt tusen gånger större genom att lägga till de tre nollorna sist "
            "igen. Rätt svar är ",
            x * y, " ");
    SkrivUppgift(Nr,
                 Txt("HUR räknar man utan miniräknare enklast ut multiplikationen #", x, " · ", y,
                     "?# Du behöver inte räkna ut. Berätta bara hur du gör. ", NyRad()),
                 svar, svar, 2, 18);
}

void frmNaturligaTal::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const int t = SlumpaHeltal(2, 9, 0);
    const int d = SlumpaHeltal(2, 9, t);
    const int z = SlumpaHeltal(1, 4, 0);
    const Långt r = d * Tiopotens(z);
    const int o = SlumpaHeltal(0, 1, 3);
    // The explanation starts from t in both orders. With t = 8, d = 7 and z = 2 it goes from 8 · 7
    // = 56 to 5600 by adding two zeros.
    SkrivMedFörklaring(Nr, o == 1 ? r : t, " · ", o == 1 ? t : r, r * t,
                       Txt("(Om talet ", Ord(t), " först multipliceras med ", Ord(d), " och sedan fylls på med ",
                           Ord(z, true), z == 1 ? " nolla, " : " nollor, ", "multipliceras det med ", r, ".) ", LF));
}

void frmNaturligaTal::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const int a = SlumpaHeltal(2, 9, 0);
    const int b = SlumpaHeltal(2, 9, a);
    const int m = SlumpaHeltal(1, 3, 5);
    // n is 1 or 2 and m at most 3, so m + n is never 1 and the text can always use the plural
    // "nollor".
    const int n = SlumpaHeltal(1, 2, m);
    // a = 3, m = 3, b = 5 and n = 2 give 3000 · 500: 15 followed by five zeros, 1500000.
    const Långt x = a * Tiopotens(m), y = b * Tiopotens(n);
    SkrivMedFörklaring(Nr, x, " · ", y, x * y,
                       Txt("(Multiplicera först ", a, " · ", b, ". ", "Fyll sedan på med sammanlagt ", Ord(m + n),
                           " nollor.) "));
}

void frmNaturligaTal::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const int t = SlumpaHeltal(2, 99, 0);
    const int z = SlumpaHeltal(1, 4, 5);
    // z is the upper limit so that the divisor never has more zeros than were added to t. The
    // quotient stays whole, and the exponent z - k below cannot become negative.
    const int k = SlumpaHeltal(1, z, 5);
    // t = 32, z = 2 and k = 1 give 3200 / 10 = 320; with k = z the quotient is t itself.
    SkrivMedFörklaring(Nr, t * Tiopotens(z), " / ", Tiopotens(k), t * Tiopotens(z - k),
                       Txt("(Tar man bort ", Ord(k, true), k == 1 ? " nolla " : " nollor ",
                           "från ett tal, som slutar på nollor,  ", "divideras talet, med #",
                           kOrd16.at(static_cast<std::size_t>(k)), ".)# ", LF));
}

// Every ending closes the bracket that the explanation opens.
void frmNaturligaTal::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const int e = SlumpaHeltal(2, 9, 0);
    const int q = SlumpaHeltal(2, 9, 0);
    // The dividend's digits are made from the quotient and the divisor, so the division comes out
    // even: e = 3 and q = 5 give 15, and with z = 3 the exercise is 15000 / 3 = 5000.
    const int p = q * e;
    const int z = SlumpaHeltal(1, 4, 0);
    QString slut;
    // When p itself ends in 0, one zero of the dividend is already used in the first division, so
    // the text must speak of the remaining ones. With e = 5, q = 6 and z = 2, 3000 / 5 starts from
    // 30 / 5 = 6 and two zeros remain, giving 600.
    if (p % 10 == 0)
        slut = z == 1 ? QStringLiteral("den återstående nollan.) ")
                      : Txt("de återstående ", Ord(z, true), " nollorna.) ");
    else
        slut = z == 1 ? QStringLiteral("nollan.) ") : Txt("de ", Ord(z, true), " nollorna.) ");
    SkrivMedFörklaring(Nr, p * Tiopotens(z), " / ", e, q * Tiopotens(z),
                       Txt("(Dividera först ", p, " med ", e, ". ", NyRad(), "Kvoten blir ", q, ". ",
                           "´´Fyll på´´ kvoten med ", slut));
}

void frmNaturligaTal::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const int e = SlumpaHeltal(2, 9, 0);
    const int q = SlumpaHeltal(2, 9, 0);
    const int p = q * e;
    const int z = SlumpaHeltal(1, 4, 5);
    // At most z zeros can be struck from both numbers. A larger k would make z - k negative, and
    // Tiopotens would then return 1 and give a wrong quotient.
    const int k = SlumpaHeltal(1, z, 5);
    // e = 4, q = 3, z = 2 and k = 1 give 1200 / 40, which is shortened to 120 / 4 = 30.
    SkrivMedFörklaring(Nr, p * Tiopotens(z), " / ", e * Tiopotens(k), q * Tiopotens(z - k),
                       Txt("[Ta bort ", Ord(k, true), k == 1 ? " nolla " : " nollor ", "på båda talen ",
                           "(förkortning med ", Tiopotens(k), " ändrar inte svaret). ", "Dividera sedan ",
                           p * Tiopotens(z - k), " med ", e, ".] "));
}

}  // namespace zok
