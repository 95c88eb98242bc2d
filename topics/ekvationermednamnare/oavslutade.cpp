// Three unfinished types that no exercise number reaches: each writes its
// title, description, question and solution and leaves the slot's other
// fields as the previous exercise left them.

#include "topics/ekvationermednamnare/ekvationermednamnare.h"
#include "topics/ekvationermednamnare/ekvationermednamnare_intern.h"

#include "core/polynom.h"

#include <cstdlib>

namespace zok {

using namespace ekvationermednamnare;

namespace {

// Title, and with Kort nothing more; otherwise the figure flags and the
// description. True when the method goes on.
bool Påbörja(Byte Nr, bool Kort, const char* rubrik, const char* beskrivning) {
    // A reference into the slot, so the assignments below take effect at once. The title comes
    // before the test on Kort because a short call needs it too.
    Uppgiftsplats& u = Plats(Nr);
    u.Uppgiftsrubrik = QString::fromUtf8(rubrik);
    if (Kort) return false;
    // The slot is reused between exercises, so a figure flag set by an earlier one has to be
    // cleared.
    u.HarFigur = false;
    u.HarSvarsfigur = false;
    u.Uppgiftsbeskrivning = QString::fromUtf8(beskrivning);
    return true;
}

// To be called once Påbörja has returned true, since the title and description are set there and
// not here.
void Skriv(Byte Nr, const QString& fråga, const QString& lösning) {
    Uppgiftsplats& u = Plats(Nr);
    u.Uppgiftstext = fråga;
    u.Lösningstext = lösning;
}

}  // namespace

void frmEkvationerMedNämnare::Nr99(Byte& Nr, bool Kort) {
    if (!Påbörja(Nr, Kort, "Inte klar Binom i täljare. Tal i nämnare. (= uppg 17!) ",
                 "Förstagradsekvation. Fyra termer i ekvationen. Två är bråk med binom i täljarna. Inga variabler i "
                 "nämnarna. Svar alltid i exakt decimalform. "))
        return;
    const QString L = Bokstav();
    // The equation is fixed: 9 - (2x + 3)/4 = 8x + (6 + 5x)/7. The numbers 9, 3 and 6 are written
    // directly into both the question and the solution and must be changed in both.
    const int A = 2, B = 4, C = 5, D = 7, E = 8;
    // G is 28. The last row multiplies by D where G/B is meant and by B for G/D, which holds only
    // while B and D have no common factor.
    const int G = MGN(B, D);
    Skriv(Nr,
          Txt("Lös ekvationen ", NyRad(), " #", 9, " - ß", A, L, " + ", 3, "÷", B, "¶ = ", E, L, " + ß", 6, " + ", C,
              L, "÷", D, "¶# ", NyRad()),
          Txt("MGN = ", G, NyRad(), "Mult. alla termer med ", G, " ", NyRad(), " #", G, "·", 9, " - ß", G, "(", A, L,
              "+", 3, ")÷", B, "¶ = ", G, "·", E, L, " + ß", G, "(", 6, "+", C, L, ")÷", D, "¶# ", NyRad(),
              "Förkorta bort nämnarna ", NyRad(), " #", G * 9, " - ", D, "(", A, L, "+", 3, ") = ", E * G, L, " + ", B,
              "(", 6, "+", C, L, ")# ", NyRad()));
}

void frmEkvationerMedNämnare::Nr98(Byte& Nr, bool Kort) {
    if (!Påbörja(Nr, Kort, "Inte klar. Binom, x-term, tal i var sin nämnare ",
                 "Andragradsekvation. Tre bråk. Ett med ett binom, ett med en x-term och ett med ett tal i nämnaren. "
                 "Ekvationen ger heltalsrötter. "))
        return;
    const QString L = Bokstav();
    long r1, r2, p, q, k, m;
    // The roots are nonzero and neither equal nor opposite, so p and q are nonzero. Different
    // absolute values of p and q keep m from being 0, and m different from k keeps T from being 0.
    // The roots 1 and 2 give p = -3, q = 2 and m = -5k.
    do {
        r1 = SH(-5, 5, 0);
        r2 = SH(-5, 5, 0, r1, -r1);
        p = -(r1 + r2);
        q = r1 * r2;
        k = SH(1, 7);
        m = (p - q) * k;
    } while (std::labs(p) == std::labs(q) || m == k);
    long d = SH(1, 4);
    const long T = (m - k) * d, P = std::labs(T);
    long a, e;
    int V = 0;
    if (Primtal(P)) {
        e = -1;
        a = P;
    } else {
        // Gives up after 1000 tries (the search has no sound of its own).
        do {
            ++V;
            a = SH(2, P - 1);
        } while (P % a != 0 && V <= 1000);
        e = CLng(static_cast<double>(P) / a);
    }
    // Has to come before the reductions below, since f and g are built from the unreduced d, m, e
    // and k.
    long f = d * m, g = e * k * q;
    const long a0 = a, k0 = k, m0 = m;
    // Each of the three groups belongs to one fraction, so dividing it by its own common factor
    // leaves the value unchanged: 3/(6x + 9) becomes 1/(2x + 3). The divisions are exact, so CLng
    // has nothing to round.
    if (const long s = SGF(std::labs(a), SGF(std::labs(k), std::labs(m))); s > 1) {
        a = CLng(static_cast<double>(a) / s);
        k = CLng(static_cast<double>(k) / s);
        m = CLng(static_cast<double>(m) / s);
    }
    if (const long s = SGF(std::labs(e), std::labs(d)); s > 1) {
        d = CLng(static_cast<double>(d) / s);
        e = CLng(static_cast<double>(e) / s);
    }
    if (const long s = SGF(std::labs(f), std::labs(g)); s > 1) {
        f = CLng(static_cast<double>(f) / s);
        g = CLng(static_cast<double>(g) / s);
    }
    // Gives the operator for a fraction from the signs of its two parts. The parts are then
    // written as absolute values, so 3 and -1 become a minus followed by 3/x.
    const auto plus = [](long t, long n) { return (t > 0) == (n > 0) ? " + " : " - "; };
    const QString fråga =
        Txt(" #ß", a, "÷", k != 1 ? QString::number(k) : QString(), L, m > 0 ? " + " : " - ", std::labs(m), "¶",
            plus(d, e), "ß", std::labs(d), "÷", std::labs(e) != 1 ? QString::number(std::labs(e)) : QString(), L, "¶",
            plus(f, g), "ß", std::labs(f), "÷", std::labs(g), "¶ = 0 # ", NyRad());
    QString lösning;
    const auto rad = [&lösning](const char* etikett, long v) { lösning += Txt(etikett, v, NyRad()); };
    // The labels are not the variable names: b is k and c is m, while a2, b2 and c2 hold a, k and
    // m from before the reduction. T was also set before it, so its row can differ from the one
    // for (c-b)*d.
    rad("x1 = ", r1), rad("x2 = ", r2), rad("p = ", p), rad("q = ", q), rad("b = ", k), rad("c = ", m),
        rad("d = ", d), rad("(c-b)*d = ", (m - k) * d), rad("Tal = ", T), rad("TalPos = ", P), rad("a = ", a),
        rad("e = ", e), rad("f = ", f), rad("g = ", g), rad("Varv = ", V);
    lösning += Txt("Sant", NyRad());
    rad("a2 = ", a0), rad("b2 = ", k0), rad("c2 = ", m0);
    Skriv(Nr, fråga, lösning);
}

void frmEkvationerMedNämnare::Nr97(Byte& Nr, bool Kort) {
    // Set before Påbörja, so it is in place even when Kort ends the method there.
    Plats(Nr).Sökmärken = QStringLiteral("CM6");
    if (!Påbörja(Nr, Kort, " Ej klar på slutet1/x + 1/(x+2) + 3/5 = 0 ", "")) return;
    const QString L = Bokstav();
    long a, b, c;
    // a is chosen as a root of 1/(x+b) + 1/x + c/d = 0, and c and d follow from it. Since b is not
    // -a, neither denominator is 0 at the root.
    do {
        a = SH(-5, 5, 0);
        b = SH(-5, 5, a, -a, 0);
        c = -(2 * a + b);
    } while (!(MGN(std::labs(a + b), std::labs(a)) <= 20 && c != 0 && std::labs(c) > 1));
    // a = 2 and b = 1 give c = -5 and d = 6, and 1/3 + 1/2 - 5/6 is 0.
    long d = a * b + a * a;
    if (const long s = SGF(c, d); s > 1) {
        c = CLng(static_cast<double>(c) / s);
        d = CLng(static_cast<double>(d) / s);
    }
    // Moves the sign to c, so d is positive from here on.
    if (d < 0) c = -c, d = -d;
    // Multiplying by d·x·(x+b) gives c·x² + (2d + bc)·x + db = 0. The example becomes -5x² + 7x +
    // 6 = 0, which x = 2 satisfies.
    const long V = 2 * d + b * c;
    // Dividing by c gives the two coefficients for the pq formula, pt/pn and qt/qn: -7/5 and -6/5
    // in the example. They are reduced first and then get positive denominators.
    long pt = V, pn = c, qt = d * b, qn = c;
    if (const long s = SGF(std::labs(pt), std::labs(pn)); s > 1) pt /= s, pn /= s;
    if (const long s = SGF(std::labs(qt), std::labs(qn)); s > 1) qt /= s, qn /= s;
    if (pn < 0) pt = -pt, pn = -pn;
    if (qn < 0) qt = -qt, qn = -qn;
    // b is never 0, so it can always be written as an operator and an absolute value.
    const QString Bp = Txt(L, b > 0 ? " + " : " - ", std::labs(b));
    const QString Bm = Txt(L, b < 0 ? " - " : " + ", std::labs(b));
    const char* S = c * d < 0 ? " - " : " + ";
    const QString M = Txt(std::labs(d) != 1 ? QString::number(std::labs(d)) : QString(), L, "(", Bm, ")");
    const QString fråga = Txt("Lös ekvationen ", NyRad(), "#", "ß1÷", Bp, "¶ ", " + ", "ß1÷", L, "¶", S, "ß",
                              std::labs(c), "÷", std::labs(d), "¶", " = 0 ", "#", NyRad());
    const QString lik = QStringLiteral("="), två = QStringLiteral("²");
    QString lösning = Txt(
        "MGN = ", M, NyRad(), "#", "ß", M, "÷", Bp, "¶ ", " + ", "ß", M, "÷", L, "¶", S, "ß", std::labs(c), "·", M,
        "÷", std::labs(d), "¶", " = 0 ", "# ", NyRad(), "(Förkorta bråken )", NyRad(), "#", d, L, " + ", d, "(", Bm,
        ")", c < 0 ? " - " : " + ", std::labs(c), L, "(", Bm, ") = 0 ", "# ", NyRad(), "#",
        EkvationAv({{Et(int(d), L), Et(int(d), L), Et(int(d * b)), Et(int(c), L, två), Et(int(c * b), L), Et(0, lik)}}), "# ",
        NyRad(), "#", EkvationAv({{Et(int(c), L, två), Et(int(V), L), Et(int(d * b)), Et(0, lik)}}), "# ", NyRad(),
        "(Dividera ekvationen med ", c, ") ", NyRad());
    // Row numbers 1 to 5 are passed in order, so the formula's steps end the solution in sequence.
    for (int rad = 1; rad <= 5; ++rad)
        lösning += Txt("#", PqFormelnBråk(rad, L, pt, pn, qt, qn), "# ", NyRad());
    Skriv(Nr, fråga, lösning);
}

}  // namespace zok
