// Tenths on number lines: two numbers with one decimal on a line of 2.4
// units around three whole-number scale marks, divided in tenths (7-10) or
// in fifths (11-14), read off from arrows or marked on the bare line.

#include "topics/koordinatsystem/koordinatsystem.h"
#include "topics/koordinatsystem/koordinatsystem_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using koordinatsystem::Blankenhet;
using koordinatsystem::Pilar;
using koordinatsystem::RitaDecimallinje;
using koordinatsystem::Tallinjeparametrar;

namespace {

constexpr const char* kNivåer = "s123tySTYEN";

// One member of the family: its numbers' sign, the step between division
// marks and, for a reading type, its fixed question (a marking type names
// its two numbers).
struct Tiondelstyp {
    bool positiv;
    double indelning;
    const char* läsfråga;
};

constexpr const char* kLäsAv = "Läs av vilka tal pilarna pekar på";
constexpr const char* kVilka = "Vilka tal på tallinjen har markerats med pilar? ";

// The line has the scale numbers x, x + 1 and x + 2 and reaches two tenths
// beyond the outer ones. The two numbers are whole tenths strictly between
// x and x + 2, never with the tenths digit 0 or 5, at least 0.6 apart.
//
// The negative types draw x from -8 to -2, so both numbers are negative as
// the types' titles and descriptions say (with x = -1 the line would run
// from -1.2 to 1.2 and both numbers could be positive).
void Tiondelar(Byte Nr, const Tiondelstyp& typ) {
    const Heltal a = typ.positiv ? SH(2, 6) : SH(-8, -4);
    const Heltal x = SH(a, a + 2);

    Tallinjeparametrar t;
    t.Lägsta = CSng(x - 0.2);
    t.Högsta = CSng(t.Lägsta + 2.4);
    t.SkalTal1 = CSng(t.Lägsta + 0.2);
    t.Indelning = CSng(typ.indelning);
    t.SkalDiff = 1;

    // In whole tenths: three tenths inside either end of the line.
    const int låg = 10 * x + 1, hög = 10 * x + 19;
    Heltal p = 0, q = 0;
    do p = SH(låg, hög);
    while (p % 5 == 0);
    do q = SH(låg, hög);
    while (q % 5 == 0 || std::abs(q - p) <= 5);
    t.Tal1 = CSng(p / 10.0);
    t.Tal2 = CSng(q / 10.0);

    Uppgiftsplats& pl = Plats(Nr);
    pl.FigurParameter = pl.FigurParameterSvar = t.Text();
    const QString fråga = typ.läsfråga ? QString::fromUtf8(typ.läsfråga)
                                       : Txt("Markera talen ", TalTillSträng(t.Tal2, 3), " och ",
                                             TalTillSträng(t.Tal1, 3), " på tallinjen. ", NyRad());
    SkrivUppgift(Nr, fråga, Blankenhet(), QString(), 0, 11);
}

constexpr Tiondelstyp kPosTiondelarLäs{true, 0.1, kLäsAv};
constexpr Tiondelstyp kPosTiondelarMarkera{true, 0.1, nullptr};
constexpr Tiondelstyp kNegTiondelarLäs{false, 0.1, kVilka};
constexpr Tiondelstyp kNegTiondelarMarkera{false, 0.1, nullptr};
constexpr Tiondelstyp kPosFemtedelarLäs{true, 0.2, kLäsAv};
constexpr Tiondelstyp kPosFemtedelarMarkera{true, 0.2, nullptr};
constexpr Tiondelstyp kNegFemtedelarLäs{false, 0.2, kVilka};
constexpr Tiondelstyp kNegFemtedelarMarkera{false, 0.2, nullptr};

constexpr Listform kDold{Listform::Slag::Utelämnad};

}  // namespace

constexpr Uppgiftshuvud kNr7{
    .version = 130311,
    .rubrik = "Läs pos. tiondelar på tallinje (10-indeln.)",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Pilar pekar på två tal på tallinje indelad i tiondelar. Läs av talen pilarna pekar på. ",
    .harFigur = true,
    .harSvarsfigur = true,
    .listform = kDold,
};

void frmKoordinatsystem::Nr7(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr7)) Tiondelar(Nr, kPosTiondelarLäs);
}
void frmKoordinatsystem::Nr7F(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Omärkta);
}
void frmKoordinatsystem::Nr7s(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Märkta);
}

constexpr Uppgiftshuvud kNr8{
    .version = 150730,
    .rubrik = "Markera pos. tiondelar på tallinje (10-indeln.)",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Två positiva tal givna med en decimal (ej noll). Deras lägen skall markeras på en given "
                   "tallinje med tiondelsindelning mellan heltalen.   ",
    .harFigur = true,
    .harSvarsfigur = true,
    .listform = kDold,
};

void frmKoordinatsystem::Nr8(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr8)) Tiondelar(Nr, kPosTiondelarMarkera);
}
void frmKoordinatsystem::Nr8F(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Inga);
}
void frmKoordinatsystem::Nr8s(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Märkta);
}

constexpr Uppgiftshuvud kNr9{
    .version = 150730,
    .rubrik = "Läs neg. tiondelar på tallinje (10-indeln.)",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Två negativa tal med en decimal (ej noll) visas markerade på en tallinje. Uppgiften är att "
                   "läsa av vilka tal, som markerats.  ",
    .harFigur = true,
    .harSvarsfigur = true,
    .listform = kDold,
};

void frmKoordinatsystem::Nr9(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr9)) Tiondelar(Nr, kNegTiondelarLäs);
}
void frmKoordinatsystem::Nr9F(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Omärkta);
}
void frmKoordinatsystem::Nr9s(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Märkta);
}

constexpr Uppgiftshuvud kNr10{
    .version = 150730,
    .rubrik = "Markera neg. tiondelar på tallinje (10-indeln.)",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Två negativa tal givna med en decimal (ej noll). Deras lägen skall markeras på en given "
                   "tallinje med tiondelsindelning mellan heltalen.   ",
    .harFigur = true,
    .harSvarsfigur = true,
    .listform = kDold,
};

void frmKoordinatsystem::Nr10(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr10)) Tiondelar(Nr, kNegTiondelarMarkera);
}
void frmKoordinatsystem::Nr10F(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Inga);
}
void frmKoordinatsystem::Nr10s(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Märkta);
}

// The line of this type is divided in fifths; its description says so.
constexpr Uppgiftshuvud kNr11{
    .version = 150730,
    .rubrik = "Läs pos. tiondelar på tallinje (5-indeln.)",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Pilar pekar på två tal på tallinje indelad i femtedelar. Läs av talen pilarna pekar på. ",
    .harFigur = true,
    .harSvarsfigur = true,
    .listform = kDold,
};

void frmKoordinatsystem::Nr11(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr11)) Tiondelar(Nr, kPosFemtedelarLäs);
}
void frmKoordinatsystem::Nr11F(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Omärkta);
}
void frmKoordinatsystem::Nr11s(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Märkta);
}

constexpr Uppgiftshuvud kNr12{
    .version = 150730,
    .rubrik = "Markera pos. tiondelar på tallinje (5-indeln.)",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Två positiva tal givna med en decimal (ej noll). Deras lägen skall markeras på en given "
                   "tallinje med femtedelsindelning mellan heltalen.   ",
    .harFigur = true,
    .harSvarsfigur = true,
    .listform = kDold,
};

void frmKoordinatsystem::Nr12(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr12)) Tiondelar(Nr, kPosFemtedelarMarkera);
}
void frmKoordinatsystem::Nr12F(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Inga);
}
void frmKoordinatsystem::Nr12S(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Märkta);
}

constexpr Uppgiftshuvud kNr13{
    .version = 150730,
    .rubrik = "Läs neg. tiondelar på tallinje (5-indeln.)",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Två negativa tal med en decimal (ej noll) visas markerade på en tallinje. Uppgiften är att "
                   "läsa av vilka tal, som markerats.  ",
    .harFigur = true,
    .harSvarsfigur = true,
    .listform = kDold,
};

void frmKoordinatsystem::Nr13(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr13)) Tiondelar(Nr, kNegFemtedelarLäs);
}
void frmKoordinatsystem::Nr13F(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Omärkta);
}
void frmKoordinatsystem::Nr13s(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Märkta);
}

constexpr Uppgiftshuvud kNr14{
    .version = 150730,
    .rubrik = "Markera neg. tiondelar på tallinje (5-indeln.)",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Två negativa tal givna med en decimal (ej noll). Deras lägen skall markeras på en given "
                   "tallinje med femtedelsindelning mellan heltalen.   ",
    .harFigur = true,
    .harSvarsfigur = true,
    .listform = kDold,
};

void frmKoordinatsystem::Nr14(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr14)) Tiondelar(Nr, kNegFemtedelarMarkera);
}
void frmKoordinatsystem::Nr14F(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Inga);
}
void frmKoordinatsystem::Nr14s(Byte, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Pilar::Märkta);
}

}  // namespace zok
