// Multiplying a factor into a parenthesis of two terms (6, 8-11) and
// simplifying with two multiplied-in parentheses (7).

#include "topics/parenteser/parenteser.h"
#include "topics/parenteser/parenteser_intern.h"

#include "core/taltext.h"
#include "core/txt.h"

namespace zok {

using parenteser::Bokstav;
using parenteser::Enterm;
using parenteser::Huvudet;
using parenteser::kLF;
using parenteser::SummaUtanNolltermer;
using parenteser::Tecken;

namespace {

// A term of one or two letters: a coefficient and the exponent of each.
struct Faktorterm {
    int k = 0;
    int eP = 0, eQ = 0;
};

// The factor and the two terms of the parenthesis, over the letters P and
// Q (Q empty for one letter).
struct Inmultiplikation {
    QString P, Q;
    Faktorterm F, T1, T2;

    QString Skriv(bool först, const Faktorterm& t) const {
        return Term(först, t.k, P, TalTillSträng(t.eP, 2), Q, TalTillSträng(t.eQ, 2));
    }
    static Faktorterm Gånger(const Faktorterm& a, const Faktorterm& b) {
        return {a.k * b.k, a.eP + b.eP, a.eQ + b.eQ};
    }
    Faktorterm R1() const { return Gånger(F, T1); }
    Faktorterm R2() const { return Gånger(F, T2); }

    QString Fråga(bool tvåRader) const {
        return Txt("Multiplicera in i parentesen ", kLF, tvåRader ? kLF : QString(), "# ", Skriv(true, F), "(",
                   Skriv(true, T1), Skriv(false, T2), ")# ");
    }
    QString Svar() const { return Txt("ÓSvar:Ò #Ó", Skriv(true, R1()), Skriv(false, R2()), "Ò# ", kLF); }
    QString Lösning() const {
        return Txt(Svar(), "[Först blir det ", "#(", Skriv(true, R1()), Skriv(false, R2()), ").# ", kLF,
                   "Parentesen har ett ´´osynligt plustecken´´ framför sig. Den kan tas bort.] ");
    }
};

// The outer letter (a to h) and a later inner letter; x and y when only
// the usual letters are wanted.
void TvåBokstäver(Inmultiplikation& m) {
    int p, q;
    do p = SlumpaHeltal(97, 105, 105, 108, 111);
    while (p == 'f' || p == 'j');
    do q = SlumpaHeltal(97, 122, 105, 108, 111);
    while (q == 'f' || q == 'j' || q <= p);
    const bool vanliga = Flaggor().VanligaBeteckningar;
    m.P = vanliga ? QStringLiteral("x") : Tecken(p);
    m.Q = vanliga ? QStringLiteral("y") : Tecken(q);
}

// Types 8-10: the factor K·P, the parenthesis (A + B·Q).
Inmultiplikation DraTvåBokstäver(int K) {
    Inmultiplikation m;
    const int A = SlumpaHeltal(1, 9, 10);
    const int B = SlumpaHeltal(-5, 5, 0);
    TvåBokstäver(m);
    m.F = {K, 1, 0};
    m.T1 = {A, 0, 0};
    m.T2 = {B, 0, 1};
    return m;
}

}  // namespace

constexpr Uppgiftshuvud kNr6 = Huvudet(60, "Multiplicera in 3(2x - 5)", "3ystYSTEN", 4, "DC",
                                       "Ett tal skall multipliceras in. Två termer i parentesen. Endast en variabel. ");

void frmParenteser::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    Inmultiplikation m;
    const int K = SlumpaHeltal(2, 9, 10);
    const int A = SlumpaHeltal(1, 9, 10);
    const int B = SlumpaHeltal(-5, 5, 0);
    m.P = Bokstav();
    const int S = SlumpaHeltal(0, 1, 2);
    m.F = {K, 0, 0};
    m.T1 = {A, S == 0 ? 1 : 0, 0};
    m.T2 = {B, S == 0 ? 0 : 1, 0};
    SkrivUppgift(Nr, m.Fråga(false), m.Lösning(), m.Svar(), 2, 11);
}

constexpr Uppgiftshuvud kNr8 = Huvudet(60, "Multiplicera in y(2x - 5)", "3ystYSTEN", 4, "DC",
                                       "Variabel skall multipliceras in. Två termer i parentesen. ");

void frmParenteser::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const Inmultiplikation m = DraTvåBokstäver(1);
    SkrivUppgift(Nr, m.Fråga(true), m.Lösning(), m.Svar(), 0, 11);
}

constexpr Uppgiftshuvud kNr9 =
    Huvudet(60, "Multiplicera in 5y(2x - 5)", "3ystYSTEN", 5, "DC",
            "Variabel med positiv koefficient skall multipliceras in. Två termer i parentesen. ");

void frmParenteser::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const int K = SlumpaHeltal(2, 9, 10);
    const Inmultiplikation m = DraTvåBokstäver(K);
    SkrivUppgift(Nr, m.Fråga(true), m.Lösning(), m.Svar(), 0, 11);
}

constexpr Uppgiftshuvud kNr10 =
    Huvudet(60, "Multiplicera in -5y(2x - 5)", "3ystYSTEN", 7, "C",
            "Variabel med negativ koefficient skall multipliceras in. Två termer i parentesen. ");

void frmParenteser::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const int K = SlumpaHeltal(-9, -2, 10);
    const Inmultiplikation m = DraTvåBokstäver(K);
    Faktorterm n1 = m.R1(), n2 = m.R2();
    n1.k = -n1.k;
    n2.k = -n2.k;
    const QString lösning =
        Txt(m.Svar(), "[Först blir det ", "#-(", m.Skriv(true, n1), m.Skriv(false, n2), ").# ", kLF,
            "Parentesen har ett minustecken framför sig. När den tas bort ändras tecknet inuti parentesen.] ");
    SkrivUppgift(Nr, m.Fråga(true), lösning, m.Svar(), 1, 11);
}

constexpr Uppgiftshuvud kNr11 = Huvudet(60, "Multiplicera in 5y²(2y - 5)", "S3TtEN", 5, "C",
                                        "Multiplikation med en variabler i potensform. Två termer i parentesen. ");

void frmParenteser::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    Inmultiplikation m;
    const int K = SlumpaHeltal(2, 9, 10);
    const int A = SlumpaHeltal(1, 9, 10);
    const int B = SlumpaHeltal(-5, 5, 0);
    m.P = Bokstav();
    const int E = SlumpaHeltal(1, 3, 6);
    const int E1 = SlumpaHeltal(0, 3, E);
    const int E2 = SlumpaHeltal(0, 3, E, E1);
    m.F = {K, E, 0};
    m.T1 = {A, E1, 0};
    m.T2 = {B, E2, 0};
    SkrivUppgift(Nr, m.Fråga(true), m.Lösning(), m.Svar(), 1, 11);
}

constexpr Uppgiftshuvud kNr7 =
    Huvudet(60, "Förenkla 8-6(2x+3)+3(4-2x) ", "3ystYSTEN", 7, "C",
            "Förenkling med en parentes med minus framför och en med plus framför. Kända termer och termer med en "
            "variabel. Dessutom tal, som först skall multipliceras in. ");

void frmParenteser::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString L = Bokstav();
    const int mönster = SlumpaHeltal(1, 8, 9);
    const int a = SlumpaHeltal(1, 10, 31);
    const int b = SlumpaHeltal(1, 10, 11);
    const int c = SlumpaHeltal(-5, 5, 0);
    const int d = SlumpaHeltal(1, 10, 11);
    const int e = SlumpaHeltal(-5, 5, 0);
    const int p = SlumpaHeltal(2, 6, 7);
    const int q = SlumpaHeltal(2, 6, 7, p);
    // Patterns 1-4 give the letter to a and one term of each parenthesis
    // (b and e in 1, 2; c and d in 3, 4); 5-8 move it to the other term of
    // each pair and away from a. Odd patterns add the first product and
    // subtract the second.
    const int grupp = ((mönster - 1) % 4) / 2;   // 0: b, e carry the letter in 1, 2; 1: c, d
    const bool tidig = mönster <= 4;
    const bool beBokstav = (grupp == 0) == tidig;
    const QString Ea = tidig ? "1" : "0";
    const QString Eb = beBokstav ? "1" : "0", Ec = beBokstav ? "0" : "1", Ed = Ec, Ee = Eb;
    const bool udda = mönster % 2 == 1;
    const QString op1 = udda ? " + " : " - ", op2 = udda ? " - " : " + ";
    const int s1 = udda ? 1 : -1, s2 = -s1;
    // a's kind: b and e when they share a's marker, else c and d.
    const bool medBE = Eb == Ea;
    const int K = medBE ? a + s1 * p * b + s2 * q * e : a + s1 * p * c + s2 * q * d;
    const int Lk = medBE ? s1 * p * c + s2 * q * d : s1 * p * b + s2 * q * e;
    const QString EL = medBE ? Ec : Eb;
    const QString fråga = Txt("Förenkla ", kLF, "#", Term(true, a, L, Ea), op1, p, "(", Term(true, b, L, Eb),
                              Term(false, c, L, Ec), ")", op2, q, "(", Term(true, d, L, Ed), Term(false, e, L, Ee), ")# ");
    const QString steg1 = Txt("#", Term(true, a, L, Ea), op1, "(", Term(true, p * b, L, Eb), Term(false, p * c, L, Ec),
                              ")", op2, "(", Term(true, q * d, L, Ed), Term(false, q * e, L, Ee), ")# ");
    const QString steg2 = Txt("#", Term(true, a, L, Ea), Term(false, s1 * p * b, L, Eb), Term(false, s1 * p * c, L, Ec),
                              Term(false, s2 * q * d, L, Ed), Term(false, s2 * q * e, L, Ee), "# ");
    // Both terms non-zero: the same binomial in the other order is an
    // answer too.
    const QString svar =
        parenteser::Svarsrad(SummaUtanNolltermer({{K, L, Ea}, {Lk, L, EL}}),
                             K != 0 && Lk != 0 ? Txt(Term(true, Lk, L, EL), Term(false, K, L, Ea)) : QString());
    const QString lösning = Txt("(Multiplicera först in talen i parenteserna.) ", kLF, steg1, NyRad(),
                                "(Tag bort parenteserna. Kontrollera alla tecken.)  ", kLF, steg2, NyRad(),
                                "(Räkna ihop ", L, "-termerna för sig och kända talen för sig.) ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 18);
}

}  // namespace zok
