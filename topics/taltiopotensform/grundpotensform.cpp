// Topic 57, types 11-22: standard form ("grundpotensform") to and from
// ordinary form. Every number is built from the drawn digits and exponent:
// 1,234 · 10^2 is the digit string 1234 with its comma one place in.

#include "topics/taltiopotensform/taltiopotensform.h"
#include "topics/taltiopotensform/taltiopotensform_intern.h"

#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace tiopotens;

namespace {

// Every type here passes false for miniräknare. A header that is given a listrubrik belongs to a
// method that calls HuvudMedListrubrik; those without one are used with Huvud.
constexpr Uppgiftshuvud H(Långt version, const char* rubrik, int svårighet, const char* typer,
                          const char* beskrivning, const char* listrubrik = nullptr) {
    return Huvud57(version, rubrik, kNivåer, svårighet, typer, false, beskrivning, listrubrik);
}

constexpr const char* kBeskrivning11 =
    "Ett ental skall multipliceras med en tiopotens med exponenten slumpvis mellan 3 och 8. I facit berättas att "
    "starten kallas grundpotensformen av svaret.  ";
constexpr Uppgiftshuvud kNr11 = H(70, "Beräkna 7 · 10^5 ", 3, "CHT", kBeskrivning11, "Beräkna 7 · 10^5» ");
constexpr Uppgiftshuvud kNr12 = H(70, "Skriv 700000 i grundpotensform  ", 4, "BDT",
                                  "Givet ett tal, där första siffran är slumpvis 2...9 och resten av siffrorna nollor. "
                                  "Uppgift att skriva talet i grundpotensform. ");
constexpr Uppgiftshuvud kNr13 = H(70, "Beräkna 7 · 10^-5 ", 4, "CH", kBeskrivning11, "Beräkna 7 · 10^-5» ");
constexpr Uppgiftshuvud kNr14 = H(70, "Skriv 0,00007 i grundpotensform  ", 4, "BD",
                                  "Givet ett decimaltal, där sista siffran är slumpvis 2...9 och resten av siffrorna "
                                  "nollor. Uppgift att skriva talet i grundpotensform. ");

constexpr const char* kBeskrivning15 = "Koefficienten är två, tre eller fyrsiffrig. ";
constexpr const char* kBeskrivning17 = "Koefficienten blir två, tre eller fyrsiffrig. ";
constexpr Uppgiftshuvud kNr15 = H(60, "3,5·10² till dec.form", 4, "BD", kBeskrivning15);
constexpr Uppgiftshuvud kNr16 = H(60, "3,5·10^-2 till dec.form", 5, "BD", kBeskrivning15, "3,5·10^-2» till dec.form");
constexpr Uppgiftshuvud kNr17 = H(60, "350 till grundpotensform", 4, "BD", kBeskrivning17);
constexpr Uppgiftshuvud kNr18 = H(60, "0,035 till grundpotensform", 4, "BD", kBeskrivning17);

// The exponent limits named in the descriptions of types 19 to 22 are set by the draws in Nr19 to
// Nr22, so a changed range there needs a changed text here.
constexpr Uppgiftshuvud kNr19 = H(70, "Skriv 60 · 10^4 i grundpot.form,  ", 5, "BCD",
                                  "Talet framför tiopotensen är ett jämnt tio- hundra- eller tusental. Exponenten "
                                  "positiv och större än 1. ",
                                  "Skriv 60 · 10^4» i grundpot.form,  ");
constexpr Uppgiftshuvud kNr20 = H(70, "Skriv 0,07 · 10^6 i grundpot.form  ", 6, "BCD",
                                  "Decimaltalet framför tiopotensen har som sista decimal slumpvis en siffra 2...9. "
                                  "Övriga siffror är nollor. Exponenten positiv och större än 4. ",
                                  "Skriv 0,07 · 10^6» i grundpot.form  ");
constexpr Uppgiftshuvud kNr21 = H(70, "Skriv 60 · 10^-5 i grundpot.form,  ", 6, "BCD",
                                  "Talet framför tiopotensen är ett jämnt tio- hundra- eller tusental. Exponenten "
                                  "negativ och mindre än -4. ",
                                  "Skriv 60 · 10^-5» i grundpot.form,  ");
constexpr Uppgiftshuvud kNr22 = H(70, "Skriv 0,07 · 10^-6 i grundpot.form  ", 7, "BCD",
                                  "Decimaltalet framför tiopotensen har som sista decimal slumpvis en siffra 2...9. "
                                  "Övriga siffror är nollor. Exponenten negativ och mindre än -1. ",
                                  "Skriv 0,07 · 10^-6» i grundpot.form  ");

// A bare line feed, used by types 15 to 18 after the answer, where the other types use NyRad().
QString LF() { return QStringLiteral("\n"); }

// Family A: the digit a and the exponent e, 2-9 and 3-8.
struct EnSiffra {
    // The initialisers do the drawing, so merely declaring an EnSiffra draws a new pair, the digit
    // before the exponent because members are initialised in declaration order.
    int a = SH(2, 9);
    int e = SH(3, 8);
};

// Opens a parenthesis that is left open; Nr11 and Nr13 add their own closing line with the
// bracket.
const char* const kGrundpotensform =
    "(När ett tal är uppdelat i en multiplikation mellan ett tal mellan 1 och 10 och en tiopotens, kallas det att "
    "talet är skrivet i GRUNDPOTENSFORM.";

// Family B: a coefficient of n significant digits, k / 10^(n-1), its last
// digit not 0, and the exponent e.
struct Koefficient {
    int n = 0;
    long long k = 0;
    int e = 0;
    // n - 1 decimals leave one digit before the comma: k = 1234 with n = 4 is 1,234. It needs a
    // filled object, since the default n = 0 would ask for -1 decimals.
    QString c() const { return Dec(k, n - 1); }
};
Koefficient DraKoefficient(int högstaExponent) {
    Koefficient r;
    r.n = SlumpaHeltal(2, 4, 5);
    // The bounds give k exactly n digits. They start at 11, 101 and 1001 because 10, 100 and 1000
    // end in 0 and would be rejected below.
    const int låg = r.n == 2 ? 11 : r.n == 3 ? 101 : 1001;
    const int hög = r.n == 2 ? 99 : r.n == 3 ? 999 : 9999;
    // A last digit 0 would shorten the coefficient, 350 with n = 3 being just 3,5, so such a draw
    // is repeated.
    do r.k = SlumpaHeltal(låg, hög, 0);
    while (r.k % 10 == 0);
    r.e = SlumpaHeltal(2, högstaExponent, 9);
    return r;
}

// Family C: the first factor a · 10^j (hel) or a / 10^j written out, times
// 10^s, to standard form a · 10^r.
void FörstaFaktorn(Byte Nr, bool hel, bool negativ, int e) {
    // e comes in as a positive size and negativ supplies the sign. The drawn digit a is already
    // the coefficient of the answer; what the student must find is the exponent r.
    const int a = SH(2, 9, e);
    const int j = SH(1, 3);
    const long long g = Tio(j);
    const int s = negativ ? -e : e;
    // All four cases are s + j for a whole first factor and s - j for a decimal one. 60 · 10^4
    // gives 6 · 10^5, 0,07 · 10^6 gives 7 · 10^4, 60 · 10^-5 gives 6 · 10^-4 and 0,07 · 10^-6
    // gives 7 · 10^-8.
    const int r = hel ? (negativ ? j - e : e + j) : (negativ ? -(e + j) : e - j);
    const QString svar = Txt("ÓSvar: ", a, " · 10^", r, "»Ò# ", NyRad());
    // The parenthesis opened here is closed at the end of the calculation in each branch below.
    const char* inledning = "(Talet framför tiopotensen skall vara minst 1 och mindre än 10 för att det skall kallas "
                            "grundpotensform. ";
    QString fråga, lösning;
    if (hel) {
        const long long m = a * g;
        fråga = Txt("Skriv talet #", m, " · 10^", s, "»# i grundpotensform. ", NyRad());
        // The factor g is split off the first number and joined to the power: 60 · 10^4 = 6 · 10 ·
        // 10^4 = 6 · 10^5.
        lösning = Txt(inledning, "Första faktorn görs ", g, " gånger mindre och den andra ", g, " gånger större. ",
                      NyRad(), "#", m, " · 10^", s, "» = ", a, "·", g, "  ·  10^", s, "» = # #", a, "  ·  ", g,
                      "·10^", s, "» = ", a, " · 10^", r, "»)# ", NyRad(), svar);
    } else {
        const QString f = Dec(a, j);
        fråga = Txt("Skriv talet #", f, " · 10^", s, "»# i grundpotensform. ", NyRad());
        // Here g is taken out of the power instead, since 10^s = g · 10^r: 0,07 · 10^6 = 0,07 ·
        // 100 · 10^4 = 7 · 10^4.
        lösning = Txt(inledning, "Första faktorn görs ", g, " gånger större och den andra ", g, " gånger mindre. ",
                      NyRad(), "#", f, " · 10^", s, "» = ", f, "  ·  ", g, "·10^", r, "» = # #", f, "·", g,
                      "  ·  10^", r, "» = ", a, " · 10^", r, "»)# ", NyRad(), svar);
    }
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 18);
}

}  // namespace

void frmTalTiopotensform::Nr11(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr11)) return;
    const EnSiffra d;
    const long long P = Tio(d.e);
    // Whole-number arithmetic keeps the zeros exact: a = 7 and e = 5 give 7 · 100000 = 700000. The
    // largest value is 9 · 10^8.
    const long long N = d.a * P;
    const QString svar = Txt("#ÓSvar: ", N, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna #", d.a, " · 10^", d.e, "»# ", NyRad()),
                 Txt("(", d.a, " · 10^", d.e, "»  = ", d.a, " · ", P, ") ", NyRad(), svar, kGrundpotensform, NyRad(),
                     d.a, " · 10^", d.e, "» är alltså ", N, " i grundpotensform.) ", NyRad()),
                 svar, 0, 18);
}

void frmTalTiopotensform::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    // Type 11 backwards: the same draw, but the written-out number is the question and the power
    // the answer.
    const EnSiffra d;
    const long long P = Tio(d.e);
    const long long N = d.a * P;
    const QString svar = Txt("#ÓSvar: ", d.a, " · 10^", d.e, "»Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv ", N, " i grundpotensform. ", NyRad()),
                 Txt("#(", N, " = ", d.a, " · ", P, " =# # ", d.a, " · 10^", d.e, "»)#  ", NyRad(), svar), svar, 0, 11);
}

void frmTalTiopotensform::Nr13(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr13)) return;
    const EnSiffra d;
    // Dec places the comma in a whole number, so 10^-e and a · 10^-e are written without floating
    // point: a = 7 and e = 5 give 0,00001 and 0,00007.
    const QString p = Dec(1, d.e);
    const QString v = Dec(d.a, d.e);
    const QString svar = Txt("#ÓSvar: ", v, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("#Beräkna ", d.a, " · 10^", -d.e, "»# ", NyRad()),
                 Txt("(", d.a, " · 10^", -d.e, "»  = ", d.a, " · ", p, ") ", NyRad(), svar, kGrundpotensform, NyRad(),
                     "#", d.a, " · 10^", -d.e, "»# är alltså ", v, " i grundpotensform.) ", NyRad()),
                 svar, 0, 18);
}

void frmTalTiopotensform::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const EnSiffra d;
    const QString p = Dec(1, d.e);
    const QString v = Dec(d.a, d.e);
    // Type 13 backwards. The minus comes from the negated number -d.e, not from the text as in
    // types 16 and 18.
    const QString svar = Txt("#ÓSvar: ", d.a, " · 10^", -d.e, "»Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv ", v, " i grundpotensform. ", NyRad()),
                 Txt("#(", v, " = ", d.a, " · ", p, " =# # ", d.a, " · 10^", -d.e, "»)#  ", NyRad(), svar), svar, 0,
                 18);
}

void frmTalTiopotensform::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const Koefficient k = DraKoefficient(6);
    // Multiply the digits first, then place the comma: 3,5 · 10^2 is 35 · 100 = 3500 with one
    // decimal, that is 350. A small exponent leaves decimals, as 1,234 · 10^2 = 123,4. The product
    // can reach 9999 · 10^6, more than 32 bits hold, hence long long.
    const QString V = Dec(k.k * Tio(k.e), k.n - 1);
    const QString svar = Txt("ÓSvar: ", V, "Ò ", LF());
    SkrivUppgift(Nr, Txt("Skriv talet #", k.c(), "·10^", k.e, "»# på ´´vanligt´´ sätt utan 10-potens. "),
                 Txt("(Talet kan skrivas #", k.c(), "·", Tio(k.e), ")# ", NyRad(), svar,
                     "[Svaret fås alltså om decimalkommat på koefficienten flyttas åt höger så många steg, som "
                     "exponenten visar ",
                     "(här ", TalTillText(k.e), " steg).] "),
                 svar, 0, 11);
}

void frmTalTiopotensform::Nr16(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr16)) return;
    const Koefficient k = DraKoefficient(8);
    // Dividing by 10^e only adds e decimals to the n - 1 already there: 3,5 · 10^-2 is 35 with
    // three decimals, 0,035. With e up to 8 there can be 11 decimals.
    const QString W = Dec(k.k, k.n - 1 + k.e);
    const QString svar = Txt("ÓSvar:Ò #Ó", W, "Ò# ", LF());
    SkrivUppgift(Nr, Txt("Skriv talet #", k.c(), "·10", "^-", k.e, "»# på ´´vanligt´´ sätt utan 10-potens. "),
                 Txt("(Talet kan skrivas #", k.c(), "·", Dec(1, k.e), ")#", NyRad(), svar,
                     "[Svaret fås alltså om decimalkommat på koefficienten flyttas åt vänster så många steg, som "
                     "exponenten visar ",
                     "(här ", TalTillText(k.e), " steg).] "),
                 svar, 0, 11);
}

namespace {
// The square bracket opened here is closed by Nr17 and Nr18 after they have filled in the number
// of steps.
const char* const kKommaSteg = "[Exponenten på 10:an är lika med antalet steg kommat skall flytta för att "
                               "koefficienten skall bli mellan ett och tio ";
}

void frmTalTiopotensform::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    // Type 15 backwards with the same exponent limit: V is the question and the drawn coefficient
    // and exponent are the answer, so the number never has to be analysed.
    const Koefficient k = DraKoefficient(6);
    const QString V = Dec(k.k * Tio(k.e), k.n - 1);
    const QString svar = Txt("ÓSvar:Ò #Ó", k.c(), "·10^", k.e, "»Ò# ", LF());
    SkrivUppgift(Nr, Txt("Skriv talet ", V, " ", LF(), " på grundpotensform. "),
                 Txt("(Talet kan skrivas #", k.c(), "·", Tio(k.e), ".)# ", NyRad(), svar, kKommaSteg, "(här ",
                     TalTillText(k.e), " steg).] "),
                 svar, 0, 19);
}

void frmTalTiopotensform::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    // Type 16 backwards, but with exponents up to 6 instead of 8, so the student counts at most 9
    // decimals.
    const Koefficient k = DraKoefficient(6);
    const QString W = Dec(k.k, k.n - 1 + k.e);
    const QString svar = Txt("ÓSvar:Ò #Ó", k.c(), "·10", "^-", k.e, "»Ò# ", LF());
    SkrivUppgift(Nr, Txt("Skriv talet ", W, " på grundpotensform. "),
                 Txt("(Talet kan skrivas #", k.c(), "·", Dec(1, k.e), ".)#", NyRad(), svar, kKommaSteg, "(här ",
                     TalTillText(k.e), " steg).] "),
                 svar, 0, 11);
}

void frmTalTiopotensform::Nr19(Byte& Nr, bool Kort) {
    // The exponent is drawn only when the header call returns true. With e at least 2 and j at
    // least 1, the answer has exponent 3 or more.
    if (HuvudMedListrubrik(Nr, Kort, kNr19)) FörstaFaktorn(Nr, true, false, SH(2, 8));
}
void frmTalTiopotensform::Nr20(Byte& Nr, bool Kort) {
    // e starts at 5 because up to three steps are subtracted: the answer's exponent is then at
    // least 2 and does not reach 0 or turn negative.
    if (HuvudMedListrubrik(Nr, Kort, kNr20)) FörstaFaktorn(Nr, false, false, SH(5, 8));
}
void frmTalTiopotensform::Nr21(Byte& Nr, bool Kort) {
    // The same margin on the negative side: from -5 and below, up to three steps are added, so the
    // answer stays at -2 or lower.
    if (HuvudMedListrubrik(Nr, Kort, kNr21)) FörstaFaktorn(Nr, true, true, SH(5, 8));
}
void frmTalTiopotensform::Nr22(Byte& Nr, bool Kort) {
    // Both the sign and the decimal factor lower the exponent here, so a start at 2 is enough; the
    // answers run from -3 down to -9.
    if (HuvudMedListrubrik(Nr, Kort, kNr22)) FörstaFaktorn(Nr, false, true, SH(2, 6));
}

}  // namespace zok
