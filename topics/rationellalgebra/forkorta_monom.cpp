// Cancelling fractions of monomials: one letter of a pair cancels and a
// number stays (10), the numerator becomes 1 (11), and three consecutive
// letters with one shared (12) and coefficients that cancel too (13).

#include "topics/rationellalgebra/rationellalgebra.h"
#include "topics/rationellalgebra/rationellalgebra_intern.h"

#include <QStringList>

#include <utility>

namespace zok {

using namespace rationellalgebra;

namespace {

constexpr Uppgiftshuvud kNr10 = Huvudet(
    60, "Förkorta  6a/ab ", "S3sytYTEN", 3, "CD",
    "Bråket kan förkortas med en variabel. Kvar blir en variabel i täljaren och ett tal i nämnaren eller tvärt om. ",
    "Förkorta ß6a÷ab¶ ");
constexpr Uppgiftshuvud kNr11 = Huvudet(60, "Förkorta  a/2ab ", "S3sytYTEN", 6, "CD",
                                        "Täljaren blir 1 (´´ett´´) efter förkortning med antingen en av variablerna i "
                                        "nämnaren eller koefficienten. ",
                                        "Förkorta  ßa÷2ab¶ ");
constexpr Uppgiftshuvud kNr12 =
    Huvudet(60, "Förkorta  xy/yz ", "S3sytYTEN", 3, "CD",
            "Bråk med två variabelfaktorer i både täljare och nämnare. En går att ´´förkorta bort´´. ",
            "Förkorta  ßxy÷yz¶ ");
constexpr Uppgiftshuvud kNr13 = Huvudet(60, "Förkorta  25xy/35yz ", "S3sytYTEN", 3, "CD",
                                        "Bråk med två variabelfaktorer med koefficient i både täljare och nämnare. "
                                        "Koefficienterna går att förkorta och en variabel att ´´förkorta bort´´. ",
                                        "Förkorta  ß25xy÷35yz¶ ");

// Two different letters a..z other than i, l and o, the earlier first; x
// and y when only the usual letters are wanted.
Bokstavspar LetterPar() {
    const int p = SlumpaHeltal(97, 122, 105, 108, 111);
    int q = 0;
    // Only the second letter is redrawn. With two equal letters the pair would be a square, and
    // cancelling one letter would no longer give the answer the callers print.
    do q = SlumpaHeltal(97, 122, 105, 108, 111);
    while (q == p);
    // The flag is tested after the draws, so the random numbers above are drawn in both modes and
    // only the returned letters differ.
    if (Flaggor().VanligaBeteckningar) return {QStringLiteral("x"), QStringLiteral("y")};
    return {Tecken(std::min(p, q)), Tecken(std::max(p, q))};
}

// Three consecutive letters abc..cde or pqr..xyz; x, y, z when only the
// usual letters are wanted.
std::array<QString, 3> Trippel() {
    // The start stops two short of the last letter because s + 2 is used below: 99 ends at e and
    // 120 at z. Neither range can reach i, l or o.
    const int s = SH(1, 2) == 1 ? SlumpaHeltal(97, 99, 2) : SlumpaHeltal(112, 120, 2);
    if (Flaggor().VanligaBeteckningar) return {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    return {Tecken(s), Tecken(s + 1), Tecken(s + 2)};
}

// The arrangement r of the triple: numerator letters, denominator letters
// and the cancelled letter (as an index 0..2).
struct Uppställning {
    // All five are indices into the array from Trippel. bort must occur in both the numerator pair
    // and the denominator pair, because the remaining letters are found by comparing against it.
    int t1, t2, d1, d2, bort;
};
// Each of the three letter pairs stands over each of the two others. Two different pairs out of
// three letters share exactly one letter, and that is the last number in the row. Indices rise
// within a pair, so the letters print alphabetically.
constexpr Uppställning kUppställningar[6] = {
    {0, 1, 0, 2, 0}, {0, 1, 1, 2, 1}, {0, 2, 0, 1, 0}, {0, 2, 1, 2, 2}, {1, 2, 0, 1, 1}, {1, 2, 0, 2, 2},
};

}  // namespace

void frmRationellAlgebra::Nr10(Byte& Nr, bool Kort) {
    // A false result ends the method before it draws a number or writes a text. The other
    // generators here open in the same way.
    if (!HuvudMedListrubrik(Nr, Kort, kNr10)) return;
    const auto [A, B] = LetterPar();
    const int k = SlumpaHeltal(2, 9, 0);
    const int v = SlumpaHeltal(1, 4, 0);
    const QString K = Txt(k);
    // Numerator and denominator factors, the cancelled letter, the factors
    // after cancelling, the short answer and the condition.
    struct Fall {
        // Factors are kept as lists because they are joined twice: with nothing between them in
        // the question and with a dot in the solution.
        QStringList t, n;
        QString bort;
        QStringList t1, n1;
        QString st, sn, villkor;
    };
    const QString båda = Txt(" där #", A, " ¥ 0# och #", B, " ¥ 0.# ");
    // With k = 6 and a, b, v = 1 gives 6a/ab, then 6·1 over 1·b and the answer 6/b, with both
    // letters nonzero. v = 3 gives ab/6a, then 1·b over 6·1 and b/6; only a needs a condition, as
    // b is not in the denominator. The 1 takes the cancelled letter's place.
    const Fall f = v == 1   ? Fall{{K, A}, {A, B}, A, {K, "1"}, {"1", B}, K, B, båda}
                   : v == 2 ? Fall{{K, B}, {A, B}, B, {K, "1"}, {A, "1"}, K, A, båda}
                   : v == 3 ? Fall{{A, B}, {K, A}, A, {"1", B}, {K, "1"}, B, K, Txt(" där #", A, " ¥ 0# ")}
                            : Fall{{A, B}, {K, B}, B, {A, "1"}, {K, "1"}, A, K, Txt(" där #", B, " ¥ 0.# ")};
    const QString svar = Txt("ÓSvar: #Ó ß", f.st, "÷", f.sn, "¶Ò #");
    SkrivUppgift(Nr, Txt("Förkorta bråket ", " # ß", f.t.join(""), "÷", f.n.join(""), "¶ #", f.villkor),
                 Txt("(Bråket ", " # ß", f.t.join(" · "), "÷", f.n.join(" · "), "¶ #", " förkortas med ", f.bort,
                     " till ", " # ß", f.t1.join(" · "), "÷", f.n1.join(" · "), "¶#", ") ", NyRad(), svar, NyRad()),
                 svar, 0, 11);
}

// One factor of the denominator k·A·B stands alone in the numerator, so the whole numerator
// cancels and a 1 has to be written there. v picks the number, A or B.
void frmRationellAlgebra::Nr11(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr11)) return;
    const auto [A, B] = LetterPar();
    const int k = SlumpaHeltal(2, 9, 2);
    const int v = SlumpaHeltal(1, 3, 4);
    const QString K = Txt(k);
    const QString täljare = v == 1 ? K : v == 2 ? A : B;
    // efter keeps three factors, with a 1 where the cancelled one stood, while kvar drops it. For
    // 4, a, b and v = 2, a/4ab becomes 1 over 4·1·b and then 1/4b.
    const QString efter = v == 1 ? Txt("1 · ", A, " · ", B) : v == 2 ? Txt(K, " · 1 · ", B) : Txt(K, " · ", A, " · 1");
    const QString kvar = v == 1 ? Txt(A, B) : v == 2 ? Txt(K, B) : Txt(K, A);
    const QString Y = Txt(" #Ó ß1÷", kvar, "¶Ò #");
    const QString svar = Txt("#ÓSvar: ", Y, "Ò#", NyRad());
    SkrivUppgift(Nr, Txt("Förkorta bråket ", " # ß", täljare, "÷", K, A, B, "¶ #", " där #", A, " ¥ 0# och #", B, " ¥ 0.# "),
                 Txt("(Bråket ", " # ß", täljare, "÷", K, " · ", A, " · ", B, "¶ #", " förkortas med ", täljare,
                     " till ", " # ß1÷", efter, "¶)#", NyRad(), "ÓSvar:Ò ", Y, NyRad(),
                     "(Observera att man inte bara får ´´stryka´´ vid förkortning. Ettorna måste sättas ut.) ",
                     NyRad()),
                 svar, 0, 11);
}

void frmRationellAlgebra::Nr12(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr12)) return;
    const auto L = Trippel();
    const Uppställning& u = kUppställningar[SH(1, 6) - 1];
    const auto bok = [&L](int i) { return L[static_cast<std::size_t>(i)]; };
    const auto efter = [&](int i) { return i == u.bort ? QStringLiteral("1") : bok(i); };
    // Takes the letter of each pair that does not cancel. For x, y, z and the row {0, 2, 1, 2, 2},
    // xz/yz loses z and leaves x over y.
    const QString kvarT = u.t1 == u.bort ? bok(u.t2) : bok(u.t1);
    const QString kvarN = u.d1 == u.bort ? bok(u.d2) : bok(u.d1);
    const QString svar = Txt("ÓSvar: #Óß", kvarT, "÷", kvarN, "¶Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Förkorta #ß", bok(u.t1), bok(u.t2), "÷", bok(u.d1), bok(u.d2), "¶# där #", bok(u.d1),
                     " ¥ 0# och #", bok(u.d2), " ¥ 0.# "),
                 Txt("#(ß", bok(u.t1), "·", bok(u.t2), "÷", bok(u.d1), "·", bok(u.d2), "¶# ", "förkortas med ",
                     bok(u.bort), " till ", "#ß", efter(u.t1), "·", efter(u.t2), "÷", efter(u.d1), "·", efter(u.d2),
                     "¶)# ", NyRad(), svar),
                 svar, 0, 11);
}

void frmRationellAlgebra::Nr13(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr13)) return;
    const auto L = Trippel();
    const int m1 = SH(1, 7);
    int m2 = 0;
    // The loop stops at once for m2 = 1 and otherwise when SGF(m1, m2) is 1, so the coefficients
    // of the answer cannot be cancelled further.
    do m2 = SH(1, 7, m1);
    while (m2 != 1 && SGF(m1, m2) != 1);
    // f is the number that cancels, so it must be at least 2. m1 = 5, m2 = 7 and f = 5 give
    // 25xy/35yz, which becomes 5x/7z when y is shared.
    const int f = SH(2, 7);
    const Uppställning& u = kUppställningar[SH(1, 6) - 1];
    const auto bok = [&L](int i) { return L[static_cast<std::size_t>(i)]; };
    const auto efter = [&](int i) { return i == u.bort ? QStringLiteral("1") : bok(i); };
    // A coefficient of 1 can be left out because a letter follows it in the answer. The solution
    // prints m1 and m2 directly, so a 1 is visible there.
    const auto koeff = [](int m) { return m > 1 ? Txt(m) : QString(); };
    const QString kvarT = u.t1 == u.bort ? bok(u.t2) : bok(u.t1);
    const QString kvarN = u.d1 == u.bort ? bok(u.d2) : bok(u.d1);
    const QString svar = Txt("ÓSvar: #Óß", koeff(m1), kvarT, "÷", koeff(m2), kvarN, "¶Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Förkorta #ß", m1 * f, bok(u.t1), bok(u.t2), "÷", m2 * f, bok(u.d1), bok(u.d2), "¶# där #",
                     bok(u.d1), " ¥ 0# och #", bok(u.d2), " ¥ 0.# "),
                 Txt("#( ß", m1 * f, "·", bok(u.t1), "·", bok(u.t2), "÷", m2 * f, "·", bok(u.d1), "·", bok(u.d2),
                     "¶# ", " förkortas med ", f, " och med ", bok(u.bort), " till ", "#ß", m1, "·", efter(u.t1), "·",
                     efter(u.t2), "÷", m2, "·", efter(u.d1), "·", efter(u.d2), "¶ )# ", NyRad(), svar),
                 svar, 0, 11);
}

}  // namespace zok
