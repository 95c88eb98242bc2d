// Topic 57, types 23-32: products and quotients in standard form, quotients
// of powers of ten with exponents above 100, and the water molecules of the
// Earth. The coefficients are whole numbers of tenths, hundredths or
// thousandths, written exactly from those whole numbers.

#include "topics/taltiopotensform/taltiopotensform.h"
#include "topics/taltiopotensform/taltiopotensform_intern.h"

#include "core/fel.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using namespace tiopotens;

namespace {

// Fixes version 70 and the level string for types 23-28. The parameter order is not that of
// Huvud57, and the three titles and texts share one type, so the compiler accepts them in the
// wrong order.
constexpr Uppgiftshuvud H(int svårighet, const char* typer, bool miniräknare, const char* rubrik,
                          const char* listrubrik, const char* beskrivning) {
    return Huvud57(70, rubrik, kNivåer, svårighet, typer, miniräknare, beskrivning, listrubrik);
}
// Types 29-32 write no version and list between unit marks.
constexpr Uppgiftshuvud HUtanVersion(int svårighet, const char* typer, const char* rubrik, const char* beskrivning) {
    // No list title is given here, which is why Nr29 to Nr32 call Huvud while Nr23 to Nr28 call
    // HuvudMedListrubrik.
    return {.version = kUtanVersion,
            .rubrik = rubrik,
            .sökmärken = Sök("3sytYSTEN", svårighet, typer),
            .beskrivning = beskrivning};
}

constexpr Uppgiftshuvud kNr23 =
    H(3, "CH", false, "Multiplicera 3·10^4  ·  2·10^2 ", "Multiplicera  3·10^4» · 2·10^2» ",
      "Multiplikation mellan två tal i grundpotensform. Båda exponenterna är positiva heltal. Koefficienten blir här "
      "efter multiplikationen alltid mellan ett och tio. ");
constexpr Uppgiftshuvud kNr24 =
    H(5, "C", false, "Multiplicera 4·10^4  ·  7·10^2 ", "Multiplicera  3,4·10^4» · 5,7·10^2» ",
      "Multiplikation mellan två tal i grundpotensform. Båda exponenterna är positiva. Koefficienten blir här efter "
      "multiplikationen alltid heltal större än tio. ");
// Types 25, 27 and 28 pass true for miniräknare; they are the types here whose coefficients can
// have decimals.
constexpr Uppgiftshuvud kNr25 =
    H(6, "C", true, "Multiplicera 3,4·10^-4  ·  5,7·10^-2 ", "Multiplicera  3,4·10^-4» · 5,7·10^-2» ",
      "Multiplikation mellan två tal i grundpotensform. Koefficienten efter multiplikationen alltid större än tio. "
      "Exponenten efter multiplikationen alltid negativ. ");
constexpr Uppgiftshuvud kNr26 =
    H(5, "C", false, "Dividera 8·10^7  /  2·10^3 ", "Dividera #8·10^7» med 2·10^3»# ",
      "Division mellan två tal i grundpotensform. Båda exponenterna positiva heltal. Koefficienten efter "
      "multiplikationen alltid mellan ett och tio. Exponenten efter divisionen positiv. ");
constexpr Uppgiftshuvud kNr27 =
    H(6, "C", true, "Dividera 2,5·10^4  /  5·10^2 ", "Dividera 2,5·10^4»  /  5·10^2» ",
      "Division mellan två tal i grundpotensform. Exponenten efter divisionen positiv. Koefficienten efter divisionen "
      "mindre än ett. ");
constexpr Uppgiftshuvud kNr28 =
    H(7, "C", true, "Dividera 2,5·10^-8  /  5·10^3 ", "Dividera 2,5·10^-8»  /  5·10^3» ",
      "Division mellan två tal i grundpotensform. Exponenten efter divisionen negativ. Koefficienten efter divisionen "
      "mindre än ett. ");
constexpr const char* kBeskrivning29 = "Beräkna utan miniräknare genom utbrytning, förkortning och förenkling. "
                                       "Uppgift med 10-potenser med mycket stora exponenter. ";
constexpr Uppgiftshuvud kNr29 = HUtanVersion(8, "C", "Förstå 10-potenshantering Svår 1 ", kBeskrivning29);
constexpr Uppgiftshuvud kNr30 =
    HUtanVersion(9, "C", "Förstå 10-potenshantering svår 2 ",
                 "Beräkna utan miniräknare genom utbrytning, förkortning och förenkling. Uppgift med 10-potenser med "
                 "mycket stora exponenter. Samma uppgift som föregående men svaret krävs i grundpotensform. ");
constexpr Uppgiftshuvud kNr31 =
    HUtanVersion(9, "C", "Förstå 10-potenshantering Svår 3 ",
                 "Uppgift lik de tidigare men här även med koefficient framför en av  potenserna i täljaren. ");
constexpr Uppgiftshuvud kNr32 =
    HUtanVersion(7, "RK", "Ofattbart stora tal på jorden ",
                 "Avogadros tal och mängd vatten på jorden givna. Några ml vatten späds ut i all värdens vatten. Hur "
                 "sprids det till varje liter överallt?   ");

// Ends the solutions of types 24, 25, 27 and 28, where the coefficient first falls outside the
// allowed range and has to be moved one decimal place.
constexpr const char* kFaktorn = "(Faktorn före tiopotensen skall alltid vara minst ett och mindre än tio.) ";

// Two whole coefficients 2-4 whose product stays below 10.
std::pair<int, int> SmåKoefficienter() {
    int a = 0, b = 0;
    // 3·4, 4·3 and 4·4 are drawn again, leaving the products 4, 6, 8 and 9. Type 23 can therefore
    // use the product as a finished coefficient, and type 26 can use it as a dividend that b
    // divides evenly.
    do {
        a = SH(2, 4);
        b = SH(2, 4);
    } while (a * b >= 10);
    return {a, b};
}

// Types 24 and 25: the coefficients A and B in tenths (d = 1) or whole (d =
// 0), their product brought back to standard form.
void ProduktÖverTio(Byte Nr, int A, int B, int d, int p, int q) {
    // The real product of the coefficients must lie from 10 up to but not including 100, since
    // exactly one factor ten is moved into the power. The loops in Nr24 and Nr25 see to that
    // before calling.
    const int s = p + q;
    const QString a = Dec(A, d), b = Dec(B, d);
    // Two factors with d decimals give a product with 2d decimals. Giving the same digits one
    // decimal more divides by ten, and the exponent s + 1 makes up for it. For A = 34, B = 55, d =
    // 1, p = -4 and q = -2 the product 1870 means 18,7 · 10^-6, which becomes 1,87 · 10^-5.
    const QString P = Dec(static_cast<long long>(A) * B, 2 * d);
    const QString Q = Dec(static_cast<long long>(A) * B, 2 * d + 1);
    const QString svar = Txt("#ÓSvar: ", Q, "·10^", s + 1, "» Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Multiplicera de de två talen #", a, "·10^", p, "»# och #", b, "·10^", q,
                     "»# med varandra. Svara i grundpotensform. "),
                 Txt("#", a, "·10^", p, "»  ·  ", b, "·10^", q, "» = # ", "#", a, "·", b, "  ·  10^", p, "»·10^", q,
                     "» = # ", "#", P, "·10^", s, "» =  ", Q, "·10 · 10^", s, "»# ", NyRad(), svar, kFaktorn, NyRad()),
                 svar, 2, 11);
}

// Types 27 and 28: Z·10^d / Y·10^f with the quotient coefficient below 1.
void KvotUnderEtt(Byte Nr, bool negativ) {
    int x = 0, y = 0;
    // The inner loop wants x·y divisible by 10 but not by 100, so Z has exactly two decimals. The
    // outer loop wants more than 1000, so Z is above 1; at most 99·99 = 9801 keeps it below 10.
    do {
        do {
            x = SH(11, 99);
            y = SH(11, 99);
        } while ((x * y) % 100 == 0 || (x * y) % 10 != 0);
    } while (x * y <= 1000);
    // Z = x·y / 1000, Y = y / 10, X = Z / Y = x / 100, C = x / 10.
    const QString Z = Dec(x * y, 3), Y = Dec(y, 1), X = Dec(x, 2), C = Dec(x, 1);
    int d = 0, f = 0;
    if (negativ) {
        // f starts three above d, so g = d - f is at most -3 and the exponent in the answer at
        // most -4.
        d = SH(-12, 5, 0, 1);
        f = SH(d + 3, 12, 0, 1);
    } else {
        d = SH(5, 13);
        // f stops three below d, so g is at least 3 and the answer has a positive exponent. The
        // lowest d, 5, leaves only f = 2, so raising the 2 or lowering the 5 would empty the
        // range.
        f = SH(2, d - 3);
    }
    const int g = d - f;
    // C is ten times X, so the exponent drops by one: 0,25 · 10^4 is answered as 2,5 · 10^3.
    const QString svar = Txt("#ÓSvar: ", C, "·10^", g - 1, "» Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Dividera talet #", Z, "·10^", d, "»# med talet #", Y, "·10^", f,
                     "».# Svara i grundpotensform. "),
                 Txt("#ß", Z, "·10^", d, "»÷", Y, "·10^", f, "»¶ = # ", "#ß", Z, "÷", Y, "¶ · ß10^", d, "»÷10^", f,
                     "»¶ = # ", "#", X, "·10^", g, "» = # ", "#", X, " · 10·10^", g - 1, "» = # ", "#", X,
                     "·10 · 10^", g - 1, "»# ", NyRad(), svar, kFaktorn, NyRad()),
                 svar, 2, 19);
}

// Types 29-31: (10^(n+100) ± c·10^100) / 10^100 in one of three forms.
// Form 1 adds, form 2 subtracts, form 3 puts the small term first. c is 1
// in types 29 and 30; medKoefficient writes it (type 31).
struct Storexponent {
    // formel is the fraction for the question and, apart from one spacing case, also the first
    // solution row. lösning stops after an equals sign, because the caller adds R in the form its
    // type wants.
    QString formel, lösning;
    long long R = 0;
};
Storexponent StoraExponenter(int n, int c, int k, bool medKoefficient) {
    // Only 10^n is computed; the powers above 100 exist as text, since 10^100 cancels. With n = 3,
    // c = 1 and form 2, the fraction (10^103 - 10^100) / 10^100 leaves 1000 - 1 = 999.
    const long long N = Tio(n);
    const int stor = n + 100;
    const QString nl = NyRad();
    const QString förkorta = Txt("(Förkorta med 10^100») ", nl);
    Storexponent r;
    // Without medKoefficient the texts say 1 whatever c is, while R is still computed from c.
    // Callers that pass false must therefore pass c = 1, as Nr29 and Nr30 do.
    const QString cT = medKoefficient ? Txt(c) : QString();
    const QString cPunkt = medKoefficient ? Txt(c, "·") : QString();
    const QString plus = medKoefficient ? Txt(" + ", c) : QStringLiteral(" + 1");
    const QString minus = medKoefficient ? Txt(" - ", c) : QStringLiteral(" - 1");
    switch (k) {
    case 1:
        r.R = N + c;
        r.formel = Txt("#ß10^", stor, "» + ", cPunkt, "10^100» ÷ 10^100»¶# ");
        r.lösning = Txt(r.formel, "# = ß10^100» · (10^", n, "»", plus, ") ÷ 10^100»¶# ", nl, förkorta,
                        "# = ß1 · (10^", n, "»", plus, ") ÷ 1¶ # ", nl, "#", N, plus, " = ");
        break;
    case 2:
        // The result stays positive for the values drawn: the smallest case is n = 1 with c = 9,
        // which gives 10 - 9 = 1.
        r.R = N - c;
        r.formel = Txt("#ß10^", stor, "» - ", cPunkt, "10^100» ÷ 10^100»¶# ");
        // Type 29's form 2 opens its first row with two blanks.
        r.lösning = Txt(medKoefficient ? r.formel : Txt("#ß  10^", stor, "» - 10^100» ÷ 10^100»¶# "),
                        "# = ß10^100» · (10^", n, "»", minus, ") ÷ 10^100»¶# ", nl, förkorta, "# = ß1 · (10^", n,
                        "»", minus, ") ÷ 1¶ # ", nl, "#", N, minus, " = ");
        break;
    default: {
        // Same value as form 1 with the terms written in the other order: n = 2 and c = 4 end in 4
        // + 100 = 104. Any k other than 1 and 2 lands here.
        r.R = N + c;
        const QString först = medKoefficient ? cT : QStringLiteral("1");
        r.formel = medKoefficient ? Txt("#ß", c, " · 10^100» + 10^", stor, "» ÷ 10^100»¶# ")
                                  : Txt("#ß10^100» + 10^", stor, "» ÷ 10^100»¶# ");
        r.lösning = Txt(r.formel, "# = ß10^100» · (", först, " + 10^", n, "») ÷ 10^100»¶# ", nl, förkorta,
                        "# = ß1 · (", först, " + 10^", n, "») ÷ 1¶ # ", nl, "#", först, " + ", N, " = ");
        break;
    }
    }
    return r;
}

void SkrivStoraExponenter(Byte Nr, const char* inledning, const Storexponent& s, const QString& R,
                          const QString& svarstal) {
    // R completes the open last row of the solution and svarstal goes into the answer. They are
    // separate because type 30 ends its working in 1001 but answers in standard form.
    const QString svar = Txt("ÓSvar: ", svarstal, "Ò ", NyRad());
    SkrivUppgift(Nr, Txt(inledning, NyRad(), s.formel, NyRad()), Txt(s.lösning, R, "# ", NyRad(), svar), svar, 4,
                 11);
}

constexpr const char* kInledning29 = "Beräkna utan hjälp av räknare till ett tal: ";

}  // namespace

void frmTalTiopotensform::Nr23(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr23)) return;
    const auto [a, b] = SmåKoefficienter();
    const int p = SH(2, 5);
    const int q = SH(2, 5, p);
    // The product is below 10, so the coefficients are multiplied and the exponents added with no
    // shift: 3·10^4 times 2·10^2 gives 6·10^6.
    const QString svar = Txt("#ÓSvar: ", a * b, "·10^", p + q, "»Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Multiplicera de de två talen #", a, "·10^", p, "»# och #", b, "·10^", q,
                     "»# med varandra. Svara i grundpotensform. ", NyRad()),
                 Txt("#(", a, "·10^", p, "»  ·  ", b, "·10^", q, "»# = ", a, "·", b, "  ·  10^", p, "»·10^", q, "»)# ",
                     NyRad(), svar),
                 svar, 1, 11);
}

void frmTalTiopotensform::Nr24(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr24)) return;
    int a = 0, b = 0;
    // The product must exceed 10 and not end in 0, so that the coefficient gets a decimal when
    // shifted: 4·5 = 20 is drawn again, 4·7 = 28 becomes 2,8.
    do {
        a = SH(2, 9);
        b = SH(2, 9, a);
    } while (a * b <= 10 || (a * b) % 10 == 0);
    const int p = SH(2, 5);
    const int q = SH(2, 5, p);
    ProduktÖverTio(Nr, a, b, 0, p, q);
}

void frmTalTiopotensform::Nr25(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr25)) return;
    int A = 0, B = 0;
    // A and B are tenths, so 1000 here means a real product of 10. Divisible by 10 but not by 100
    // means exactly one decimal before the shift: 34·57 = 1938 is drawn again, 34·55 = 1870 is
    // kept as 18,7.
    do {
        A = SH(15, 99);
        B = SH(15, 99, A);
    } while (A * B <= 1000 || (A * B) % 10 != 0 || (A * B) % 100 == 0);
    int m = 0, n = 0;
    // The shift adds one to the exponent, so the sum must be at most -2 for the answer to stay
    // negative; a sum of -1 would end in 10^0. Equal exponents are drawn again.
    do {
        m = SH(-7, 7, 0, 1, -1);
        n = SH(-7, 7, 0, 1, -1);
    } while (m + n >= -1 || m == n);
    ProduktÖverTio(Nr, A, B, 1, m, n);
}

void frmTalTiopotensform::Nr26(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr26)) return;
    const auto [a, b] = SmåKoefficienter();
    // The dividend is built from the answer: a = 4, b = 2, p = 4 and q = 3 give 8·10^7 divided by
    // 2·10^3, which is 4·10^4. The quotient coefficient is thus whole and below 10.
    const int c = a * b;
    const int p = SH(2, 5);
    const int q = SH(2, 5, p);
    const int l = p + q;
    const QString svar = Txt("#ÓSvar: ", a, "·10^", p, "»Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Dividera talen #", c, "·10^", l, "»# med talet #", b, "·10^", q,
                     "».# Svara i grundpotensform. ", NyRad()),
                 Txt("(Divisionen kan skrivas ", NyRad(), "#ß", c, "·10^", l, "»÷", b, "·10^", q, "»¶ = ", "ß", c, "÷",
                     b, "¶ · ß10^", l, "»÷ 10^", q, "»¶ = ", a, "·10^", l, "-", q, "»)# ", NyRad(), svar),
                 svar, 1, 11);
}

// The flag only selects how the exponents are drawn: false gives a positive exponent in the
// answer, true in Nr28 a negative one.
void frmTalTiopotensform::Nr27(Byte& Nr, bool Kort) {
    if (HuvudMedListrubrik(Nr, Kort, kNr27)) KvotUnderEtt(Nr, false);
}
void frmTalTiopotensform::Nr28(Byte& Nr, bool Kort) {
    if (HuvudMedListrubrik(Nr, Kort, kNr28)) KvotUnderEtt(Nr, true);
}

void frmTalTiopotensform::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    const int n = SH(1, 4);
    const int k = SH(1, 3);
    const Storexponent s = StoraExponenter(n, 1, k, false);
    // Form 3 carries "# # " after its number, in the solution and the answer.
    const QString R = k == 3 ? Txt(s.R, "# # ") : Txt(s.R);
    SkrivStoraExponenter(Nr, kInledning29, s, R, R);
}

void frmTalTiopotensform::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    const int n = SH(2, 4);
    const int k = SH(1, 3);
    const Storexponent s = StoraExponenter(n, 1, k, false);
    // The decimals follow the digit count of the result. 10^n + 1 has n + 1 digits, as 1001 =
    // 1,001 · 10^3, while 10^n - 1 has just n, as 999 = 9,99 · 10^2.
    const int decimaler = k == 2 ? n - 1 : n;
    // R is at most 10001 here, so the conversion to double is exact. The comparison with 99 is
    // true only for n = 2 in form 2.
    QString S = TillGrundPotensForm(static_cast<double>(s.R), decimaler, false, false, s.R == 99, false);
    // The marks go on the answer alone; the working gets the plain number, unlike type 29, where
    // both get them.
    if (k == 3) S += QStringLiteral("# # ");
    SkrivStoraExponenter(Nr, "Beräkna utan hjälp av räknare till ett tal skrivet i grundpotensform: ", s, Txt(s.R), S);
}

void frmTalTiopotensform::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    const int n = SH(1, 4);
    // c starts at 2, as a coefficient 1 would be written out in the fraction when medKoefficient
    // is true.
    const int c = SH(2, 9);
    const int k = SH(1, 3);
    const Storexponent s = StoraExponenter(n, c, k, true);
    const QString R = TalTillSträng(static_cast<double>(s.R), 0, false);
    SkrivStoraExponenter(Nr, kInledning29, s, R, R);
}

void frmTalTiopotensform::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    struct Mått {
        const char* enhet;
        // Also printed as grams in the solution, which rests on the question's statement that 1 ml
        // of water weighs 1 gram.
        int ml;
        const char* anmärkning;
        const char* molekyler;
        const char* perLiterPotens;
        const char* perLiter;
        const char* mått;
    };
    // The figures are rounded by hand and not computed, so a changed ml needs new values in the
    // later columns. For 5 ml, 5 · 3,34·10^22 is about 1,67·10^23, and divided by 1,4·10^21 that
    // is about 120 per litre. perLiterPotens and perLiter give the same number in two forms.
    static constexpr std::array<Mått, 4> mått{{
        {"krm", 1, "(krm betyder kryddmått)", "3,34·10^22»", "2,4·10^1»", "24", "kryddmåttet"},
        {"tsk", 5, "(tsk betyder tesked)", "1,67·10^23»", "1,2·10^2»", "120", "teskeden"},
        {"msk", 15, "(msk betyder matsked)", "5,02·10^23»", "3,6·10^2»", "360", "matskeden"},
        {"kkp", 150, "(kkp betyder kaffekopp)", "5,02·10^24»", "3,6·10^3»", "3600", "kaffekoppen"},
    }};
    const int m = SH(1, 4);
    // The draw is 1 to 4 and the index 0 to 3; at() throws if the draw and the table size stop
    // matching.
    const Mått& v = mått.at(static_cast<std::size_t>(m - 1));
    const QString nl = NyRad();
    const QString fråga =
        Txt("Vatten passerar i kretslopp genom människor, djur, växter, regnmoln, snö, strömmar, o.s.v. ",
            "överallt på jorden. I kemin lär man sig att en ÓmolÒ vatten motsvarar 18 g vatten. ",
            " och inneåller 602 följt av 21 nollor vattenmolekyler (Avogadros tal). ",
            "Mängden vatten på jorden uppskattas till 14 följt av 20 nollor liter.", "Du släpper ner 1 ", v.enhet,
            " (", v.ml, " ml) vatten i havet och väntar (milliontals? år) tills  kretsloppen fördelat dina molekyler "
            "jämnt.  ",
            " Är det rimligt att 1 liter vatten var som helst då kan innehålla någon molekyl från dem du släppte "
            "ner?  ",
            "(1 ml vatten väger 1 gram) ", v.anmärkning, nl);
    const QString svar = Txt("ÓSvar: Ò Efter jämn fördelning blir det Ói genomsnitt ", v.perLiter,
                             " vattenmolekylerÒ från ", v.mått,
                             " Ói varje liter vatten på vilket ställe som helst på jordenÒ. ");
    // The row for 1 g reads the first table entry whatever measure was drawn, so the 1 ml measure
    // must stay first. The test m >= 2 below relies on the same order, since that measure would
    // repeat this row.
    QString lösning = Txt("18 g vatten innehåller ", "6,02·10^23»", " vattenmolekyler ", nl,
                          "1 g vatten innehåller då ", mått[0].molekyler, " vattenmolekyler ", nl);
    // The measure's own row, missing for 1 g, has no blank before "vattenmolekyler".
    if (m >= 2) lösning += Txt(v.ml, " g vatten innehåller ", v.molekyler, "vattenmolekyler ", nl);
    // 1,4·10^21 is the question's 14 followed by 20 zeros, the litres of water on Earth, written
    // in standard form.
    lösning += Txt("Division med 1,4·10^21» ger antal per liter på jorden.", nl, "(", v.molekyler,
                   ") / (1,4·10^21») Ã ", v.perLiterPotens, nl, svar);
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, nl), 4, 14);
}

}  // namespace zok
