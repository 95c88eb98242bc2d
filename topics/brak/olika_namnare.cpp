// Adding and subtracting with unlike denominators through the least common
// denominator: one denominator a multiple of the other, two primes, and two
// denominators with a shared factor.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"

#include "core/txt.h"

namespace zok {

using brak::BråkHuvud;
using brak::F;
using brak::kNivåer;

namespace {

// A prime drawn with SlumpaHeltal from låg to hög, avoiding undvik.
int DraPrimtalUtan(int låg, int hög, int undvik) {
    // Repeats until a prime comes up, so the range must hold one other than undvik or the loop
    // does not end. Callers with nothing to avoid pass 0, which lies below their ranges.
    int k;
    do k = SlumpaHeltal(låg, hög, undvik);
    while (!Primtal(k));
    return k;
}

}  // namespace

constexpr Uppgiftshuvud kNr53{
    .version = 60,
    .rubrik = "2/7 + 3/14  alt  2/7 - 3/14  Förläng en",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .beskrivning = "Addition/Subtraktion av två bråk i bråkform. Ett måste förlängas till det andras nämnare. "
                   "Summan/Differensen kan inte förenklas. ",
    .listform = {.egenText = "ß2÷7¶ + ß3÷14¶   alt   ß2÷7¶ - ß3÷14¶  Förläng en "},
};

void frmBråk::Nr53(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr53)) return;
    QString fråga, lösning, A;
    if (SH(0, 1) == 1) {
        const int a = brak::DraPrimtal(3, 7);
        const int k = SH(3, 7);
        // The second denominator is a multiple of the first, so D is already the common one and b
        // / a is the fraction to extend, by k.
        const int D = k * a;
        int b, e;
        // Both numerators are redrawn until e / D is reduced and the sum is reduced and below one.
        // With a = 7, k = 3, b = 2 and e = 5 the sum is 6/21 + 5/21 = 11/21.
        do {
            b = SH(1, CInt(a / 2.0));
            e = SH(1, CInt(D / 2.0) - 1, a);
        } while (SGF(e, D) != 1 || SGF(k * b + e, D) != 1 || k * b + e >= D);
        // The order is drawn once and used in question and solution alike, and it also decides
        // whether the text says that the first or the second fraction is extended.
        const bool förstBa = SH(1, 2) == 2;
        fråga = Txt("Addera ", NyRad(), " #", förstBa ? F(b, a) : F(e, D), " + ", förstBa ? F(e, D) : F(b, a), "# ",
                    NyRad());
        lösning = Txt("(Bråken måste ha samma nämnare för att kunna adderas.) ", NyRad(), "MGN = ", D, NyRad(),
                      förstBa ? "(Första " : "(Andra ", " bråket förlängs #med  ", k, ".)# ", NyRad(), "#",
                      förstBa ? F(k * b, D) : F(e, D), " + ", förstBa ? F(e, D) : F(k * b, D), "#");
        A = Txt("ÓSvar: ", F(k * b + e, D), "Ò");
    } else {
        const int art = SH(1, 2);
        const int u = SH(1, 4);
        const int v = SH(1, 4, u);
        // Different u and v give two different odd numbers from 3 to 9. They need not be prime, as
        // D is a multiple of x anyway. Odd values matter: with x even and y odd, both numerators
        // over D would be odd, their difference even, and the loops below would not end.
        const int x = 2 * u + 1, y = 2 * v + 1, D = x * y;
        const QString inledning =
            Txt("(Bråken måste ha samma nämnare för att kunna subtraheras.) ", NyRad(), "MGN = ", D, NyRad());
        // The two kinds differ in which fraction comes first: here the one over D, in the other
        // branch the one that has to be extended.
        if (art == 1) {
            const int b = brak::DraRelativtPrim(1, CInt(x / 2.0 - 1), x);
            int t;
            // Starting above y * b, the extended numerator, keeps the difference positive. For x =
            // 5, y = 3 and b = 2, t = 13 gives 13/15 - 6/15 = 7/15.
            do t = SH(y * b + 1, D - 1);
            while (SGF(t, D) != 1 || SGF(t - y * b, D) != 1);
            fråga = Txt("Subtrahera ", NyRad(), "#", F(t, D), " - ", F(b, x), "# ", NyRad());
            lösning = Txt(inledning, "(Andra bråket förlängs #med  ", y, ".)# ", NyRad(), "#", F(t, D), " - ",
                          F(y * b, D), "#");
            A = Txt("ÓSvar: ", F(t - y * b, D), "Ò", NyRad());
        } else {
            const int b = brak::DraRelativtPrim(CInt(x / 2.0), x - 1, x);
            int t;
            // Now t stays below y * b, since it is the one subtracted. For x = 7, y = 3 and b = 4,
            // t = 4 gives 12/21 - 4/21 = 8/21.
            do t = SH(1, y * b - 1);
            while (SGF(t, D) != 1 || SGF(y * b - t, D) != 1);
            fråga = Txt("Subtrahera ", NyRad(), " #", F(b, x), " - ", F(t, D), "# ", NyRad());
            lösning = Txt(inledning, "(Första bråket förlängs #med  ", y, ".)# ", NyRad(), "#", F(y * b, D), " - ",
                          F(t, D), "#");
            A = Txt("ÓSvar: ", F(y * b - t, D), "Ò", NyRad());
        }
    }
    // Question, solution and answer have been filled in by whichever branch ran, so this one call
    // serves the sum and both differences.
    SkrivUppgift(Nr, fråga, Txt(lösning, NyRad(), A, NyRad()), Txt(A, NyRad()), 2, 19);
}

constexpr Uppgiftshuvud kNr54{
    .version = 60,
    .rubrik = " 1/3 + 2/7   alt  1/3 - 2/7  MGN = 3·7",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Addera/Subtrahera två bråk i bråkform. Båda måste förlängas till MGN. Svaret går inte att förkorta "
                   "eller skriva i blandad form. MGN är produkten av nämnarna. ",
    .listform = {.egenText = " ß1÷3¶ + ß2÷7¶   alt  ß1÷3¶ - ß2÷7¶  MGN = 3·7"},
};

void frmBråk::Nr54(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr54)) return;
    const bool addition = SH(0, 1) == 1;
    const int a = DraPrimtalUtan(2, 7, 0);
    // Avoiding a makes the two primes different, and their product M is then the least common
    // denominator.
    const int c = DraPrimtalUtan(2, 7, a);
    int b, d;
    // b / a at most a half for a sum, at least a half for a difference.
    do b = SlumpaHeltal(1, a - 1, 0);
    while (addition ? 2 * b > a : 2 * b < a);
    // At most a half in both operations. Together with the bound on b this keeps a sum below one
    // and a difference above zero, as two different primes cannot both give exactly a half.
    do d = SlumpaHeltal(1, c - 1, 0);
    while (2 * d > c);
    const int M = c * a;
    // The result needs no reducing: a divides one of the two products but not the other, and the
    // same goes for c, so s shares no factor with M. 1/3 + 2/7 gives 7 + 6 = 13 over 21.
    const int s = addition ? c * b + a * d : c * b - a * d;
    // Holds the end of one fraction and the start of the next around the sign, so it fits between
    // a denominator and a numerator.
    const char* tecken = addition ? "¶ + ß" : "¶ - ß";
    const QString svar = Txt("#ÓSvar: ß", s, "÷", M, "¶Ò# ", NyRad());
    SkrivUppgift(Nr, Txt(addition ? "Addera  " : "Subtrahera ", NyRad(), "#ß", b, "÷", a, tecken, d, "÷", c, "¶#"),
                 Txt(addition ? "(Vid addition måste bråken ha samma nämnare.) "
                              : "(Vid subtraktion måste bråken ha samma nämnare.) ",
                     NyRad(), "#MGN = ", M, ".# ", NyRad(), "(Första bråket förlängs med ", c, " och andra med ", a,
                     ".) ", NyRad(), "#ß", c * b, "÷", M, tecken, a * d, "÷", M, "¶# ", NyRad(), svar),
                 svar, 2, 19);
}

constexpr Uppgiftshuvud kNr55{
    .version = 60,
    .rubrik = " 1/6 + 2/9   alt  2/9 - 1/6  MGN < 6·9",
    .sökmärken = Sök(kNivåer, 7, "C"),
    .beskrivning = "Addera/Subtrahera två bråk i bråkform. Båda måste förlängas till MGN. Svaret går att förkorta "
                   "ibland. MGN är mindre än nämnarnas produkter. ",
    .listform = {.egenText = "ß1÷6¶ + ß2÷9¶   alt  ß2÷9¶ - ß1÷6¶   MGN < 6·9"},
};

void frmBråk::Nr55(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr55)) return;
    const bool addition = SH(0, 1) == 1;
    const int p = DraPrimtalUtan(2, 5, 0);
    const int q = DraPrimtalUtan(2, 5, p);
    // Need not be prime; 4 can occur. M is the least common denominator even so, because p and q
    // are different primes: r = 4, p = 2 and q = 3 give 8, 12 and 24.
    const int r = SH(2, 5, p, q);
    const int N1 = r * p, N2 = r * q, M = p * q * r;
    int b, d;
    // b / N1 at most a half for a sum, above a half for a difference;
    // d / N2 at most a half for a sum, below a half for a difference.
    do b = SlumpaHeltal(1, N1 - 1, 0);
    while (SGF(b, N1) != 1 || (addition ? 2 * b > N1 : 2 * b <= N1));
    do d = SlumpaHeltal(1, N2 - 1, 0);
    while (SGF(d, N2) != 1 || (addition ? 2 * d > N2 : 2 * d >= N2));
    // Both divisions are exact: f1 equals q and f2 equals p.
    const int f1 = M / N1, f2 = M / N2;
    const int s = addition ? f1 * b + f2 * d : f1 * b - f2 * d;
    // Neither p nor q divides s, so a common factor comes from r alone. 1/10 + 1/15 is 3/30 + 2/30
    // = 5/30, where g = 5. When g is 1 the remark about reducing is left out of the solution.
    const int g = SGF(s, M);
    const char* tecken = addition ? " + " : " - ";
    // Gets s and M as they are, not divided by g, which is used just for the remark in the
    // solution.
    const QString svar = Txt("ÓSvar: #Ó", TillBråk(0, s, M, false, true, false, false), "Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt(addition ? "Addera  " : "Subtrahera ", NyRad(), "#ß", b, "÷", N1, addition ? "¶ + ß" : "¶ - ß", d,
                     "÷", N2, "¶#"),
                 Txt(addition ? "(Vid addition måste bråken ha samma nämnare.) "
                              : "(Vid subtraktion måste bråken ha samma nämnare.) ",
                     NyRad(), "#MGN = ", M, addition ? "#" : "# ", NyRad(), "(Första bråket förlängs med ", f1,
                     " och andra med ", f2, ".) ", NyRad(), "#", F(f1 * b, M), tecken, F(f2 * d, M), " = ", F(s, M),
                     "# ", NyRad(), g > 1 ? Txt("(Kan förkortas med ", g, ") ") : QString(), NyRad(), svar),
                 svar, 2, 11);
}

}  // namespace zok
