// Solving for y (types 7, 8): an equation in x and y with its terms on both
// sides is rewritten as y = kx + m.

#include "topics/funktionerlinjara/funktionerlinjara.h"
#include "topics/funktionerlinjara/funktionerlinjara_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace funktionerlinjara;

namespace {

// Both exercises start from the finished answer y = kx + m and multiply it by a factor c, so the
// solution can be written without solving anything. Type 7 gets its mixed equation from
// BlandadLinje, while type 8 splits the coefficients into several terms and shuffles them itself.
// The solution then collects y on one side, changes all signs if c is negative, and divides by the
// number before y.
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");
const QString kLF = QStringLiteral("\n");

constexpr Uppgiftshuvud kHuvud7 = Huvudet(
    "Lös ut y ur 4x - 2y = 6 ", 3, "C",
    "Ekvationsreglerna: Flytta över termer och byt tecken, Dividera alla termer med samma tal, [Ibland: Byt "
    "tecken på alla termer (dvs mult med -1)]. Tre olika termer. ");
constexpr Uppgiftshuvud kHuvud8 = Huvudet("Lös ut y  (4 - 6 termer) ", 3, "C",
                                          "Lös ut y ur en ekvation med minst två y-termer och totalt 4-6 termer. ");

struct Tal3 {
    int k, m, c;
};
// c is the factor before y once terms are collected; leaving out 0, 1 and -1 means that a real
// division remains. A slope of 0, 1 or -1 is left out too, and m is neither 0 nor equal to k.
Tal3 DraTal() {
    Tal3 t{};
    t.k = SlumpaHeltal(-5, 5, 0, 1, -1);
    t.m = SlumpaHeltal(-5, 5, 0, t.k);
    t.c = SlumpaHeltal(-5, 5, 0, 1, -1);
    return t;
}

// Expects coefficients whose signs the caller has already changed; nothing is negated here.
QString Bytteckenrad(int Y, int X, int K) {
    return Txt("[Om du vill så byt först tecken på alla termer, dvs mult ekv med -1 ", kLF, "#",
               E({{float(Y), kY}, Lika(), {float(X), kX}, {float(K), {}}}), "]# ", kLF);
}

}  // namespace

void frmFunktionerLinjara::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud7)) return;
    const Tal3 t = DraTal();
    const auto lista = BlandadLinje(t.k, t.m, t.c);
    const QString svarsEkv = LinjeEkv(float(t.k), float(t.m));
    const QString fråga = Txt("Lös ut y ur ekvationen ", kLF, " ", kLF, "#", E(lista), "# ", kLF);
    QString lösning = Txt("(Flytta först så att y-termen blir ensam. Byt tecken på termer, som byter sida.) ", kLF,
                          "#", E({{float(t.c), kY}, Lika(), {float(t.k * t.c), kX}, {float(t.m * t.c), {}}}), "# ",
                          kLF);
    // With k = 2, m = -3 and c = -2 the row above is -2y = -4x + 6, and this one adds 2y = 4x - 6.
    if (t.c < 0) lösning += Bytteckenrad(-t.c, -t.k * t.c, -t.m * t.c);
    lösning += Txt("(Dividera alla termer med talet framför y.) ", NyRad(), "#ÓSvar:Ò ", svarsEkv, "Ò#");
    SkrivUppgift(Nr, fråga, lösning, Txt("#ÓSvar: ", svarsEkv, "Ò#"), 3, 18);
}

void frmFunktionerLinjara::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud8)) return;
    const Tal3 t = DraTal();
    int nx, ny, nc;
    do {
        nx = SlumpaHeltal(1, 3, 4);
        ny = SlumpaHeltal(2, 3, 4);
        nc = SlumpaHeltal(1, 3, 4);
    } while (!(3 < nx + ny + nc && nx + ny + nc < 6));
    const int N = nx + ny + nc;
    // Coefficients with everything on one side: X·x + Y·y + K = 0. For k = 2, m = -3 and c = -2
    // that is 4x - 2y - 6 = 0.
    const int X = -t.k * t.c, Y = t.c, K = -t.m * t.c;

    std::vector<Ledterm> kanon;
    std::vector<Ledterm> xs, ys, cs;
    // The parts are fetched through Hjälp() straight after the split, before the next coefficient
    // is split.
    const auto dela = [](int tal, int antal, const QString& bokstav, std::vector<Ledterm>& grupp) {
        DelaUppTal(tal, antal);
        for (int i = 1; i <= antal; ++i) grupp.push_back({float(Hjälp().TalDelar(i)), bokstav});
    };
    dela(X, nx, kX, xs);
    dela(Y, ny, kY, ys);
    dela(K, nc, QString(), cs);
    kanon.insert(kanon.end(), xs.begin(), xs.end());
    kanon.insert(kanon.end(), ys.begin(), ys.end());
    kanon.insert(kanon.end(), cs.begin(), cs.end());
    kanon.push_back(Lika());

    // Terms of x and constants change sign because they cross the equals sign; the y terms stay as
    // they are.
    std::vector<Ledterm> flyttad(ys);
    flyttad.push_back(Lika());
    for (Ledterm e : xs) flyttad.push_back({-e.k, e.b});
    for (Ledterm e : cs) flyttad.push_back({-e.k, e.b});

    QString p;
    for (;;) {
        p = SlumpaSiffror(N + 1, false);
        const int först = p[0].digitValue();
        // Digits follow the order in kanon: x terms first, then y terms, constants and the equals
        // sign. An order that starts with a y term is drawn again. Reading one character works
        // because N + 1 stays below ten.
        if (!(först > nx && först <= nx + ny)) break;
    }
    const auto fråga_lista = Blanda(kanon, p);
    const QString svarsEkv = LinjeEkv(float(t.k), float(t.m));

    const QString fråga = Txt("Lös ut y ur ekvationen ", kLF, " ", kLF, " #", E(fråga_lista), "# ", kLF);
    QString lösning =
        Txt("(Flytta först så att y-termerna blir ensamma. Byt tecken på termer, som byter sida) ", kLF, " ", kLF,
            "#", E(flyttad), "#", NyRad(), " ", "(Räkna ihop termer av samma slag) ", kLF, "#",
            E({{float(Y), kY}, Lika(), {float(-X), kX}, {float(-K), {}}}), "# ", kLF);
    if (t.c < 0) lösning += Bytteckenrad(-Y, X, K);
    lösning += Txt("(Dividera alla termer med talet framför y) ", NyRad(), "#ÓSvar: ", svarsEkv, "Ò#");
    SkrivUppgift(Nr, fråga, lösning, Txt("#ÓSvar: ", svarsEkv, "Ò#"), 4, 18);
}

}  // namespace zok
