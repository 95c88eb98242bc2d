// Counting significant figures: two measured values, a whole number and a
// decimal number without zeros, numbers with zeros inside, decimal numbers
// below one and decimal numbers ending in zeros, each answered with its count
// and the rule the exercise practises; and one whole number ending in zeros,
// whose count cannot be told without the power-of-ten form.

#include "topics/avrundning/avrundning.h"
#include "topics/avrundning/avrundning_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"

#include <array>

namespace zok {

using namespace avrundning;

namespace {

struct Antalsmedlem {
    Uppgiftshuvud huvud;
    Sökmärkesregel andraMärken;
    Byte skärmFaktor;
};

constexpr Uppgiftshuvud AntalsHuvud(const char* rubrik, const char* typer, int svårighet, const char* beskrivning) {
    return {.version = 140101, .rubrik = rubrik, .sökmärken = Sök2("123yst", typer, svårighet),
            .beskrivning = beskrivning};
}

constexpr std::array<Antalsmedlem, 5> kAntal{{
    {AntalsHuvud("Antal gällande siffror i 25 resp 2,78 ? ", "BTD", 2,
                 "Fråga på antal gällande siffror i ett heltal resp ett decimaltal större än ett där inget av dem "
                 "slutar på en nolla. "),
     Sök2("YST", "Btd", 1), 11},
    {AntalsHuvud("Antal gällande i 1,03 resp 2007 ? ", "BD", 3,
                 "Fråga på antal gällande siffror i tal med nollor \"inuti\". Inget slutar med en nolla.  "),
     Sök2("YST", "Bd", 2), 11},
    {AntalsHuvud("Antal gällande siffror i 0,25 resp 0,0318 ? ", "BD", 4,
                 "Fråga på antal gällande siffror i decimaltal mindre än ett. "),
     Sök2("YST", "Bd", 3), 11},
    {AntalsHuvud("Antal gällande i 2,00 resp 0,0040 ? ", "BD", 5,
                 "Fråga på antal gällande siffror i decimaltal som slutar på noll(or) "),
     Sök2("YST", "Bd", 4), 19},
    {AntalsHuvud("Antal gällande siffror i 25000 ? ", "BD", 7,
                 "Fråga på antal gällande siffror i ett heltal som slutar på noll(or). I facit tips att man kan "
                 "skriva talet i grundpotensform, så att noggrannheten visas.  "),
     Sök2("YSTEN", "Bd", 5), 18},
}};

const Antalsmedlem& Medlem(int nr) { return kAntal.at(static_cast<std::size_t>(nr - 17)); }

bool Huvud17(Byte Nr, bool Kort, int nr) {
    return HuvudMedTvåMärken(Nr, Kort, Medlem(nr).huvud, Medlem(nr).andraMärken);
}

// A measured value as written and its count of significant figures.
struct Mätvärde {
    QString text;
    int antal;
};

// The family of two values: the question, one solution row per value, the
// member's rule line (none in 17) and the short answer (the whole solution
// in 17, the two rows alone in the others).
void SkrivTvåVärden(Byte Nr, int nr, const Mätvärde& A, const Mätvärde& B, const char* regel) {
    const bool förklarad = nr == 17;
    auto rad = [&](const char* etikett, const Mätvärde& v) {
        return förklarad ? Txt(etikett, v.text, " har Ó", v.antal, "Ò gällande siffror (", v.antal,
                               "-siffrig noggrannhet.) ", NyRad())
                         : Txt(etikett, v.text, " har Ó", v.antal, "Ò gällande siffror ", NyRad());
    };
    const QString rader = rad("ÓA/Ò ", A) + rad("ÓB/Ò ", B);
    const QString lösning = Txt("ÓSvar:Ò ", NyRad(), rader, regel ? Txt(regel, NyRad()) : QString(), NyRad());
    SkrivUppgift(Nr,
                 Txt("Efter mätningar har man kommit fram till följande två mätvärden. Hur många gällande siffror "
                     "han man avrundat till?",
                     NyRad(), "ÓA/Ò ", A.text, " ", NyRad(), "ÓB/Ò ", B.text, " ", NyRad()),
                 lösning, förklarad ? lösning : rader, 0, Medlem(nr).skärmFaktor);
}

// 81..119 without 90, 100 and 110: below 100 two figures, above three.
int TvåEllerTreSiffror() { return SH(81, 119, 90, 100, 110); }
int AntalSiffror(int v) { return v > 99 ? 3 : 2; }

}  // namespace

void frmAvrundning::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud17(Nr, Kort, 17)) return;
    int w, v;
    do {
        w = TvåEllerTreSiffror();
        if (w > 99) w += 10;
        v = TvåEllerTreSiffror();
        if (v > 99) v += 10;
    } while (AntalSiffror(w) == AntalSiffror(v));
    // The whole number always comes first.
    SkrivTvåVärden(Nr, 17, {Heltalstext(w), AntalSiffror(w)}, {TalTillSträng(v / 10.0, 2), AntalSiffror(v)}, nullptr);
}

void frmAvrundning::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud17(Nr, Kort, 18)) return;
    const int x1 = SH(1, 9);
    const int x2 = SH(1, 9);
    const int y1 = SH(1, 9);
    const int y2 = SH(1, 9);
    const Mätvärde x{TalTillSträng((100 * x1 + x2) / 100.0, 2), 3};
    const Mätvärde y{Heltalstext(1000 * y1 + y2), 4};
    const int o = SH(1, 2);
    if (o == 1)
        SkrivTvåVärden(Nr, 18, x, y, "(Nollor inuti talet är också gällande. ) ");
    else
        SkrivTvåVärden(Nr, 18, y, x, "(Nollor inuti talet är också gällande.) ");
}

void frmAvrundning::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud17(Nr, Kort, 19)) return;
    int p, q;
    do {
        p = TvåEllerTreSiffror();
        q = TvåEllerTreSiffror();
    } while (AntalSiffror(p) == AntalSiffror(q));
    SkrivTvåVärden(Nr, 19, {TalTillSträng(p / 10000.0, 4), AntalSiffror(p)},
                   {TalTillSträng(q / 10000.0, 4), AntalSiffror(q)},
                   "(Gällande från och med första siffran, som inte är en nolla.) ");
}

void frmAvrundning::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud17(Nr, Kort, 20)) return;
    const Mätvärde x{TalTillSträng(SH(1, 9), 2, true), 3};
    const Mätvärde y{TalTillSträng(SH(1, 9) / 1000.0, 4, true), 2};
    const char* regel = "(Decimalnollor på slutet visar hur noggranna mätningarna varit.) ";
    if (SH(1, 2) == 1)
        SkrivTvåVärden(Nr, 20, x, y, regel);
    else
        SkrivTvåVärden(Nr, 20, y, x, regel);
}

void frmAvrundning::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud17(Nr, Kort, 21)) return;
    const int k = SH(1, 2);
    const Långt v = (k == 1 ? 100 : 1000) * SH(2, 19, 10);
    const Långt gräns = k == 1 ? 1000 : 10000;
    // The power-of-ten form shows one figure more than the non-zero digits.
    const bool tvåSiffror = v >= gräns;
    const QString p = TillGrundPotensForm(v, tvåSiffror ? 2 : 1, true);
    const int n = tvåSiffror ? 3 : 2;
    SkrivUppgift(Nr,
                 Txt("Efter mätningar har man kommit fram till mätvärdet ", v,
                     ". Hur många gällande siffror han man avrundat till? ", NyRad()),
                 Txt("ÓSvar:Ò ",
                     "Med talet skrivet på denna form kan man inte avgöra noggrannheten i mätningen. En eller flera "
                     "av nollorna KAN vara gällande. ",
                     NyRad(), " (Hade talet däremot skrivits i grundpotensform t.ex. ", p, " skulle det visat ",
                     TalTillText(n), " gällande siffror.) ", NyRad(), NyRad()),
                 Txt("ÓSvar:Ò Med talet skrivet på denna form Ókan man inte avgöra noggrannhetenÒ i mätningen. En "
                     "eller flera av nollorna KAN vara gällande. ",
                     NyRad()),
                 0, Medlem(21).skärmFaktor);
}

}  // namespace zok
