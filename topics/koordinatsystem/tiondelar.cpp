// Tenths on number lines: two numbers with one decimal on a line of 2.4
// units around three whole-number scale marks, divided in tenths (7-10) or
// in fifths (11-14), read off from arrows or marked on the bare line.

#include "topics/koordinatsystem/koordinatsystem.h"
#include "topics/koordinatsystem/koordinatsystem_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cstdlib>

namespace zok {

using koordinatsystem::Blankenhet;
using koordinatsystem::Linjehuvud;
using koordinatsystem::Pilar;
using koordinatsystem::RitaDecimallinje;
using koordinatsystem::Tallinjeparametrar;

namespace {

constexpr const char* kNivåer = "s123tySTYEN";

// One member of the family: its header, its numbers' sign, the step between
// division marks and, for a reading type, its fixed question (a marking
// type names its two numbers).
struct Tiondelstyp {
    Uppgiftshuvud huvud;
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
void SkrivTiondelar(Byte Nr, const Tiondelstyp& typ) {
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

constexpr const char* kMarkeraPos10 = "Två positiva tal givna med en decimal (ej noll). Deras lägen skall markeras "
                                      "på en given tallinje med tiondelsindelning mellan heltalen.   ";
constexpr const char* kLäsNeg = "Två negativa tal med en decimal (ej noll) visas markerade på en tallinje. "
                                "Uppgiften är att läsa av vilka tal, som markerats.  ";
constexpr const char* kMarkeraNeg10 = "Två negativa tal givna med en decimal (ej noll). Deras lägen skall markeras "
                                      "på en given tallinje med tiondelsindelning mellan heltalen.   ";
constexpr const char* kMarkeraPos5 = "Två positiva tal givna med en decimal (ej noll). Deras lägen skall markeras "
                                     "på en given tallinje med femtedelsindelning mellan heltalen.   ";
constexpr const char* kMarkeraNeg5 = "Två negativa tal givna med en decimal (ej noll). Deras lägen skall markeras "
                                     "på en given tallinje med femtedelsindelning mellan heltalen.   ";

// Exercises 7 to 14. The line of 11 is divided in fifths, and its
// description says so.
constexpr std::array<Tiondelstyp, 8> kTiondelar{{
    {Linjehuvud(130311, "Läs pos. tiondelar på tallinje (10-indeln.)", kNivåer, 2,
                "Pilar pekar på två tal på tallinje indelad i tiondelar. Läs av talen pilarna pekar på. "),
     true, 0.1, kLäsAv},
    {Linjehuvud(150730, "Markera pos. tiondelar på tallinje (10-indeln.)", kNivåer, 2, kMarkeraPos10), true, 0.1,
     nullptr},
    {Linjehuvud(150730, "Läs neg. tiondelar på tallinje (10-indeln.)", kNivåer, 4, kLäsNeg), false, 0.1, kVilka},
    {Linjehuvud(150730, "Markera neg. tiondelar på tallinje (10-indeln.)", kNivåer, 4, kMarkeraNeg10), false, 0.1,
     nullptr},
    {Linjehuvud(150730, "Läs pos. tiondelar på tallinje (5-indeln.)", kNivåer, 2,
                "Pilar pekar på två tal på tallinje indelad i femtedelar. Läs av talen pilarna pekar på. "),
     true, 0.2, kLäsAv},
    {Linjehuvud(150730, "Markera pos. tiondelar på tallinje (5-indeln.)", kNivåer, 2, kMarkeraPos5), true, 0.2,
     nullptr},
    {Linjehuvud(150730, "Läs neg. tiondelar på tallinje (5-indeln.)", kNivåer, 4, kLäsNeg), false, 0.2, kVilka},
    {Linjehuvud(150730, "Markera neg. tiondelar på tallinje (5-indeln.)", kNivåer, 4, kMarkeraNeg5), false, 0.2,
     nullptr},
}};

// Exercise nr (7 to 14) into slot Nr.
void Tiondelar(Byte Nr, bool Kort, int nr) {
    const Tiondelstyp& typ = kTiondelar.at(static_cast<std::size_t>(nr - 7));
    if (Huvud(Nr, Kort, typ.huvud)) SkrivTiondelar(Nr, typ);
}

// The question figure: arrows without labels for a reading type, the bare
// line for a marking type.
void Frågefigur(int nr, const QString& Parameter, float BreddIn) {
    const bool läs = kTiondelar.at(static_cast<std::size_t>(nr - 7)).läsfråga != nullptr;
    RitaDecimallinje(Parameter, BreddIn, läs ? Pilar::Omärkta : Pilar::Inga);
}

}  // namespace

void frmKoordinatsystem::Nr7(Byte& Nr, bool Kort) { Tiondelar(Nr, Kort, 7); }
void frmKoordinatsystem::Nr8(Byte& Nr, bool Kort) { Tiondelar(Nr, Kort, 8); }
void frmKoordinatsystem::Nr9(Byte& Nr, bool Kort) { Tiondelar(Nr, Kort, 9); }
void frmKoordinatsystem::Nr10(Byte& Nr, bool Kort) { Tiondelar(Nr, Kort, 10); }
void frmKoordinatsystem::Nr11(Byte& Nr, bool Kort) { Tiondelar(Nr, Kort, 11); }
void frmKoordinatsystem::Nr12(Byte& Nr, bool Kort) { Tiondelar(Nr, Kort, 12); }
void frmKoordinatsystem::Nr13(Byte& Nr, bool Kort) { Tiondelar(Nr, Kort, 13); }
void frmKoordinatsystem::Nr14(Byte& Nr, bool Kort) { Tiondelar(Nr, Kort, 14); }

void frmKoordinatsystem::Nr7F(Byte, const QString& P, float B) { Frågefigur(7, P, B); }
void frmKoordinatsystem::Nr8F(Byte, const QString& P, float B) { Frågefigur(8, P, B); }
void frmKoordinatsystem::Nr9F(Byte, const QString& P, float B) { Frågefigur(9, P, B); }
void frmKoordinatsystem::Nr10F(Byte, const QString& P, float B) { Frågefigur(10, P, B); }
void frmKoordinatsystem::Nr11F(Byte, const QString& P, float B) { Frågefigur(11, P, B); }
void frmKoordinatsystem::Nr12F(Byte, const QString& P, float B) { Frågefigur(12, P, B); }
void frmKoordinatsystem::Nr13F(Byte, const QString& P, float B) { Frågefigur(13, P, B); }
void frmKoordinatsystem::Nr14F(Byte, const QString& P, float B) { Frågefigur(14, P, B); }

// Every answer figure: both arrows labelled with their numbers.
void frmKoordinatsystem::Nr7s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr8s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr9s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr10s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr11s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr12S(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr13s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr14s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }

}  // namespace zok
