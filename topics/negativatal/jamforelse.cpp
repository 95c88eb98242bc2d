// Comparing negative numbers: the greater of two and the inequality sign
// between them; the mean of negative numbers and the number midway between
// two of them.

#include "topics/negativatal/negativatal.h"
#include "topics/negativatal/negativatal_intern.h"

#include "core/formelkod.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <QStringList>

#include <vector>

namespace zok {

using negativatal::Belopp;
using negativatal::kNivåerSE3;

namespace {

// The two numbers of types 2 and 3: d from -9 to -6, f from -5 to -2 (always
// the greater), and the order of the question (1: d first, 2: f first).
struct Jämförelsepar {
    int d, f, g;
    int Första() const { return g == 1 ? d : f; }
    int Andra() const { return g == 1 ? f : d; }
};

Jämförelsepar DraTalpar() {
    const int d = SH(-9, -6);
    const int f = SH(-5, -2);
    const int g = SH(1, 2);
    return {d, f, g};
}

}  // namespace

constexpr Uppgiftshuvud kNr2{
    .version = 160711,
    .rubrik = "Störst av -4 och - 7?  ",
    .sökmärken = Sök(kNivåerSE3, 3, "C"),
    .beskrivning = "Givet två negativa heltal. Ange vilket som är störst. \n",
};

void frmNegativaTal::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const Jämförelsepar t = DraTalpar();
    const QString svar = Txt("ÓSvar:Ò Talet Ó", t.f, "Ò är störst. ", NyRad());
    SkrivUppgift(Nr,
                 Txt(" Vilket tal är störst av talen ", t.Första(), " och ", t.Andra(), "? ", NyRad()),
                 Txt("Talet ", t.f, " ligger längst till höger på tallinjen. ", NyRad(), svar, NyRad(), NyRad()),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr3{
    .version = 160711,
    .rubrik = "Vilket olikhetstecken mellan -5 och -7?  ",
    .sökmärken = Sök(kNivåerSE3, 3, "CD"),
    .beskrivning = "Givet två negativa heltal med ett mellanrum. Sätt rätt olikhetstecken mellan dem. \n",
};

void frmNegativaTal::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const Jämförelsepar t = DraTalpar();
    QString svar, utläsning;
    if (t.g == 1) {
        svar = Txt("ÓSvar: ", t.d, " < ", t.f, "Ò ", NyRad());
        utläsning = Txt("(Utläses ´´minus ", TalTillText(Belopp(t.d)), " är mindre än minus ",
                        TalTillText(Belopp(t.f)), "´´. ");
    } else {
        svar = Txt("ÓSvar: ", t.f, " > ", t.d, "Ò ", NyRad());
        utläsning = Txt("(Utläses ´´minus ", TalTillText(Belopp(t.f)), " är större än minus ",
                        TalTillText(Belopp(t.d)), "´´. ");
    }
    SkrivUppgift(Nr,
                 Txt("Vilket olikhetstecken skall sättas mellan dessa tal? ", NyRad(), " #", t.Första(), "     ",
                     t.Andra(), "# ", NyRad()),
                 Txt(svar, utläsning, t.f, " ligger längst till höger på tallinjen.) "), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr31{
    .version = 160711,
    .rubrik = "Medelvärde - Bara negativa tal",
    .sökmärken = Sök("s123ytYSTE", 5, "CMK"),
    .miniräknare = true,
    .beskrivning = "Medelvärdet av 4 - 6 tal varav alla är negativa.  \nMedlet blir ett heltal. ",
    .listform = ListEnkel,
};

void frmNegativaTal::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    const int n = SlumpaHeltal(4, 6, 0);
    std::vector<int> v(static_cast<std::size_t>(n) + 1);
    int S = 0;
    for (int i = 1; i <= n; ++i) {
        v[i] = SlumpaHeltal(-12, -8, 0);
        S += v[i];
    }
    // A mean with decimals: the sum is raised to n times the next whole number
    // above the mean, and one number takes the whole rise. The sum is
    // negative, so the quotient truncated toward zero is that next number.
    if (S % n != 0) {
        const int mål = S / n * n;
        const int k = SlumpaHeltal(1, n, 0);
        v[k] += mål - S;
        S = mål;
    }
    const int M = S / n;

    QStringList lista;
    for (int i = 1; i <= n; ++i) lista << Heltalstext(v[i]);
    const QStringList blandad = RörOmStatistikUnderlag(lista.join(fk::Fältskiljare)).split(fk::Fältskiljare);
    for (int i = 1; i <= n; ++i) v[i] = CInt(LäsTal(blandad.value(i - 1)));

    QString fråga = Txt("Beräkna medelvärdet av talen ", NyRad());
    for (int i = 1; i <= n; ++i) fråga += Txt(v[i], i < n - 1 ? ", " : i == n - 1 ? " och " : ". ");

    QString summa = MedEvParentes(v[1]);
    QString skillnad = Heltalstext(v[1]);
    for (int i = 2; i <= n; ++i) {
        summa += Txt(" + ", MedEvParentes(v[i]));
        skillnad += Txt(" - ", Belopp(v[i]));
    }
    const QString svar = Txt("ÓSvar:Ò Medelvärdet är Ó", M, "Ò", NyRad());
    SkrivUppgift(Nr, fråga,
                 Txt("(Medelvärdet är summan av alla tal dividerad med antalet tal.) ", NyRad(), summa, " = ",
                     NyRad(), skillnad, " = ", S, NyRad(), "Antal tal = ", n, " ", NyRad(), "# ß", S, "÷", n,
                     "¶ = ", M, "# ", NyRad(), svar),
                 svar, 5, 19);
}

constexpr Uppgiftshuvud kNr32{
    .version = 160711,
    .rubrik = "Ber. talet mitt emellan två negativa tal  ",
    .sökmärken = Sök(kNivåerSE3, 5, "CMK"),
    .beskrivning = "Givet två negativa heltal. Beräkna talet mitt emellan. \n",
};

void frmNegativaTal::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    const int d = SH(-30, -20);
    int f = 0;
    do f = SH(-15, -5);
    while ((Belopp(d) + Belopp(f)) % 2 == 0);
    // The sum is odd: the midpoint has the decimals ,5, so it is halved as a
    // decimal number, never by whole-number division.
    const QString m = TalTillSträng((d + f) / 2.0, 1, true);
    const QString svar = Txt("ÓSvar:Ò Talet mitt emellan är Ó", m, "Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Vilket tal ligger exakt mitt emellan ", d, " och ", f, "? ", NyRad()),
                 Txt("(Talet mitt emellan är medelvärdet av talen d.v.s. summan av dem delad med två.) ", NyRad(),
                     "#ß", d, " + (", f, ")÷2¶ = ß", d, " - ", Belopp(f), "÷2¶ = ß", d + f, "÷2¶ = ", m, "# ",
                     NyRad(), svar, NyRad()),
                 svar, 0, 11);
}

}  // namespace zok
