// A fraction of a quantity and the whole: a unit fraction of a number of
// things, a fraction of a whole number in two steps, and the whole found
// from a known fraction of it.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"
#include "topics/procent/procent_intern.h"

#include "core/figurdata.h"
#include "core/markup.h"
#include "core/namn.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "core/yta.h"

#include <array>

namespace zok {

using brak::BråkHuvud;
using brak::DraRelativtPrim;
using brak::kNivåer;
using brak::kUtanVersion;

constexpr Uppgiftshuvud kNr13{
    .version = 99,
    .rubrik = "Beräkna 1/5 av 40 äpplen ",
    .sökmärken = Sök(kNivåer, 2, "CDH"),
    .beskrivning = "Beräkna 1/bråkdel av att antal av någonting där bråkdel är en slumpad nämnare 3...7",
};

// W is built as n * q, so one n-th of it is the whole number q: n = 5 and q = 6 ask for 1/5 of 30,
// and the answer is 6. The same text serves as solution and short answer.
void frmBråk::Nr13(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr13)) return;
    // The units begin with a blank because the texts join them straight after the number. The draw
    // from 1 to 7 below follows the length of this array, so the two must change together.
    static constexpr std::array<const char*, 7> enheter{" äpplen", " kr",        " pennor",    " lotter",
                                                        " apelsiner", " meter", " karameller"};
    const QString u = QString::fromUtf8(procent::Rad(enheter, SH(1, 7)));
    const int q = SH(3, 7);
    const int n = SH(3, 7);
    const int W = n * q;
    const QString F = BlandadForm(0, 1, n);
    const QString svar = Txt("ÓSvar:Ò ", "# ", F, " av ", W, u, "# #är ", q, u, ".# ", NyRad());
    SkrivUppgift(Nr, Txt("Hur mycket är #", F, " av ", W, u, "?# ", NyRad()), svar, svar, 1, 11);
}

constexpr Uppgiftshuvud kNr14{
    .version = kUtanVersion,
    .rubrik = "Beräkna 3/7 av 28 ",
    .sökmärken = Sök(kNivåer, 4, "CH"),
    .beskrivning = "Två steg i svaret. Räkna först ut storleken på en del. Multiplicera sedan med antalet delar. ",
};

// W = a * b divides evenly by either factor; the coin makes one of them the denominator n and the
// other the size k of one part. For 3/7 of 28: n = 7, k = 4 and t = 3, so first 28 / 7 = 4 and
// then 3 · 4 = 12.
void frmBråk::Nr14(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr14)) return;
    const int a = SH(3, 9);
    const int b = SH(3, 9, a);
    const int W = a * b;
    const bool förstaÄrNämnare = SH(1, 2) == 1;
    const int n = förstaÄrNämnare ? a : b;
    const int k = förstaÄrNämnare ? b : a;
    // Starting at 2 keeps unit fractions out, where the second step would multiply by 1. n is at
    // least 3 and n - 1 has no factor in common with it, so a numerator can always be found.
    const int t = DraRelativtPrim(2, n - 1, n);
    const int R = k * t;
    const QString svar = Txt("#ÓSvar:Ò ß", t, "÷", n, "¶ av ", W, " är Ó", R, "Ò # ", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ß", t, "÷", n, "¶ av ", W),
                 Txt("#Först beräknas ß1÷", n, "¶ av ", W, " # ", NyRad(), "#ß", W, "÷", n, "¶ = ", k, " #",
                     NyRad(), "#", t, " · ", k, " = ", R, " # ", NyRad(), svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr15{
    .version = kUtanVersion,
    .rubrik = "3/7 av ? är 9 st. Beräkna ? ",
    .sökmärken = Sök(kNivåer, 4, "RK"),
    .beskrivning = "Textuppgift. En elev har frågat okänt antal om ressätt till skolan. Ett svarsalternativ anges "
                   "till antal och bråkdel av alla. Beräkna antalet tillfrågade. ",
};

// The problem is built from its answer: g pupils per part give A = g * t for the fraction and L =
// n * g in all. The solution goes back through A / t = g to n · g. With n = 7, t = 3 and g = 3, 9
// pupils are 3/7 of 21.
void frmBråk::Nr15(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr15)) return;
    const int namnNr = SH(1, 21);
    // kvinna picks both the name and the pronoun, so the two agree through the text.
    const bool kvinna = SH(0, 1) == 1;
    const QString e = Namn(namnNr, kvinna);
    const QString h = QString::fromUtf8(kvinna ? "hon" : "han");
    static constexpr std::array<const char*, 6> sätt{"promenerar",      "cyklar",         "åker moped",
                                                     "åker buss",       "åker tunnelbana", "åker med en förälder"};
    const QString w = QString::fromUtf8(procent::Rad(sätt, SH(1, 6)));
    const int n = SH(7, 11, 10);
    // Half the denominator, a half to the even neighbour: 3.5 -> 4, 4.5 -> 4, 5.5 -> 6.
    const int m = CInt(n / 2.0);
    // The upper end is 5 for n = 7, 8 and 9 and 7 for n = 11, so the fraction may pass one half
    // but stays below a whole.
    const int t = DraRelativtPrim(3, m + 1, n);
    const int g = SH(3, 6);
    const QString P = Txt("ß", t, "÷", n, "¶");
    const int A = g * t;
    const int L = n * g;
    const QString svar = Txt("ÓSvar:Ò ", e, " hade frågat #Ó", L, " kamraterÒ.# ", NyRad());
    SkrivUppgift(Nr,
                 Txt(e, " jobbar med en statistikuppgift på matematiklektionerna. ", VersalFörst(h),
                     " har frågat kamrater ", "på skolan om hur de tar sig till skolan på morgonen. ", A,
                     " kamrater svarade att de ", w, " till skolan. ", "Det var ", P, " av alla kamrater som ", h,
                     " hade frågat. ", "Hur många kamrater hade ", e, " frågat totalt? ", NyRad()),
                 Txt(P, " av alla motsvarade #", A, " kamrater.# ", NyRad(), "Varje ", DelarText(n),
                     " motsvarar då ", g, " kamrater (", A, "/", t, ")", NyRad(), "Alla tillfrågade (ß", n, "÷", n,
                     "¶) motsvarar då ", L, " kamrater (", n, "·", g, ") ", NyRad(), svar),
                 svar, 0, 89);
}

void frmBråk::Nr15F(Byte, const QString& Parameter, float BreddIn) {
    const Figurdata d(Parameter);
    const Byte L = d.TalSomByte(1), H = d.TalSomByte(2);
    // A zero side returns before the drawing position is read, so nothing is drawn and nothing
    // moves. The two zeros passed further down stand where Nr11s gives the shaded columns and
    // rows.
    if (L == 0 || H == 0) return;
    // The fraction square leaves the position where its drawing ended; a
    // figure gives it back where it found it.
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    UTGeometri().BråkMultKvadrat(BreddIn, L, H, 0, 0, false, false, false);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

}  // namespace zok
