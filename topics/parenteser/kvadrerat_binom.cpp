// Simplifying a term minus the square of a binomial, alone (37) or with a
// factor before the square (38).

#include "topics/parenteser/parenteser.h"
#include "topics/parenteser/parenteser_intern.h"

#include "core/txt.h"

#include <cstdlib>

namespace zok {

using parenteser::Bokstav;
using parenteser::Huvudet;

namespace {

// c - k(ax ∓ |j|)² and its relatives. In forms 1 and 2 the letter stands
// with a, in forms 3 and 4 with j; forms 2 and 4 put the letter after c.
// k is 1 in 37 and then never written.
void KvadreratBinom(Byte Nr, bool medFaktor) {
    const QString x = Bokstav();
    const int F = SH(1, 4);
    const int c = SH(2, 25);
    const int k = medFaktor ? static_cast<int>(SH(2, 5, c)) : 1;
    int a = SH(1, 5, c, k);
    if (F <= 2) a = SH(2, 5, c, k);
    int j = SH(1, 5, k, a);
    if (F >= 3) j = SH(2, 5, k, a);
    if (SH(1, 2) == 1) j = -j;

    const int J = std::abs(j);
    const bool bokstavMedA = F <= 2;
    const QString q = j > 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const QString r = j > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ");
    const QString kv = QStringLiteral("²");
    const QString först = Txt(c, F % 2 == 0 ? x : QString());
    const QString faktor = medFaktor ? Txt(k) : QString();

    // The binomial's two squares and the middle term, each with the factor
    // f multiplied in: letter term, middle term and number term in the
    // order of the binomial.
    const auto inre = [&](int f, const QString& mitten, const QString& sista) {
        return bokstavMedA ? Txt(f * a * a, x, kv, mitten, 2 * f * a * J, x, sista, f * j * j)
                           : Txt(f * a * a, mitten, 2 * f * a * J, x, sista, f * j * j, x, kv);
    };
    const QString E = bokstavMedA ? Txt(först, " - ", faktor, "(", a, x, q, J, ")²")
                                  : Txt(först, " - ", faktor, "(", a, q, J, x, ")²");
    const QString A = Txt(först, " - ", k, "(", inre(1, q, " + "), ")");
    const QString B = Txt(först, " - (", inre(k, q, " + "), ")");
    const QString C = Txt(först, " - ", inre(k, r, " - "));

    const int p2 = bokstavMedA ? -k * a * a : -k * j * j;
    const int p1 = 2 * a * k * j + (F % 2 == 0 ? c : 0);
    const int p0 = (F % 2 == 0 ? 0 : c) - (bokstavMedA ? k * j * j : k * a * a);
    const QString R = Ekvation(static_cast<float>(p2), x, kv, static_cast<float>(p1), x, {}, static_cast<float>(p0),
                               {}, {});

    const QString svar = Txt("ÓSvar: #", R, "Ò# ", NyRad());
    const QString lösning =
        Txt(medFaktor ? "(Kvadrera första parentesen. " : "( Kvadrera först parentesen. ", NyRad(),
            j < 0 ? "Första " : "Andra ", "kvadreringsregeln.) ", medFaktor ? Txt("#", A, "# ", NyRad()) : QString(),
            "#", B, "# ", NyRad(), "#", C, "# ", NyRad(), "#", R, "# ", NyRad(), svar);
    SkrivUppgift(Nr, Txt("Förenkla uttrycket ", NyRad(), "#", E, "# ", NyRad(), NyRad()), lösning, svar,
                 medFaktor ? 10 : 8, 11);
}

}  // namespace

constexpr Uppgiftshuvud kNr37 = Huvudet(
    72, "Förenkla 2 - (2x + 7)²  ", "S3tTSYEN", 6, "CM",
    "Förenkla uttryck med term minus en parentes med binom, som skall kvadreras.");

void frmParenteser::Nr37(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr37)) return;
    KvadreratBinom(Nr, false);
}

constexpr Uppgiftshuvud kNr38 = Huvudet(72, "Förenkla 2 - 3(2x + 7)²  ", "S3tTSYEN", 6, "CM",
                                        "Förenkla uttryck med term följd av minustecken och en faktor gånger en "
                                        "parentes med binom, som skall kvadreras.");

void frmParenteser::Nr38(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr38)) return;
    KvadreratBinom(Nr, true);
}

}  // namespace zok
