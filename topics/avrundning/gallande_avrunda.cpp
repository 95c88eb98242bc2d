// Rounding to significant figures: two decimal numbers, one to fewer and one
// to more figures, without zeros, with zeros inside and below one; and a
// whole number of thousands answered in power-of-ten form so that the
// precision shows. The digits are drawn so that no rounding carries and no
// rounded number ends in a zero.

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

// One of the two numbers of a member. Its digits are drawn one by one from
// the pattern: '8' 1..8, '4' 1..4, '5' 5..9, '0' a fixed zero; the number is
// the digit string divided by 10^delare. It is shown with visas decimals and
// rounded to avrundas decimals; with avrundat the texts are the value of
// Avrundat written plainly, otherwise TalTillSträng without trailing zeros.
struct Talregel {
    const char* mönster;
    int delare;
    int visas;
    int avrundas;
    bool avrundat;
    const char* frågefras;
    const char* svarsfras;
};

struct Gällandemedlem {
    Uppgiftshuvud huvud;
    Talregel p;   // rounded to fewer figures
    Talregel q;
    bool ordningFörst;     // the order is drawn before the numbers
    const char* notis;     // the note row of the worked solution, or none
    bool frågaSlutrad;     // the question ends in a new row
    bool svarSlutrad;      // solution and short answer end in a new row
    Byte skärmFaktor;
};

constexpr Uppgiftshuvud GällandeHuvud(Långt version, const char* rubrik, int svårighet, const char* typer,
                                      const char* beskrivning) {
    return {.version = version, .rubrik = rubrik, .sökmärken = Sök(kNivåer, svårighet, typer),
            .beskrivning = beskrivning};
}

constexpr std::array<Gällandemedlem, 3> kGällande{{
    {GällandeHuvud(140103, "Avrunda 12,345 till två/tre gällande siffror  ", 3, "CDH",
                   "Avrunda decimaltal till två eller tre gällande siffror. Inget tal mindre än noll och inget ger "
                   "nolla på slutet. "),
     {"88888", 3, 3, 0, true, " till 2 gällande siffror", "Ò avrundat till till 2 gällande siffror. "},
     {"88888", 4, 4, 2, true, " till 3 gällande siffror", "Ò avrundat till till 3 gällande siffror. "},
     true, nullptr, false, false, 11},
    {GällandeHuvud(140103, "Avrunda 203,45 till tre / fyra gällande siffror  ", 4, "CD",
                   "Avrunda decimaltal till två eller tre gällande siffror. Båda har nollor \"inuti\" men inget ger "
                   "nolla på slutet. "),
     {"80888", 2, 2, 0, true, " till 3 gällande siffror", "Ò avrundat till till 3 gällande siffror. "},
     {"80088", 3, 3, 2, true, " till 4 gällande siffror", "Ò avrundat till till 4 gällande siffror. "},
     false, "(Nollor \"inuti\" talet är också gällande.) ", true, false, 19},
    {GällandeHuvud(14010, "Avrunda 0,002341 till 2 / 3 gällande siffror ", 5, "CD",
                   "Avrunda decimaltal mindre än noll till två eller tre gällande siffror. Inget ger nolla på "
                   "slutet vid avrundningen. "),
     {"8848", 4, 4, 2, false, " till två gällande siffror ", "Ò avrundat till två gällande siffror. "},
     {"8885", 6, 6, 5, false, " till tre gällande siffror ", "Ò avrundat till tre gällande siffror. "},
     false, "(Gällande räknas från och med första siffran, som inte är en nolla.) ", false, true, 19},
}};

const Gällandemedlem& Medlem(int nr) { return kGällande.at(static_cast<std::size_t>(nr - 22)); }

double DraTal(const Talregel& r) {
    long long siffror = 0;
    for (const char* c = r.mönster; *c; ++c) {
        const int siffra = *c == '8' ? SH(1, 8) : *c == '4' ? SH(1, 4) : *c == '5' ? SH(5, 9) : 0;
        siffror = 10 * siffror + siffra;
    }
    double tiopotens = 1;
    for (int i = 0; i < r.delare; ++i) tiopotens *= 10;
    return static_cast<double>(siffror) / tiopotens;
}

QString Skrivet(const Talregel& r, double v, int decimaler) {
    return r.avrundat ? Taltext(Avrundat(v, decimaler)) : TalTillSträng(v, decimaler);
}

// The family: the numbers p and q in the drawn order under the labels A/
// and B/, as item rows in the question and as answer rows.
void SkrivGällande(Byte Nr, int nr) {
    const Gällandemedlem& m = Medlem(nr);
    int o = m.ordningFörst ? SH(1, 2) : 0;
    const double p = DraTal(m.p);
    const double q = DraTal(m.q);
    if (!m.ordningFörst) o = SH(1, 2);
    const Talregel* först = o == 1 ? &m.p : &m.q;
    const Talregel* sedan = o == 1 ? &m.q : &m.p;
    const double förstaTal = o == 1 ? p : q;
    const double andraTal = o == 1 ? q : p;
    auto fråga = [](const char* etikett, const Talregel& r, double v) {
        return Txt(etikett, Skrivet(r, v, r.visas), r.frågefras, NyRad());
    };
    auto svar = [](const char* etikett, const Talregel& r, double v) {
        return Txt(etikett, Skrivet(r, v, r.visas), " blir Ó", Skrivet(r, v, r.avrundas), r.svarsfras, NyRad());
    };
    const QString Q =
        Txt("Avrunda ", NyRad(), fråga("ÓA/Ò ", *först, förstaTal), fråga("ÓB/Ò ", *sedan, andraTal));
    const QString A = svar("ÓA/Ò ", *först, förstaTal) + svar("ÓB/Ò ", *sedan, andraTal);
    const QString slut = m.svarSlutrad ? NyRad() : QString();
    SkrivUppgift(Nr, m.frågaSlutrad ? Q + NyRad() : Q,
                 Txt("ÓSvar:Ò ", NyRad(), A, m.notis ? Txt(m.notis, NyRad()) : QString(), slut),
                 Txt("ÓSvar:Ò ", NyRad(), A, slut), 0, m.skärmFaktor);
}

}  // namespace

void frmAvrundning::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(22).huvud)) return;
    SkrivGällande(Nr, 22);
}

void frmAvrundning::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(23).huvud)) return;
    SkrivGällande(Nr, 23);
}

void frmAvrundning::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, Medlem(24).huvud)) return;
    SkrivGällande(Nr, 24);
}

constexpr Uppgiftshuvud kNr25{
    .version = 140104,
    .rubrik = "Avrunda 14000 till tre gällande siffror ",
    .sökmärken = Sök2("123yst", "CD", 8),
    .beskrivning = "Avrundat blir det ett heltal som slutar på noll(or) och skall svaras i grundpotensform för att "
                   "man skall kunna utläsa noggrannheten. ",
};

void frmAvrundning::Nr25(Byte& Nr, bool Kort) {
    if (!HuvudMedTvåMärken(Nr, Kort, kNr25, Sök2("YST", "CD", 4))) return;
    const int d = SH(2, 19, 10);
    const int k = d < 10 ? SH(2, 3) : SH(3, 4);
    const double N = static_cast<double>(CSng(1000.0 * d));
    const QString talet = Taltext(N);
    const QString svar = Txt("ÓSvar:Ò ", talet, " avrundat till ", TalTillText(k), " gällande siffror är Ó",
                             TillGrundPotensForm(N, k - 1, true), "Ò ", NyRad(), NyRad());
    SkrivUppgift(Nr,
                 Txt("Avrunda talet ", talet, " till ", TalTillText(k), " gällande siffror. ",
                     "Svaret skall skrivas så att man kan se på det vilken noggrannhet som gäller. ", NyRad()),
                 svar, svar, 0, 11);
}

}  // namespace zok
