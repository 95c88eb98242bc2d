// Types 42-44, 50-52, 57-59: the derivative by its definition for x², x³
// and x^4, at a drawn natural number (42, 50, 57) and at x = a (43, 51, 58),
// and what the result at x = a says (44, 52, 59). None has a figure; every
// number is a small whole number written plainly.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

namespace {

// All nine headers in this file take their version from this constant, so a change here reaches
// every one of them.
constexpr Långt kVersion = 70;

// What differs between the powers 2, 3 and 4 at a drawn number.
struct VidTal {
    // Drives both the arithmetic in Potens and the choice of expansion in DefinitionVidTal. The
    // switch there has cases for 2 and 3 and lets anything else fall to the fourth-power texts, so
    // a new power needs its own case as well as a new constant.
    int n;
    // Upper end of the draw for x0, which starts at 1. It keeps the worked numbers short: 9³ is
    // 729 and 5^4 is 625, while 9^4 would already be 6561.
    long störstaX0;
    const char* fråga;
    const char* r3;
    // a and b are glued in after x0 on one line of the solution. With x² and x0 = 3 the pieces
    // "#f(", 3, a, "#(", 3, b join to f(3+h) = (3+h)² =, followed by the expansion. Each piece
    // closes the # that the code opened before x0, so the # marks must stay paired when a text is
    // edited.
    const char* a;
    const char* b;
    int skrivrader;
};

constexpr VidTal kX2{2, 9,
                     "Givet funktionen #f(x) = x².# Beräkna, med hjälp av derivatans definition, lutningen på grafen i punkten,  ",
                     "#För f(x) = x² gäller# ", "+h) = # ", "+h)² =# ", 4};
constexpr VidTal kX3{3, 9,
                     "Givet funktionen #f(x) = x^3».#  Beräkna, med hjälp av derivatans definition, lutningen på grafen i punkten,  ",
                     "#För f(x) = x³ gäller# ", "+h) = #", "+h)³ =# ", 6};
constexpr VidTal kX4{4, 5,
                     "Givet funktionen #f(x) = x^4».#  Beräkna, med hjälp av derivatans definition, lutningen på grafen i punkten,  ",
                     "#För f(x) = x^4» gäller# ", "+h) = #", "+h)^4» =# ", 8};

// Whole-number power by repeated multiplication, so no rounding enters the texts. An exponent of 0
// skips the loop and gives 1.
long Potens(long x, int n) {
    long p = 1;
    for (int i = 0; i < n; ++i) p *= x;
    return p;
}

}  // namespace

// The worked solution of the definition at x = x0 for f(x) = x^n: expand
// (x0 + h)^n, take away f(x0), factor out h and let h approach 0.
static void DefinitionVidTal(Byte Nr, const VidTal& t) {
    // The single draw of the exercise. Every number in the question, the solution and the answer
    // is derived from x0, which is what keeps them in agreement.
    const long x0 = SH(1, t.störstaX0);
    const long P = Potens(x0, t.n);
    // The slope n·x0^(n-1), worked out directly and not read from the expansion. It must equal the
    // first term of E3, since that is what remains when h goes to 0: for n = 3 and x0 = 2 both are
    // 12.
    const long D = t.n * Potens(x0, t.n - 1);
    // Three stages of one expansion: E1 is (x0 + h)^n written out, E2 is E1 without its leading P,
    // and E3 is E2 with one h taken out of every term. A changed coefficient must be changed in
    // all three.
    QString E1, E2, E3;
    switch (t.n) {
    // For x0 = 3 the texts are 9 + 6h + h², then 6h + h², then 6 + h.
    case 2:
        E1 = Txt(P, " + ", 2 * x0, "h + h²");
        E2 = Txt(2 * x0, "h + h²");
        E3 = Txt(2 * x0, " + h");
        break;
    // The coefficients are 1, 3, 3, 1 times falling powers of x0. For x0 = 2 this gives 8 + 12h +
    // 6h² + h³, and after the division 12 + 6h + h².
    case 3:
        E1 = Txt(P, " + ", 3 * x0 * x0, "h + ", 3 * x0, "h² + h³");
        E2 = Txt(3 * x0 * x0, "h + ", 3 * x0, "h² + h³");
        E3 = Txt(3 * x0 * x0, " + ", 3 * x0, "h + h²");
        break;
    // The coefficients are 1, 4, 6, 4, 1. For x0 = 2 this gives 16 + 32h + 24h² + 8h³ + h^4, and
    // after the division 32 + 24h + 8h² + h³. Exponents are written with ^ and closed by », so the
    // text after them returns to the normal line.
    default:
        E1 = Txt(P, " + ", 4 * x0 * x0 * x0, "h + ", 6 * x0 * x0, "h^2» + ", 4 * x0, "h^3» + h^4»");
        E2 = Txt(4 * x0 * x0 * x0, "h + ", 6 * x0 * x0, "h^2» + ", 4 * x0, "h^3» + h^4» ");
        E3 = Txt(4 * x0 * x0 * x0, " + ", 6 * x0 * x0, "h + ", 4 * x0, "h^2» + h^3»");
        break;
    }
    const QString fråga = Txt(t.fråga, "där #x = ", x0, ".# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò #Lutningen är Ó", D, "Ò# ");
    // The last step, where h has vanished and D is left: (6 + h) = 6 for x² at x0 = 3. The fourth
    // power closes its # before D, the other two after it.
    const QString rad10 = t.n == 4 ? Txt("Í #(", E3, ") = #", D, " ") : Txt("Í #(", E3, ") = ", D, "# ");
    // In a fraction the numerator stands between ß and ÷ and the denominator between ÷ and ¶. For
    // x² at x0 = 3 the chain runs (9 + 6h + h² - 9)/h, (6h + h²)/h, h·(6 + h)/h and then 6. The
    // division by h has to come before h goes to 0, because the quotient is undefined at h = 0.
    const QString lösning = Txt(
        "Derivatans definition när #x = ", x0, "# ", NyRad(),
        "Í #ß f(", x0, "+h) - f(", x0, ")÷", " h ", "¶#", NyRad(),
        t.r3, NyRad(),
        "#f(", x0, t.a, "#(", x0, t.b, "#", E1, "# ", NyRad(),
        "#f(", x0, ") = ", P, "# ", NyRad(),
        "Detta ger ", NyRad(),
        "Í #ß", E1, " - ", P, "÷h¶# = ", NyRad(),
        "Í #ß", E2, "÷h¶# = ", NyRad(),
        "Í #ß", "h·(", E3, ")÷h¶# = ", NyRad(),
        rad10, NyRad(),
        svar, NyRad());
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), t.skrivrader, 15);
}

// The definition at x = a: fixed texts, one table column per power.
struct VidA {
    const char* fråga;
    // The expansion of f(a+h) without # marks, because DefinitionVidA puts it inside a fraction it
    // has already opened with "#ß". The same expansion is typed out again in r4, so the two must
    // be kept alike.
    const char* e1;
    const char* r3;
    const char* r4;
    const char* r5;
    // Continues the line that e1 begins: it subtracts f(a), then closes both the fraction and the
    // # that the code opened. The texts r8 to r10 stand on lines of their own and carry their own
    // opening marks.
    const char* r7;
    const char* r8;
    const char* r9;
    const char* r10;
    const char* svar;
    int skrivrader;
    int skärmfaktor;
};

// Nothing is calculated for x = a, so the steps agree just because the texts do: r8 is e1 without
// a², r9 has h factored out of r8, and r10 drops the terms that still hold h.
constexpr VidA kA2{
    "Givet funktionen #f(x) = x².# Beräkna, med hjälp av derivatans definition, lutningen på grafen i punkten,  ",
    "a² + 2ah + h²", "#För f(x) = x² gäller# ", "#f(a+h) = a² + 2ah + h²# ", "#f(a) = a²# ", " - a²÷h¶# = ",
    "Í #ß2ah + h²÷h¶# = ", "Í #ßh·(2a + h)÷h¶# = ", "Í# (2a + h) = 2a# ", "ÓSvar:Ò #Lutningen är Ó 2aÒ.# ", 4, 16};
// From the third power on, r4 shows (a + h)^n as a step before the expansion; the square goes
// straight to its result.
constexpr VidA kA3{
    "Givet funktionen #f(x) = x^3».#  Beräkna, med hjälp av derivatans definition, lutningen på grafen i punkten,  ",
    "a³ + 3a²h + 3ah² + h³", "#För f(x) = x^3» gäller# ",
    "#f(a+h) = # #(a + h)³ = # #a³ + 3a²h + 3ah² + h³# ", "#f(a) = a³# ", " - a³÷h¶# = ",
    "Í #ß3a²h + 3ah² + h³÷h¶# = ", "Í #ßh·(3a² + 3ah + h²)÷h¶# = ", "Í#( 3a² + 3ah + h²) = 3a²# ",
    "ÓSvar:Ò #Lutningen är Ó 3a²Ò.# ", 6, 15};
// Putting in a number is a quick check of an edited text: a = 2 turns 4a³, 6a² and 4a into 32, 24
// and 8, the coefficients DefinitionVidTal writes for x0 = 2.
constexpr VidA kA4{
    "Givet funktionen #f(x) = x^4».#  Beräkna, med hjälp av derivatans definition, lutningen på grafen i punkten,  ",
    "a^4» + 4a^3»h + 6a^2»h^2» + 4ah^3» + h^4»", "#För f(x) = x^4» gäller# ",
    "#f(a+h) = # #(a + h)^4» = # #a^4» + 4a^3»h + 6a^2»h^2» + 4ah^3» + h^4»# ", "#f(a) = a^4»# ",
    " - a^4»÷h¶# = ", "Í #ß4a^3»h + 6a^2»h^2» + 4ah^3» + h^4»÷h¶# = ",
    "Í #ßh·(4a^3» + 6a^2»h + 4ah^2» + h^3»)÷h¶# = ", "Í #(4a^3» + 6a^2»h + 4ah^2» + h^3») = 4a^3»# ",
    "ÓSvar:Ò #Lutningen är Ó 4a^3»Ò.# ", 8, 15};

// Draws nothing, so one table entry gives the same exercise each time. The texts r3 to r10 are set
// out in the order of the argument, with e1 and r7 sharing a line, and svar ends the solution and
// is also handed over alone as the answer.
static void DefinitionVidA(Byte Nr, const VidA& t) {
    const QString fråga = Txt(t.fråga, "där #x = a.# ", NyRad());
    const QString lösning = Txt(
        "Derivatans definition när #x = a# ", NyRad(),
        "Í #ß f(a+h) - f(a)÷", " h ", "¶#", NyRad(),
        t.r3, NyRad(), t.r4, NyRad(), t.r5, NyRad(),
        "Detta ger ", NyRad(),
        "Í #ß", t.e1, t.r7, NyRad(),
        t.r8, NyRad(), t.r9, NyRad(), t.r10, NyRad(),
        t.svar, NyRad());
    SkrivUppgift(Nr, fråga, lösning, Txt(t.svar, NyRad()), t.skrivrader, t.skärmfaktor);
}

// What the definition's result at x = a tells: fixed texts.
struct Tolkning {
    // q1 and q2 are joined with no separator, so q1 must end in a space.
    const char* q1;
    const char* q2;
    const char* svar;
    int skärmfaktor;
};

// The claim in numbers: at x = 3 on the graph of x² the slope is 2·3 = 6.
constexpr Tolkning kT2{
    "Derivatans definition på funktionen #f(x) = x²# i punkten där #x = a# ger svaret 2a. ",
    "Uttryck med ord vad detta berättar om lutningen på kurvan #f(x) = x².# ",
    "ÓSvar:Ò Derivatans definition visar att Ólutningen i varje punkt på grafen till #f(x) = x²# är lika stor som dubbla x-värdet för punkten.Ò ",
    18};
// At x = 2 on the graph of x³ the slope is 3·2² = 12.
constexpr Tolkning kT3{
    "Derivatans definition på funktionen #f(x) = x³# i punkten där #x = a# ger svaret 3a². ",
    "Uttryck med ord vad detta berättar om lutningen på kurvan #f(x) = x³.# ",
    "ÓSvar:Ò Derivatans definition visar att Ólutningen i varje punkt på grafen till #f(x) = x³# är tre gånger kvadraten på x-värdet för punkten.Ò ",
    11};
// At x = 2 on the graph of x^4 the slope is 4·2³ = 32.
constexpr Tolkning kT4{
    "Derivatans definition på funktionen #f(x) = x^4»# i punkten där #x = a# ger svaret 4a^»³. ",
    "Uttryck med ord vad detta berättar om lutningen på kurvan #f(x) = x^4».# ",
    "ÓSvar:Ò Derivatans definition visar att Ólutningen i varje punkt på grafen till #f(x) = x^4»# är fyra gånger x-värdet för punkten upphöjt i tre.Ò ",
    11};

// A null förklaring is allowed and makes the solution identical to the answer. Otherwise the
// explanation follows the answer in the solution, while the short answer stays without it.
static void Tolka(Byte Nr, const Tolkning& t, const char* förklaring) {
    const QString svar = Txt(t.svar, NyRad());
    const QString lösning = förklaring ? Txt(svar, förklaring) : svar;
    SkrivUppgift(Nr, Txt(t.q1, t.q2, NyRad()), lösning, svar, 0, t.skärmfaktor);
}

// The title is fixed text, so its x = 3 is just an example; the number in the exercise is drawn
// later in DefinitionVidTal.
constexpr Uppgiftshuvud kNr42 = {
    .version = kVersion,
    .rubrik = "Deriv. def. på f(x)=x² där x=3 ",
    .sökmärken = Sök("EN", 5, "C"),
    .miniräknare = false,
    .beskrivning = "Uppgift att med derivatans definition beräkna lutningen i en punkt på grafen till #f(x)=x²# där x är ett slumpat naturligt tal. ",
};

// Huvud decides whether there is anything to write. When it returns false the method stops before
// any number is drawn or any text is stored, so it has to stay first; the other types follow the
// same pattern.
void frmDerivata::Nr42(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr42)) return;
    DefinitionVidTal(Nr, kX2);
}

constexpr Uppgiftshuvud kNr43 = {
    .version = kVersion,
    .rubrik = "Deriv. def. på f(x)=x² där x=a ",
    .sökmärken = Sök("EN", 6, "M"),
    .miniräknare = false,
    .beskrivning = "Uppgift att med derivatans definintion beräkna lutningen i en punkt på grafen till #f(x)=x²# där x är ett godtyckligt tal a. ",
};

void frmDerivata::Nr43(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr43)) return;
    DefinitionVidA(Nr, kA2);
}

constexpr Uppgiftshuvud kNr44 = {
    .version = kVersion,
    .rubrik = "Tolka vad deriv. def. på f(x)= x² ger  ",
    .sökmärken = Sök("EN", 6, "M"),
    .miniräknare = false,
    .beskrivning = "Derivatans definition på #f(x) = x²# i punkten där #x = a# ger svaret 2a. Tolka resultatet. ",
};

// The one interpretation type with an added explanation, which introduces the word derivata for
// the result.
void frmDerivata::Nr44(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr44)) return;
    Tolka(Nr, kT2,
          "(Resultatet, som fås med derivatans definition, kallas funktionens Óderivata.Ò "
          "Derivatan är alltså en formel för lutningen på funktionens graf.) ");
}

constexpr Uppgiftshuvud kNr50 = {
    .version = kVersion,
    .rubrik = "Deriv. def. på f(x)=x³ där x=3 ",
    .sökmärken = Sök("EN", 7, "C"),
    .miniräknare = false,
    .beskrivning = "Uppgift att med derivatans definition beräkna lutningen i en punkt på grafen till #f(x)=x³# där x är ett slumpat naturligt tal. ",
};

void frmDerivata::Nr50(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr50)) return;
    DefinitionVidTal(Nr, kX3);
}

constexpr Uppgiftshuvud kNr51 = {
    .version = kVersion,
    .rubrik = "Deriv. def. på f(x)=x³ där x=a ",
    .sökmärken = Sök("EN", 8, "M"),
    .miniräknare = false,
    .beskrivning = "Uppgift att med derivatans definintion beräkna lutningen i en punkt på grafen till #f(x)=x³# där x är ett godtyckligt tal a. ",
};

void frmDerivata::Nr51(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr51)) return;
    DefinitionVidA(Nr, kA3);
}

constexpr Uppgiftshuvud kNr52 = {
    .version = kVersion,
    .rubrik = "Tolka vad deriv. def. på f(x)= x³ ger  ",
    .sökmärken = Sök("EN", 5, "M"),
    .miniräknare = false,
    .beskrivning = "Derivatans definition på #f(x) = x³# i punkten där #x = a# ger svaret 3a². Tolka resultatet. ",
};

void frmDerivata::Nr52(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr52)) return;
    Tolka(Nr, kT3, nullptr);
}

// The title is written with a bare ^4, while listform holds the same title with the closing » that
// the exercise texts use. A change to one wording belongs in both.
constexpr Uppgiftshuvud kNr57 = {
    .version = kVersion,
    .rubrik = "Deriv. def. på f(x)=x^4 där x=3 ",
    .sökmärken = Sök("EN", 7, "C"),
    .miniräknare = false,
    .beskrivning = "Uppgift att med derivatans definition beräkna lutningen i en punkt på grafen till #f(x) = x^4»# där x är ett slumpat naturligt tal. ",
    .listform = {.egenText = "Deriv. def. på f(x)=x^4» där x=3 "},
};

// The fourth-power types go through HuvudMedListrubrik where the square and the cube use Huvud; a
// false result ends the method in the same way.
void frmDerivata::Nr57(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr57)) return;
    DefinitionVidTal(Nr, kX4);
}

constexpr Uppgiftshuvud kNr58 = {
    .version = kVersion,
    .rubrik = "Deriv. def. på f(x)=x^4 där x=a ",
    .sökmärken = Sök("EN", 8, "M"),
    .miniräknare = false,
    .beskrivning = "Uppgift att med derivatans definintion beräkna lutningen i en punkt på grafen till #f(x) = x^4»# där x = ett godtyckligt tal a. ",
    .listform = {.egenText = "Deriv. def. på f(x)=x^4» där x=a "},
};

void frmDerivata::Nr58(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr58)) return;
    DefinitionVidA(Nr, kA4);
}

constexpr Uppgiftshuvud kNr59 = {
    .version = kVersion,
    .rubrik = "Tolka det deriv. def. på f(x)= x^4 ger  ",
    .sökmärken = Sök("EN", 5, "M"),
    .miniräknare = false,
    .beskrivning = "Derivatans definition på #f(x) = x^4»# i punkten där #x = a# ger svaret 4a^3». Tolka resultatet. ",
    .listform = {.egenText = "Tolka det deriv. def. på f(x)= x^4» ger  "},
};

// Passes no explanation, so the solution and the answer are the same text, as for the cube.
void frmDerivata::Nr59(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr59)) return;
    Tolka(Nr, kT4, nullptr);
}

}  // namespace zok
