// Solving x² + px + q = 0 with the pq formula, the worked solution on the
// answer sheet: integer roots with p even and odd, roots of one decimal,
// irrational roots, no real roots, and an equation that has to be put in
// order first.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/taltext.h"
#include "core/txt.h"

#include <cmath>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::Huvudet;
using ekvationerandragraden::MedVersion;
using ekvationerandragraden::kLF;

namespace {

QString N(double x) { return TalTillSträng(x, 4, false); }

constexpr const char* kFormelLitet = " pq-formeln #x¿1,2« = - ßp÷2¶ ± ® (ßp÷2¶)^2» - q¤# ger ";
constexpr const char* kFormelStort = " pq-formeln #x¿1,2« = - ßP÷2¶ ± ® (ßP÷2¶)^2» - q¤# ger ";

// "Lös ekvationen" with L² ± |p|L ± |q| = 0; the coefficient of the x term
// is left out when utanKoefficient.
QString Frågan(const QString& L, double p, double q, bool utanKoefficient) {
    return Txt("Lös ekvationen ", kLF, "#", L, "² ", p < 0 ? "- " : "+ ", utanKoefficient ? QString() : N(std::fabs(p)),
               L, q < 0 ? " - " : " + ", N(std::fabs(q)), " = 0# ", kLF);
}

// The integer or tenths roots as the answer line; the blank before "och"
// sits inside or outside the bold as the exercise has it.
QString Rotsvar(const QString& L, double x1, double x2, bool ochIFet) {
    return Txt("ÓSvar:Ò #Ó", L, "¿1« = ", N(x1), ochIFet ? "# ÒochÓ #" : "#Ò och #Ó", L, "¿2« = ", N(x2), "Ò#",
               NyRad());
}

// The perfect square test of a whole number.
bool ÄrKvadrat(long long n) {
    if (n < 0) return false;
    const auto r = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(n))));
    return r * r == n;
}

}  // namespace

// The heading row and the pq rows 1-4 (and 5 when the roots are real and
// rows5), each after a line feed.
static QString PqRader(const frmEkvationerAndraGraden& g, const char* formel, const QString& L, PqTal p, PqTal q,
                       bool rad5) {
    QString t = Txt(formel, kLF, g.pqFormeln1(L, p, q), kLF, g.pqFormeln2(L, p, q), kLF, g.pqFormeln3(L, p, q), kLF,
                    g.pqFormeln4(L, p, q), kLF);
    t += rad5 ? Txt(g.pqFormeln5(L, p, q), " ", NyRad()) : NyRad();
    return t;
}

constexpr Uppgiftshuvud kNr31 =
    Huvudet("pq-formeln, Heltalsrötter p jämnt tal", 5, "C", false,
            "pq-formeln i facit. Heltalsrötter, p i pq-formeln jämnt så att #ßp÷2¶# blir ett heltal. ");

void frmEkvationerAndraGraden::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    const QString L = Bokstav();
    const int x1 = SlumpaHeltal(-9, 9, 0);
    int x2;
    do x2 = SlumpaHeltal(-7, 7, 0);
    while (x1 + x2 == 0 || (x1 + x2) % 2 != 0 || std::abs(x2) == std::abs(x1));
    const int p = -(x1 + x2), q = x1 * x2;
    const QString svar = Rotsvar(L, x1, x2, true);
    SkrivUppgift(Nr, Frågan(L, p, q, false), PqRader(*this, kFormelLitet, L, p, q, true) + svar, svar, 8, 18);
}

constexpr Uppgiftshuvud kNr32 =
    Huvudet("pq-formeln, Heltalsrötter p udda tal", 5, "C", true,
            "pq-formeln i facit. Heltalsrötter, p i pq-formeln udda så att #ßp÷2¶# blir ett decimaltal. ");

void frmEkvationerAndraGraden::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    const QString L = Bokstav();
    const int x1 = SlumpaHeltal(-9, 9, 0);
    int x2 = 0;
    for (int försök = 0; försök < 1001; ++försök) {
        x2 = SlumpaHeltal(-8, 8, 0);
        if (x1 + x2 != 0 && (x1 + x2) % 2 != 0 && std::abs(x2) != std::abs(x1)) break;
    }
    const auto p = static_cast<float>(-(x1 + x2)), q = static_cast<float>(x1 * x2);
    const QString svar = Rotsvar(L, x1, x2, false);
    SkrivUppgift(Nr, Frågan(L, p, q, std::fabs(p) == 1.0f), PqRader(*this, kFormelStort, L, p, q, true) + svar,
                 svar, 10, 18);
}

constexpr Uppgiftshuvud kNr33 = MedVersion(Huvudet("pq-formeln, rötterna är decimaltal ", 6, "C", true,
                                        "pq-formeln i facit. Rötterna är tvåsiffriga med en decimal. "), 70);

void frmEkvationerAndraGraden::Nr33(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr33)) return;
    const QString L = Bokstav();
    int a, b;
    do a = SlumpaHeltal(-99, 99, 0);
    while (a % 10 == 0);
    do b = SlumpaHeltal(-99, 99, 0, a, -a);
    while (b % 10 == 0);
    // The roots are held as whole tenths: p and q are then the nearest
    // doubles of exact decimals, and the root row agrees with the answer.
    const double p = -(a + b) / 10.0, q = a * b / 100.0;
    const QString svar = Rotsvar(L, a / 10.0, b / 10.0, false);
    SkrivUppgift(Nr, Frågan(L, p, q, std::abs(a + b) == 10), PqRader(*this, kFormelStort, L, p, q, true) + svar,
                 svar, 10, 17);
}

constexpr Uppgiftshuvud kNr34 = MedVersion(Huvudet("pq-formeln, irrationella rötter", 7, "C", true,
                                        "pq-formeln i facit. Kvadratroten kan ej skrivas som rationellt tal. "), 70);

void frmEkvationerAndraGraden::Nr34(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr34)) return;
    const QString L = Bokstav();
    int p, q;
    // Accepted only when p² - 4q is not a square, so the roots are
    // irrational for an odd p as well as an even one.
    do {
        p = SlumpaHeltal(-9, 9, 0, 1, -1);
        do q = SH(-30, 30, 0);
        while (!(q < p * p / 4.0));
    } while (ÄrKvadrat(static_cast<long long>(p) * p - 4LL * q));
    const double r = std::sqrt(p * p / 4.0 - q);
    const QString svar = Txt(" ÓSvar: #", L, "¿1« = ", pqFormeln6(L, p, q, "+"), " Ò# och #Ó", L, "¿2« = ",
                             pqFormeln6(L, p, q, "-"), "Ò#", NyRad(), "#(", L, "¿1« Ã ",
                             TalTillSträng(-p / 2.0 + r, 3, true), "# och #", L, "¿2« Ã ",
                             TalTillSträng(-p / 2.0 - r, 3, true), ")# ", NyRad());
    SkrivUppgift(Nr, Frågan(L, p, q, false), PqRader(*this, kFormelLitet, L, p, q, false) + svar, svar, 10, 17);
}

constexpr Uppgiftshuvud kNr35 =
    MedVersion(Huvudet("pq-formeln, inga reella rötter", 7, "C", true,
            "pq-formeln i facit. Negativt tal under rottecknet innebär att ekvationen inte har någon lösning "
            "(irrationella rötter). "), 70);

void frmEkvationerAndraGraden::Nr35(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr35)) return;
    const QString L = Bokstav();
    int p, q;
    do {
        p = SlumpaHeltal(-9, 9, 0, 1, -1);
        q = SH(1, 30);
    } while (p * p / 4.0 >= q);
    const QString svar = Txt("ÓSvar:Ekvationen har ingen lösning. Ò ", NyRad());
    SkrivUppgift(Nr, Frågan(L, p, q, false),
                 Txt(PqRader(*this, kFormelLitet, L, p, q, false), svar,
                     "[När det är ett negativt tal under rottecknet finns det ingen REELL (verklig) lösning. ",
                     "Om man definierat så kallade KOMPLEXA tal, kan man ange ", pqFormeln4(L, p, q),
                     " som  ´´ireell´´ lösning.] "),
                 svar, 9, 16);
}

constexpr Uppgiftshuvud kNr36 =
    MedVersion(Huvudet("Ekv. ej klar för pq-formeln direkt ", 7, "C", true,
            "pq-formeln i facit. Ekvationen måste bearbetas innan pq-formeln fungerar på den. "), 70);

void frmEkvationerAndraGraden::Nr36(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr36)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(-9, 9, 0);
    const int b = SlumpaHeltal(-9, 9, 0, a, -a);
    const float x1 = static_cast<float>(a) / 10.0f, x2 = static_cast<float>(b) * 10.0f;
    const double p = -static_cast<double>(x1) - static_cast<double>(x2);
    const double q = static_cast<double>(x2) * static_cast<double>(x1);
    const int k = -static_cast<int>(SH(2, 7));
    const int n = SH(1, 12);
    // The terms S, P, Q of k·L² + k·p·L + k·q = 0 with a sign, and the
    // equals sign.
    struct Term {
        double koeff;
        QString bokstav, exponent;
    };
    const Term S{static_cast<double>(k), L, "²"}, P{k * p, L, {}}, Q{k * q, {}, {}}, Lika{0, "=", {}};
    const auto neg = [](Term t) {
        t.koeff = -t.koeff;
        return t;
    };
    const auto ekv = [](const Term& t1, const Term& t2, const Term& t3, const Term& t4) {
        const auto f = [](double v) { return static_cast<float>(v); };
        return Ekvation(f(t1.koeff), t1.bokstav, t1.exponent, f(t2.koeff), t2.bokstav, t2.exponent, f(t3.koeff),
                        t3.bokstav, t3.exponent, f(t4.koeff), t4.bokstav, t4.exponent);
    };
    QString layout;
    switch (n) {
        case 1: layout = ekv(S, Lika, neg(P), neg(Q)); break;
        case 2: layout = ekv(S, Lika, neg(Q), neg(P)); break;
        case 3: layout = ekv(P, Lika, neg(S), neg(Q)); break;
        case 4: layout = ekv(P, Lika, neg(Q), neg(S)); break;
        case 5: layout = ekv(Q, Lika, neg(S), neg(P)); break;
        case 6: layout = ekv(Q, Lika, neg(P), neg(S)); break;
        case 7: layout = ekv(S, P, Lika, neg(Q)); break;
        case 8: layout = ekv(S, Q, Lika, neg(P)); break;
        case 9: layout = ekv(P, S, Lika, neg(Q)); break;
        case 10: layout = ekv(P, Q, Lika, neg(S)); break;
        case 11: layout = ekv(Q, S, Lika, neg(P)); break;
        default: layout = ekv(Q, P, Lika, neg(S)); break;
    }
    const QString svar = Rotsvar(L, x1, x2, false);
    const Term S1{1, L, "²"}, P1{p, L, {}}, Q1{q, {}, {}};
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, "#", layout, "# ", kLF),
                 Txt("(Ekvationen måste ´´göras i ordning´´ innan pq-formeln kan användas.) ", NyRad(),
                     ekv(S, P, Q, Lika), NyRad(), ekv(neg(S), neg(P), neg(Q), Lika), NyRad(), ekv(S1, P1, Q1, Lika),
                     NyRad(), pqFormeln1(L, p, q), kLF, pqFormeln2(L, p, q), kLF, pqFormeln3(L, p, q), kLF,
                     pqFormeln4(L, p, q), kLF, pqFormeln5(L, p, q), " ", NyRad(), svar),
                 svar, 12, 16);
}

}  // namespace zok
