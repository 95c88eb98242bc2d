// The value of a second-degree (type 29) or third-degree (type 30)
// expression with two or three terms at x = -1, -2 or -3. The worked
// solution puts the value in place of x, writes each term's product with
// its sign and then each term's value.

#include "topics/negativatal/negativatal.h"
#include "topics/negativatal/negativatal_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <vector>

namespace zok {

using negativatal::Belopp;

namespace {

// What the two types do differently.
struct Polynomtyp {
    int lägstaForm, högstaForm;
    const char* rad2Slut;
    const char* svarFöreVärde;
    const char* svarEfterVärde;
    const char* lösningEfterVärde;
};

constexpr Polynomtyp kAndragrad{7, 9, " =# ", "ÓSvar:Ò Värdet är ", "Ò", "Ò"};
constexpr Polynomtyp kTredjegrad{1, 6, "# =", "ÓSvar:Ò # Värdet är ", "Ò# ", "Ò#"};

// " + " or " - " after the sign of x.
const char* Tecken(int x) { return x < 0 ? " - " : " + "; }

// k and "·" when k is not 1.
QString Faktor(int k) { return k == 1 ? QString() : Txt(k, "·"); }

void SkrivPolynom(Byte Nr, const Polynomtyp& typ) {
    int a = SlumpaHeltal(-4, 4, 0);
    int b = SlumpaHeltal(-4, 4, 0);
    int c = SlumpaHeltal(-4, 4, 0, b);
    int d = 0;
    do d = SlumpaHeltal(-4, 4, 0, b, c);
    while (d == a);
    const int v = SlumpaHeltal(-3, -1, 0);
    switch (SlumpaHeltal(typ.lägstaForm, typ.högstaForm, 0)) {
    case 1: c = d = 0; break;
    case 2: b = d = 0; break;
    case 3: b = c = 0; break;
    case 4: d = 0; break;
    case 5: c = 0; break;
    case 6: b = 0; break;
    case 7: a = d = 0; break;
    case 8: a = c = 0; break;
    default: a = 0; break;
    }
    const int v2 = v * v;
    const int v3 = v2 * v;
    // Only the kept terms go to Ekvation, so the first of them is written
    // without a plus sign.
    struct Term {
        float koeff;
        QString bokstav, exponent;
    };
    std::vector<Term> termer;
    const QString x = QStringLiteral("x");
    if (a != 0) termer.push_back({static_cast<float>(a), x, QStringLiteral("^3»")});
    if (b != 0) termer.push_back({static_cast<float>(b), x, QStringLiteral("^2»")});
    if (c != 0) termer.push_back({static_cast<float>(c), x, QString()});
    if (d != 0) termer.push_back({static_cast<float>(d), QString(), QString()});
    const Term& t1 = termer.at(0);
    const Term& t2 = termer.at(1);
    const QString uttryck =
        termer.size() == 2
            ? Ekvation(t1.koeff, t1.bokstav, t1.exponent, t2.koeff, t2.bokstav, t2.exponent)
            : Ekvation(t1.koeff, t1.bokstav, t1.exponent, t2.koeff, t2.bokstav, t2.exponent, termer.at(2).koeff,
                       termer.at(2).bokstav, termer.at(2).exponent);

    // The x² term leads when there is no x³ term: then its minus sign has no
    // blank after it and a plus sign is not written.
    const QString x2Tecken = a != 0 ? QString::fromLatin1(Tecken(b)) : QString::fromLatin1(b < 0 ? " -" : "");
    const QString V = MedParentes(v);
    QString rad1, rad2, rad3;
    if (a != 0) {
        rad1 += Txt("#", a < 0 ? "-" : "", "[", Faktor(Belopp(a)), V, "·", V, "·", V, "]#");
        rad2 += Txt(a < 0 ? "-" : "", "(-", Belopp(a * v3), ")");
        rad3 += Txt(a * v3 < 0 ? "-" : "", Belopp(a * v3));
    }
    if (b != 0) {
        rad1 += Txt("#", x2Tecken, "[", Faktor(Belopp(b)), V, "·", V, "]#");
        rad2 += Txt(x2Tecken, "(+", Belopp(b * v2), ")");
        rad3 += Txt(a != 0 ? Tecken(b * v2) : b * v2 < 0 ? "-" : "", Belopp(b * v2));
    }
    if (c != 0) {
        const bool klammer = Belopp(c) != 1;
        rad1 += Txt("#", Tecken(c), klammer ? Txt("[", Belopp(c), "·") : QString(), V, klammer ? "]" : "", "#");
        rad2 += Txt(Tecken(c), "(-", Belopp(c * v), ")");
        rad3 += Txt(Tecken(c * v), Belopp(c * v));
    }
    if (d != 0) {
        rad1 += Txt("#", Tecken(d), Belopp(d));
        rad2 += Txt(Tecken(d), Belopp(d));
        rad3 += Txt(Tecken(d), Belopp(d));
    }
    const int värde = a * v3 + b * v2 + c * v + d;
    const QString svar = Txt(typ.svarFöreVärde, "Ó", värde, typ.svarEfterVärde, NyRad());
    SkrivUppgift(Nr,
                 Txt("Beräkna värdet av uttrycket ", NyRad(), "#", uttryck, "# ", NyRad(), " ", NyRad(), "när x är ",
                     v, " ", NyRad()),
                 Txt(rad1, " =#", NyRad(), rad2, typ.rad2Slut, NyRad(), rad3, "#", NyRad(), typ.svarFöreVärde, "Ó",
                     värde, typ.lösningEfterVärde, NyRad()),
                 svar, 2, 11);
}

}  // namespace

constexpr Uppgiftshuvud kNr29{
    .version = 160711,
    .rubrik = "Ber. värdet andragradsuttryck neg x ",
    .sökmärken = Sök("SE3ystYTN", 4, "CRK"),
    .beskrivning = "Ett andragradsuttryk med högst tre termer. Uppgift att utan räknare beräkna värdet då x "
                   "slumpvis är -1, -2 eller -3.  ",
};

void frmNegativaTal::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    SkrivPolynom(Nr, kAndragrad);
}

constexpr Uppgiftshuvud kNr30{
    .version = 160711,
    .rubrik = "Ber. värdet tredjegradsuttryck neg x",
    .sökmärken = Sök("SE3ystYTN", 5, "CRK"),
    .beskrivning = "Ett tredjegradsuttryk med högst tre termer. Uppgift att utan räknare beräkna värdet då x "
                   "slumpvis är -1, -2 eller -3. ",
};

void frmNegativaTal::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    SkrivPolynom(Nr, kTredjegrad);
}

}  // namespace zok
