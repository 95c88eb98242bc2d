// Factoring out the greatest common factor: a number (12), x (13), one
// shared letter (14-16), a number and a power (17), a number and powers of
// three letters (18, 19). Every exercise is built from its answer: the
// factor and the terms left inside are drawn, their product is the
// question.

#include "topics/parenteser/parenteser.h"
#include "topics/parenteser/parenteser_intern.h"

#include "core/delbarhet.h"
#include "core/falt.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zok {

using parenteser::Bokstav;
using parenteser::Huvudet;
using parenteser::Tecken;

namespace {

const char* const kBrytUt = "Bryt ut det som går ur ";

// Three letters with their exponents.
using Exponenter = std::array<int, 3>;

struct Trippel {
    QString L1, L2, L3;
    // An exponent 0 leaves its letter out, which is how ab and bc can both come from one set of
    // three letters. Question and answer go through the same call and differ only in k and e, so
    // the letters keep the same order in both.
    QString T(bool först, int k, const Exponenter& e) const {
        return Term(först, k, L1, TalTillSträng(e[0], 0), L2, TalTillSträng(e[1], 0), L3, TalTillSträng(e[2], 0));
    }
};

Trippel DraTrippel() {
    static const char* const kTripplar[4] = {"abc", "xyz", "pqr", "def"};
    // The index n is drawn even when the usual letters are wanted, but then xyz is used whatever n
    // is. It runs 1..4 while the table runs 0..3, hence n - 1.
    const int n = SlumpaHeltal(1, 4, 0);
    const QString t = QString::fromUtf8(Flaggor().VanligaBeteckningar ? "xyz" : kTripplar[n - 1]);
    return {t.mid(0, 1), t.mid(1, 1), t.mid(2, 1)};
}

// The two coefficients of 12 and 17: a 1..9, b -9..9 without 0 and ±a,
// sharing no divisor; then the prime p.
struct TvåKoeff {
    int a = 0, b = 0, p = 0;
};
// Since a and b share no divisor, p is the whole common factor of p·a and p·b, and no number is
// left to take out of the parenthesis. With a = 2, b = -3 and p = 5 the question carries 10 and
// -15.
TvåKoeff DraKoeffOchPrimtal() {
    TvåKoeff k;
    do {
        k.a = SlumpaHeltal(1, 9, 10);
        // For a above 1 the divisor test would reject b = ±a by itself; the exclusion matters at a
        // = 1, where b = ±1 would pass it.
        k.b = SlumpaHeltal(-9, 9, 0, k.a, -k.a);
    } while (SGF(k.a, k.b) != 1);
    // Repeats until a prime comes up, so p ends as 2, 3, 5 or 7.
    do k.p = SlumpaHeltal(2, 7, 0);
    while (!Primtal(k.p));
    return k;
}

// c1 2..9 and c2 -9..9 without -1, 0, 1.
int DraC1() { return SlumpaHeltal(2, 9, 0, -1, 1); }
// The first coefficient is positive, so c2 alone decides whether the exercise shows a plus or a
// minus; callers take std::abs before the divisor test for that reason.
int DraC2() { return SlumpaHeltal(-9, 9, 0, -1, 1); }

// The letters of 14-16: pattern 1 ab, bc; pattern 2 bc, ab.
std::array<Exponenter, 2> DraMönster() {
    // The middle exponent is 1 in both terms and each outer letter stands in one term only, so L2
    // is the whole common letter factor. With abc, pattern 1 gives ab and bc, leaving a and c
    // inside.
    const int m = SlumpaHeltal(1, 2, 0);
    const Exponenter ab{1, 1, 0}, bc{0, 1, 1};
    return m == 1 ? std::array<Exponenter, 2>{ab, bc} : std::array<Exponenter, 2>{bc, ab};
}
// Divides a pattern term by L2. Clearing the exponent equals subtracting 1 only because it is 1 in
// both patterns. The parameter is a copy, so the caller still has the full exponents for the
// question.
Exponenter UtanL2(Exponenter e) {
    e[1] = 0;
    return e;
}

// Divides one term by the common factor, exponent by exponent. No result is negative as long as m
// holds the smallest exponent of each letter, which Nr18 and Nr19 see to before calling.
Exponenter Minus(const Exponenter& e, const Exponenter& m) { return {e[0] - m[0], e[1] - m[1], e[2] - m[2]}; }

}  // namespace

constexpr Uppgiftshuvud kNr12 =
    Huvudet(60, "Bryt ut  6 - 3g ", "S3ystTSYEN", 4, "DC", "Endast ett tal kan brytas ut. ");

void frmParenteser::Nr12(Byte& Nr, bool Kort) {
    // When Huvud returns false the method stops here, before anything is drawn for the exercise
    // and without calling SkrivUppgift. The other exercises start with the same gate.
    if (!Huvud(Nr, Kort, kNr12)) return;
    const QString L = Bokstav();
    const TvåKoeff k = DraKoeffOchPrimtal();
    // Exactly one of e1 and e2 is 1, so one term has the letter and the other is a bare number.
    // Only a number is factored out, so the same exponents serve question and answer: 10x - 15
    // becomes 5(2x - 3), or in the other order 10 - 15x becomes 5(2 - 3x).
    const bool först = SlumpaHeltal(0, 1, 2) == 0;
    const QString e1 = först ? "1" : "0", e2 = först ? "0" : "1";
    const QString fråga = Txt(kBrytUt, NyRad(), "#", Term(true, k.p * k.a, L, e1), Term(false, k.p * k.b, L, e2), "#");
    const QString svar = Txt("ÓSvar:Ò #Ó", k.p, "(", Term(true, k.a, L, e1), Term(false, k.b, L, e2), ")Ò# ");
    const QString lösning = Txt(svar, NyRad(), "(Båda koefficienterna är delbara med ", k.p,
                                ", som alltså kan brytas ut. ", "Som kontroll kan ", k.p, ":an multipliceras in igen.) ");
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr13 =
    Huvudet(70, "Bryt ut 3x-x²  alt  2x²+5x", "S3TtEN", 6, "DC",
            "Bryt ut x ur binom med x-term och x²-term. Träning inför ekvationer av typen #x² - 4x = 0#. Slumpvis "
            "ordning mellan termerna. Även x²-termen ibland med koefficient.  ");

void frmParenteser::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const int o = SH(1, 2);
    int a, b;
    do {
        // a has size 2..8. b is either ±1, which shows x² without a coefficient, or has size 2..8
        // and differs from a in size. The outer test then keeps only pairs without a common
        // divisor, so that x is all that can be taken out.
        a = SH(-8, 8, 0, 1, -1);
        if (SH(1, 2) == 1) {
            b = SH(-1, 1, 0);
        } else {
            do b = SH(-8, 8, 1, -1, 0);
            while (std::abs(b) == std::abs(a));
        }
    } while (SGF(a, b) != 1);
    // The term written first is made positive and the other keeps its drawn sign. This must come
    // before the texts are built; it leaves the common divisor unchanged.
    if (o == 1)
        b = std::abs(b);
    else
        a = std::abs(a);
    const QString x = QStringLiteral("x"), kvadrat = QStringLiteral("²");
    const QString binom = o == 1 ? Ekvation(b, x, kvadrat, a, x, {}) : Ekvation(a, x, {}, b, x, kvadrat);
    // Each term loses one x: the x² term keeps a plain x and the x term becomes a bare number. The
    // order must follow o as in binom. With o = 1, b = 2 and a = -5, 2x² - 5x gives 2x - 5; with o
    // = 2, a = 3 and b = -1, 3x - x² gives 3 - x.
    const QString inuti = o == 1 ? Ekvation(b, x, {}, a, {}, {}) : Ekvation(a, {}, {}, b, x, {});
    const QString svar = Txt("#ÓSvar: ", "x(", inuti, ")#Ò ");
    const QString lösning = Txt(svar, NyRad(), "(Båda termerna innehåller variabeln x, som alltså kan brytas ut. ",
                                "Som kontroll kan x multipliceras in igen.) ");
    SkrivUppgift(Nr, Txt(kBrytUt, NyRad(), binom, " ", NyRad()), lösning, Txt(svar, NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr14 =
    Huvudet(60, "Bryt ut ab - bc", "S3ystTSYEN", 4, "DC", "Endast en variabel kan brytas ut. ");

void frmParenteser::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const Trippel t = DraTrippel();
    const auto m = DraMönster();
    // s is -1 or 1 and serves only as the sign of the second term. With abc, pattern 1 and s = -1,
    // ab - bc becomes b(a - c).
    const int s = SlumpaHeltal(-1, 1, 0);
    const QString fråga = Txt(kBrytUt, NyRad(), " #", t.T(true, 1, m[0]), t.T(false, s, m[1]), "# ");
    const QString svar =
        Txt("ÓSvar:Ò #Ó", t.L2, "(", t.T(true, 1, UtanL2(m[0])), t.T(false, s, UtanL2(m[1])), ")Ò# ");
    const QString lösning = Txt(svar, NyRad(), "(Båda termerna innehåller variabeln ", t.L2,
                                ", som alltså kan brytas ut. ", "Som kontroll kan ", t.L2, " multipliceras in igen.) ");
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr15 =
    Huvudet(60, "Bryt ut 3ab - 7bc", "S3ystTSYEN", 4, "DC", "Endast en variabel kan brytas ut. ");

void frmParenteser::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const Trippel t = DraTrippel();
    const auto m = DraMönster();
    int c1, c2;
    // Coefficients with a common divisor, such as 4 and 6, are drawn again, because the exercise
    // promises that only a letter can be taken out. 3 and -7 pass, and 3ab - 7bc becomes b(3a -
    // 7c).
    do {
        c1 = DraC1();
        c2 = DraC2();
    } while (SGF(std::abs(c1), std::abs(c2)) != 1);
    const QString fråga = Txt(kBrytUt, NyRad(), " #", t.T(true, c1, m[0]), t.T(false, c2, m[1]), "# ");
    const QString svar =
        Txt("ÓSvar:Ò #Ó", t.L2, "(", t.T(true, c1, UtanL2(m[0])), t.T(false, c2, UtanL2(m[1])), ")Ò# ");
    const QString lösning =
        Txt(svar, NyRad(), "(Båda termerna innehåller variabeln ", t.L2, ", som alltså kan brytas ut.) ");
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), 0, 11);
}

constexpr Uppgiftshuvud kNr16 = Huvudet(60, "Bryt ut 12ab - 16bc", "S3ystTSYEN", 5, "DC",
                                        "Både en variabel och ett tal kan brytas ut. ");

void frmParenteser::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const Trippel t = DraTrippel();
    const auto m = DraMönster();
    int c1, c2, f;
    // f is redrawn with the others but has no part in the test. Because c1 and c2 share no
    // divisor, f is the largest number dividing both products: f = 4, c1 = 3 and c2 = -4 give 12ab
    // - 16bc = 4b(3a - 4c).
    do {
        c1 = DraC1();
        c2 = DraC2();
        f = SlumpaHeltal(2, 9, 0);
    } while (SGF(std::abs(c1), std::abs(c2)) != 1);
    const QString fråga = Txt(kBrytUt, NyRad(), " #", t.T(true, f * c1, m[0]), t.T(false, f * c2, m[1]), "# ");
    const QString svar =
        Txt("ÓSvar:Ò #Ó", f, t.L2, "(", t.T(true, c1, UtanL2(m[0])), t.T(false, c2, UtanL2(m[1])), ")Ò# ");
    const QString lösning = Txt(svar, NyRad(), "(Båda termerna innehåller variabeln ", t.L2, ". ",
                                "Båda koefficienterna är också delbara med ", f, ".) ");
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), 1, 11);
}

constexpr Uppgiftshuvud kNr17 = Huvudet(60, "Bryt ut  6a² - 3a³ ", "S3TtEN", 5, "C",
                                        "Ett tal och en variabel (minst i kvadrat) kan brytas ut. ");

void frmParenteser::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    int kod;
    // The range holds the character codes of a to n. The call excludes i (105) and l (108), while
    // 111 lies outside the range and excludes nothing; the loop then rejects f and j.
    do kod = SlumpaHeltal(97, 110, 105, 108, 111);
    while (kod == 'f' || kod == 'j');
    const QString L = Flaggor().VanligaBeteckningar ? QStringLiteral("x") : Tecken(kod);
    const TvåKoeff k = DraKoeffOchPrimtal();
    const int e1 = SlumpaHeltal(2, 7, 8);
    // Different exponents keep the two terms from being like terms. Since both are at least 2, so
    // is m, and exactly one term inside the parenthesis loses its letter. With p = 3, a = 2, b =
    // -1 and exponents 2 and 3, 6a² - 3a³ becomes 3a²(2 - a).
    const int e2 = SlumpaHeltal(2, 7, e1);
    const int m = std::min(e1, e2);
    const QString fråga = Txt(kBrytUt, NyRad(), " #", Term(true, k.p * k.a, L, TalTillSträng(e1, 0)),
                              Term(false, k.p * k.b, L, TalTillSträng(e2, 0)), "# ");
    const QString svar = Txt("ÓSvar:Ò #Ó", k.p, Term(true, 1, L, TalTillSträng(m, 0)), "(",
                             Term(true, k.a, L, TalTillSträng(e1 - m, 0)), Term(false, k.b, L, TalTillSträng(e2 - m, 0)),
                             ")Ò# ");
    const QString lösning = Txt(svar, NyRad(), "(Båda temerna innehåller minst ", TalTillText(m), " faktorer ", L, ". ",
                                " #", L, "^", m, "»# kan alltså brytas ut. ", NyRad(),
                                "Båda termerna är också delbara med ", k.p, ".) ");
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), 2, 11);
}

constexpr Uppgiftshuvud kNr18 =
    Huvudet(60, "Bryt ut 12a²b³c - 16b²c²", "S3TtEN", 7, "C", "Både tal och variabler kan brytas ut. ");

void frmParenteser::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const Trippel t = DraTrippel();
    Exponenter e1, e2;
    const auto alla = [](const Exponenter& e) { return e[0] * e[1] * e[2] != 0; };
    // Repeats until exactly one of the terms contains all three letters. The terms then cannot be
    // like terms, and at least one letter stays out of the common factor. The 9 lies outside the
    // range, so 0 can be drawn.
    do {
        for (int& e : e1) e = SlumpaHeltal(0, 4, 9);
        for (int& e : e2) e = SlumpaHeltal(0, 4, 9);
    } while (alla(e1) == alla(e2));
    int c1, c2, f;
    do {
        c1 = DraC1();
        c2 = DraC2();
        f = SlumpaHeltal(2, 9, 0);
    } while (SGF(std::abs(c1), std::abs(c2)) != 1);
    // The smaller exponent of each letter is what both terms contain. Exponents {2, 3, 1} and {0,
    // 2, 2} give {0, 2, 1}; with f = 4, c1 = 3 and c2 = -4, 12a²b³c - 16b²c² becomes 4b²c(3a²b -
    // 4c).
    const Exponenter m{std::min(e1[0], e2[0]), std::min(e1[1], e2[1]), std::min(e1[2], e2[2])};
    const QString fråga = Txt(kBrytUt, NyRad(), " #", t.T(true, f * c1, e1), t.T(false, f * c2, e2), "# ");
    const QString svar = Txt("ÓSvar:Ò #Ó", t.T(true, f, m), "(", t.T(true, c1, Minus(e1, m)),
                             t.T(false, c2, Minus(e2, m)), ")Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 3, 11);
}

constexpr Uppgiftshuvud kNr19 = Huvudet(60, "Bryt ut 9a²b³c-3b²c²+6ab²c", "S3TtEN", 8, "C",
                                        "Både tal och variabler kan brytas ut. Tre termer. ");

void frmParenteser::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    const Trippel t = DraTrippel();
    // Two terms with the same exponents would be like terms left in the
    // question (and could hide a larger common factor), so the exponents are
    // drawn again until the three terms differ.
    Fält<Exponenter, 1, 3> e;
    do {
        for (int i = 1; i <= 3; ++i)
            for (int& x : e[i]) x = SlumpaHeltal(1, 4, 9);
        // z picks one of the nine exponents to clear: z = 6 gives term 2 and its third letter.
        // Terms count from 1 and letters from 0. The other eight stay at 1..4, so the common
        // factor holds exactly two of the letters.
        const int z = SlumpaHeltal(1, 9, 0);
        e[(z - 1) / 3 + 1][static_cast<std::size_t>((z - 1) % 3)] = 0;
    } while (e[1] == e[2] || e[1] == e[3] || e[2] == e[3]);
    int c1, c2, c3, f;
    do {
        c1 = DraC1();
        c2 = DraC2();
        // The product is negative only when c2 and c3 have opposite signs, so the last two terms
        // always show one plus and one minus.
        do c3 = DraC2();
        while (c2 * c3 >= 0);
        // Testing c1 against c2 is enough for three terms, since a divisor of all three would also
        // divide those two. c3 may therefore share a divisor with either of them.
        f = SlumpaHeltal(2, 9, 0);
    } while (SGF(std::abs(c1), std::abs(c2)) != 1);
    Exponenter m;
    for (std::size_t j = 0; j < 3; ++j) m[j] = std::min({e[1][j], e[2][j], e[3][j]});
    const QString fråga = Txt(kBrytUt, NyRad(), " #", t.T(true, f * c1, e[1]), t.T(false, f * c2, e[2]),
                              t.T(false, f * c3, e[3]), "# ");
    // With f = 3, coefficients 3, -4, 2 and exponents {2, 3, 1}, {0, 2, 2}, {1, 2, 1}, the factor
    // is 3b²c and 9a²b³c - 12b²c² + 6ab²c leaves 3a²b - 4c + 2a inside.
    const QString svar = Txt("ÓSvar:Ò #Ó", t.T(true, f, m), "(", t.T(true, c1, Minus(e[1], m)),
                             t.T(false, c2, Minus(e[2], m)), t.T(false, c3, Minus(e[3], m)), ")Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 3, 11);
}

}  // namespace zok
