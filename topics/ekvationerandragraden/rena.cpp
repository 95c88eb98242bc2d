// Pure quadratic equations: x² = a in rearranged forms, without solution,
// with irrational roots, with a coefficient, and spread over both sides.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/delbarhet.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::EkvationAv;
using ekvationerandragraden::Ekvationsterm;
using ekvationerandragraden::Huvudet;
using ekvationerandragraden::SlumpaPrimtal;
using ekvationerandragraden::kLF;
using ekvationerandragraden::Termlista;

namespace {

// The exact and approximate roots of L² = p.
QString IrrationellaRötter(const QString& L, int p) {
    // The exact form keeps p under the root sign and the approximate one has three decimals, so p
    // = 7 gives 2.646. The wording presumes that p is not a square; both callers take it from
    // SlumpaPrimtal.
    return Txt("ÓSvar:Ò Exakt #Ó", L, " = ± ® ", p, "¤Ò#   ", kLF, "Närmevärden #Ó", L, " Ã ± ",
               TalTillSträng(std::sqrt(static_cast<double>(p)), 3, true), "Ò# ");
}

}  // namespace

constexpr Uppgiftshuvud kNr5 = Huvudet(
    "Lös 36 - x² = 0", 3, "C", false,
    "Ekv. kan ändras till formen #x² = 25# enligt de ´´vanliga´´ ekvationsreglerna. Heltalslösningar. En av fem "
    "varianter slumpas varje gång. ");

// The root h is drawn first and squared, so the answer is always whole. The solution does not
// depend on which form was chosen, since all five reduce to x² = h².
void frmEkvationerAndraGraden::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const QString x = Bokstav();
    const int h = SlumpaHeltal(1, 9, 10);
    // Nr6 puts its h in this same field and Nr7 puts the number under the root there, so what the
    // value means depends on the exercise.
    Hjälp().Hjälptal1 = static_cast<Enkel>(h);
    const int f = SlumpaHeltal(1, 5, 0);
    const int a = h * h;
    QString e;
    // Forms 1 and 2 have the zero on the left, 4 and 5 on the right, and form 3 has none. With h =
    // 6, form 4 reads 36 - x² = 0.
    switch (f) {
    case 1: e = Txt("0 = ", a, " - ", x, "²"); break;
    case 2: e = Txt("0 = ", x, "² - ", a); break;
    case 3: e = Txt(a, " = ", x, "²"); break;
    case 4: e = Txt(a, " - ", x, "² = 0"); break;
    default: e = Txt(x, "² - ", a, " = 0 "); break;
    }
    const QString svar = Txt("ÓSvar:Ò #Ó", x, " = ±", h, "Ò# ", kLF);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, "#", e, "#"),
                 Txt(svar,
                     "(Termer kan som vanligt flyttas om, om man byter tecken på dem som ´´byter sida´´. Man kan "
                     "också byta tecken på ALLA termer (dvs multiplicera ekv. med -1). Ekv. kan alltså skrivas ",
                     NyRad(), "#", x, "² = ", a, ".)# "),
                 svar, 2, 19);
}

constexpr Uppgiftshuvud kNr6 =
    Huvudet("Lös y² = -64", 3, "C", false, "#x² = -4# saknar lösning. Komplexa tal nämns ej här. ");

// The minus sign is part of the text and h * h is positive, so the right side runs from -4 to -81
// and no real root can exist. The explanation serves as both solution and answer.
void frmEkvationerAndraGraden::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const QString x = Bokstav();
    const int h = SlumpaHeltal(2, 9, 0);
    Hjälp().Hjälptal1 = static_cast<Enkel>(h);
    const QString svar = Txt("ÓSvar:Ò Ekvationen har Óingen lösningÒ. ", kLF,
                             "Det finns inget tal, som gånger sig själv blir ett negativt tal. ");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, "#", x, "² = -", h * h, "# "), svar, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr7 =
    Huvudet("Lös x² = 7", 4, "C", true, "Ekvationen ger irrationella rötter. Ange även närmevärden. ");

// The number under the root is drawn directly instead of being built from a root, because the
// answer here must not be whole.
void frmEkvationerAndraGraden::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString x = Bokstav();
    const int p = SlumpaPrimtal(3, 29);
    Hjälp().Hjälptal1 = static_cast<Enkel>(p);
    const QString svar = IrrationellaRötter(x, p);
    SkrivUppgift(Nr,
                 Txt("Lös ekvationen ", kLF, " #", x, "² = ", p, "# ", kLF,
                     " Ange också närmevärden med 3 decimaler med hjälp av miniräknare. "),
                 svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr8 =
    Huvudet("Lös 3x² = 12", 3, "C", false,
            "Ekvation där division med koefficienten framför x² direkt ger #x² = ...# , som här ger heltalsrötter. ");

void frmEkvationerAndraGraden::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const QString x = Bokstav();
    // Root and coefficient are drawn first and a is computed from them, so the division comes out
    // even and leaves a square. With k = 3 and r = 2 the equation is 3x² = 12, then x² = 4. Since
    // k is at least 2, the division step is never trivial.
    const int r = SlumpaHeltal(2, 5, 0);
    const int k = SlumpaHeltal(2, 5, 0);
    const int a = k * r * r;
    const QString svar = Txt("ÓSvar:Ò #Ó", x, " =  ±", r, "Ò# ");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, " #", k, x, "² = ", a, "# "),
                 Txt("#ß", k, x, "²÷", k, "¶ = ß", a, "÷", k, "¶#", NyRad(), "#", x, "² = ", r * r, "# ", NyRad(),
                     svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr9 = Huvudet(
    "Lös  0 = 20 - 5y²", 3, "C", false,
    "Kräver omflyttning av termerna  och division med ´´talet framför x²´´ innan den blir av typen #x² = 16.# "
    "Heltalslösningar. En av 5 olika typer slumpas. ");

// Combines the five layouts of Nr5 with the coefficient of Nr8. Unlike in Nr5, the solution text
// depends on the layout drawn.
void frmEkvationerAndraGraden::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const QString x = Bokstav();
    const int r = SlumpaHeltal(2, 5, 0);
    const int k = SlumpaHeltal(2, 5, 0);
    const int f = SlumpaHeltal(1, 5, 0);
    const int t = k * r * r;
    const QString kx2 = Txt(k, x, "²");
    QString e;
    switch (f) {
    case 1: e = Txt("0 = ", t, " - ", kx2); break;
    case 2: e = Txt("0 = ", kx2, " - ", t); break;
    case 3: e = Txt(t, " = ", kx2); break;
    case 4: e = Txt(t, " - ", kx2, " = 0"); break;
    default: e = Txt(kx2, " - ", t, " = 0"); break;
    }
    const QString svar = Txt("ÓSvar:Ò #Ó", x, " =  ±", r, "Ò# ", kLF);
    // The text ends with an opening # that both branches below close after their first equation,
    // so a new branch must do so too.
    QString lösning = Txt("(Ekvationen har ", x, "²-term och ett tal.)  ", kLF, "#");
    // The solution collects the square term on the left and the number on the right. In forms 2 to
    // 4 both terms change sides or already carry a minus, which gives two negative terms and an
    // extra sign change. For example 20 - 5y² = 0 becomes -5y² = -20 and then 5y² = 20, while
    // forms 1 and 5 give 5y² = 20 at once.
    if (f >= 2 && f <= 4)
        lösning += Txt(" - ", kx2, " = - ", t, "# ", kLF,
                       "[Byt (om du vill) tecken på båda termerna dvs mult. ekvationen med -1 ", kLF, "#", kx2,
                       " = ", t, " ]# ", kLF);
    else
        lösning += Txt(kx2, " = ", t, "# ", kLF);
    lösning += Txt("(Dividera termerna med talet framför ", x, "²) ", kLF, "#ß", kx2, "÷", k, "¶ = ß", t, "÷", k,
                   "¶#", NyRad(), x, "² = ", r * r, " ", NyRad(), svar);
    SkrivUppgift(Nr, Txt(" Lös ekvationen ", kLF, " #", e, "# "), lösning, svar, 3, 19);
}

constexpr Uppgiftshuvud kNr10 = Huvudet("Lös x² - 15 = 3 - 2x²", 4, "C", false,
                                        "Ekvation med #4 - 5# termer. Bara tal och ´´x²-termer´´. Irrationella rötter. ");

// Starts from c·x² = c·q, splits each side into parts and then mixes the parts over both sides.
// The sorted list is kept beside the mixed one because the solution begins with it.
void frmEkvationerAndraGraden::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const QString x = Bokstav();
    const int m = SlumpaHeltal(2, 3, 4);
    // Three square terms allow only two numbers, so the equation has four or five terms and, with
    // the equals sign, at most six entries.
    const int n = m == 3 ? 2 : SlumpaHeltal(2, 3, 4);
    int c = SlumpaHeltal(2, 7, 0);
    if (SlumpaHeltal(0, 1, 2) == 0) c = -c;
    const int q = SlumpaPrimtal(2, 29);
    Termlista sorterad{};
    // Both splits are read through the same TalDelar numbering from 1, so these parts must be
    // copied into the list before the next DelaUppTal call.
    DelaUppTal(c, m);
    for (int i = 1; i <= m; ++i) sorterad[static_cast<std::size_t>(i - 1)] = {Hjälp().TalDelar(i), x, "²"};
    sorterad[static_cast<std::size_t>(m)] = {0, "=", {}};
    DelaUppTal(c * q, n);
    for (int i = 1; i <= n; ++i) sorterad[static_cast<std::size_t>(m + i)] = {Hjälp().TalDelar(i), {}, {}};
    const int N = m + n + 1;
    QString P;
    // Only the first three digits are compared. Orders that begin with 1, 2, 31 or 32 are redrawn,
    // so neither of the first two square terms can open the equation.
    do P = SlumpaSiffror(N, false);
    while (P.left(3).toInt() <= 331);
    Termlista blandad{};
    bool efterLikhet = false;
    for (int i = 0; i < N; ++i) {
        Ekvationsterm t = sorterad[static_cast<std::size_t>(P.at(i).digitValue() - 1)];
        if (t.bokstav == "=") efterLikhet = true;
        const bool x2 = !t.bokstav.isEmpty() && t.bokstav != "=";
        // In the sorted list the squares stand on the left and the numbers on the right, so a
        // square after the equals sign or a number before it has changed sides and is negated.
        // With x² + 2x² = 7 + 8 the order 41352 gives -7 + x² = 8 - 2x². The equals sign itself is
        // never negated, since the flag is set before this test.
        if (x2 == efterLikhet) t.koeff = -t.koeff;
        blandad[static_cast<std::size_t>(i)] = t;
    }
    const int a = std::abs(c);
    const QString svar = Txt(IrrationellaRötter(x, q), kLF);
    QString lösning = Txt("(Endast ", x, "²-termer och tal) ", kLF, " #", EkvationAv(sorterad), "# ", kLF, " #", c, x,
                          "² = ", c * q, "# ", kLF);
    // A negative c makes both sides negative, as in -3x² = -15, so a row with changed signs is
    // added. The division below then uses a = |c| and is the same for both signs, here 3x² = 15
    // and x² = 5.
    if (c < 0)
        lösning += Txt("[Byt, om du vill, tecken på båda termerna (dvs mult ekv med -1) ", kLF, " #", a, x, "² = ",
                       a * q, " ]# ", kLF);
    lösning += Txt("#ß", a, x, "²÷", a, "¶ = ß", a * q, "÷", a, "¶#", NyRad(), " #", x, "² = ", q, "# ", NyRad(),
                   svar);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, " #", EkvationAv(blandad), "# "), lösning, svar, 5, 18);
}

}  // namespace zok
