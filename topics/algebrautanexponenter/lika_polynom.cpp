// Equal polynomials: three polynomials of the same three terms, two in
// different orders and one with a term of the opposite sign; which two
// always have the same value?

#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/algebrautanexponenter/algebrautanexponenter_intern.h"

#include "core/falt.h"
#include "core/taltext.h"
#include "core/txt.h"

namespace zok {

using algebrautanexponenter::Huvudet;
using algebrautanexponenter::Ordning;
using algebrautanexponenter::Uttrycksterm;
using algebrautanexponenter::TvåBokstäver;
using algebrautanexponenter::Uttryck;

namespace {

// The polynomial of the terms a·L1, b·L2 and c in order m (1..6): 1 the
// terms as they stand, then a·L1 c b·L2, b·L2 a·L1 c, b·L2 c a·L1,
// c a·L1 b·L2, c b·L2 a·L1.
QString Polynom(int m, int a, int b, int c, const QString& L1, const QString& L2) {
    Fält<Uttrycksterm, 1, 3> t;
    t[1] = {a, L1};
    t[2] = {b, L2};
    t[3] = {c, QString()};
    const QString o = Ordning(m);
    const auto i = [&o](int plats) { return TeckenNummer(plats, o).toInt(); };
    return Uttryck({t[i(1)], t[i(2)], t[i(3)]});
}

}  // namespace

constexpr Uppgiftshuvud kNr17 = Huvudet(
    60, "Vilka polynom ´´är lika´´?", 4, "C",
    "Tre polynom med tre termer. Två har samma termer men i olika ordning. I ett polynom har en av termerna annat "
    "tecken. Vilka två har alltid samma värde? ");

void frmAlgebraUtanExponenter::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    int a = SlumpaHeltal(-9, 9, 0);
    int b = SlumpaHeltal(-9, 9, 0, a, -a);
    int c = SlumpaHeltal(-9, 9, 0, a, b);
    const auto [L1, L2] = TvåBokstäver();
    const int m1 = SlumpaHeltal(1, 6, 0);
    const int m2 = SlumpaHeltal(1, 6, m1);
    // X and Y are the equal pair.
    const QString X = Polynom(m1, a, b, c, L1, L2);
    const QString Y = Polynom(m2, a, b, c, L1, L2);
    // Z has one term of the opposite sign, in a third order.
    const int s = SlumpaHeltal(1, 3, 0);
    if (s == 1) a = -a;
    if (s == 2) b = -b;
    if (s == 3) c = -c;
    const int m3 = SlumpaHeltal(1, 6, m1, m2);
    const QString Z = Polynom(m3, a, b, c, L1, L2);

    const int q = SlumpaHeltal(1, 6, 0);
    Fält<QString, 1, 3> P;
    P[1] = X;
    P[2] = Y;
    P[3] = Z;
    const QString placering = QStringList{"123", "132", "213", "231", "321", "312"}.value(q - 1);
    const auto vid = [&](int plats) { return P[TeckenNummer(plats, placering).toInt()]; };
    const QString par = q == 1 || q == 3 ? QStringLiteral("ÓA/Ò och ÓB/Ò ")
                        : q == 2 || q == 4 ? QStringLiteral("ÓA/Ò och ÓC/Ò ")
                                           : QStringLiteral("ÓB/Ò och ÓC/Ò ");

    const QString svar = Txt("ÓSvar:Ò Uttrycken i ", par, " har Ósamma värdeÒ. ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Vilka två av följande uttryck har alltid samma värde? ", NyRad(), "#A/ ", vid(1), "#", NyRad(),
                     "#B/ ", vid(2), "#", NyRad(), "#C/ ", vid(3), "#", NyRad()),
                 Txt(svar, "(Samma termer med samma tecken men i olika ordning.) "), svar, 4, 11);
}

}  // namespace zok
