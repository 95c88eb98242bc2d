// Fractions on a number line from -3 to 3 divided in N-ths: a proper
// fraction, a mixed number and the two of them negative, read off (5) or
// marked (6).

#include "topics/koordinatsystem/koordinatsystem.h"
#include "topics/koordinatsystem/koordinatsystem_intern.h"

#include "core/fel.h"
#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"

namespace zok {

using koordinatsystem::Blankenhet;
using koordinatsystem::kSkiljare;

namespace {

constexpr const char* kNivåer = "s23tySTYEN";

// The seven whole numbers of one exercise: the denominator N, the numerators
// a (A = a/N), b (B = e + b/N), c (C = -c/N), d (D = -(f + d/N)) and the
// whole parts e and f.
struct Fyra {
    Byte N = 0, a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;

    static Fyra Dra() {
        Fyra t;
        t.N = TillByte(SH(3, 6));
        t.a = TillByte(SH(1, t.N - 1));
        t.b = TillByte(SH(1, t.N - 1, t.a));
        t.c = TillByte(SH(1, t.N - 1, t.a));
        t.d = TillByte(SH(1, t.N - 1, t.c));
        t.e = TillByte(SH(1, 2));
        t.f = TillByte(SH(1, 2, t.e));
        return t;
    }
    static Fyra Läs(const QString& Parameter) {
        const Figurdata d(Parameter);
        return {d.TalSomByte(1), d.TalSomByte(2), d.TalSomByte(3), d.TalSomByte(4),
                d.TalSomByte(5), d.TalSomByte(6), d.TalSomByte(7)};
    }
    QString Text() const {
        return Txt(N, kSkiljare, a, kSkiljare, b, kSkiljare, c, kSkiljare, d, kSkiljare, e, kSkiljare, f);
    }
};

// The empty line from -3 to 3 in N-ths with the scale numbers at the whole
// numbers, or with arrows at A, B, C and D labelled as typeset fractions
// (unreduced; a negative mixed number as "-", its whole part and the
// fraction) or with a blank each.
void RitaBråklinje(float BreddIn, Byte N, const Fyra* t, bool märkta) {
    if (N == 0) throw DivisionMedNoll();
    const double D = 1.0 / N;
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    if (!t) {
        k.Tallinje(BreddIn, -3, 3, D, -3, 1);
        return;
    }
    const double n = N;
    const QString A = märkta ? Txt("ß", t->a, "÷", N, "¶") : QStringLiteral(" ");
    const QString B = märkta ? Txt(t->e, "ß", t->b, "÷", N, "¶") : QStringLiteral(" ");
    const QString C = märkta ? Txt("-ß", t->c, "÷", N, "¶") : QStringLiteral(" ");
    const QString Dt = märkta ? Txt("-", t->f, "ß", t->d, "÷", N, "¶") : QStringLiteral(" ");
    k.Tallinje(BreddIn, -3, 3, D, -3, 1, t->a / n, A, t->e + t->b / n, B, -t->c / n, C, -t->f - t->d / n, Dt);
}

}  // namespace

constexpr Uppgiftshuvud kNr5{
    .version = 60,
    .rubrik = "Läs av  2/3,  2 1/3,  -1/3,  -1 2/3  på tallinje  ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Läs av på en tallinje #A/ Bråk mellan 0 och 1#   #B/ Blandad form#  #C/ Mellan -1 och 0#  "
                   "#D/ Negativt i blandad form# ",
    .harFigur = true,
    .harSvarsfigur = true,
    .listform = {.egenText = "Läs av    ß2÷3¶    2ß1÷3¶    - ß1÷3¶    - 1ß2÷3¶    på tallinje  "},
};

void frmKoordinatsystem::Nr5(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr5)) return;
    const Fyra t = Fyra::Dra();
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = p.FigurParameterSvar = t.Text();
    SkrivUppgift(Nr, QStringLiteral("Läs av vilka tal på tallinjen, som pilarna pekar på. "), Blankenhet(),
                 QString(), 0, 11);
}

void frmKoordinatsystem::Nr5F(Byte, const QString& Parameter, float BreddIn) {
    const Fyra t = Fyra::Läs(Parameter);
    RitaBråklinje(BreddIn, t.N, &t, false);
}

void frmKoordinatsystem::Nr5s(Byte, const QString& Parameter, float BreddIn) {
    const Fyra t = Fyra::Läs(Parameter);
    RitaBråklinje(BreddIn, t.N, &t, true);
}

constexpr Uppgiftshuvud kNr6{
    .version = 60,
    .rubrik = "Markera 2/7, 2 1/7, -1/7, -1 2/7 på tallinje  ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Markera på tallinje #A/ Bråk mellan 0 och 1#   #B/ Bråk med heltal#  #C/ och D/ Dito fast "
                   "negativa.# ",
    .harFigur = true,
    .harSvarsfigur = true,
    .listform = {.egenText = "Markera    ß2÷7¶    2ß1÷7¶    - ß1÷7¶    - 1ß2÷7¶    på tallinje  "},
};

void frmKoordinatsystem::Nr6(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr6)) return;
    const Fyra t = Fyra::Dra();
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(t.N);
    p.FigurParameterSvar = t.Text();
    const QString fråga =
        Txt("Markera var följande tal ligger på en tallinje ", NyRad(), "#A/ ß", t.a, "÷", t.N, "¶#", NyRad(),
            "#B/ ", t.e, "ß", t.b, "÷", t.N, "¶# ", NyRad(), "#C/ -ß", t.c, "÷", t.N, "¶# ", NyRad(), "#D/ -",
            t.f, "ß", t.d, "÷", t.N, "¶# ");
    SkrivUppgift(Nr, fråga, Blankenhet(), QString(), 0, 11);
}

// Only the denominator is read: the line without arrows.
void frmKoordinatsystem::Nr6F(Byte, const QString& Parameter, float BreddIn) {
    RitaBråklinje(BreddIn, Figurdata(Parameter).TalSomByte(1), nullptr, false);
}

void frmKoordinatsystem::Nr6s(Byte, const QString& Parameter, float BreddIn) {
    const Fyra t = Fyra::Läs(Parameter);
    RitaBråklinje(BreddIn, t.N, &t, true);
}

}  // namespace zok
