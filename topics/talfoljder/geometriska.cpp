// Geometric sequences (12-18), the geometric sum formula (19), yearly
// deposits (20) and the check of the equals sign (21).

#include "topics/talfoljder/talfoljder.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zok {

namespace {

// Opens the solutions of 14, 15 and 16, and kKvoten follows it directly.
constexpr const char* kFaktor = "I en geometrisk följd fås varje tal genom multiplikation av det föregående med en "
                                "bestämd faktor. ";
// The sentence is left open on purpose: the callers continue it with a line break and the quotient
// of two neighbouring numbers.
constexpr const char* kKvoten = "Faktorn är alltså här kvoten mellan ";
// Fixes the letters a and k for types 18 and 19, whose formulas use them without further
// explanation.
constexpr const char* kSerie = "I en geometrisk serie är första talet a och kvoten i serien är k. ";

QString D(double v, int decimaler) { return TalTillSträng(v, decimaler, false); }

// a·(j/10)^(i-1), the i-th number of a sequence whose ratio has one
// decimal, from whole numbers so that its decimals are exact.
double Term(int a, int j, int i) {
    // The two whole numbers hold the value as a fraction, so rounding can only happen in the one
    // division at the end. For a = 3, j = 4 and i = 3 it is 48/100 = 0.48.
    long täljare = a, nämnare = 1;
    // The loop runs i - 1 times, so i = 1 gives a itself. Both products must be in the loop body,
    // which is why the comma joins them into one statement.
    for (int n = 1; n < i; ++n) täljare *= j, nämnare *= 10;
    return static_cast<double>(täljare) / static_cast<double>(nämnare);
}

// The next number of 14 and 15 from the first number a and the ratio j/10.
void NästaTal(Byte Nr, int a, int j, const QString& svarsrad, Byte skärmFaktor) {
    // Number i has at most i - 1 decimals, so two decimals are enough for the first three numbers
    // and three for the fourth. With a = 3 and j = 4 they are 3, 1.2, 0.48 and 0.192.
    const double k = j / 10.0, t1 = a, t2 = Term(a, j, 2), t3 = Term(a, j, 3), t4 = Term(a, j, 4);
    const QString fråga = Txt("Här står första talen i en geometrisk talföljd. ", NyRad(), "#", D(t1, 2), "   ", D(t2, 2),
                              "   ", D(t3, 2), "# ", NyRad(), "Beräkna nästa tal i följden ", NyRad());
    // The # marks come in pairs. Nr15 passes an answer row that opens with #, so it has to be
    // closed after the number; the row from Nr14 has none to close.
    const QString svar = Txt(svarsrad, D(t4, 3), "Ò", svarsrad.startsWith(QLatin1Char('#')) ? "# " : " ", NyRad());
    // The ratio is shown from both neighbouring pairs, for example 1.2/3 and 0.48/1.2, both 0.4.
    // Neither divisor can be zero, since the callers draw a from 1 upwards and a j other than 0.
    const QString lösning = Txt(kFaktor, kKvoten, NyRad(), "#ß", D(t2, 2), "÷", D(t1, 2), "¶ = ", D(k, 2), "# ", " eller ",
                                "#ß", D(t3, 2), "÷", D(t2, 2), "¶ = ", D(k, 2), "# ", NyRad(), "Nästa tal i följden blir #",
                                D(k, 3), " · ", D(t3, 3), " = ", D(t4, 3), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, skärmFaktor);
}

constexpr const char* kAdjektiv[] = {"Givmilda ", "Generösa ", "Bussiga ", "Snälla ", "Omtänksamma ",
                                     "Gaggiga ",  "Rika ",     "Mysiga ",  "Gamla ",  "Förvirrade "};
// The order matters: the first five are men and the last five women, and Nr20 picks its index from
// one half or the other.
constexpr const char* kSläkting[] = {"farfar ", "farbror ", "morfar ", "morbror ", "gudfar ",
                                     "mormor ", "tant ",    "moster ", "farmor ",  "faster "};

}  // namespace

namespace talfoljder {

namespace {

// A whole number in limbs of nine decimal digits, the lowest first.
using Limbar = std::vector<std::uint64_t>;
// With limbs below 10^9, a limb times a factor plus the carry fits in 64 bits for factors up to
// about 1.8·10^10. The largest factor that Nr20 leads to is 200·5000 = 1000000.
constexpr std::uint64_t kLimb = 1000000000;

// Multiplies in place from the lowest limb, carrying upwards. What is left of the carry is split
// into new limbs at the end, so the number may grow by more than one. {999999999} times 1000
// becomes {999999000, 999}.
void Multiplicera(Limbar& t, std::uint64_t m) {
    std::uint64_t minne = 0;
    for (std::uint64_t& l : t) {
        const std::uint64_t v = l * m + minne;
        l = v % kLimb;
        minne = v / kLimb;
    }
    while (minne) t.push_back(minne % kLimb), minne /= kLimb;
}
void Dividera(Limbar& t, std::uint64_t d) {   // rounds down
    std::uint64_t rest = 0;
    // Division has to start at the highest limb, because each remainder passes down as rest·10^9.
    // The test i-- > 0 lets the unsigned index stop after 0. The top limb may become zero and is
    // kept; the other functions treat it as a leading zero.
    for (std::size_t i = t.size(); i-- > 0;) {
        const std::uint64_t v = rest * kLimb + t[i];
        t[i] = v / d;
        rest = v % d;
    }
}
void Addera(Limbar& t, const Limbar& u) {
    // t grows to the longer length first, so the loop only has to supply zeros for u where u is
    // the shorter one.
    t.resize(std::max(t.size(), u.size()), 0);
    std::uint64_t minne = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::uint64_t v = t[i] + (i < u.size() ? u[i] : 0) + minne;
        t[i] = v % kLimb;
        minne = v / kLimb;
    }
    // Two limbs and a carry add up to less than 2·10^9, so the carry is at most 1 and a single
    // extra limb is enough.
    if (minne) t.push_back(minne);
}
// Starts from 1, so e = 0 gives 1, which is what a single deposit needs.
Limbar Tiopotens(int e) {
    Limbar t{1};
    for (int i = 0; i < e; ++i) Multiplicera(t, 10);
    return t;
}

}  // namespace

// Works in whole numbers from start to end; n must be at least 1. With A = 1000, promille = 50 and
// n = 3, the scaled sum goes 1000000, 2050000, 3152500, that is 3.1525, and the result is
// "3152,50".
QString Insättningsbelopp(int A, int promille, int n) {
    // A·(1 + k + ... + k^(n-1)) by Horner's rule on a fixed point of
    // 3(n - 1) decimals, which holds every k^i exactly (k has three).
    const int e = 3 * (n - 1);
    const Limbar ett = Tiopotens(e);
    // s starts as the value 1 in fixed point, which stands for the first deposit. For n = 1 the
    // loop below does not run and the result is A itself.
    Limbar s = ett;
    for (int i = 1; i < n; ++i) {
        // Each round adds a year's interest to what is there and then one new deposit, so the last
        // deposit bears no interest. Multiplying before dividing by 1000 matters: s still holds at
        // least three spare zeros at that point, so Dividera drops nothing.
        Multiplicera(s, static_cast<std::uint64_t>(1000 + promille));
        Dividera(s, 1000);
        Addera(s, ett);
    }
    // Öre, halves up: (200·A·s + 10^e) / (2·10^e).
    Multiplicera(s, 200 * static_cast<std::uint64_t>(A));
    // Adding 10^e before dividing by 2·10^e adds one half, so rounding down then gives halves up.
    // The division is done as one by 2 and e by 10; rounding down at each step gives the same
    // result as a single division.
    Addera(s, ett);
    Dividera(s, 2);
    for (int i = 0; i < e; ++i) Dividera(s, 10);
    std::uint64_t öre = 0;
    // Joins the limbs into one number, which must fit in 64 bits. The largest amounts Nr20 can ask
    // for are below a million kronor, far inside that. Leading zero limbs add nothing.
    for (std::size_t i = s.size(); i-- > 0;) öre = öre * kLimb + s[i];
    // The remainder is padded to two digits, so 315205 öre becomes "3152,05" and not "3152,5".
    return Txt(static_cast<long long>(öre / 100), ",", QString::number(öre % 100).rightJustified(2, QLatin1Char('0')));
}

}  // namespace talfoljder

void frmTalföljder::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(12))) return;
    const int a = SH(1, 5);
    const int k = SH(2, 3);
    // Place 0 is a filler, so that t[i] is number i of the sequence. With a = 2 and k = 3 the
    // question shows 2, 6, 18, 54 and the answer is t[5] = 162.
    int t[6] = {0, a};
    for (int i = 2; i <= 5; ++i) t[i] = t[i - 1] * k;
    const QString fråga = Txt("Här står en följd av fyra tal. Vilket tal bör stå som tal nummer fem? ", NyRad(), "#", t[1],
                              "   ", t[2], "   ", t[3], "   ", t[4], "   ?# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Talet bör vara Ó", t[5], "Ò ", NyRad());
    const QString lösning =
        Txt(svar, "Ó(ÒVarje tal fås genom att föregående tal multipliceras med talet ", k, ". ", NyRad(),
            " En talföljd där nästa tal fås genom multiplikation med samma positiva eller negativa tal kallas "
            "Ógeometrisk talföljd.)Ò ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 19);
}

void frmTalföljder::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(13))) return;
    // As in Nr2, one draw decides whether the name or the definition is asked for, and both texts
    // below follow it.
    const bool namnet = SH(1, 2) == 1;
    const QString fråga =
        namnet ? Txt("I en viss följd av tal är varje tal lika med föregående tal multiplicerat med ett bestämt tal. Vad "
                     "kallas en sådan följd av tal? ",
                     NyRad())
               : Txt("Vad menas i matematiken med en geometrisk talföljd? ", NyRad());
    const char* svar = namnet ? "En sådan följd av tal kallas en Ógeometisk talföljdÒ? "
                              : "En geometisk talföljd är en följd av tal där varje tal är lika med föregående tal "
                                "multiplicerat med ett bestämt tal. ";
    const QString s = Txt("ÓSvar:Ò ", svar, NyRad());
    SkrivUppgift(Nr, fråga, s, s, 0, 11);
}

void frmTalföljder::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(14))) return;
    const int a = SH(1, 10);
    // j is the ratio in tenths, so 2 to 5 means 0.2 to 0.5 and the numbers shrink. The smallest
    // fourth number is 1·0.008, which still fits in three decimals.
    const int j = SH(2, 5);
    NästaTal(Nr, a, j, QStringLiteral("ÓSvar:Ò Nästa tal i följden är Ó"), 18);
}

void frmTalföljder::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(15))) return;
    const int a = SH(1, 10);
    // A negative ratio from -0.2 to -1.8 makes the signs alternate: a = 2 and j = -15 give 2, -3,
    // 4.5 and the answer -6.75.
    const int j = -SH(2, 18);
    NästaTal(Nr, a, j, QStringLiteral("#ÓSvar:Ò Nästa tal är Ó"), 19);
}

void frmTalföljder::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(16))) return;
    const int a = SH(1, 10);
    // Size and sign are drawn separately, so j cannot be 0. That matters because the solution
    // divides by both t2 and k.
    const int storlek = SH(2, 18, 10);
    const int j = SH(1, 2) == 1 ? -storlek : storlek;
    const double k = j / 10.0, t1 = a, t2 = Term(a, j, 2), t3 = Term(a, j, 3);
    // Only the second and third numbers are shown; the first, the drawn whole number a, is the
    // answer. With a = 4 and j = -5 the question shows -2 and 1, the ratio is 1/(-2) = -0.5, and
    // -2/(-0.5) gives back 4.
    const QString fråga = Txt("Här ser du två tal inne i en geometrisk talföljd. ", NyRad(), "# ... ", D(t2, 3), "   ",
                              D(t3, 3), " ... # ", NyRad(), "Beräkna föregående tal i följden ", NyRad());
    const QString svar = Txt("#ÓSvar:Ò Föregående talet här är Ó", D(t1, 3), "Ò# ", NyRad());
    const QString lösning = Txt(kFaktor, kKvoten, NyRad(), "#ß", D(t3, 2), "÷", D(t2, 2), "¶ = ", D(k, 2), "# ", NyRad(),
                                "Föregående tal i följden fås genom division med kvoten ", NyRad(), "#", D(t2, 3), " / ",
                                D(k, 3), " = ", D(t1, 3), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 18);
}

void frmTalföljder::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(17))) return;
    const int a = SH(3, 14);
    const int h = SH(101, 119, 110);
    const int n = SH(5, 15);
    // h is the ratio in hundredths. a * h is a whole-number product, so the second number is
    // rounded only in the division by 100. With a = 8 and h = 105 the ratio is 1.05 and the second
    // number 8.4.
    const QString k = D(h / 100.0, 3), s = D(a * h / 100.0, 3);
    const QString fråga = Txt("Första talet i en geometrisk talföljd är ", a, "  ", NyRad(), "Andra talet i talföljden är ",
                              s, " ", NyRad(), "Teckna hur man enkelt beräknar tal nummer ", n, " i talföljden. ",
                              "(Du skall inte beräkna talet.) ", NyRad());
    // The first number has no factor k, so number n has n - 1 of them: for n = 10 the expression
    // is 8·1,05^9. Only the expression is asked for, so its value is not worked out.
    const QString svar =
        Txt("ÓSvar:Ò Tal nummer ", n, " beräknas med uttrycket #Ó", a, "·", k, "^", n - 1, "»Ò# ", NyRad());
    const QString lösning = Txt("Kvoten i denna talföljd är ß", s, "÷", a, "¶ = ", k, " ", NyRad(), "Tal1 = ", a, " ",
                                NyRad(), "Tal2 = ", a, "·", k, " ", NyRad(), "#Tal3 = ", a, "·", k, "·", k, " = ", a, "·",
                                k, "^2»# ", NyRad(), "... ", NyRad(), "#Tal", n, " = ", a, "·", k, "^", n - 1, "»# ",
                                NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 18);
}

void frmTalföljder::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(18))) return;
    const int n = SH(7, 19);
    const QString fråga = Txt(kSerie, "Hur skriver man tal nummer ", n, " i serien? ", NyRad());
    const QString svar = Txt("ÓSvar:Ò #Tal nr ", n, " = Óak^", n - 1, "»Ò# ", NyRad());
    // The solution repeats the question first, then builds ak and ak^2 so that the exponent is
    // seen to be one less than the number.
    const QString lösning = Txt(fråga, "Tal nummer 1 = a ", NyRad(), "Tal nummer 2 = a·k = ak", NyRad(),
                                "Tal nummer 3 = ak·k = ak^2» ", NyRad(), "... ", NyRad(), "Tal nummer ", n, " = ak^",
                                n - 1, "» ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 17);
}

void frmTalföljder::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(19))) return;
    // Only 4 and 5 will do: the solution writes the terms out by hand with one optional extra term
    // for m = 5.
    const int m = SH(4, 5);
    const QString fråga =
        Txt(kSerie, NyRad(), "a) Teckna summan s¿", m, "« av de ", m, " första talen i den geometriska serien. ", NyRad(),
            "b) Teckna summan s¿", m, "«·k av de ", m, " första talen multiplicerade med kvoten. ", NyRad(),
            "c) Skriv ett förenklat uttryck för #s¿", m, "«·k - s¿", m, "«# ", NyRad(), "d) Lös ut s¿", m,
            "« till en formel för summan av de ", m, " första talen. ", NyRad());
    // Multiplying by k moves each term one step, so in the difference all but the last and the
    // first cancel, leaving ak^m - a. With a = 3, k = 2 and m = 4 the sum 3 + 6 + 12 + 24 = 45
    // equals 3·(16 - 1)/1.
    const QString lösning =
        Txt("#a) s¿", m, "« = a + ak + ak^2» + ak^3»", m == 5 ? " + ak^4»" : "", "# ", NyRad(), "#b) s¿", m,
            "«·k = ak + ak^2» + ak^3» + ak^4»", m == 5 ? " + ak^5»" : "", "# ", NyRad(), "#c) s¿", m, "«·k - s¿", m,
            "« = # ", "#", "ak^", m, "» - a# ", NyRad(), "#d) s¿", m, "«(k - 1) = a(k^", m, "» - 1)# ", NyRad(), "#s¿", m,
            "« = ßa(k^", m, "» - 1)÷k - 1¶# ", NyRad(),
            "(Allmänna formeln för summan av en geometrisk talföljd med n termer är ", NyRad(),
            "#s¿n« = ßa(k^n» - 1)÷k - 1¶)# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, lösning, 2, 77);
}

void frmTalföljder::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(20))) return;
    const int adjektiv = SH(1, 10);
    const bool kvinna = SH(1, 2) == 1;
    // The index must come from the half of kSläkting that matches kvinna. The same number and flag
    // also choose the giver's name.
    const int i = kvinna ? SH(6, 10) : SH(1, 5);
    const QString givare = Namn(i, kvinna);
    const int A = SH(10, 50) * 100;
    const int r = SH(1, 21);
    const QString mottagare = Namn(r, SH(1, 2) == 1);
    const int promille = SH(41, 158);   // the rate in tenths of a per cent
    const int N = SH(18, 21);
    // n stays below N, so the deposit asked about comes before the birthday on which the money may
    // be touched.
    const int n = SH(5, N - 1);
    const double p = promille / 10.0;
    // The yearly growth factor with all its decimals: 41 tenths of a per cent gives 1.041. It is
    // only used as text; the amount is worked out from promille instead.
    const QString K = D(1 + promille / 1000.0, 3);
    const QString fråga =
        Txt(kAdjektiv[adjektiv - 1], kSläkting[i - 1], givare, " sätter  varje år, den första januari, in ", "#", A,
            "#kr åt ", mottagare, ", på ett konto, som inte får röras före ", N, "-årsdagen. ",
            "Hur stort belopp finns på kontot direkt efter den ", Ordningstal(n),
            " insättningen? Räntesatsen är hela tiden #", TalTillSträng(p, 1, true), "%.#");
    const QString svar = Txt("ÓSvar:Ò Beloppet är #Ó", talfoljder::Insättningsbelopp(A, promille, n), " krÒ.# ", NyRad());
    // When deposit n is made, the first one has had n - 1 years of interest and the second n - 2.
    // Adding all of them gives the sum that the formula below writes as a quotient, and the same
    // one that Insättningsbelopp adds up step by step.
    const QString lösning =
        Txt("(Första insättningen har vid ", Ordningstal(n), " insättningen växt till ", "#", A, "·", K, "^", n - 1,
            "» kr.# ", NyRad(), "Andra till #", A, "·", K, "^", n - 2, "» kr# ", NyRad(), "osv... ", NyRad(),
            "Summan fås av formeln för geometrisk summa ", "#s = ßa·(k^n» - 1)÷k - 1¶ #", NyRad(),
            "(a är insatta beloppet. k är förändringsfaktorn ", K, " och n är antalet insättningar.) ", NyRad(), "#s = ß",
            A, "·(", K, "^", n, "» - 1)÷", K, " - 1¶ #", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 16);
}

void frmTalföljder::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, TalföljderHuvud(21))) return;
    // The divisor is a power of two, so a float holds 3/64 = 0.046875 exactly. It has six
    // decimals, the same count that is passed to Avrundat.
    const float x = 3.0f / 64.0f;
    // The result is turned back into a float, so that both sides of the sign are compared and
    // written in the same type.
    const auto y = static_cast<float>(Avrundat(x, 6));
    const QString rad = Taltext(x) + LikaEllerUngefär(x, y) + Taltext(y);
    SkrivUppgift(Nr, rad, rad, QString(), 0, 11);
}

}  // namespace zok
