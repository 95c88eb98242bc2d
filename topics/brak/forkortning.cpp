// Reducing fractions: by a given number, what reducing changes, as far as
// possible in two steps, the marked part of a grid, and a missing term of
// two equal fractions.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"
#include "topics/procent/procent_intern.h"

#include "core/figurdata.h"
#include "core/taltillord.h"
#include "core/txt.h"

#include <array>

namespace zok {

using brak::BråkHuvud;
using brak::DraPrimtal;
using brak::DraRelativtPrim;
using brak::kNivåer;

// Writes five exercises on reducing fractions and draws the figure for one of them. Each exercise
// method first passes its header constant to BråkHuvud and stops if that returns false. It then
// draws its numbers and, apart from Nr23, hands question, solution and answer to SkrivUppgift as
// marked-up text. Nr22, Nr24 and Nr26 start from a fraction in lowest terms and multiply it up, so
// the answer is known before the question, while Nr25 draws a count and divides by SGF. The grid
// reaches Nr25f only through the £-separated FigurParameter.
constexpr Uppgiftshuvud kNr22{
    .version = 60,
    .rubrik = "Förkorta 8/12 med 4 ",
    .sökmärken = Sök(kNivåer, 2, "BCDT"),
    .beskrivning = "Förkorta ett bråk med ett givet tal. ",
    .listform = {.egenText = "Förkorta ß8÷12¶ med 4 "},
};

// The answer t/n is settled first, and the question shows it with both terms multiplied by k. With
// t = 2, n = 3 and k = 5 the pupil sees 10/15 and should reach 2/3.
void frmBråk::Nr22(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr22)) return;
    const int n = SH(2, 7);
    // t shares no factor with n, so nothing is left to reduce once k has been divided out. For n =
    // 2 the range holds just 1.
    const int t = DraRelativtPrim(1, n - 1, n);
    const int k = DraPrimtal(2, 9);
    const QString svar = Txt("ÓSvar:Ò  #Óß", t, "÷", n, "¶Ò#  ");
    SkrivUppgift(Nr, Txt("Förkorta bråket ", " #ß", t * k, "÷", n * k, "¶ med # ", k, ". "),
                 Txt("[Förkorta innebär att dividera både täljare och nämnare med samma tal (här talet ", k, ").] ",
                     NyRad(), svar),
                 svar, 1, 11);
}

constexpr Uppgiftshuvud kNr23{
    .version = 60,
    .rubrik = "Hur förändrar förkortning?",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Förkortning ändrar inte storleken på bråket. ",
};

void frmBråk::Nr23(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr23)) return;
    brak::SkrivStorleksfråga(Nr, "förkortar", SH(2, 9), "");
}

constexpr Uppgiftshuvud kNr24{
    .version = 60,
    .rubrik = "Förkorta 18/30 ",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Förkorta ett bråk så långt som möjligt.  ",
    .listform = {.egenText = "Förkorta  ß18÷30¶ "},
};

void frmBråk::Nr24(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr24)) return;
    const int n = SH(2, 7);
    const int t = DraRelativtPrim(1, n - 1, n);
    // Two different primes of 3, 5 and 7.
    const int p = DraPrimtal(3, 7);
    // q is redrawn until it is a prime other than p. The range 3 to 7 holds three primes, so two
    // remain whatever p is and the loop can end. With q equal to p the solution would name the
    // same number twice as if there were two choices.
    int q;
    do q = SH(3, 7);
    while (!Primtal(q) || q == p);
    const QString svar = Txt("ÓSvar:Ò #Óß", t, "÷", n, "¶Ò#  ");
    // For t = 2, n = 3, p = 3 and q = 5 the question is 30/45. The solution divides by p first,
    // which leaves t * q over n * q, here 10/15, and then by q to reach 2/3.
    SkrivUppgift(Nr, Txt("Förkorta bråket ", " #ß", t * p * q, "÷", n * p * q, "¶# så långt som möjligt. "),
                 Txt(svar, NyRad(), "(Bråket kan förkortas både med ", p, " och med ", q, " dvs med ", p * q,
                     ". Ser man bara att det går att förkorta med tex ", p, ", så blir det först ", " #ß", t * q,
                     "÷", n * q, "¶# ", ". Då ser man lättare att det sedan också går att förkorta med ", q, ".) "),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr25{
    .version = 99,
    .rubrik = "7 av 10/20/25/50 markerade. Bråkdel? ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Rutnät med 10, 20, 25 eller 50 rutor. Några är markerade. Hur stor del är markerad? Bråkdelen "
                   "kan alltid förkortas. ",
    .harFigur = true,
};

void frmBråk::Nr25(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr25)) return;
    struct Rutnätsfall {
        int kolumner, rader, lägst, högst;
    };
    // The rows give grids of 50, 25, 20 and 10 squares. Each upper limit is below the number of
    // squares, so the grid is never completely marked and the fraction stays under one.
    static constexpr std::array<Rutnätsfall, 4> fall{{{10, 5, 2, 48}, {5, 5, 3, 20}, {5, 4, 2, 18}, {5, 2, 2, 9}}};
    const int c = SH(1, 4);
    // r plays no part in the texts or the answer; it is only passed on in the figure parameter.
    const int r = SH(1, 2);
    const Rutnätsfall& f = procent::Rad(fall, c);
    const int N = f.kolumner * f.rader;
    // Counts without a common factor with N are drawn again, because the solution always shows a
    // reduction. With 25 squares and the range 3 to 20, only 5, 10, 15 and 20 get through.
    int m;
    do m = SH(f.lägst, f.högst);
    while (SGF(m, N) == 1);
    // Dividing by the greatest common factor reaches lowest terms in one step: 6 of 10 squares
    // gives g = 2 and 3/5.
    const int g = SGF(m, N);
    const int a = m / g, b = N / g;
    // The order of the fields is a contract with Nr25f, which reads columns, rows and case number
    // as fields 1, 2 and 4.
    Plats(Nr).FigurParameter = Txt(f.kolumner, "£", f.rader, "£", m, "£", c, "£", r);
    // The plural ending follows the reduced numerator a and not the count m: 5 of 25 squares
    // becomes 1/5 and takes the singular.
    const QString svar = Txt("#ÓSvar: ß", a, "÷", b, "¶", a == 1 && b == 2 ? " (hälften)" : "",
                             "Ò av rutorna # är markerad", a > 1 ? "e. " : ". ", NyRad());
    SkrivUppgift(Nr, Txt("Hur stor del av rutorna är markerade? Svara med ett bråk i enklaste form. ", NyRad()),
                 Txt("(Totalt ", N, " rutor. ", m, " rutor är markerade. ", VersalFörst(TalTillText(m, true)), " av ",
                     TalTillText(N), " kan skrivas ", "ß", m, "÷", N, "¶ som kan förkortas med ", g, ".) ", NyRad(),
                     "#ß", m, "÷", N, "¶ = ß", m, "/", g, "÷", N, "/", g, "¶ = ", "ß", a, "÷", b, "¶#  ", NyRad(),
                     svar),
                 svar, 0, 19);
}

void frmBråk::Nr25f(Byte, const QString& Parameter, float Bredd) {
    // The same grid as the percent topic's marked squares.
    const Figurdata d(Parameter);
    // Field 4 is the case number c stored by Nr25. Only a value outside 1 to 4 makes the column
    // and row fields decide whether anything is drawn.
    const Byte fall = d.TalSomByte(4);
    const bool egetRutnät = fall < 1 || fall > 4;
    // A grid of its own without columns or rows has nothing to draw.
    if (egetRutnät && (d.TalSomByte(1) == 0 || d.TalSomByte(2) == 0)) return;
    procent::RitaFylltRutnät(Parameter, Bredd);
}

constexpr Uppgiftshuvud kNr26{
    .version = 99,
    .rubrik = "Fyll i rätt täljare/nämnare  ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Två bråk med likhetstecken mellan. En saknad täljare / nämnare skall beräknas så att likheten "
                   "gäller.  ",
};

void frmBråk::Nr26(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr26)) return;
    const int d = SH(1, 4);
    const int n = SH(3, 9);
    int t;
    // Coprime terms make t/n the simplest form of both fractions, and t < n keeps it below one.
    // Every n from 3 to 9 has a usable t, for example only 2 for n = 3 and only 5 for n = 6.
    do t = SH(2, 6);
    while (SGF(t, n) != 1 || t >= n);
    const int f = SH(2, 5);
    QString likhet;
    int x = 0;
    // d picks which of the four terms is hidden, and x is that term. With t = 2, n = 3 and f = 4
    // the equality is 2/3 = 8/12, and x is 2, 3, 8 or 12 for d = 1 to 4.
    switch (d) {
    case 1: likhet = Txt(" #ß?÷", n, "¶ = ß", f * t, "÷", f * n, "¶# "); x = t; break;
    case 2: likhet = Txt(" #ß", t, "÷?¶ = ß", f * t, "÷", f * n, "¶# "); x = n; break;
    case 3: likhet = Txt(" #ß", t, "÷", n, "¶ = ß?÷", f * n, "¶# "); x = f * t; break;
    default: likhet = Txt(" #ß", t, "÷", n, "¶ = ß", f * t, "÷ ?¶# "); x = f * n; break;
    }
    const QString svar = Txt("ÓSvar:Ò  ", "Talet skall vara Ó", x, "Ò. ");
    SkrivUppgift(Nr,
                 Txt("Fyll i det tal, som skall stå i stället för frågetecknet, för att likheten skall gälla. ",
                     NyRad(), likhet, NyRad()),
                 Txt(svar, "Bråket till vänster kan då förlängas med ", f, " till ett lika stort bråk. ", NyRad(),
                     " #ß", t, "÷", n, "¶ = ß", f * t, "÷", f * n, "¶# ", NyRad()),
                 svar, 0, 11);
}

}  // namespace zok
