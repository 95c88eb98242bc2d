/*
 * Produces the simplest square-root exercises and holds the number drawing and equation writing
 * that the harder types build on. The constructor's table leads from a type number to its method.
 * Each method written here first asks for the header and stops if that returns false, then draws
 * its letter or numbers and hands question, full solution and short answer to SkrivUppgift. For
 * equations solved by squaring, DraRotpar starts from the two roots and works back to c and d.
 * KvadreradeRader and PqRader turn that one Rotpar into solution rows, so both must be given the
 * same pair and letter.
 */
#include "topics/ekvationmedrottecken/ekvationmedrottecken.h"

#include "topics/ekvationmedrottecken/ekvationmedrottecken_intern.h"

#include "core/dispatcher.h"
#include "core/fel.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <array>
#include <cmath>
#include <optional>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::MedListrubrik;
using namespace ekvationmedrottecken;

namespace ekvationmedrottecken {

// Ekvation takes its terms as separate arguments, so the list is spread over seven slots and the
// empty ones are passed as nullopt with blank texts. The relation sign takes up a slot too, which
// leaves six for real terms. An empty list and an eighth term both throw.
QString Ekv(std::initializer_list<Ekvterm> termer) {
    std::array<std::optional<Ekvterm>, 7> t{};
    std::size_t i = 0;
    for (const Ekvterm& term : termer) {
        if (i >= t.size()) throw OgiltigtArgument(QStringLiteral("Fler än sju termer"));
        t[i++] = term;
    }
    const auto k = [&t](std::size_t n) { return t[n] ? std::optional<float>(t[n]->koeff) : std::nullopt; };
    const auto b = [&t](std::size_t n) { return t[n] ? t[n]->bokstav : QString(); };
    const auto e = [&t](std::size_t n) { return t[n] ? t[n]->exponent : QString(); };
    if (!t[0]) throw OgiltigtArgument(QStringLiteral("Ekvation utan termer"));
    return Ekvation(t[0]->koeff, b(0), e(0), k(1), b(1), e(1), k(2), b(2), e(2), k(3), b(3), e(3), k(4), b(4), e(4),
                    k(5), b(5), e(5), k(6), b(6), e(6));
}

QString T2(double v) { return TalTillSträng(v, 2, false); }

// Squaring √(L + d) = L + c gives L² + (2c - 1)L + c² - d = 0, and matching this with p and q
// gives c = (p + 1)/2 and d = c² - q. With a = 2 and b = -8 the roots are 1 and -4, p = 3, q = -4,
// c = 2 and d = 8. The root 1 fits, since √9 = 3 = 1 + 2, while -4 gives √4 = 2 against -2.
Rotpar DraRotpar() {
    for (;;) {
        const int a = SH(-9, 9, 0);
        // Leaving out a and |a| rules out a double root. For a negative a it also rules out b =
        // -a; for a positive a that pair gets through and is dropped below, because p becomes 0.
        const int b = SH(-9, 9, 0, a, a < 0 ? -a : a);
        Rotpar r;
        r.r1 = static_cast<float>(a) / 2.0f;
        r.r2 = static_cast<float>(b) / 2.0f;
        r.p = -r.r1 - r.r2;
        r.q = r.r2 * r.r1;
        r.c = (r.p + 1.0f) / 2.0f;
        r.d = r.c * r.c - r.q;
        const float tioD = 10.0f * r.d, tioC = 10.0f * r.c;
        // The values are whole numbers over powers of two, so these float tests are exact; a
        // quarter fails, as 10 · 0.25 = 2.5. If a root made L + c zero, c would equal d, which is
        // refused. The two values of root + c add up to 1, and as unequal halves other than 0 one
        // is positive and one negative, so exactly one root is true.
        if (ÄrHeltal(tioD) && ÄrHeltal(tioC) && r.c != r.d && r.q != 0 && r.p != 0 && r.c != 0 && r.d != 0) return r;
    }
}

// A zero would come out as " - 0", but DraRotpar lets neither c nor d be 0.
QString VariabelFörst(const QString& L, float tal) {
    return Txt(L, tal > 0 ? " + " : " - ", Taltext(std::fabs(tal)));
}

QString TalFörst(const QString& L, float tal) { return Txt(tal < 0 ? "-" : "", Taltext(std::fabs(tal)), " + ", L); }

// The layout must be the number the caller used for its question: 1-4 put the root side on the
// left, 1, 2, 5 and 6 write the variable first under the root, and odd numbers write it first
// outside.
QString KvadreradeRader(const QString& L, const Rotpar& r, int layout) {
    const float c = r.c, d = r.d, cc = c * c, tvåC = 2 * c;
    const Ekvterm x = Var(1, L), x2 = Kvadrat(L), cx = Var(tvåC, L), C2 = Tal(cc), D = Tal(d), lika = Lika();
    QString rad1;
    switch (layout) {
        case 1: rad1 = Ekv({x, D, lika, x2, cx, C2}); break;
        case 2: rad1 = Ekv({x, D, lika, C2, cx, x2}); break;
        case 3: rad1 = Ekv({D, x, lika, x2, cx, C2}); break;
        case 4: rad1 = Ekv({D, x, lika, C2, cx, x2}); break;
        case 5: rad1 = Ekv({x2, cx, C2, lika, x, D}); break;
        case 6: rad1 = Ekv({C2, cx, x2, lika, x, D}); break;
        case 7: rad1 = Ekv({x2, cx, C2, lika, D, x}); break;
        default: rad1 = Ekv({C2, cx, x2, lika, D, x}); break;
    }
    // Both terms of the root side move over to the square. Row 3 collects them: 2c - 1 is p and c²
    // - d is q, so c = 2 and d = 8 give 3 and -4, the numbers PqRader goes on with.
    const Ekvterm minusX = Var(-1, L), minusD = Tal(-d), pX = Var(tvåC - 1, L), Q = Tal(cc - d);
    const bool rotTillVänster = layout <= 4;
    const QString rad2 = rotTillVänster ? Ekv({lika, x2, cx, minusX, C2, minusD}) : Ekv({x2, cx, minusX, C2, minusD, lika});
    const QString rad3 = rotTillVänster ? Ekv({lika, x2, pX, Q}) : Ekv({x2, pX, Q, lika});
    return Txt("#", rad1, "# ", NyRad(), "#", rad2, "# ", NyRad(), "#", rad3, "# ", NyRad());
}

// The roots are listed as drawn, not by size, and are read from r rather than from the formula
// rows, so p and q in r must belong to r1 and r2.
QString PqRader(const QString& L, const Rotpar& r) {
    const frmEkvationMedRottecken& g = Generator<frmEkvationMedRottecken>();
    return Txt("pq-formeln med #p = ", T2(r.p), "# och #q = ", T2(r.q), "# ", NyRad(), g.pqFormeln1(L, r.p, r.q), " ",
               NyRad(), g.pqFormeln3(L, r.p, r.q), " ", NyRad(), "#", L, "¿1« = ", T2(r.r1), "# och  #", L,
               "¿2« = ", T2(r.r2), "# ", NyRad());
}

}  // namespace ekvationmedrottecken

frmEkvationMedRottecken::frmEkvationMedRottecken() {
    using T = frmEkvationMedRottecken;
    // A new type needs a row here as well as its declaration in the class.
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},
        {5, Metod(this, &T::Nr5)},
        {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},
        {8, Metod(this, &T::Nr8)},
        {9, Metod(this, &T::Nr9)},
    });
    m_figurBaraMedFigurmetod = true;
}

// The rows are built by topic 10's window, the one place they are written.
QString frmEkvationMedRottecken::pqFormeln1(const QString& Bokstav, PqTal p1, PqTal q1) const {
    // The parameter Bokstav hides the function of the same name that the using declaration brings
    // in, so here it is the caller's letter.
    return Generator<frmEkvationerAndraGraden>().pqFormeln1(Bokstav, p1, q1);
}
QString frmEkvationMedRottecken::pqFormeln2(const QString& Bokstav, PqTal p1, PqTal q1) const {
    return Generator<frmEkvationerAndraGraden>().pqFormeln2(Bokstav, p1, q1);
}
QString frmEkvationMedRottecken::pqFormeln3(const QString& Bokstav, PqTal pin, PqTal qin) const {
    return Generator<frmEkvationerAndraGraden>().pqFormeln3(Bokstav, pin, qin);
}
QString frmEkvationMedRottecken::pqFormeln4(const QString& Bokstav, PqTal pin, PqTal qin) const {
    return Generator<frmEkvationerAndraGraden>().pqFormeln4(Bokstav, pin, qin);
}
QString frmEkvationMedRottecken::pqFormeln5(const QString& Bokstav, PqTal p, PqTal q) const {
    return Generator<frmEkvationerAndraGraden>().pqFormeln5(Bokstav, p, q);
}
QString frmEkvationMedRottecken::pqFormeln6(const QString& Bokstav, PqTal p, PqTal q, const QString& TeckenIn) const {
    return Generator<frmEkvationerAndraGraden>().pqFormeln6(Bokstav, p, q, TeckenIn);
}

namespace {

constexpr Uppgiftshuvud kNr1 = MedListrubrik(
    Rothuvud("Beräkna ´´Roten ur x gånger Roten ur x ´´", 4, "BDT",
             "Inse att definitionen av #®  ¤# gör att #® a¤ · ® a¤ = a.# "),
    "Beräkna ® x¤ · ® x¤ ");
constexpr Uppgiftshuvud kNr2 =
    MedListrubrik(Rothuvud("Lös  ´´Roten ur x = ett positivt tal´´  ", 4, "CD",
                           "Lös en ekvation av typen #® x¤ · ® x¤ = a,# där a är ett positivt heltal. "),
                  "Lös ekvationen ® x¤ = 7  ");
// The catalogue title ends in a straight double quote after the closing marks.
constexpr Uppgiftshuvud kNr3 = MedListrubrik(
    Rothuvud("Lös ´´Roten ur x = ett negativt tal´´ \"", 5, "B",
             "VL är roten ur variabeln. HL är ett negativt tal. Ingen lösning eftersom ´´roten ur...´´ betyder "
             "´´Det positiva tal som ...´´.  "),
    "Lös ekvationen ® x¤ = -7  ");

}  // namespace

void frmEkvationMedRottecken::Nr1(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr1)) return;
    // The letter is drawn even when the flag then replaces it with x.
    const QString a = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("z"), false);
    const QString L = Flaggor().VanligaBeteckningar ? QStringLiteral("x") : a;
    const QString svar = Txt("ÓSvar: #® ", L, "¤ · ® ", L, "¤# = ", L, "Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#® ", L, "¤ · ® ", L, "¤# "),
                 Txt(svar, "(Enligt definitionen gäller  ´´Roten ur ", L, "´´ är det positiva tal, som gånger sig själv blir ",
                     L, ".) ", NyRad()),
                 svar, 0, 11);
}

void frmEkvationMedRottecken::Nr2(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr2)) return;
    const QString L = Bokstav();
    // Starting at 2 keeps the answer n² different from the number in the question: 7 gives 49.
    const int n = SH(2, 9);
    const QString svar = Txt("ÓSvar: ", L, " = ", n * n, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#® ", L, "¤ = ", n, "# ", NyRad()),
                 Txt("(Ett sätt att lösa ekvationen är att kvadrera båda leden. ", NyRad(), "#® ", L, "¤ · ® ", L,
                     "¤ = ", n, "·", n, ")# ", NyRad(), svar),
                 svar, 0, 11);
}

void frmEkvationMedRottecken::Nr3(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    const QString L = Bokstav();
    // n is drawn positive and the minus sign is fixed text in the question, so the right side is
    // negative for every draw.
    const int n = SH(2, 19);
    const QString svar = Txt("ÓSvar: Ekvationen har ingen lösning.Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#® ", L, "¤ = -", n, "# ", NyRad()),
                 Txt(svar, "(Enligt definitionen betyder #® ", L, "¤# ´´Det POSITIVA tal som gånger sig själv blir ", L,
                     "´´. ", "Alltså kan inte #® ", L, "¤# vara ett negativt tal.) ", NyRad(),
                     "(Definierar man något som heter komplexa tal, finns det lösning.) "),
                 svar, 0, 18);
}

}  // namespace zok
