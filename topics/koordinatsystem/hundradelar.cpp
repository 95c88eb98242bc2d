// Hundredths and thousandths on number lines: two numbers ending in 25 and
// 75 on a line in quarters (15, 16), and two numbers with two or three
// decimals on a short line in hundredths (17-20) or thousandths (21-24),
// read off from arrows or marked on the bare line.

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

constexpr const char* kLäsAv = "Läs av vilka tal pilarna pekar på";

// Writes the exercise of the line t: a marking type (decimaler > 0) names
// Tal2 and then Tal1 with that many decimals, zeros kept; a reading type
// asks its fixed question.
void Skriv(Byte Nr, const Tallinjeparametrar& t, int decimaler) {
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = p.FigurParameterSvar = t.Text();
    const QString fråga = decimaler == 0 ? QString::fromUtf8(kLäsAv)
                                         : Txt("Markera talen ", TalTillSträng(t.Tal2, decimaler, true), " och ",
                                               TalTillSträng(t.Tal1, decimaler, true), " på tallinjen. ", NyRad());
    SkrivUppgift(Nr, fråga, Blankenhet(), QString(), 0, 11);
}

// A line in quarters from a quarter below the whole number x to two and a
// quarter above it, scale numbers at x, x + 1 and x + 2.
Tallinjeparametrar Fjärdedelslinje(Heltal x) {
    Tallinjeparametrar t;
    t.Lägsta = CSng(x - 0.25);
    t.Högsta = CSng(t.Lägsta + 2.5);
    t.SkalTal1 = CSng(t.Lägsta + 0.25);
    t.Indelning = 0.25F;
    t.SkalDiff = 1;
    return t;
}

// Positive quarters: a line from b - 1/4 to b + 9/4 with scale numbers at
// b, b + 1 and b + 2 (b from 2 to 8, the middle values more often); one
// number ends in 25, the other in 75.
void PositivaFjärdedelar(Byte Nr) {
    const Heltal b0 = SH(2, 6);
    const Heltal b = SH(b0, b0 + 2);
    Tallinjeparametrar t = Fjärdedelslinje(b);
    // Tenths from b to b + 2, none a multiple of 5 (so 10b + 1 to 10b + 19),
    // at least 0.6 apart; the bounds are the halves 10b + 0.5 and
    // 10b + 19.5 rounded to the even neighbour.
    Heltal p = 0, q = 0;
    do p = SH(10 * b, 10 * b + 20);
    while (p % 5 == 0);
    do q = SH(10 * b, 10 * b + 20);
    while (q % 5 == 0 || std::abs(q - p) <= 5);
    const int hp = p / 10, hq = q / 10;
    if (SH(1, 2) == 1) {
        t.Tal1 = CSng(hp + 0.25);
        t.Tal2 = CSng(hq + 0.75);
    } else {
        t.Tal1 = CSng(hp + 0.75);
        t.Tal2 = CSng(hq + 0.25);
    }
    Skriv(Nr, t, 2);
}

// Negative quarters: the same line from d - 1/4 (d from -9 to -2), the two
// numbers in the two different unit intervals above d.
void NegativaFjärdedelar(Byte Nr) {
    const Heltal c = SH(-9, -4);
    const Heltal d = SH(c, c + 2);
    Tallinjeparametrar t = Fjärdedelslinje(d);
    const Heltal u = SH(d, d + 1);
    const Heltal w = SH(d, d + 1, u);
    t.Tal1 = CSng(u + 0.75);
    t.Tal2 = CSng(w + 0.25);
    Skriv(Nr, t, 2);
}

// Positive D-ths: 24 divisions from two below the whole number a, scale
// numbers at a, a + 10/D and a + 20/D; Tal1 between the first two, Tal2
// between the last two.
void PositivaDelar(Byte Nr, int D, int decimaler) {
    const Heltal a = SH(2, 6);
    const Heltal p = SH(a * D + 1, a * D + 9);
    const Heltal q = SH(a * D + 11, a * D + 19);
    Tallinjeparametrar t;
    t.Tal1 = CSng(static_cast<double>(p) / D);
    t.Tal2 = CSng(static_cast<double>(q) / D);
    t.Lägsta = CSng((a * D - 2.0) / D);
    t.Högsta = CSng((a * D + 22.0) / D);
    t.Indelning = CSng(1.0 / D);
    t.SkalTal1 = CSng(t.Lägsta + 2.0 / D);
    t.SkalDiff = CSng(10.0 / D);
    Skriv(Nr, t, decimaler);
}

// Negative D-ths: 24 divisions ending two above -a, scale numbers at
// -a - 20/D, -a - 10/D and -a; Tal2 is -a - 3/D to -a - 9/D, Tal1
// -a - 13/D to -a - 19/D.
void NegativaDelar(Byte Nr, int D, int decimaler) {
    const Heltal a = SH(2, 8);
    Tallinjeparametrar t;
    t.Lägsta = CSng(-a - 22.0 / D);
    t.Högsta = CSng(t.Lägsta + 24.0 / D);
    const Heltal p = SH(3, 9);
    t.Tal2 = CSng(CInt(t.Högsta) - static_cast<double>(p) / D);
    const Heltal q = SH(13, 19);
    t.Tal1 = CSng(CInt(t.Lägsta) - static_cast<double>(q) / D);
    t.SkalTal1 = CInt(t.Lägsta);
    t.Indelning = CSng(1.0 / D);
    t.SkalDiff = CSng(10.0 / D);
    Skriv(Nr, t, decimaler);
}

enum class Grupp : unsigned char { PositivaFjärdedelar, NegativaFjärdedelar, PositivaDelar, NegativaDelar };

// One member: its header, its group of draws, D (hundredths or thousandths)
// and the decimals a marking question writes (0 for a reading type).
struct Delstyp {
    Uppgiftshuvud huvud;
    Grupp grupp;
    int D;
    int decimaler;
};

constexpr const char* kS123 = "s123tySTYEN";
constexpr const char* kS23 = "s23tySTYEN";

// Exercises 15 to 24. The titles of 19, 20, 23 and 24 have two blanks
// before the parenthesis.
constexpr std::array<Delstyp, 10> kDelar{{
    {Linjehuvud(150731, "Markera positiva hundradelar (4-indeln.)", kS123, 4,
                "Givet två positiva tal med decimalerna resp. ...,25 och ...,75. Talen skall markeras på tallinje "
                "med fjärdedelsmarkeringar. "),
     Grupp::PositivaFjärdedelar, 4, 2},
    {Linjehuvud(150730, "Markera negativa hundradelar (4-indeln.)", kS123, 5,
                "Givet två negativa tal med decimalerna resp. ...,25 och ...,75. Talen skall markeras på tallinje "
                "med fjärdedelsmarkeringar. "),
     Grupp::NegativaFjärdedelar, 4, 2},
    {Linjehuvud(130312, "Läs pos. hundradelar (100-indeln.)", kS23, 5,
                "Pilar pekar på två tal på tallinje indelad i hundradelar. Läs av talen pilarna pekar på. "),
     Grupp::PositivaDelar, 100, 0},
    {Linjehuvud(130312, "Markera pos. hundradelar (100-indeln.)", kS23, 5,
                "Två positiva tal med två decimaler skall markeras på tallinje indelad i hundradelar. "),
     Grupp::PositivaDelar, 100, 2},
    {Linjehuvud(150731, "Läs neg. hundradelar  (100-indeln.)", kS23, 6,
                "Pilar pekar på två negativa tal på tallinje indelad i hundradelar. Läs av talen pilarna pekar på. "),
     Grupp::NegativaDelar, 100, 0},
    {Linjehuvud(150731, "Markera neg. hundradelar  (100-indeln.)", kS23, 5,
                "Två negativa tal med två decimaler skall markeras på tallinje indelad i hundradelar. "),
     Grupp::NegativaDelar, 100, 2},
    {Linjehuvud(150731, "Läs pos. tusendelar (1000-indeln.)", kS23, 6,
                "Pilar pekar på två tal på tallinje indelad i tusendelar. Läs av talen pilarna pekar på. "),
     Grupp::PositivaDelar, 1000, 0},
    {Linjehuvud(150731, "Markera pos. tusendelar (1000-indeln.)", kS23, 5,
                "Två positiva tal med tre decimaler skall markeras på tallinje indelad i tusendelar. "),
     Grupp::PositivaDelar, 1000, 3},
    {Linjehuvud(150731, "Läs neg. tusendelar  (1000-indeln.)", kS23, 7,
                "Pilar pekar på två negativa tal på tallinje indelad i tusendelar. Läs av talen pilarna pekar på. "),
     Grupp::NegativaDelar, 1000, 0},
    {Linjehuvud(150731, "Markera neg. tusendelar  (1000-indeln.)", kS23, 7,
                "Två negativa tal med tre decimaler skall markeras på tallinje indelad i tusendelar. "),
     Grupp::NegativaDelar, 1000, 3},
}};

const Delstyp& Medlem(int nr) { return kDelar.at(static_cast<std::size_t>(nr - 15)); }

// Exercise nr (15 to 24) into slot Nr.
void Delar(Byte Nr, bool Kort, int nr) {
    const Delstyp& typ = Medlem(nr);
    if (!Huvud(Nr, Kort, typ.huvud)) return;
    switch (typ.grupp) {
    case Grupp::PositivaFjärdedelar: PositivaFjärdedelar(Nr); break;
    case Grupp::NegativaFjärdedelar: NegativaFjärdedelar(Nr); break;
    case Grupp::PositivaDelar: PositivaDelar(Nr, typ.D, typ.decimaler); break;
    case Grupp::NegativaDelar: NegativaDelar(Nr, typ.D, typ.decimaler); break;
    }
}

// The question figure: the bare line for a marking type, arrows without
// labels for a reading type.
void Frågefigur(int nr, const QString& Parameter, float BreddIn) {
    RitaDecimallinje(Parameter, BreddIn, Medlem(nr).decimaler > 0 ? Pilar::Inga : Pilar::Omärkta);
}

}  // namespace

void frmKoordinatsystem::Nr15(Byte& Nr, bool Kort) { Delar(Nr, Kort, 15); }
void frmKoordinatsystem::Nr16(Byte& Nr, bool Kort) { Delar(Nr, Kort, 16); }
void frmKoordinatsystem::Nr17(Byte& Nr, bool Kort) { Delar(Nr, Kort, 17); }
void frmKoordinatsystem::Nr18(Byte& Nr, bool Kort) { Delar(Nr, Kort, 18); }
void frmKoordinatsystem::Nr19(Byte& Nr, bool Kort) { Delar(Nr, Kort, 19); }
void frmKoordinatsystem::Nr20(Byte& Nr, bool Kort) { Delar(Nr, Kort, 20); }
void frmKoordinatsystem::Nr21(Byte& Nr, bool Kort) { Delar(Nr, Kort, 21); }
void frmKoordinatsystem::Nr22(Byte& Nr, bool Kort) { Delar(Nr, Kort, 22); }
void frmKoordinatsystem::Nr23(Byte& Nr, bool Kort) { Delar(Nr, Kort, 23); }
void frmKoordinatsystem::Nr24(Byte& Nr, bool Kort) { Delar(Nr, Kort, 24); }

void frmKoordinatsystem::Nr15F(Byte, const QString& P, float B) { Frågefigur(15, P, B); }
void frmKoordinatsystem::Nr16F(Byte, const QString& P, float B) { Frågefigur(16, P, B); }
void frmKoordinatsystem::Nr17F(Byte, const QString& P, float B) { Frågefigur(17, P, B); }
void frmKoordinatsystem::Nr18F(Byte, const QString& P, float B) { Frågefigur(18, P, B); }
void frmKoordinatsystem::Nr19F(Byte, const QString& P, float B) { Frågefigur(19, P, B); }
void frmKoordinatsystem::Nr20f(Byte, const QString& P, float B) { Frågefigur(20, P, B); }
void frmKoordinatsystem::Nr21F(Byte, const QString& P, float B) { Frågefigur(21, P, B); }
void frmKoordinatsystem::Nr22F(Byte, const QString& P, float B) { Frågefigur(22, P, B); }
void frmKoordinatsystem::Nr23F(Byte, const QString& P, float B) { Frågefigur(23, P, B); }
void frmKoordinatsystem::Nr24F(Byte, const QString& P, float B) { Frågefigur(24, P, B); }

// Every answer figure: both arrows labelled with their numbers.
void frmKoordinatsystem::Nr15s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr16s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr17s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr18s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr19s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr20s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr21s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr22S(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr23s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }
void frmKoordinatsystem::Nr24s(Byte, const QString& P, float B) { RitaDecimallinje(P, B, Pilar::Märkta); }

}  // namespace zok
