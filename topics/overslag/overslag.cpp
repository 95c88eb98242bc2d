#include "topics/overslag/overslag.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

// No type has a figure, so the routing table has no figure methods and runs
// the exercise method whatever figure letter it is given; the page writer
// asks only for announced figures, so it never asks for one here.
frmÖverslag::frmÖverslag() {
    using Ö = frmÖverslag;
    m_rutter = Ruttabell({
        {1, Metod(this, &Ö::Nr1)},
        {2, Metod(this, &Ö::Nr2)},
        {3, Metod(this, &Ö::Nr3)},
        {4, Metod(this, &Ö::Nr4)},
        {5, Metod(this, &Ö::Nr5)},
    });
}

namespace {

constexpr const char* kNivåer = "s3ytYS";

constexpr Uppgiftshuvud ÖverslagsHuvud(const char* rubrik, int svårighet, const char* typer,
                                       const char* beskrivning) {
    return {.version = 61, .rubrik = rubrik, .sökmärken = Sök(kNivåer, svårighet, typer), .beskrivning = beskrivning};
}

constexpr Uppgiftshuvud kNr1 = ÖverslagsHuvud("Vad innebär överslagsberäkna? ", 2, "BT",
                                              "Fråga vad överslagsberäkna innebär. ");

// The estimating family: a title and the operator sign between the numbers.
struct Räknemedlem {
    Uppgiftshuvud huvud;
    const char* tecken;
};

constexpr std::array<Räknemedlem, 4> kRäkna{{
    {ÖverslagsHuvud("Överslag Addera (två tal) 3/4-siffriga", 2, "CH",
                    "Överslagsaddera två tresiffriga heltal genom att först avrunda dem till hundratal. "),
     " + "},
    {ÖverslagsHuvud("Överslag Subtrahera (två tal)  3/4-siffriga", 3, "CH",
                    "Överslagsubtrahera två tresiffriga heltal genom att först avrunda dem till hundratal. "),
     " - "},
    {ÖverslagsHuvud("Överslags Multiplicera (två tal) 2/3-siffriga ", 3, "CH",
                    "Överslagmultiplicera två/tresiffriga heltal genom att först avrunda dem till tio/hundratal. "),
     " · "},
    {ÖverslagsHuvud("Överslag Dividera 3/4-siffrigt tal med ensiffrigt", 3, "CH",
                    "Ett fyr/femsiffrigt heltal skall överslagsdivideras med ett ental. "),
     " / "},
}};

const Räknemedlem& Medlem(int nr) { return kRäkna.at(static_cast<std::size_t>(nr - 2)); }

// The round numbers A and B, the numbers shown x1 and x2 and the estimate E.
struct Överslag {
    Långt A, B, x1, x2, E;
};

void SkrivÖverslag(Byte Nr, int nr, const Överslag& v) {
    const char* S = Medlem(nr).tecken;
    const QString svar = Txt("ÓSvar:Ò Ungefär Ó", v.E, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Överslagsberäkna ", NyRad(), v.x1, S, v.x2, NyRad()),
                 Txt("#", v.x1, S, v.x2, " Ã #", "#", v.A, S, v.B, " = # ", v.E, NyRad(), svar), svar, 0, 11);
}

// The offsets of a sum or a difference: one number lies below its hundred
// and the other above it, by different amounts from 1 to 12.
struct Förskjutning {
    int c, g;
};
Förskjutning DraFörskjutning() {
    int c = SH(1, 12);
    int g = SH(1, 12, c);
    if (SH(1, 2) == 1)
        c = -c;
    else
        g = -g;
    return {c, g};
}

// A factor near a multiple of ten or of a hundred, never the multiple itself.
struct Faktor {
    Långt rund, visad;
};
Faktor DraFaktor(int a) {
    if (SH(1, 2) == 1) {
        const Långt rund = 10 * a;
        return {rund, rund + SH(-2, 2, 0)};
    }
    const Långt rund = 100 * a;
    return {rund, rund + SH(-12, 12, 0, -10, 10)};
}

}  // namespace

void frmÖverslag::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const QString svar = QString::fromUtf8(
        "ÓSvar:Ò Att överslagsberäkna innebär att vid behov ersätta talen med andra tal, "
        "som ligger i närheten av de riktiga, men så man klarar av "
        "att räkna uppgiften i huvudet. Svaret blir nära "
        "det rätta (ibland helt rätt). ");
    SkrivUppgift(Nr, QString::fromUtf8("Vad innebär det att göra en överslagsberäkning? "), svar, svar, 3, 11);
}

void frmÖverslag::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(2).huvud)) return;
    const int a = SH(2, 9);
    const int b = SH(2, 9, a);
    const auto [c, g] = DraFörskjutning();
    const Långt A = 100 * a;
    const Långt B = 100 * b;
    SkrivÖverslag(Nr, 2, {A, B, A + c, B + g, A + B});
}

void frmÖverslag::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(3).huvud)) return;
    const int a = SH(8, 17);
    const int b = SH(2, 6);
    const auto [c, g] = DraFörskjutning();
    const Långt A = 100 * a;
    const Långt B = 100 * b;
    SkrivÖverslag(Nr, 3, {A, B, A + c, B + g, A - B});
}

void frmÖverslag::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(4).huvud)) return;
    const int a = SH(2, 8);
    const int b = SH(2, 8, a);
    const Faktor f1 = DraFaktor(a);
    const Faktor f2 = DraFaktor(b);
    SkrivÖverslag(Nr, 4, {f1.rund, f2.rund, f1.visad, f2.visad, f1.rund * f2.rund});
}

void frmÖverslag::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(5).huvud)) return;
    const int v = SH(3, 9);
    const int w = SH(3, 9);
    const int s = SH(1, 2);
    const Långt E = (s == 1 ? 100 : 1000) * w;
    const Långt A = E * v;
    const int j = s == 1 ? SH(-12, 12) : SH(-60, 60);
    SkrivÖverslag(Nr, 5, {A, v, A + j, v, E});
}

}  // namespace zok
