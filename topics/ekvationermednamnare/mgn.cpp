// The least common denominator, called MGN in every text: finding it, what
// multiplying by it does, and equations with two x-terms cleared with it.

#include "topics/ekvationermednamnare/ekvationermednamnare.h"
#include "topics/ekvationermednamnare/ekvationermednamnare_intern.h"

#include <cstdlib>

namespace zok {

using namespace ekvationermednamnare;

namespace {

// A prime from 2..hög, avoiding undvik.
int Primtalsnämnare(int hög, int undvik = -32766) {
    // The default for undvik lies outside 2..hög and so excludes nothing.
    int p;
    // The range must hold a prime other than undvik, or the loop never ends. With hög = 5 at least
    // two of 2, 3 and 5 remain.
    do p = SH(2, hög, undvik);
    while (!Primtal(p));
    return p;
}

// Whether t/n has at most three decimals: its reduced denominator divides 1000.
bool HögstTreDecimaler(long t, long n) {
    // Reducing first matters: 6/16 is 3/8 and passes, since 1000 = 8 · 125, while 1/16 fails
    // because 1000 % 16 is 8.
    const long d = std::labs(n) / SGF(t, n);
    return t == 0 || 1000 % d == 0;
}

// a·la + b·lb = c·lc + d·ld, each l the letter or empty.
QString Ekv(long a, const QString& la, long b, const QString& lb, long c, const QString& lc, long d = 0,
            const QString& ld = {}) {
    // The equals sign travels as an entry with coefficient 0. A side with a single term fills its
    // other place with coefficient 0 and an empty letter, as d and ld do by default.
    return EkvationAv({{Et(int(a), la), Et(int(b), lb), Et(0, QStringLiteral("=")), Et(int(c), lc), Et(int(d), ld)}});
}

// a·x = b.
QString Ax(long a, const QString& x, long b) {
    return EkvationAv({{Et(int(a), x), Et(0, QStringLiteral("=")), Et(int(b))}});
}

}  // namespace

constexpr Uppgiftshuvud kNr17 =
    Huvudet("MGN till två primtalsnämnare? ", 3, "BDT", "Ta ut MGN till två bråk med primtal i nämnaren. ");
constexpr Uppgiftshuvud kNr18 =
    Huvudet("Hur hitta MGN? ", 4, "BC", "Ta ut MGN till två bråk med nämnare, som har gemensam faktor. ");
constexpr Uppgiftshuvud kNr19 =
    Huvudet("Nämnarna efter multiplikation med MGN? ", 4, "BC",
            "Upptäck att nämnarna ´´förkortas bort´´ om bråken multipliceras med MGN. ");
constexpr Uppgiftshuvud kNr20 = MedListrubrik(
    Huvudet("Lös ekv 2x/3 - 1/2 = 3x/5", 6, "C",
            "Ekvation med två x-termer och en känd term. Alla tre är bråk. Här nämnarna alltid 2, 3 och 5. Löses med "
            "MGN. "),
    "Lös ekv  ß2x÷3¶ - ß1÷2¶ = ß3x÷5¶");
constexpr Uppgiftshuvud kNr21 = MedListrubrik(
    Huvudet("Lös ekv  x/3-1=x/4+1/2", 6, "C",
            "Ekvationen har två x-termer och två kända. Tre av dem har nämnare. En inte. Löses med MGN.  "),
    "Lös ekv  ßx÷3¶ - 1 = ßx÷4¶ + ß1÷2¶");

void frmEkvationerMedNämnare::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const int a = Primtalsnämnare(11);
    const int b = Primtalsnämnare(11, a);
    // The product is the least common denominator only because a and b are different primes: 3 and
    // 5 give 15.
    const int M = a * b;
    const QString fråga = Txt("Vilket tal är minsta gemensamma nämnaren (MGN) till bråken ", NyRad(),
                              BlandadForm(0, 1, a), " och ", BlandadForm(0, 1, b), "? ");
    const QString svar = Txt("ÓSvar:Ò ÓMGN = ", M, "Ò", NyRad());
    const QString lösning = Txt("(MGN är det minsta tal, som är jämt delbart med båda nämnarna. ", M, " = ", a, "·",
                                b, " är delbart både med ", a, " och ", b, ".) ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

void frmEkvationerMedNämnare::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const int f = SH(2, 4);
    const int p1 = Primtalsnämnare(5);
    const int p2 = Primtalsnämnare(5, p1);
    // With f = 2, p1 = 3 and p2 = 5 the denominators are 6 and 10 and M is 30. M is the least one
    // because p1 and p2 are different primes.
    const int d1 = f * p1, d2 = f * p2, M = f * p1 * p2, g = d1 > d2 ? d1 : d2;
    const QString fråga = Txt("Vilket tal är minsta gemensamma nämnaren (MGN) till bråken ", NyRad(),
                              BlandadForm(0, 1, d1), " och ", BlandadForm(0, 1, d2), "? ");
    const QString svar = Txt("ÓSvar:Ò ÓMGN = ", M, "Ò", NyRad());
    // The product d1·d2 is f·M with f at least 2, so the text can always say that it is not the
    // smallest. The four multiples of g always reach M, because M is g times the smaller prime,
    // which is 2 or 3: 10, 20, 30 in the example above.
    const QString lösning =
        Txt(svar, "[Här är ", d1, "·", d2, " = ", d1 * d2, " en gemensam nämnare men inte den minsta. ",
            "Ett sätt att ´´hitta´´ MGN är att gå igenom största nämnarens multiplikationstabell, ",
            "tills man hittar ett tal, som är delbart med den (eller de) övriga nämnarna. ", " ", g, ", ", 2 * g, ", ",
            3 * g, ", ", 4 * g, "...] ");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 18);
}

void frmEkvationerMedNämnare::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    const int d1 = Primtalsnämnare(11);
    const int t1 = SH(1, d1 - 1);
    const int d2 = Primtalsnämnare(11, d1);
    const int t2 = SH(1, d2 - 1);
    const int M = d1 * d2;
    const QString fråga = Txt("Multiplicera följande bråk med deras MGN ", NyRad(), BlandadForm(0, t1, d1), " och ",
                              BlandadForm(0, t2, d2), " ", NyRad(), "Vad händer med nämnarna? ");
    const QString svar = QStringLiteral(
        "ÓSvar:Ò ÓEftersom MGN är delbart med nämnarna, kan de ´´förkortas bort´´ (bli ett) vid multiplikation med "
        "MGN.Ò ");
    // Both d1 and d2 divide M, so the integer divisions leave no remainder. For 2/3 and 5 as the
    // other denominator, 15 · 2/3 becomes 5 · 2/1 = 10.
    const QString lösning =
        Txt("MGN = ", M, NyRad(), "#", M, " · ", BlandadForm(0, t1, d1), " = ", "ß ", M, " · ", t1, "÷", d1,
            "¶  = ", "ß ", M / d1, "·", t1, "÷1¶ = ", M * t1 / d1, "# ", NyRad(), "#", M, " · ",
            BlandadForm(0, t2, d2), " = ", "ß ", M, " ·", t2, "÷", d2, "¶  = ", "ß ", M / d2, "·", t2, "÷1¶ = ",
            M * t2 / d2, "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 19);
}

void frmEkvationerMedNämnare::Nr20(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr20)) return;
    int d1, d2, d3;
    // Three different primes from 2..5 are 2, 3 and 5 in some order. This is why the least common
    // denominator can be written as the constant 30 below; a wider range would make it wrong.
    do d1 = SH(2, 5);
    while (!Primtal(d1));
    do d2 = SH(2, 5, d1);
    while (!Primtal(d2));
    do d3 = SH(2, 5, d1, d2);
    while (!Primtal(d3));
    int t1, t2, t3;
    // The numerator over 2 can only be 1, so a product above 2 means 2/3 with at least 2/5, or 1/3
    // with 3/5 or 4/5.
    do {
        t1 = SH(1, d1 - 1);
        t2 = SH(1, d2 - 1);
        t3 = SH(1, d3 - 1);
    } while (t1 * t2 * t3 <= 2);
    const int kod = SH(1, 3);
    const QString x = QString(QChar(u'x' + (Flaggor().VanligaBeteckningar ? 0 : kod - 1)));
    // Drops a numerator of 1 before the letter, so the text shows x and not 1x. The constant
    // fraction has no letter and keeps its 1.
    const auto täljare = [](int t) { return t > 1 ? QString::number(t) : QString(); };
    const QString T1 = Txt("ß", täljare(t1), x, "÷", d1, "¶"), T2 = Txt("ß", täljare(t2), x, "÷", d2, "¶"),
                  T3 = Txt("ß", t3, "÷", d3, "¶");
    const QString S1 = Txt("ßÓ", 30, "Ò·", täljare(t1), x, "÷", d1, "¶"),
                  S2 = Txt("ßÓ", 30, "Ò·", täljare(t2), x, "÷", d2, "¶"), S3 = Txt("ßÓ", 30, "Ò·", t3, "÷", d3, "¶");
    const int L = SH(1, 8);
    // Each is 30 times its fraction: 2x/3 - 1/2 = 3x/5 gives c1 = 20, c2 = 18 and c3 = 15. c1 and
    // c2 are never equal, since two reduced fractions with different denominators differ, so A
    // below is never 0.
    const long c1 = t1 * d2 * d3, c2 = t2 * d1 * d3, c3 = t3 * d1 * d2;
    // Used for both the original and the multiplied fractions, so the two rows share one layout.
    // The arguments are the c1 term, the c2 term and the constant, in that order.
    const auto led = [&](const QString& a, const QString& b, const QString& c) {
        switch (L) {
            case 1: return Txt(a, " + ", c, " = ", b);
            case 2: return Txt(a, " - ", c, " = ", b);
            case 3: return Txt(c, " + ", a, " = ", b);
            case 4: return Txt(c, " - ", a, " = ", b);
            case 5: return Txt(b, " = ", a, " + ", c);
            case 6: return Txt(b, " = ", a, " - ", c);
            case 7: return Txt(b, " = ", c, " + ", a);
            default: return Txt(b, " = ", c, " - ", a);
        }
    };
    QString e1, e2, e3;
    long B, A;
    const QString ing;
    // The cases must follow the numbering in led. e1 is the row without denominators, e2 has the
    // x-terms on the left, e3 joins them, and x = B/A. Layout 2 with the numbers above gives 20x -
    // 15 = 18x, then 2x = 15 and x = 15/2.
    switch (L) {
        case 1:
            e1 = Ekv(c1, x, c3, ing, c2, x);
            e2 = Ekv(c1, x, -c2, x, -c3, ing);
            e3 = Ax(c1 - c2, x, -c3);
            B = -c3, A = c1 - c2;
            break;
        case 2:
            e1 = Ekv(c1, x, -c3, ing, c2, x);
            e2 = Ekv(c1, x, -c2, x, c3, ing);
            e3 = Ax(c1 - c2, x, c3);
            B = c3, A = c1 - c2;
            break;
        case 3:
            e1 = Ekv(c3, ing, c1, x, c2, x);
            e2 = Ekv(c1, x, -c2, x, -c3, ing);
            e3 = Ax(c1 - c2, x, -c3);
            B = -c3, A = c1 - c2;
            break;
        case 4:
            // Here the x-terms have opposite signs across the equation, so they add up: 15 - 20x =
            // 18x gives -38x = -15. Both A and B are negative, and x is positive.
            e1 = Ekv(c3, ing, -c1, x, c2, x);
            e2 = Ekv(-c1, x, -c2, x, -c3, ing);
            e3 = Ax(-(c1 + c2), x, -c3);
            B = -c3, A = -(c1 + c2);
            break;
        case 5:
            e1 = Ekv(c2, x, 0, ing, c1, x, c3, ing);
            e2 = Ekv(c2, x, -c1, x, c3, ing);
            e3 = Ax(c2 - c1, x, c3);
            B = c3, A = c2 - c1;
            break;
        case 6:
            e1 = Ekv(c2, x, 0, ing, c1, x, -c3, ing);
            e2 = Ekv(c2, x, -c1, x, -c3, ing);
            e3 = Ax(c2 - c1, x, -c3);
            B = -c3, A = c2 - c1;
            break;
        case 7:
            e1 = Ekv(c2, x, 0, ing, c3, ing, c1, x);
            e2 = Ekv(c2, x, -c1, x, c3, ing);
            e3 = Ax(c2 - c1, x, c3);
            B = c3, A = c2 - c1;
            break;
        default:
            e1 = Ekv(c2, x, 0, ing, c3, ing, -c1, x);
            e2 = Ekv(c2, x, c1, x, c3, ing);
            e3 = Ax(c2 + c1, x, c3);
            B = c3, A = c2 + c1;
            break;
    }
    const QString fråga = Txt("Lös ekvationen", NyRad(), "#", led(T1, T2, T3), "#");
    QString lösning = Txt("MGN = ", 30, NyRad(), "(Multiplicera ekvationens termer med MGN)", NyRad(), "#",
                          led(S1, S2, S3), "#", NyRad(), "(Förkorta bort nämnarna)", NyRad(), "#", e1, "#", NyRad(),
                          "#", e2, "#", NyRad(), "#", e3, "#", NyRad(), "#", x, " = ß", B, "÷", A, "¶#", NyRad());
    QString svar = Txt("#ÓSvar:Ò Ó", x, " = ", Bråk(B, A), "Ò#");
    const long g = SGF(A, B);
    // A can be negative, so the absolute value is looked up. A whole answer reduces to 1, which is
    // not listed, and gets no decimal form.
    if (Bland(std::labs(A / g), {2, 4, 5, 8, 10, 20, 25}))
        svar += Txt(" #(Ó", x, " = ", Decimalt(B, A), "Ò)#", NyRad());
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 4, 17);
}

void frmEkvationerMedNämnare::Nr21(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr21)) return;
    const QString x = Bokstav();
    // Each pattern has four different digits with 1 among them, so exactly one term lacks a
    // denominator. The upper limit 7 in the draw must follow the number of patterns.
    static constexpr const char* kMönster[] = {"1234", "1235", "1245", "1246", "1345", "1346", "1356"};
    const QString mönster = QString::fromLatin1(kMönster[SlumpaHeltal(1, 7, 0) - 1]);
    // ordning has to name each place 1 to 4 once, or two terms would share a denominator. Pattern
    // 1346 with order 3142 gives 4, 1, 6, 3.
    const QString ordning = SlumpaSiffror(4, false);
    int N[4];
    for (int i = 0; i < 4; ++i) {
        const int plats = TeckenNummer(i + 1, ordning).toInt();
        N[i] = TeckenNummer(plats, mönster).toInt();
        // The sign of a term is kept in its denominator. The term texts use the absolute value and
        // sida writes the sign.
        if (SlumpaHeltal(1, 2, 0) == 1) N[i] = -N[i];
    }
    const int M = MGN(N[0], N[1], N[2], N[3]);
    QString T[4], Mt[4];
    for (int i = 0; i < 4; ++i) {
        // Places 0 and 2 are the x-terms and 1 and 3 the constants, so the equation is x/N[0] +
        // 1/N[1] = x/N[2] + 1/N[3].
        const QString v = i % 2 == 0 ? x : QStringLiteral("1");
        if (std::abs(N[i]) == 1) {
            T[i] = v;
            Mt[i] = Txt("Ó", M, "Ò·", v);
        } else {
            T[i] = Txt("ß", v, "÷", std::abs(N[i]), "¶");
            Mt[i] = Txt("ßÓ", M, "Ò·", v, "÷", std::abs(N[i]), "¶");
        }
    }
    const int o = SlumpaHeltal(1, 4, 0);
    const auto sida = [&](const QString* t, int i, int j) {
        return Txt(N[i] < 0 ? "- " : "", t[i], N[j] < 0 ? " - " : " + ", t[j]);
    };
    // o chooses the order within each side: the x-term comes first on the left for 1 and 2, and
    // first on the right for 1 and 3. The switch on o below must list the terms in the same order.
    const auto ekvation = [&](const QString* t) {
        const QString v = o <= 2 ? sida(t, 0, 1) : sida(t, 1, 0);
        const QString h = o % 2 == 1 ? sida(t, 2, 3) : sida(t, 3, 2);
        return Txt(" #", v, " = ", h, "# ");
    };
    // Every N divides M, so these are exact. For x/3 - 1 = x/4 + 1/2, M is 12 and the values are
    // 4, -12, 3 and 6.
    const long K1 = M / N[0], K2 = M / N[1], K3 = M / N[2], K4 = M / N[3];
    // The numbers above give A = 4 - 3 = 1 and B = 6 + 12 = 18, so x = 18. A is never 0, because
    // N[0] and N[2] differ.
    long A = K1 - K3, B = K4 - K2;
    const QString ing;
    QString förkortad;
    switch (o) {
        case 1: förkortad = Ekv(K1, x, K2, ing, K3, x, K4, ing); break;
        case 2: förkortad = Ekv(K1, x, K2, ing, K4, ing, K3, x); break;
        case 3: förkortad = Ekv(K2, ing, K1, x, K3, x, K4, ing); break;
        default: förkortad = Ekv(K2, ing, K1, x, K4, ing, K3, x); break;
    }
    // Captures A and B by reference, so the second call, after the signs are turned, writes the
    // new values.
    const auto axb = [&] { return Ax(A, x, B); };
    const QString fråga = Txt("Lös ekvationen ", NyRad(), ekvation(T), NyRad());
    QString lösning = Txt("MGN = ", M, " ", NyRad(), "(Multiplicera alla termer med MGN) ", NyRad(), ekvation(Mt),
                          NyRad(), förkortad, NyRad(), NyRad(), Ekv(K1, x, -K3, x, K4, ing, -K2, ing), NyRad(), axb(),
                          NyRad());
    // Turning both signs keeps x and makes A positive for the division row and the answer: -3x = 6
    // becomes 3x = -6.
    if (A < 0) {
        A = -A;
        B = -B;
        lösning += Txt(axb(), NyRad());
    }
    // With A = 1 the row before already reads x = B.
    if (A != 1) lösning += Txt("ß", A, x, "÷", A, "¶ = ß", B, "÷", A, "¶ ", NyRad());
    // Exact rationals decide whether the quotient has at most three decimals.
    const QString svar =
        HögstTreDecimaler(B, A)
            ? Txt(NyRad(), "ÓSvar:Ò #Ó", x, " = ", TalTillSträng(static_cast<double>(B) / A, 3, false), "Ò#", NyRad())
            : Txt("ÓSvar:Ò #Ó", x, " = ", Bråk(B, A), "Ò#  #(Ó", x, " Ã ",
                  TalTillSträng(static_cast<double>(B) / A, 3, false), "Ò)#", NyRad());
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 4, 18);
}

}  // namespace zok
