// The conjugate rule: discovered on (a + b)(a - b) (31), applied to two
// letters (32, 34), to a letter and a number (33) and to two terms with
// coefficients (35, 36); in 34 and 36 the plus parenthesis has its terms
// in the other order.

#include "topics/parenteser/parenteser.h"
#include "topics/parenteser/parenteser_intern.h"

#include "core/txt.h"

namespace zok {

using parenteser::Huvudet;

namespace {

const char* const kMedKonjugat = "Multiplicera med hjälp av konjugatregeln  ";
const char* const kFörstaMinusAndra = "(´´Första i kvadrat minus andra i kvadrat´´) ";

// V1 and a different V2 from c to z, f not allowed; x and y when only the
// usual letters are wanted.
std::pair<QString, QString> TvåBokstäver() {
    const QString V1 = SlumpaBokstav("c", "z", false);
    QString V2;
    // Equal letters would make the difference of squares 0, so the second letter is drawn until it
    // differs from the first.
    do V2 = SlumpaBokstav("c", "z", false);
    while (V2 == V1);
    // Both letters are replaced together, after the draw, so the pair still consists of two
    // different letters.
    if (Flaggor().VanligaBeteckningar) return {QStringLiteral("x"), QStringLiteral("y")};
    return {V1, V2};
}

// The order of the arguments decides the sign: V1 must be the letter that stands first in the
// minus parenthesis. For (x - p)(x + p) that is x, giving x² - p²; swapped arguments would give
// the opposite value.
QString Kvadratdifferens(const QString& V1, const QString& V2) {
    return Txt("ÓSvar:Ò #Ó", V1, "^2» - ", V2, "^2»Ò# ", NyRad());
}

// Types 35 and 36: the letters, a, b and the order.
struct Koefficientpar {
    QString V1, V2;
    // e is the order of the parentheses: 1 puts the plus parenthesis first, 2 the minus
    // parenthesis.
    int a = 0, b = 0, e = 0;
    QString Plus() const { return Txt(a, V1, " + ", b, V2); }
    QString Minus() const { return Txt(a, V1, " - ", b, V2); }
    // Each coefficient moves with its letter, so the value is that of Plus: a = 2 and b = 3 give
    // 3y + 2x instead of 2x + 3y.
    QString PlusBytt() const { return Txt(b, V2, " + ", a, V1); }
    // The coefficients are squared along with the letters, so 2x and 3y give 4x² - 9y². The caller
    // passes the end of the formula in slut, because the text after it differs between the
    // exercises.
    QString Svar(const char* slut) const {
        return Txt("ÓSvar:Ò #Ó", a * a, V1, "^2»", " - ", b * b, V2, "^2»Ò", slut, NyRad());
    }
};
Koefficientpar DraKoefficientpar() {
    Koefficientpar k;
    std::tie(k.V1, k.V2) = TvåBokstäver();
    k.a = SH(2, 9);
    // b differs from a, and both are at least 2, so each term shows a coefficient and the two are
    // never the same.
    k.b = SH(2, 9, k.a);
    k.e = SH(1, 2);
    return k;
}

}  // namespace

constexpr Uppgiftshuvud kNr31 = Huvudet(60, "Multiplicera (a + b)·(a - b)", "S3tTSYEN", 4, "DCM",
                                        "Multiplicera (a + b)(a - b).  ´´Upptäck´´ konjugatregeln. ");

void frmParenteser::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    const QString svarsrad = QStringLiteral("ÓSvar:Ò #Óa^2» -  b^2»Ò# ");
    // The first row shows all four products, so that -ab and +ab can be seen to cancel before the
    // rule gets its name.
    const QString lösning =
        Txt(" #a^2» - ab + ab - b^2»# ", NyRad(), svarsrad, NyRad(),
            "(Svaret blir ´´Första i kvadrat minus andra i kvadrat´´. ", NyRad(), "Kallas KONJUGATREGELN. ", NyRad(),
            "Den kan användas som regel vid multiplikation av två binom, som är likadana sånär som på tecknet mellan "
            "termerna.) ",
            NyRad());
    SkrivUppgift(Nr, "Multiplicera #(a + b)(a - b)# ", lösning, Txt(svarsrad, NyRad()), 2, 18);
}

constexpr Uppgiftshuvud kNr32 =
    Huvudet(60, "Mult (x - p)(x + p) med konj.regeln ", "S3tTSYEN", 4, "DCM",
            "Multiplikation mellan binom direkt enligt konjugatregeln, fast med andra variabler än a och b. Plus i "
            "sista parentesen.  ");

void frmParenteser::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    const auto [V1, V2] = TvåBokstäver();
    // Swapping the parentheses does not change the product, so the answer is the same although the
    // minus parenthesis stands first here.
    const QString A = Kvadratdifferens(V1, V2);
    SkrivUppgift(Nr, Txt(kMedKonjugat, NyRad(), "#(", V1, " - ", V2, ")(", V1, " + ", V2, ")# "),
                 Txt(A, "(´´Första i kvadrat minus andra i kvadrat´´ ", NyRad(),
                     "Ordningen mellan parenteserna spelar ingen roll.) "),
                 A, 1, 11);
}

constexpr Uppgiftshuvud kNr33 = Huvudet(
    72, "Mult (x - 3)(x + 3) med konj.regeln ", "S3tTSYEN", 4, "DCM",
    "Multiplikation mellan binom direkt enligt konjugatregeln. Ena termen en variabel andra ett tal. ");

void frmParenteser::Nr33(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr33)) return;
    QString V = SlumpaBokstav("c", "z", true);
    if (Flaggor().VanligaBeteckningar) V = QStringLiteral("x");
    const int n = SH(1, 9);
    // g = 1 and 2 put the letter first in both parentheses, 3 and 4 the number; odd values begin
    // with the plus parenthesis.
    const int g = SH(1, 4);
    const QString P1 = Txt("(", V, " + ", n, ")"), P2 = Txt("(", V, " - ", n, ")");
    const QString P3 = Txt("(", n, " + ", V, ")"), P4 = Txt("(", n, " - ", V, ")");
    const QString X = g == 1 ? P1 + P2 : g == 2 ? P2 + P1 : g == 3 ? P3 + P4 : P4 + P3;
    // The split at 2 must agree with the choice of X, because the sign depends on which term comes
    // first. With n = 3, g = 2 gives (x - 3)(x + 3) = x² - 9, while g = 4 gives (3 - x)(3 + x) = 9
    // - x².
    const QString D = g <= 2 ? Txt(V, "² - ", n * n) : Txt(n * n, " - ", V, "²");
    const QString A = Txt("ÓSvar: ", "#", D, "# ", "Ò ", NyRad());
    SkrivUppgift(Nr, Txt(kMedKonjugat, NyRad(), "#", X, "# ", NyRad(), NyRad()),
                 Txt(A, kFörstaMinusAndra, NyRad()), A, 1, 11);
}

constexpr Uppgiftshuvud kNr34 = Huvudet(60, "Mult (x - p)(p + x) med konj.regeln ", "S3tTSYEN", 5, "DCM",
                                        "Multiplikation mellan binom enligt konjugatregeln. Termerna måste först byta "
                                        "plats i ´´plusparentesen´´. Ordningen mellan parenteserna slumpas. ");

void frmParenteser::Nr34(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr34)) return;
    const auto [V1, V2] = TvåBokstäver();
    const int d = SH(1, 2);
    // Only the plus parenthesis may swap its terms, since a sum does not depend on the order.
    // Swapping in the minus parenthesis would change the sign of the answer.
    const QString plusBytt = Txt("(", V2, " + ", V1, ")"), plus = Txt("(", V1, " + ", V2, ")");
    const QString minus = Txt("(", V1, " - ", V2, ")");
    const QString fråga = d == 1 ? plusBytt + minus : minus + plusBytt;
    // Uses the same d as the question, so the solution changes the order of the terms but not of
    // the parentheses: (x - p)(p + x) becomes (x - p)(x + p), and the answer is x² - p².
    const QString ordnad = d == 1 ? plus + minus : minus + plus;
    const QString A = Kvadratdifferens(V1, V2);
    SkrivUppgift(Nr, Txt(kMedKonjugat, NyRad(), "#", fråga, "# "),
                 Txt("Termerna i ´´plusparentesen´´ kan byta plats  ", NyRad(), "#", ordnad, "# ", NyRad(),
                     "Konjugatregeln ger ", NyRad(), A, NyRad(), kFörstaMinusAndra),
                 A, 1, 11);
}

constexpr Uppgiftshuvud kNr35 = Huvudet(60, "Multiplicera (2x + 3y)(2x - 3y)", "S3tTSYEN", 5, "DCM",
                                        "Konjugatregeln utan platsbyte i plusparentesen. Variabler med koefficienter. ");

void frmParenteser::Nr35(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr35)) return;
    const Koefficientpar k = DraKoefficientpar();
    // Both orders have the same product, so the answer does not look at e: (2x + 3y)(2x - 3y) and
    // (2x - 3y)(2x + 3y) both give 4x² - 9y².
    const QString X = k.e == 1 ? Txt("#(", k.Plus(), ")(", k.Minus(), ")# ") : Txt("#(", k.Minus(), ")(", k.Plus(), ")# ");
    const QString A = k.Svar("# ");
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), X),
                 Txt(A, "(Två likadana parenteser men med olika tecken. ", NyRad(), "Konjugatregeln kan användas. ",
                     NyRad(), "´´Första i kvadrat minus andra i kvadrat´´.) ", NyRad()),
                 A, 2, 11);
}

constexpr Uppgiftshuvud kNr36 = Huvudet(60, "Multiplicera (3y + 2x)(2x - 3y)", "S3tTSYEN", 5, "CM",
                                        "Konjugatregeln efter platsbyte i plusparentesen. Variabler med koefficienter. ");

void frmParenteser::Nr36(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr36)) return;
    const Koefficientpar k = DraKoefficientpar();
    const QString X =
        k.e == 1 ? Txt("#(", k.PlusBytt(), ")(", k.Minus(), ")# ") : Txt("#(", k.Minus(), ")(", k.PlusBytt(), ")# ");
    // Repeats the question with Plus in place of PlusBytt and must test e in the same way. For e =
    // 1, (3y + 2x)(2x - 3y) is rewritten as (2x + 3y)(2x - 3y), where the rule applies directly
    // and gives 4x² - 9y².
    const QString ordnad =
        k.e == 1 ? Txt("#(", k.Plus(), ")(", k.Minus(), ").# ") : Txt("#(", k.Minus(), ")(", k.Plus(), ").# ");
    const QString A = k.Svar("#");
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), X),
                 Txt("Termerna i ´´plusparentesen´´ kan byta plats ", NyRad(), ordnad, "Konjugatregeln ger ", NyRad(),
                     A, kFörstaMinusAndra, NyRad()),
                 A, 2, 11);
}

}  // namespace zok
