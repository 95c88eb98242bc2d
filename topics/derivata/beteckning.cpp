// Types 45, 46, 53: the notation f '(x); 47, 54: computing and interpreting
// f '(a) of x² and x³; 49, 56: the slope of their graphs at a drawn x. None
// has a figure; every number is a small whole number written plainly.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using namespace derivata;

namespace {

// Shared by the headers in this group, so a change here applies to each of them at once.
constexpr Långt kVersion = 70;

// Text pieces for one function. d and r open the question with the worked example, while t and a
// are put straight after the drawn letter in the question and in the answer, so those two must
// begin with the argument or the prime.
struct Skrivsätt {
    const char* d;
    const char* r;
    const char* t;
    const char* a;
};

constexpr Skrivsätt kS2{"Derivatans definition på funktionen #f(x) = x²# ger att derivatan är dubbla x-värdet. ",
                        "Detta kan skrivas #f '(x) = 2x.# ", "(x) = x².# ", "'(x) = 2x Ò# "};
constexpr Skrivsätt kS3{
    "Derivatans definition på funktionen #f(x) = x³# ger att derivatan är tre gånger kvadraten på x-värdet. ",
    "Detta kan skrivas #f '(x) = 3x².# ", "(x) = x³.# ", "'(x) = 3x² Ò# "};

// The function is named by a drawn letter other than f, also with the
// usual letters.
void Skrivsättet(Byte Nr, const Skrivsätt& t) {
    // The draw 1 to 10 is used as an index less one, so its upper bound must follow the array
    // size. f is not in the list because the question has already used it for the example.
    static constexpr std::array<const char*, 10> kNamn = {"g", "h", "A", "B", "I", "V", "K", "C", "G", "H"};
    const QString N = QString::fromUtf8(kNamn[static_cast<std::size_t>(SH(1, 10) - 1)]);
    const QString fråga =
        Txt(t.d, t.r, "Skriv med matematikens symboler derivatan av funktionen #", N, t.t, NyRad());
    // The same text serves as solution and as answer, since there is nothing to work out. With the
    // letter V and kS2 it reads V'(x) = 2x.
    const QString svar = Txt("ÓSvar: #", N, t.a, NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

// störst bounds the drawn x in both directions and n is the power. f and g follow the function
// letter, while o, y and c frame the remark about the point. o and c hold the opening and closing
// bracket and must be changed together.
struct Tolkning {
    long störst;
    int n;
    const char* f;
    const char* g;
    const char* o;
    const char* y;
    const char* c;
};

// The square allows x up to 9, giving y at most 81 and slopes up to 18 in size.
constexpr Tolkning kT2{9, 2, "(x) = x²# ", "'(x) = 2x ", "[", "(x) = x² ger punktens y-koordinat. I punkten ", ".]  "};
// The cube stops at 5, which keeps y within 125 and the slope within 75; at 9 they would reach 729
// and 243.
constexpr Tolkning kT3{5, 3, "(x) = x³# ", "'(x) = 3x² ", "Ó(Ò", "(x) = x³ ger punktens y-koordinat. I punkten ",
                       ".Ó)Ò  "};

// f '(a) of x² or x³: the derivative, its value and what the value means.
void TolkaVärdet(Byte Nr, const Tolkning& t) {
    const QString L = Funktionsbokstav();
    const QString P = MedPrim(L);
    // At a = 0 the slope and the y-coordinate would both be 0 for either function, and the answer
    // could not tell them apart.
    const long a = SH(-t.störst, t.störst, 0);
    // An n other than 2 is treated as the cube. For a = -3 the square gives the slope -6, and for
    // a = -2 the cube gives 12, as the sign is lost in the squaring.
    const long s = t.n == 2 ? 2 * a : 3 * a * a;
    // Used only in the point shown by the solution. The sign is kept for the cube: a = -2 gives
    // (-2, -8), while the square gives (-2, 4).
    const long y = t.n == 2 ? a * a : a * a * a;
    const QString fråga = Txt("Givet funktionen #", L, t.f, NyRad(), "A/ Ange funktionens derivata ", NyRad(),
                              "B/ Beräkna ", P, "'(", a, ") ", NyRad(), "C/ Tolka ", P, "'(", a, ") ", NyRad());
    const QString svar = Txt(
        "ÓSvar: ", NyRad(), "A/ ", P, t.g, NyRad(), "B/ ", P, "'(", a, ") = ", s, " ", NyRad(), "C/ ", P, "'(", a,
        ") betyder värdet på funktionens derivata när #x = ", a, ".# ", "Funktionens graf har lutningen ", s,
        " i den punkt på grafen där #x = ", a, ".Ò# ", NyRad());
    // The solution is the whole answer followed by one remark that names the point (a, y), so an
    // edit to svar changes both texts.
    const QString lösning = Txt(svar, t.o, L, t.y, Talpar(a, y), " är lutningen ", s, t.c, NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 18);
}

// rad3a and rad3b surround the drawn x in the solution's line about the slope. skrivrader is the
// number of writing rows passed on with the exercise.
struct Lutning {
    int n;
    const char* f;
    const char* g;
    const char* rad3a;
    const char* rad3b;
    int skrivrader;
};

constexpr Lutning kL2{2, "(x) = x².# ", "'(x) = 2x# ", "Lutningen där #x = ", " är # ", 2};
constexpr Lutning kL3{3, "(x) = x³.# ", "'(x) = 3x²# ", "Lutning där #x = ", "# ", 3};

// The slope of the graph of x² or x³ at a drawn x.
void LutningenVid(Byte Nr, const Lutning& t) {
    const QString L = Funktionsbokstav();
    const QString P = MedPrim(L);
    // Both functions use the same range here. The y-value is not shown, so the cube needs no
    // tighter bound; its slope is at most 3 · 81 = 243.
    const long d = SH(-9, 9, 0);
    // For d = -4 the square gives -8 and the cube 48. The cube's slope is positive on both sides
    // of zero.
    const long s = t.n == 2 ? 2 * d : 3 * d * d;
    const QString fråga = Txt("Givet funktionen #", L, t.f, NyRad(),
                              "Beräkna lutningen i den punkt på funktionens graf, där #x = ", d, " .# ");
    const QString svar = Txt("ÓSvar:Ò #Lutningen är Ó", s, "Ò.# ", NyRad());
    // The reasoning comes first and the answer last, the reverse of TolkaVärdet. The third line
    // ends by putting d into the derivative, for example '(-4) = -8.
    const QString lösning =
        Txt("(Lutningen fås med hjälp av funktionens derivata.) ", NyRad(), "Derivatan #", P, t.g, NyRad(), t.rad3a,
            d, t.rad3b, NyRad(), P, "'(", d, ") = ", s, "# ", NyRad(), svar);
    // The field is an int and is narrowed here, so the values in the table must fit a Byte.
    SkrivUppgift(Nr, fråga, lösning, svar, static_cast<Byte>(t.skrivrader), 11);
}

}  // namespace

constexpr Uppgiftshuvud kNr45 = {
    .version = kVersion,
    .rubrik = "Skrivsättet f '(x) ",
    .sökmärken = Sök("EN", 3, "BT"),
    .miniräknare = false,
    .beskrivning = "f är en funktion av x. Vad betyder #f '(x).# ",
};

void frmDerivata::Nr45(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr45)) return;
    // Nothing is drawn for this type, so its question and answer are the same each time.
    const QString svar =
        Txt("ÓSvar:Ò f '(x) uttalas #´´Óf prim xÒ´´# och betyder Óderivatan av funktionen fÒ. ", NyRad());
    SkrivUppgift(Nr,
                 Txt("f är en funktion av x vilket skrivs f(x). Vad innebär i matematiken skrivssättet #f '(x)?# ",
                     NyRad()),
                 svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr46 = {
    .version = kVersion,
    .rubrik = "Skriv derivatan till P(x) = x² ",
    .sökmärken = Sök("EN", 2, "BD"),
    .miniräknare = false,
    .beskrivning = "Att derivatan av #f(x) = x²# är dubbla x-värdet kan skrivas #f '(x) = 2x.# Hur skriver man derivatan av #A(x) = x²?#  ",
};

void frmDerivata::Nr46(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr46)) return;
    Skrivsättet(Nr, kS2);
}

// The 2 in the title and the 4 in the description are only samples. The exercise draws its own x
// between -9 and 9.
constexpr Uppgiftshuvud kNr47 = {
    .version = kVersion,
    .rubrik = "f(x) = x². Tolka och beräkna f '(2) ",
    .sökmärken = Sök("EN", 4, "C"),
    .miniräknare = false,
    .beskrivning = "Givet funktionen #f(x) = x².# Uppgift att beräkna #f '(4)# och tolka vad det betyder.  ",
};

void frmDerivata::Nr47(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr47)) return;
    TolkaVärdet(Nr, kT2);
}

constexpr Uppgiftshuvud kNr49 = {
    .version = kVersion,
    .rubrik = "Ber. lutning på f(x)=x² där x= 3 ",
    .sökmärken = Sök("EN", 5, "C"),
    .miniräknare = false,
    .beskrivning = "Givet funktionen #f(x) = x².# Beräkna lutningen på dess graf i en punkt med givet slumpat x-värde.  ",
};

void frmDerivata::Nr49(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr49)) return;
    LutningenVid(Nr, kL2);
}

constexpr Uppgiftshuvud kNr53 = {
    .version = kVersion,
    .rubrik = "Deriv. av f(x) = x³ skrivs f '(x) = 3x² ",
    .sökmärken = Sök("EN", 2, "B"),
    .miniräknare = false,
    .beskrivning = "Att derivatan av #f(x) = x³# är tre gånger kvadraten på x-värdet kan skrivas #f '(x) = 3x².# Hur skriver man derivatan av #A(x) = x³?#  ",
};

void frmDerivata::Nr53(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr53)) return;
    Skrivsättet(Nr, kS3);
}

constexpr Uppgiftshuvud kNr54 = {
    .version = kVersion,
    .rubrik = "f(x) = x³. Tolka och beräkna f '(2) ",
    .sökmärken = Sök("EN", 5, "C"),
    .miniräknare = false,
    .beskrivning = "Givet funktionen #f(x) = x³.# Uppgift att beräkna #f '(2)# och tolka vad det betyder.  ",
};

// Shares its whole course with type 47; only the table differs, so a change in TolkaVärdet affects
// both.
void frmDerivata::Nr54(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr54)) return;
    TolkaVärdet(Nr, kT3);
}

constexpr Uppgiftshuvud kNr56 = {
    .version = kVersion,
    .rubrik = "Ber. lutning på f(x)=x³ där x= 3 ",
    .sökmärken = Sök("EN", 4, "C"),
    .miniräknare = false,
    .beskrivning = "Givet funktionen #f(x) = x³.# Beräkna lutningen på dess graf i en punkt med givet slumpat x-värde.  ",
};

// The same helper as type 49, with the cube's texts and three writing rows instead of two.
void frmDerivata::Nr56(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr56)) return;
    LutningenVid(Nr, kL3);
}

}  // namespace zok
