// The variable in a denominator: the MGN of two such fractions (types 25-27),
// equations of two fractions, one over the variable (28, 29), and of three
// or six fractions with the variable in some denominators (30, 31).

#include "topics/ekvationermednamnare/ekvationermednamnare.h"
#include "topics/ekvationermednamnare/ekvationermednamnare_intern.h"

#include <array>
#include <cstdlib>

namespace zok {

using namespace ekvationermednamnare;

namespace {

// Header for types 28 and 29, whose version differs from what Huvudet is used for here. The list
// title lies in a nested member, so it is set on a local copy before the return.
constexpr Uppgiftshuvud Huvud61(const char* rubrik, int svårighet, const char* beskrivning, const char* listrubrik) {
    Uppgiftshuvud h{.version = 61, .rubrik = rubrik, .sökmärken = Sök(kNivåer, svårighet, "C"), .miniräknare = false,
                    .beskrivning = beskrivning};
    h.listform.egenText = listrubrik;
    return h;
}

// The letter of types 25-27: a, b, c, x, y or z; x when only the usual
// letters are wanted (drawn all the same).
QString Bokstav16() {
    // The draw comes before the flag is read, so the same number of random draws is used whichever
    // letter is returned.
    static constexpr std::array<char16_t, 6> kBokstäver{u'a', u'b', u'c', u'x', u'y', u'z'};
    const int k = SH(1, 6);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("x") : QString(QChar(kBokstäver.at(std::size_t(k - 1))));
}

// Given to Et with coefficient 0, this text puts the equals sign into a term list as an entry of
// its own.
QString Likhet() { return QStringLiteral("="); }

// Whether t/n is not whole and has at most three decimals.
bool MedDecimalform(long t, long n) {
    // n must not be 0. 15/4 = 3.75 passes, 1/3 fails the three-decimal test, and 6/2 fails because
    // it is whole.
    const double q = static_cast<double>(t) / static_cast<double>(n);
    return KanSkrivasDecimalt(q, 3) && !KanSkrivasDecimalt(q, 0);
}

// The answer line v = t/n with its decimal form where it has one; slut
// follows the decimal form.
QString Svarsrad(const QString& v, long t, long n, const char* slut) {
    // The fraction form is always written. For 15/4 the parenthesis with 3.75 is added, while for
    // 20/9 the line ends after the fraction and slut is not used.
    QString s = Txt("ÓSvar:Ò #Ó", v, " = ", Bråk(t, n), "Ò# ");
    if (MedDecimalform(t, n)) s += Txt(" #(Ó", v, " = ", Decimalt(t, n), "Ò)#", slut);
    return s;
}

}  // namespace

// The title writes its fractions with a slash and the list title writes the same example with the
// fraction marks ß, ÷ and ¶. A changed example has to be changed in both strings.
constexpr Uppgiftshuvud kNr25 = MedListrubrik(
    Huvudet("MGN till 3/4 och 2/x ?", 4, "BD", "MGN när ena bråket är en variabel och det andra ett tal. "),
    "MGN till ß3÷4¶ och ß2÷x¶ ?");
constexpr Uppgiftshuvud kNr26 = MedListrubrik(
    Huvudet("MGN till  1/3x   och  1/5x ?  ", 5, "BD",
            "MGN när nämnarna är produkten mellan en variabel och koefficienter utan gemensamma faktorer. "),
    "MGN till  ß1÷3x¶   och  ß1÷5x¶ ?  ");
constexpr Uppgiftshuvud kNr27 = MedListrubrik(
    Huvudet("MGN till  1/6x   och  1/8x ?  ", 6, "BC",
            "MGN när nämnarna är produkten mellan en variabel och koefficienter med gemensam faktor. "),
    "MGN till  ß1÷6x¶   och  ß1÷8x¶ ?  ");
constexpr Uppgiftshuvud kNr28 =
    Huvud61("Lös ekvationen  3/7 = 5/x ", 5, "Ekvationen består av två bråk varav det ena har variabel i nämnaren. ",
            "Lös ekvationen  ß3÷7¶ = ß5÷x¶ ");
constexpr Uppgiftshuvud kNr29 = Huvud61(
    "Lös ekvationen  3/8 = 5/6x ", 6,
    "Ekvationen består av två bråk varav det ena har variabel med koefficient i nämnaren. ",
    "Lös ekvationen  ß3÷8¶ = ß5÷6x¶ ");
constexpr Uppgiftshuvud kNr30 = MedListrubrik(
    Huvudet("Lös ekvationen 2/3x - 1/5 = 3/10", 7, "C",
            "Ekvation med tre termer varav en har variabel med koefficient i nämnaren.  "),
    "Lös ekvationen ß2÷3x¶ - ß1÷5¶ = ß3÷10¶ ");
constexpr Uppgiftshuvud kNr31 = MedListrubrik(
    Huvudet("Lös 1/2x - 3/5 + 1/3 = 2/3x + 1/6 - 3/4x ", 7, "C",
            "Ekvation med sex bråk varav tre har variabel med koefficient i nämnaren.  "),
    "Lös ekv.  ß1÷2x¶ - ß3÷5¶ + ß1÷3¶ = ß2÷3x¶ + ß1÷6¶ - ß3÷4x¶ ");

namespace {

QString MgnFråga(const QString& ettOchTvå) { return Txt("Vilket är MGN till bråken ", NyRad(), ettOchTvå, "? "); }

// Types 26 and 27: 1/(k1·w) and 1/(k2·w), answer M·w; förklaring follows
// the answer line in the solution.
void MgnMedKoefficienter(Byte Nr, const QString& w, long k1, long k2, long M, const QString& förklaring) {
    // Both numerators are 1, since just the denominators matter for the answer. The caller must
    // pass an M that k1 and k2 both divide, because nothing here checks it.
    const QString fråga = MgnFråga(Txt("#ß1÷", k1, w, "¶ och ß1 ÷", k2, w, "¶ #"));
    // The same answer string opens the solution and also stands alone as the short answer, so the
    // two cannot differ.
    const QString svar = Txt("ÓSvar:Ò #ÓMGN = ", M, w, "Ò#", NyRad());
    SkrivUppgift(Nr, fråga, svar + förklaring, svar, 0, 11);
}

}  // namespace

// Asks for the common denominator of m/n and k/w. As w is unknown, the answer is the product n·w:
// 3/4 and 2/x give 4x. The numerator k has no effect on it.
void frmEkvationerMedNämnare::Nr25(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr25)) return;
    const QString w = Bokstav16();
    const long k = SH(1, 7);
    const long n = SH(2, 9);
    long m;
    // Redrawn until m/n is in lowest terms, since a fraction that could be shortened would have a
    // smaller denominator than n. The loop can end for every n, because m = 1 qualifies.
    do m = SH(1, n - 1);
    while (SGF(n, m) != 1);
    // Decides which of the two fractions is written first. The answer is the same either way.
    const int o = SH(1, 2);
    const QString talbråk = BlandadForm(0, m, n), bokstavsbråk = Txt("ß", k, "÷", w, "¶");
    const QString fråga = MgnFråga(o == 1 ? Txt("#", talbråk, " och ", bokstavsbråk, "#")
                                          : Txt("#", bokstavsbråk, " och ", talbråk, "#"));
    const QString svar = Txt("ÓSvar:Ò Ó", n, w, "Ò", NyRad());
    SkrivUppgift(Nr, fråga,
                 Txt("(Eftersom man inte vet värdet på ", w, " är MGN produkten av nämnarna.) ", NyRad(), svar), svar,
                 0, 11);
}

void frmEkvationerMedNämnare::Nr26(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr26)) return;
    const QString w = Bokstav16();
    long p, q;
    // Without a common factor the product p·q is the smallest common multiple, so M needs no
    // search: 3 and 5 give 15. The condition also rules out p = q, as both are at least 2.
    do {
        p = SH(2, 7);
        q = SH(2, 7);
    } while (SGF(p, q) != 1);
    const long M = p * q;
    MgnMedKoefficienter(Nr, w, p, q, M,
                        Txt("(", M, w, " = ", p, "·", q, "·", w, " är delbart med både ", p, ", ", q, " och ", w,
                            ".) "));
}

void frmEkvationerMedNämnare::Nr27(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr27)) return;
    const QString w = Bokstav16();
    long a, b;
    // a and b have no common factor and c is the factor the two coefficients share, so their
    // smallest common multiple is a·b·c. With a = 3, b = 4 and c = 2 the coefficients are 6 and 8
    // and M is 24, not 48. As a and b are at least 2, neither coefficient divides the other.
    do {
        a = SH(2, 5);
        b = SH(2, 5);
    } while (SGF(a, b) != 1);
    const long c = SH(2, 5);
    const long k1 = a * c, k2 = b * c, M = a * b * c;
    MgnMedKoefficienter(Nr, w, k1, k2, M,
                        Txt("(", M, w, "  är delbart med både ", k1, ", ", k2, " och ", w, ".) "));
}

namespace {

// The two fractions V (variable) and N (number) joined in layout L.
QString TvåBråk(int L, const QString& V, const QString& N) {
    // Layouts 1 and 2 set the fractions equal, 3 to 6 set their difference to 0, and 7 and 8 their
    // sum. The first six thus have the same solution, and the last two have it with the opposite
    // sign. TvåBråkUppgift relies on this numbering in its own switches.
    switch (L) {
        case 1: return Txt(V, " = ", N);
        case 2: return Txt(N, " = ", V);
        case 3: return Txt(V, " - ", N, " = 0 ");
        case 4: return Txt("0 = ", V, " - ", N);
        case 5: return Txt(N, " - ", V, " = 0 ");
        case 6: return Txt("0 = ", N, " - ", V);
        case 7: return Txt(V, " + ", N, " = 0 ");
        default: return Txt(N, " + ", V, " = 0 ");
    }
}

// Holds the fraction pieces for three rows, without signs or equals sign, which TvåBråk adds for
// the layout. The förkortad pair may stay empty when the caller passes medFörkortad as false, as
// type 28 does. The letter is not part of mgn and is appended when the row is written.
struct TvåBråkRader {
    QString fråga[2], skalad[2], förkortad[2];   // [0] the variable fraction, [1] the number fraction
    long mgn = 0;
};

// Types 28 and 29 from their pieces: P the number term and Q the
// coefficient of v once the fractions are cleared.
void TvåBråkUppgift(Byte Nr, const QString& v, const TvåBråkRader& r, long P, long Q, int L, bool medFörkortad,
                    Byte skrivrader, Byte skärmFaktor) {
    // For a sum equal to 0 the cleared equation is P + Qv = 0, so v = -P/Q. In the other layouts v
    // = P/Q.
    const long s = L >= 7 ? -1 : 1;
    // The parameter is a reference to an array of exactly two strings, so a whole pair from the
    // struct can be passed. The layout is captured, which gives the question and the later rows
    // the same order of terms.
    const auto rad = [L](const QString (&p)[2]) { return Txt("#", TvåBråk(L, p[0], p[1]), "#", NyRad()); };
    const QString eq = Likhet();
    // E1 is the equation with the fractions cleared, and E2 has the number term moved to the other
    // side. Layouts 1 and 2 already have the terms on separate sides, so E2 stays unset and is not
    // written.
    ekvationerandragraden::Termlista E1, E2;
    switch (L) {
        case 1: E1 = {{Et(P), Et(0, eq), Et(Q, v)}}; break;
        case 2: E1 = {{Et(Q, v), Et(0, eq), Et(P)}}; break;
        // The signs follow the shorter move, even when both sides turn negative. For 5/x - 3/7 =
        // 0, P is 35 and Q is 3, so the rows are 35 - 3x = 0 and then -3x = -35.
        case 3: E1 = {{Et(P), Et(-Q, v), Et(0, eq)}}; E2 = {{Et(-Q, v), Et(0, eq), Et(-P)}}; break;
        case 4: E1 = {{Et(0, eq), Et(P), Et(-Q, v)}}; E2 = {{Et(Q, v), Et(0, eq), Et(P)}}; break;
        case 5: E1 = {{Et(Q, v), Et(-P), Et(0, eq)}}; E2 = {{Et(Q, v), Et(0, eq), Et(P)}}; break;
        case 6: E1 = {{Et(0, eq), Et(Q, v), Et(-P)}}; E2 = {{Et(-Q, v), Et(0, eq), Et(-P)}}; break;
        case 7: E1 = {{Et(P), Et(Q, v), Et(0, eq)}}; E2 = {{Et(Q, v), Et(0, eq), Et(-P)}}; break;
        default: E1 = {{Et(Q, v), Et(P), Et(0, eq)}}; E2 = {{Et(Q, v), Et(0, eq), Et(-P)}}; break;
    }
    // The division row has to use the signs that the last equation row ended with. Layouts 3 and 6
    // end in -Qv = -P and are divided by -Q, and layouts 7 and 8 end in Qv = -P. Layout 1 still
    // has the letter on the right.
    QString D;
    switch (L) {
        case 1: D = Txt("ß", P, "÷", Q, "¶", " = ", "ß", Q, v, "÷", Q, "¶"); break;
        case 3: case 6: D = Txt("ß", -Q, v, "÷", -Q, "¶", " = ", "ß", -P, "÷", -Q, "¶"); break;
        case 7: case 8: D = Txt("ß", Q, v, "÷", Q, "¶", " = ", "ß", -P, "÷", Q, "¶"); break;
        default: D = Txt("ß", Q, v, "÷", Q, "¶", " = ", "ß", P, "÷", Q, "¶"); break;
    }
    QString rader = Txt("MGN = ", r.mgn, v, NyRad(), "(Multiplicera ekvationen med MGN) ", NyRad(), rad(r.skalad),
                        "(Förkorta ´´bort´´ nämnarna) ", NyRad());
    // Type 29 shows the cancelled factors in a row of their own, while type 28 goes straight to
    // the cleared equation.
    if (medFörkortad) rader += rad(r.förkortad);
    rader += Txt("#", EkvationAv(E1), "#", NyRad());
    if (L >= 3) rader += Txt("#", EkvationAv(E2), "#", NyRad());
    rader += Txt("#", D, "#", NyRad());
    // Layout 1 keeps the letter on the right through the division, so one more row shows P/Q = v
    // before the answer line turns it round.
    if (L == 1) rader += Txt("#", "ß", P, "÷", Q, "¶", " = ", v, "#", NyRad());
    // The sign goes into the numerator, so the denominator Q stays positive.
    const QString svar = Svarsrad(v, s * P, Q, "");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), rad(r.fråga)), rader + svar, svar, skrivrader, skärmFaktor);
}

}  // namespace

// Builds a/v against b/c. Multiplying by c·v gives c·a = b·v, so P = c·a and Q = b. For 3/7 = 5/x
// that is 35 = 3x and x = 35/3.
void frmEkvationerMedNämnare::Nr28(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr28)) return;
    const QString v = Bokstav();
    const long a = SH(2, 9);
    const long b = SH(2, 9, a);
    long c;
    // Redraws c until the number fraction b/c is in lowest terms.
    do c = SH(2, 9, a, b);
    while (SGF(b, c) != 1);
    const int L = SH(1, 8);
    TvåBråkRader r;
    r.mgn = c;
    r.fråga[0] = Txt("ß", a, "÷", v, "¶");
    r.fråga[1] = Txt("ß", b, "÷", c, "¶");
    r.skalad[0] = Txt("ßÓ", c, v, "Ò·", a, "÷", v, "¶");
    r.skalad[1] = Txt("ßÓ", c, v, "Ò·", b, "÷", c, "¶");
    TvåBråkUppgift(Nr, v, r, c * a, b, L, false, 1, 18);
}

// Builds a/(d·v) against b/c, where d and c share a factor. The common denominator is then M·v
// with M smaller than d·c.
void frmEkvationerMedNämnare::Nr29(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr29)) return;
    const QString v = Bokstav();
    long d, c, M;
    do {
        d = SH(2, 12);
        c = SH(2, 12, d);
        M = MGN(d, c);
    } while (!(M > d && M > c && M < d * c));
    long a;
    do a = SH(2, 9);
    while (SGF(a, d) != 1);
    long b;
    do b = SH(2, 9, a);
    while (SGF(b, c) != 1);
    // Both divisions are exact, as M is a multiple of d and c. For 3/8 = 5/6x, k = 4 and m = 3, so
    // P = 4·5 = 20 and Q = 3·3 = 9, which gives 20 = 9x.
    const long k = M / d, m = M / c;
    const int L = SH(1, 8);
    TvåBråkRader r;
    r.mgn = M;
    r.fråga[0] = Txt("ß", a, "÷", d, v, "¶");
    r.fråga[1] = Txt("ß", b, "÷", c, "¶");
    r.skalad[0] = Txt("ßÓ", M, v, "Ò·", a, "÷", d, v, "¶");
    r.skalad[1] = Txt("ßÓ", M, v, "Ò·", b, "÷", c, "¶");
    // The ones mark what has cancelled: d leaves k·1 above the line, and both d and the letter
    // become 1 below it. In the number fraction the letter remains above the line.
    r.förkortad[0] = Txt("ß", k, "·", 1, "·", a, "÷", 1, "·", 1, "¶");
    r.förkortad[1] = Txt("ß", m, "·", v, "·", b, "÷", 1, "¶");
    TvåBråkUppgift(Nr, v, r, k * a, m * b, L, true, 3, 17);
}

// The terms are held as if they stood on one side: u0/(d0·v) + u1/d1 + u2/d2 = 0. Multiplying by
// N·v gives t0 + (t1 + t2)·v = 0, so v = -t0/s. For 2/3x - 1/5 = 3/10, N is 30, t is 20, -6 and
// -9, s is -15 and x = 4/3. The layout just decides which terms are moved across the equals sign.
void frmEkvationerMedNämnare::Nr30(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr30)) return;
    const QString v = Bokstav();
    long d[3], f[3], u[3], t[3], N, s;
    int försök = 0;
    do {
        ++försök;
        // Denominators are redrawn until their common multiple is at most 50, which keeps the
        // numbers in the rows small.
        do {
            d[0] = SH(2, 9);
            d[1] = SH(2, 9, d[0]);
            d[2] = SH(2, 9, d[0], d[1]);
            N = MGN(d[0], d[1], d[2]);
        } while (N >= 51);
        for (int i = 0; i < 3; ++i) f[i] = N / d[i];
        for (int i = 0; i < 3; ++i) {
            // Each numerator is smaller than its denominator in size and has no factor in common
            // with it, so the fractions are proper and in lowest terms. The sign is carried by u,
            // hence the absolute value in the test.
            do u[i] = SH(1 - d[i], d[i] - 1, 0);
            while (SGF(std::labs(u[i]), d[i]) != 1);
        }
        for (int i = 0; i < 3; ++i) t[i] = u[i] * f[i];
        s = t[1] + t[2];
    } while (std::labs(s) <= 1 && försök <= 10);
    const int L = SH(1, 7);

    // The pieces of the question (0), scaled (1) and cancelled (2) rows.
    QString X[3][3];
    // The pieces hold absolute values, and the row builder adds the signs, because a sign depends
    // on which side the layout puts the term. Just term 0 has the letter in its denominator, so it
    // loses the letter when the row is cancelled while the other two keep it.
    for (int i = 0; i < 3; ++i) {
        const long ua = std::labs(u[i]);
        const QString dv = i == 0 ? Txt(d[i], v) : QString::number(d[i]);
        X[0][i] = Txt(" ß", ua, "÷", dv, "¶");
        X[1][i] = Txt(" ßÓ", N, v, i == 1 ? "Ò·" : "·Ò", ua, "÷", dv, "¶");
        X[2][i] = i == 0 ? Txt(" ß", f[i], "·", 1, "·", ua, "÷", 1, "·", 1, "¶")
                         : Txt(" ß", f[i], "·", v, "·", ua, "÷", 1, "¶");
    }
    // Writes the question, the scaled row or the cancelled row from the same layout, so the terms
    // keep their places from row to row.
    const auto rad = [&](int slag) {
        const QString* x = X[slag];
        const QString S0 = slag == 0 ? QStringLiteral("0 = ") : QStringLiteral("0 =");
        // A piece first on its side shows a sign only when negative; later
        // pieces show theirs (negated on the right side).
        const auto förstH = [&](int i) { return QString(u[i] > 0 ? " - " : ""); };
        // A term on the right side has been moved there, so a positive u shows as minus and a
        // negative u as plus.
        const auto nästaH = [&](int i) { return QString(u[i] > 0 ? " - " : " + "); };
        const auto förstV = [&](int i) { return QString(u[i] < 0 ? "- " : ""); };
        const auto förstHH = [&](int i) { return QString(u[i] > 0 ? "- " : ""); };
        switch (L) {
            case 1: return Txt(S0, förstH(0), x[0], nästaH(1), x[1], nästaH(2), x[2]);
            case 2: return Txt(S0, förstH(1), x[1], nästaH(0), x[0], nästaH(2), x[2]);
            case 3: return Txt(S0, förstH(2), x[2], nästaH(0), x[0], nästaH(1), x[1]);
            case 4: return Txt(förstV(0), x[0], " = ", förstHH(1), x[1], nästaH(2), x[2]);
            case 5: return Txt(förstV(1), x[1], " = ", förstHH(0), x[0], nästaH(2), x[2]);
            case 6: return Txt(förstV(1), x[1], " = ", förstHH(2), x[2], nästaH(0), x[0]);
            default:
                return Txt(förstV(0), x[0], u[1] < 0 ? " - " : " + ", x[1], " = ",
                           u[2] > 0 ? (slag == 2 ? " - " : "- ") : "", x[2]);
        }
    };
    const QString eq = Likhet();
    ekvationerandragraden::Termlista U;
    // The order of terms and the side they stand on must match the switch in rad, case by case.
    // Terms to the right of the equals sign are negated, and terms 1 and 2 carry the letter.
    switch (L) {
        case 1: U = {{Et(0, eq), Et(-t[0]), Et(-t[1], v), Et(-t[2], v)}}; break;
        case 2: U = {{Et(0, eq), Et(-t[1], v), Et(-t[0]), Et(-t[2], v)}}; break;
        case 3: U = {{Et(0, eq), Et(-t[2], v), Et(-t[0]), Et(-t[1], v)}}; break;
        case 4: U = {{Et(t[0]), Et(0, eq), Et(-t[1], v), Et(-t[2], v)}}; break;
        case 5: U = {{Et(t[1], v), Et(0, eq), Et(-t[0]), Et(-t[2], v)}}; break;
        case 6: U = {{Et(t[1], v), Et(0, eq), Et(-t[2], v), Et(-t[0])}}; break;
        default: U = {{Et(t[0]), Et(t[1], v), Et(0, eq), Et(-t[2], v)}}; break;
    }
    const auto i = [](const QString& r) { return Txt("#", r, "#", NyRad()); };
    // After the common denominator come the scaled and cancelled rows, the cleared equation in the
    // drawn layout, the letter terms gathered on the left, their sum, and the division by s. For
    // the example in the title the last three are -6x - 9x = -20, -15x = -20 and x = 4/3.
    const QString rader =
        Txt("MGN = ", N, v, NyRad(), i(rad(1)), i(rad(2)), i(EkvationAv(U)),
            i(EkvationAv({{Et(t[1], v), Et(t[2], v), Et(0, eq), Et(-t[0])}})),
            i(EkvationAv({{Et(s, v), Et(0, eq), Et(-t[0])}})),
            i(Txt("ß", s, v, "÷", s, "¶", " = ", "ß", -t[0], "÷", s, "¶")));
    const QString svar = Svarsrad(v, -t[0], s, "");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), i(rad(0))), rader + svar, svar, 3, 18);
}

// Fractions 0 to 2 have plain denominators and 3 to 5 have the letter in theirs. With the six
// counted on one side, multiplying by N·v gives B·v = A. For 1/2, 1/4, 1/8 and the same three over
// x, N is 8, B is 7, A is -7 and x = -1.
void frmEkvationerMedNämnare::Nr31(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr31)) return;
    const QString v = Bokstav();
    long D[6], T[6], F[6], P[6], N, A, B;
    int försök = 0;
    for (;;) {
        ++försök;
        D[0] = SH(2, 9);
        D[1] = SH(2, 9, D[0]);
        D[2] = SH(2, 9, D[0], D[1]);
        D[3] = SH(2, 9);
        D[4] = SH(2, 9, D[3]);
        D[5] = SH(2, 9, D[3], D[4]);
        N = MGN(D[0], D[1], D[2], D[3], D[4], D[5]);
        for (int i = 0; i < 6; ++i) {
            // Gives a signed, proper fraction in lowest terms. F is whole because N is a multiple
            // of each denominator, so P is exact.
            do T[i] = SH(1 - D[i], D[i] - 1, 0);
            while (SGF(std::labs(T[i]), D[i]) != 1);
            F[i] = N / D[i];
            P[i] = T[i] * F[i];
        }
        B = P[0] + P[1] + P[2];
        A = -(P[3] + P[4] + P[5]);
        // A of 0 would answer 0, a value the variable denominators exclude:
        // such an equation has no solution, so it is drawn again like B = 0.
        if (B == 0 || A == 0) continue;
        // Accepts a draw with N up to 60 and an answer of at most three decimals. After 10000
        // tries the next draw that reaches this line is taken whatever its size. The test above
        // comes first, so A and B are nonzero even then, and the quotient here is defined.
        if ((N <= 60 && KanSkrivasDecimalt(static_cast<double>(A) / static_cast<double>(B), 3)) || försök > 10000)
            break;
    }
    // The digits give the order of the row: 1 to 6 stand for the fractions and 7 for the equals
    // sign. One string serves the question and the rows down to the cleared equation, so the terms
    // keep their places.
    const QString ordning = SlumpaSiffror(7, false);

    // Gives one fraction without its sign, as asked (0), scaled by N·v (1) or cancelled (2). In
    // the cancelled form the letter is left just for fractions 0 to 2, whose denominators did not
    // contain it.
    const auto bit = [&](int slag, int i) {
        const long t = std::labs(T[i]);
        const QString dv = i >= 3 ? Txt(D[i], v) : QString::number(D[i]);
        switch (slag) {
            case 0: return Txt("ß", t, "÷", dv, "¶");
            case 1: return Txt("ßÓ", N, v, "Ò·", t, "÷", dv, "¶");
            default:
                return i < 3 ? Txt("ß", F[i], "·", v, "·", t, "÷", 1, "¶")
                             : Txt("ß", F[i], "·", 1, "·", t, "÷", 1, "·1", "¶");
        }
    };
    const auto rad = [&](int slag) {
        QString r;
        bool höger = false;
        for (QChar siffra : ordning) {
            const int i = siffra.digitValue() - 1;
            if (i == 6) {
                r += QStringLiteral(" = ");
                höger = true;
                continue;
            }
            // The sign is turned for terms after the equals sign: a negative T shows as plus
            // there. The first term on a side gets a sign too, and the row passes through
            // StädaEkvation before it is used.
            r += (T[i] < 0) != höger ? QStringLiteral(" - ") : QStringLiteral(" + ");
            r += bit(slag, i);
        }
        return StädaEkvation(r);
    };
    const QString eq = Likhet();
    ekvationerandragraden::Termlista U;
    {
        bool höger = false;
        std::size_t k = 0;
        // Walks the same digits as rad, so the cleared equation matches the rows above it. Terms
        // after the equals sign are negated here as well.
        for (QChar siffra : ordning) {
            const int i = siffra.digitValue() - 1;
            if (i == 6) {
                U.at(k++) = Et(0, eq);
                höger = true;
            } else {
                // The cast to int loses nothing: the fractions are proper, so P is smaller than N
                // in size, and N is at most 2520 for denominators from 2 to 9.
                U.at(k++) = Et(int(höger ? -P[i] : P[i]), i < 3 ? v : QString());
            }
        }
    }
    const auto i = [](const QString& r) { return Txt("#", r, "# ", NyRad()); };
    QString rader = Txt("MGN = ", N, v, NyRad(), i(rad(1)), i(rad(2)), i(EkvationAv(U)),
                        i(EkvationAv({{Et(P[0], v), Et(P[1], v), Et(P[2], v), Et(0, eq), Et(-P[3]), Et(-P[4]),
                                       Et(-P[5])}})),
                        i(EkvationAv({{Et(B, v), Et(0, eq), Et(A)}})));
    // With B equal to 1 or -1 there is nothing to divide by except a sign, so the row is left out
    // and the answer line follows directly.
    if (std::labs(B) != 1) rader += i(Txt(v, " =", "ß", A, "÷", B, "¶"));
    const QString svar = Svarsrad(v, A, B, " ");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", rad(0), "#"), rader + svar, svar, 6, 17);
}

}  // namespace zok
