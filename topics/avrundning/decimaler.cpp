// Rounding decimal numbers: to a whole number, halfway and with several
// decimals; to one, two or three decimals; and to a place where the rounded
// number ends in a decimal zero that must be written out. The number is held
// in single precision; every text is written by the number-text procedures
// with a fixed count of decimals, and every answer rounds a half up, also one
// that single precision stores a little below it.

#include "topics/avrundning/avrundning.h"
#include "topics/avrundning/avrundning_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <array>

namespace zok {

using namespace avrundning;

namespace {

// One row of the family table: the header that Huvud receives and the factor that SkrivDecimal
// passes on when the exercise is written.
struct Decimalmedlem {
    Uppgiftshuvud huvud;
    Byte skärmFaktor;
};

// Fills in what the eight headers share, so a row states just its title, difficulty and
// description. Being constexpr, it lets the whole table be built at compile time.
constexpr Uppgiftshuvud DecimalHuvud(const char* rubrik, int svårighet, const char* beskrivning) {
    return {.version = 60, .rubrik = rubrik, .sökmärken = Sök(kNivåer, svårighet, "CD"), .beskrivning = beskrivning};
}

// Row order is the link to the methods: row 0 belongs to Nr9 and row 7 to Nr16. Moving or
// inserting a row gives the later types another type's title, tags and factor without any error.
constexpr std::array<Decimalmedlem, 8> kDecimal{{
    {DecimalHuvud("Avrunda till heltal ", 3,
                  "Decimaltal mindre än 10 och med en decimal. Slutar inte på \"komma fem\" "),
     11},
    {DecimalHuvud("Avrunda till heltal (mitt emellan)", 4,
                  "Decimaltal mindre än 99, och med decimalen \"komma fem\". "),
     11},
    {DecimalHuvud("Till heltal - Flera decimaler ", 4, "Talet under 99 med 2 eller 3 decimaler. "), 11},
    {DecimalHuvud("Avrunda till en decimal  ", 3,
                  "Talet mindre än 100 och med två decimaler. I facit anges att detta motsvarar \"till tiondelar\". "),
     11},
    {DecimalHuvud("Avrunda till två/tre decimaler ", 3,
                  "Talet mindre än 10 och med 4 decimaler. Slumpvis avrundning till 2 eller tre decimaler. "),
     11},
    {DecimalHuvud("Avrunda till tion-, hundra el tusendelar ", 4,
                  "Talet mindre än 10 och med 4 decimaler. Slumpvis avrundning till tiondelar, hundradelar eller "
                  "tusendelar. "),
     11},
    {DecimalHuvud("Avrunda nedåt till decimalnolla ", 7,
                  "Avrundningen (här alltid nedåt) leder till en decimalnolla på slutet. Sådana decimalnollor SKALL "
                  "sättas ut. "),
     19},
    {DecimalHuvud("Avrunda uppåt till decimalnolla  ", 7,
                  "Avrundningen (här alltid uppåt) leder till en eller ibland två decimalnollor på slutet. "),
     19},
}};

// Maps type number 9 to 16 onto rows 0 to 7; at() throws for a number outside that range.
const Decimalmedlem& Medlem(int nr) { return kDecimal.at(static_cast<std::size_t>(nr - 9)); }

// The family: the number q rounded to a, the question tail followed by a
// new row, and the explanation.
void SkrivDecimal(Byte Nr, int nr, const QString& q, const QString& a, const QString& svans,
                  const QString& förklaring) {
    // Nr is the slot to write to, while nr is the type number that selects the table row; the two
    // are not interchangeable.
    SkrivAvrundning(Nr, q, a, Txt(svans, NyRad()), förklaring, Medlem(nr).skärmFaktor);
}

// The number held in single precision, as the texts receive it.
double SomEnkel(double v) { return static_cast<double>(CSng(v)); }

// Decimal digit j (1 = tenths) of siffror / 10000.
int Decimalsiffra(Långt siffror, int j) {
    // Drops the 4 - j digits to the right of the wanted one. For 34567, which stands for 3,4567, j
    // = 3 divides once to 3456 and gives 6. Working on the whole number keeps the digit exact,
    // whatever single precision does to the decimal value.
    Långt d = siffror;
    for (int i = j; i < 4; ++i) d /= 10;
    return static_cast<int>(d % 10);
}

// c digits, each from 1 to 8, read as one whole number.
Långt Siffror18(int c) {
    // Without a 0 the number keeps all c digits and its last decimal is never zero. Without a 9 a
    // raised digit becomes at most 9, so no rounding carries into the next place or leaves a
    // decimal zero.
    Långt s = 0;
    for (int i = 0; i < c; ++i) s = 10 * s + SH(1, 8);
    return s;
}

// The ending of an explanation that names the deciding digit g of a rounding
// to the place P.
QString Höjning(int g, const QString& P) {
    // P comes without its joining s, which the literal supplies: "tiondel" becomes
    // "Tiondelssiffran".
    return g > 4 ? Txt(" dvs större än 4. ", Versal(P), "ssiffran skall höjas.) ")
                 : Txt(" dvs mindre än 5. ", Versal(P), "ssiffran skall inte höjas.) ");
}

// Powers of ten up to 10000 are all that the callers need, and these are exact in double.
double Tiopotens(int n) {
    double p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

}  // namespace

// As in the other methods here, a false result from Huvud ends the work before any number is drawn
// or exercise written.
void frmAvrundning::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(9).huvud)) return;
    const int a = SH(1, 8);
    // Leaving out 5 means there is always one nearest whole number, as the explanation claims.
    const int f = SH(1, 9, 5);
    const double x = SomEnkel(a + f / 10.0);
    const QString q = TalTillSträng(x, 1, true);
    // One significant figure equals rounding to a whole number here, because x lies between 1,1
    // and 8,9: 8,9 gives 9 and never reaches 10.
    const QString svar = TalTillSträng(AvrundaGällande(x, 1), 0);
    SkrivDecimal(Nr, 9, q, svar, QStringLiteral(" till heltal. "),
                 Txt("(", q, " ligger mellan ", a, " och ", a + 1, ",  ", "men närmast ", svar, ".) "));
}

void frmAvrundning::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(10).huvud)) return;
    const int a = SH(1, 98);
    // A half is stored exactly in single precision, so x is a true tie: 98,5 must become 99, the a
    // + 1 of the explanation.
    const double x = SomEnkel(a + 0.5);
    const QString q = TalTillSträng(x, 1, true);
    const QString svar = TalTillSträng(Avrundat(x, 0), 0);
    SkrivDecimal(Nr, 10, q, svar, QStringLiteral(" till heltal. "),
                 Txt("(", q, " ligger mitt emellan ", a, " och ", a + 1, ". ", "Avrunda då uppåt till ", svar, ".) "));
}

void frmAvrundning::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(11).huvud)) return;
    const int n = SH(2, 3);
    const int a = SH(1, 98);
    const int t = SH(0, 9);
    int w;
    do w = SH(11, 99);
    while (w % 10 == 0);
    // With two decimals only the tens digit of w is used: a = 12, t = 4, w = 57 gives 12,45,
    // otherwise 12,457. The digit after the tenths is never 0, so t = 5 lies strictly above the
    // half and t alone decides the rounding.
    const double x = SomEnkel(n == 2 ? a + t / 10.0 + (w / 10) / 100.0 : a + t / 10.0 + w / 1000.0);
    SkrivDecimal(Nr, 11, TalTillSträng(x, n, true), TalTillSträng(Avrundat(x, 0), 0), QStringLiteral(" till heltal. "),
                 Txt("[Vid avrundning till heltal, tittar man på första decimalen (tiondelssiffran). ", "Här är den ",
                     t, " dvs ",
                     t < 5 ? "mindre än 5. Entalssiffran skall inte höjas.] "
                           : "större än 4. Entalssiffran skall höjas.] "));
}

void frmAvrundning::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(12).huvud)) return;
    const int m = SH(1, 2);
    int w;
    // The draw is repeated while the tenths digit is 0 or 9 or the hundredths digit is 0.
    // Otherwise 3,04 would give 3,0 and 3,97 would give 4,0, the decimal zeros that Nr15 and Nr16
    // practise. An accepted 346 gives 3,46 and the answer 3,5.
    do w = m == 1 ? SH(111, 999) : SH(1111, 9999);
    while (w / 10 % 10 == 0 || w / 10 % 10 == 9 || w % 10 == 0);
    const double x = SomEnkel(w / 100.0);
    const int h = w % 10;
    SkrivDecimal(Nr, 12, TalTillSträng(x, 2, true), TalTillSträng(Avrundat(x, 1), 1, true),
                 QStringLiteral(" till en decimal. "),
                 Txt("(Uppgiften innebär att avrunda ", "\"", "till tiondelar", "\"", ". Hundradelssiffran ", "är här ",
                     h,
                     h >= 5 ? " dvs större än 4. Tiondelssiffran skall höjas.) "
                            : " dvs mindre än 5. Tiondelssiffran skall inte höjas.) "));
}

void frmAvrundning::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(13).huvud)) return;
    // Three digits give a number such as 0,0345, five one such as 3,4567.
    const Långt siffror = Siffror18(SH(3, 5));
    const double x = SomEnkel(siffror / 10000.0);
    const int k = SH(2, 3);
    const QString P = Decimalplatsnamn(k);
    // The digit just after the kept place decides: 34567 with k = 2 gives g = 6, and 3,4567
    // becomes 3,46.
    const int g = Decimalsiffra(siffror, k + 1);
    SkrivDecimal(Nr, 13, TalTillSträng(x, 4, true), TalTillSträng(Avrundat(x, k), k, true),
                 Txt(" till ", k, " decimaler. "),
                 Txt("(Uppgiften innebär att avrunda ", "\"", "till ", P, "ar", "\"", ". ",
                     Versal(Decimalplatsnamn(k + 1)), "ssiffran är här ", g, Höjning(g, P)));
}

void frmAvrundning::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(14).huvud)) return;
    const int k = SH(1, 3);
    // Rounding to tenths needs at least four digits; with three the tenths digit would be 0, and
    // 0,0345 would be rounded to 0,0.
    const Långt siffror = Siffror18(k == 1 ? SH(4, 5) : SH(3, 5));
    const double x = SomEnkel(siffror / 10000.0);
    const QString P = Decimalplatsnamn(k);
    const int g = Decimalsiffra(siffror, k + 1);
    SkrivDecimal(Nr, 14, TalTillSträng(x, 4, true), TalTillSträng(Avrundat(x, k), k, true),
                 Txt(" till ", P, "ar. "),
                 Txt("(", Versal(Decimalplatsnamn(k + 1)), "ssiffran är här ", g, Höjning(g, P)));
}

void frmAvrundning::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(15).huvud)) return;
    const int k = SH(1, 3);
    const int e = SH(1, 4);
    const int l = SH(1, 19, 10);
    // The factor 100 puts a 0 at decimal k and e just after it. With l = 3 and e = 4 the number is
    // 3,04, 0,304 or 0,0304 for k = 1, 2 or 3, rounded to 3,0, 0,30 or 0,030. A value of 10 for l
    // would give 1,004 at k = 2 and so two zeros in 1,00.
    const double x = SomEnkel((100 * l + e) / Tiopotens(k + 1));
    const QString P = Decimalplatsnamn(k);
    SkrivDecimal(Nr, 15, TalTillSträng(x, k + 1, true), TalTillSträng(Avrundat(x, k), k, true),
                 Txt(" till ", P, "ar. "),
                 Txt("(", Versal(P), "snollan skall inte höjas eftersom siffran efter är lägre än 5. ",
                     "En decimalnolla på slutet vid avrundning SKALL ALLTID SÄTTAS UT. Den visar hur noggrant man "
                     "avrundat.) "));
}

// The counterpart of Nr15: a 9 stands at decimal k and e is at least 5, so the raise always
// carries and leaves a zero. With l = 3, e = 7 and k = 2, 0,397 becomes 0,40.
void frmAvrundning::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(16).huvud)) return;
    const int k = SH(1, 3);
    const int e = SH(5, 9);
    const int l = SH(1, 19);
    // The small addition never shows: the question is rounded to k + 1 decimals.
    const double x = SomEnkel((100 * l + 90 + e) / Tiopotens(k + 1) + 0.00001);
    // When l ends in 9 the carry passes through two nines: 0,997 becomes 1,00 and 0,1997 becomes
    // 0,200. With k = 1 the second zero falls before the decimal comma, as in 9,97 to 10,0, so
    // just one decimal zero is named.
    const bool tvåNollor = (l == 9 || l == 19) && k >= 2;
    const QString P = Decimalplatsnamn(k);
    SkrivDecimal(Nr, 16, TalTillSträng(x, k + 1, true), TalTillSträng(Avrundat(x, k), k, true),
                 Txt(" till ", P, "ar. "),
                 Txt("(", Versal(P), "snian skall höjas eftersom siffran efter är högre än 4. ", "En decimalnolla ",
                     tvåNollor ? "(här två nollor) " : "", "på slutet vid avrundning SKALL ALLTID SÄTTAS UT. ",
                     tvåNollor ? "De" : "Den", " visar hur noggrant man avrundat.) "));
}

}  // namespace zok
