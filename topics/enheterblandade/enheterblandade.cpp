// Dispatcher of the mixed-units topic and its first seven types: distance at
// a constant speed, 1 m/s as 3,6 km/h, s = v·t in six variants, and price per
// kilogram.

#include "topics/enheterblandade/enheterblandade.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cmath>

namespace zok {

frmEnheterBlandade::frmEnheterBlandade() {
    // No routed type has a figure: a figure request does nothing instead of
    // drawing new numbers into a slot whose question is already on the page.
    m_figurBaraMedFigurmetod = true;
    using E = frmEnheterBlandade;
    m_rutter = Ruttabell({
        {1, Metod(this, &E::Nr1)},   {2, Metod(this, &E::Nr2)},   {3, Metod(this, &E::Nr3)},
        {4, Metod(this, &E::Nr4)},   {5, Metod(this, &E::Nr5)},   {6, Metod(this, &E::Nr6)},
        {7, Metod(this, &E::Nr7)},   {8, Metod(this, &E::Nr8)},   {9, Metod(this, &E::Nr9)},
        {10, Metod(this, &E::Nr10)}, {11, Metod(this, &E::Nr11)}, {12, Metod(this, &E::Nr12)},
        {13, Metod(this, &E::Nr13)}, {14, Metod(this, &E::Nr14)}, {15, Metod(this, &E::Nr15)},
    });
    m_utanNummer = Ruttabell({
        {94, Metod(this, &E::Nr94), Figur(this, &E::Nr94F)},
        {95, Metod(this, &E::Nr95), Figur(this, &E::Nr95F), Figur(this, &E::Nr95s)},
        {96, Metod(this, &E::Nr96), Figur(this, &E::Nr96F), Figur(this, &E::Nr96s)},
        {97, Metod(this, &E::Nr97), Figur(this, &E::Nr97F), Figur(this, &E::Nr97s)},
        {98, Metod(this, &E::Nr98), Figur(this, &E::Nr98F), Figur(this, &E::Nr98s)},
    });
}

namespace {

struct Fordon {
    const char* obestämd;
    const char* bestämd;
};
constexpr std::array<Fordon, 5> kFordon{{{"personbil", "Personbilen "},
                                         {"motorcykel", "Motorcykeln "},
                                         {"lastbil", "Lastbilen "},
                                         {"vespa", "Vespan "},
                                         {"EUmoped", "EUmopeden "}}};

struct Enhetsord {
    const char* hastighet;
    const char* tidPlural;
    const char* tidSingular;
    const char* sträcka;
};
constexpr std::array<Enhetsord, 2> kEnheter{{{" km/h", " timmar", " timme", " km"},
                                             {" m/s", " sekunder", " sekund", " m"}}};

template <class T, std::size_t N>
const T& Nummer(const std::array<T, N>& tabell, int nr) {
    return tabell.at(static_cast<std::size_t>(nr - 1));
}

constexpr Uppgiftshuvud kHuvudNr1{
    .version = 99,
    .rubrik = "Hur långt på ... tim om hast. = ... km/h? ",
    .sökmärken = Sök("s23tyYSE", 2, "CDE"),
    .beskrivning = "Hur långt hinner man på ett visst helt antal timmar alt. sekunder om man hela tiden har "
                   "hastigheten t.ex 30 km/h alt. 12 m/s. "};
constexpr Uppgiftshuvud kHuvudNr2{
    .version = 99,
    .rubrik = "Hur långt på ... min om hast. = ... km/h? ",
    .sökmärken = Sök("s23tyYSE", 5, "CE"),
    .beskrivning = "Hur långt hinner man på 10/20/30/40/50 min om man hela tiden har hastigheten 30 / 60 / 90 / "
                   "120 / 150  km/h. "};
constexpr Uppgiftshuvud kHuvudNr3{.version = 99,
                                  .rubrik = "Visa att 1 m/s motsv. 3,6 km/h ",
                                  .sökmärken = Sök("s23tyYSE", 5, "RE"),
                                  .beskrivning = "Visa att hastigheten 1 m/s motsvarar hastigheten 3,6 km/h. "};
constexpr Uppgiftshuvud kHuvudNr4{
    .version = 210108,
    .rubrik = "Träning s = v·t med km/h och m/s  ",
    .sökmärken = Sök("312styYSE", 7, "CRE"),
    .miniräknare = true,
    .beskrivning = " Träning mellan m/s och km/h och slumpvis med sökt s, v eller t #i sambandet s = v·t.# "
                   "Något av 6 olika alternativ slumpas.  "};
constexpr Uppgiftshuvud kHuvudNr5{.version = 170305,
                                  .rubrik = "Känt pris/kg. Pris för ... kg?  ",
                                  .sökmärken = Sök("213styYSE", 1, "ED"),
                                  .beskrivning = "Kilopriset givet. Vad kostar ... kg? "};
constexpr Uppgiftshuvud kHuvudNr6{.version = 170305,
                                  .rubrik = "Totalt pris och total vikt kända. Kilopris?  ",
                                  .sökmärken = Sök("213styYSE", 2, "ED"),
                                  .beskrivning = "Totalt pris och total vikt kända? Beräkna kilopriset. "};
constexpr Uppgiftshuvud kHuvudNr7{.version = 170305,
                                  .rubrik = "Totalpris och Kilopris kända. Vikt?  ",
                                  .sökmärken = Sök("213styYSE", 2, "ED"),
                                  .beskrivning = "Totalkostnad och kilopris givna. Beräkna vikten? "};

// The draws of a distance at a constant speed: unit kind, vehicle, speed
// (km/h, or the km/h value turned into whole m/s, a half to even) and count.
struct Färd {
    int slag, fordon, fart, antal;
    int Sträcka() const { return antal * fart; }
};

Färd DraFärd() {
    Färd f{};
    f.slag = SH(1, 2);
    f.fordon = SH(1, 5);
    f.fart = SH(60, 100);
    if (f.fordon >= 4) f.fart = SH(30, 70);
    f.antal = SH(3, 5);
    if (f.slag == 2) f.fart = CInt(f.fart / 3.6);
    return f;
}

QString FärdFråga(const Färd& f) {
    const Enhetsord& e = Nummer(kEnheter, f.slag);
    return Txt("Hur långt hinner en ", Nummer(kFordon, f.fordon).obestämd, " på #", f.antal, e.tidPlural,
               ",# om den hela tiden håller hastigheten #", f.fart, e.hastighet, "?# ", NyRad());
}

// The worked rows of a distance; the first row in brackets when inom is set.
QString FärdLösning(const Färd& f, bool inom) {
    const Enhetsord& e = Nummer(kEnheter, f.slag);
    return Txt(inom ? "(" : "", "På en", e.tidSingular, " hinner den ", f.fart, e.sträcka, ". På två ",
               e.tidPlural, " dubbelt så långt. ", "På tre ", e.tidPlural, " tre gånger så långt o.s.v. ",
               inom ? ")" : "", NyRad(), "#", f.antal, " · ", f.fart, " = ", f.Sträcka(), "# ", NyRad());
}

QString FärdSvar(const Färd& f) {
    return Txt("ÓSvar:Ò ", Nummer(kFordon, f.fordon).bestämd, " hinner #Ó", f.Sträcka(),
               Nummer(kEnheter, f.slag).sträcka, ".Ò# ", NyRad());
}

}  // namespace

void frmEnheterBlandade::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr1)) return;
    const Färd f = DraFärd();
    const QString svar = FärdSvar(f);
    SkrivUppgift(Nr, FärdFråga(f), FärdLösning(f, false) + svar, svar, 4, 11);
}

void frmEnheterBlandade::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr2)) return;
    static constexpr std::array<const char*, 5> kDelar{
        "en sjättedels timme. En sjättedel av ", "en tredjedel av en timme. En tredjedel av ",
        "hälften av en timme.  Hälften av ", "två tredjedelar av en timme. Två tredjedelar av ",
        "fem sjättedelar av en timme. Fem sjättedelar av "};
    const int fordon = SH(1, 5);
    int g = SH(1, 5);
    if (fordon >= 3) g = SH(1, 3);
    const int fart = 30 * g;
    const int k = SH(1, 5);
    const int minuter = 10 * k;
    const int d = fart / 6 * k;
    const QString fråga = Txt("Hur långt hinner en ", Nummer(kFordon, fordon).obestämd, " på #", minuter,
                              " minuter", ",# om den hela tiden håller hastigheten #", fart, " km/h", "?# ", NyRad());
    const QString svar =
        Txt("ÓSvar:Ò ", Nummer(kFordon, fordon).bestämd, " hinner #Ó", d, " km", ".Ò# ", NyRad());
    const QString lösning = Txt("På en", " timme", " hinner den ", fart, " km", ". ", minuter, " minuter är ",
                                Nummer(kDelar, k), fart, " är ", d, ". ", NyRad());
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 4, 11);
}

void frmEnheterBlandade::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr3)) return;
    const QString svar =
        Txt("ÓSvar:Ò ",
            "Om man färdas med hastigheten 1 m/s i en hel timme, hinner man 3600 meter eftersom en timme består "
            "av 3600 sekunder (60 minuter på varje timme och 60 sekunder på varje minut). ",
            "3600 meter = 3,6 km. 1 m/s motsvarar alltså hastigheten 3,6 km/h. ", NyRad());
    SkrivUppgift(Nr, Txt("Visa att hastigheten 1 m/s motsvarar hastigheten #3,6 km/h.# ", NyRad()), svar, svar, 4,
                 18);
}

namespace {

// x to n significant digits, and the value that text stands for. The values
// are doubles worked out from the numbers shown: a product or quotient of
// short decimals keeps its exact digits in a double's 15-figure text, so a
// half such as 8,85 rounds up, where a single's 8,8499999 would round down.
QString G(double x, int n) { return TillGällande(x, n); }
double V(double x, int n) { return AvrundaGällande(x, n); }
double L(const QString& text) { return LäsTal(KommaTillpunkt(text)); }

// x shown on a row the answer follows from: n figures, or as many more as
// it takes for the value shown, divided by delare and rounded to two
// figures, to give the answer svar (12,495 and not 12,50 for an answer of 12).
QString Visad(double x, int n, double delare, const QString& svar) {
    return TillGällandeSåAtt(x, n, [&](const QString& t) { return G(L(t) / delare, 2) == svar; });
}

}  // namespace

void frmEnheterBlandade::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr4)) return;
    const double th = SH(41, 59, 50) / 100.0;
    const double vkmh = SH(11, 17);
    const double skm = vkmh * th;
    const double sm = skm * 1000.0;
    const double ts = th * 3600.0;
    const double vms = V(vkmh / 3.6, 3);
    const int variant = SH(1, 6);

    QString fråga = Txt(
        "Under 16/17-hundratalet forskade Newton bl.a. fram tre ´´lagar´´. Första (tröghets)lagen innebär att ett "
        "föremål i rörelse fortsätter i samma rörelse så länge det inte påverkas av någon kraft. ",
        "Det kallas i fysiken för likformig rörelse. ", NyRad(), "ÓUppgift:Ò ", NyRad(),
        "En luftkuddefarkost svävar fram i likformig rörelse. ");
    QString lösning, svar;
    // Every answer comes from the value itself; the last value its rows
    // show has the figures it takes for the pupil's own rounding of that
    // row to give the same answer.
    switch (variant) {
    case 1: {
        fråga += Txt("Hur många sekunder tar det för den att färdas #", G(sm, 2), " m#  med hastigheten #",
                     G(vkmh, 2), " km/h ?# ");
        const double a = V(vkmh, 2) * 1000.0 / 3600.0;
        const double b = V(sm, 2) / V(a, 4);
        const QString sekunder = G(b, 2);
        svar = Txt("ÓSvar:Ò Det tar ungefär #Ó", sekunder, " sekunderÒ. # ", NyRad());
        lösning = Txt(G(vkmh, 2), " km/h  innebär att farkosten hinner #", CLng(vkmh * 1000.0),
                      " meter# på 3600 sekunder. ", NyRad(), "Det motsvarar ungefär #", G(a, 4), " m/s.# ", NyRad(),
                      "#", G(sm, 2), " / ", G(a, 4), " Ã ", Visad(b, 4, 1, sekunder), "# ", NyRad(), NyRad(), svar);
        break;
    }
    case 2: {
        fråga += Txt("Hur lång tid i timmar tar det för den att färdas #", G(sm, 2), " m#  med hastigheten #",
                     G(vms, 2), " m/s ?# ");
        const double b = V(sm, 2) / V(vms, 2);
        // The hours from the seconds to three figures, which the division
        // shows (the row before gives them to four).
        const double c = V(b, 3) / 3600.0;
        svar = Txt("ÓSvar:Ò Det tar ungefär #Ó", G(c, 2), " timmarÒ. # ", NyRad());
        lösning = Txt("Tiden i sekunder är #", G(sm, 2), " / ", G(vms, 2), "# dvs ungefär ", G(b, 4), ". ",
                      NyRad(), "Tid i timmar #", G(b, 3), " / 3600# ", NyRad(), svar);
        break;
    }
    case 3: {
        fråga += Txt("Beräkna hastigheten i meter per sekund för farkosten om den färdas #", G(skm, 2), " km# på ",
                     G(th, 2), " timmar. ");
        const double k = V(skm, 2) / V(th, 2);
        const double m = k * 1000.0;
        const double w = m / 3600.0;
        const double u = V(w, 4);
        svar = Txt("ÓSvar:Ò Hastigheten är ungefär #Ó", G(u, 2), " m/sÒ. # ", NyRad());
        // k and the metres it gives with as many figures as the division by
        // 3600 needs to give w to four.
        int n = 4;
        const QString kt = TillGällandeSåAtt(
            k, 4, [&](const QString& t) { return G(L(t) * 1000.0 / 3600.0, 4) == G(w, 4); }, &n);
        const QString mt = G(L(kt) * 1000.0, n);
        lösning = Txt("Hastigheten i km/h är #", G(skm, 2), " / ", G(th, 2), "# dvs ungefär #", kt, ".# ", NyRad(),
                      kt, " km/h motsvarar ", mt, " meter på 3600 sekunder. ", NyRad(), "#", mt, " / 3600 Ã ",
                      G(w, 4), "# ", NyRad(), svar);
        break;
    }
    case 4: {
        fråga += Txt("Beräkna hastigheten i km per timme för farkosten om den färdas #", G(sm, 2), " m# på ",
                     G(ts, 2), " sekunder. ");
        const double r = V(sm, 2) / V(ts, 2);
        const double q = r * 3600.0;
        const double z = r * 3.6;
        const QString kmh = G(z, 2);
        svar = Txt("ÓSvar:Ò Hastigheten är ungefär #Ó", kmh, " km/hÒ. # ", NyRad());
        // The metres an hour with the figures their kilometres need to
        // round to the answer, and r with the figures its product with
        // 3600 needs to give them.
        int n = 4;
        const QString qt = TillGällandeSåAtt(
            q, 4, [&](const QString& t) { return G(L(t) / 1000.0, 2) == kmh; }, &n);
        const QString rt = TillGällandeSåAtt(r, 4, [&](const QString& t) { return G(L(t) * 3600.0, n) == qt; });
        lösning = Txt("Hastigheten i m/s är #", G(sm, 2), " / ", G(ts, 2), "# dvs ungefär ", rt, ". ", NyRad(), "#",
                      rt, "·", "3600", " Ã ", qt, "# ", NyRad(), rt, " m/s  motsvarar  #", qt, " m# på 3600 sekunder. ",
                      NyRad(), svar);
        break;
    }
    case 5: {
        fråga += Txt("Hur långt i km hinner farkosten om den färdas ", G(ts, 2), " sekunder med hastigheten  #",
                     G(vms, 2), " m/s?# ");
        const double p = V(vms, 2) * V(ts, 2);
        const QString km = G(p / 1000.0, 2);
        svar = Txt("ÓSvar:Ò Farkosten hinner ungefär #Ó", km, " kmÒ# ", NyRad());
        lösning = Txt("Med hastigheten #", G(vms, 2), " m/s# hinner farkosten ", G(ts, 2), " · ", G(vms, 2),
                      " meter  på ", G(ts, 2), " sekunder ", NyRad(), "Produkten blir ", Visad(p, 3, 1000.0, km), " ",
                      NyRad(), svar);
        break;
    }
    default: {
        fråga += Txt("Hur många meter hinner farkosten om den färdas ", G(th, 2), " timmar med hastighetenen  ",
                     G(vkmh, 2), " km/h? ");
        const double e = V(th, 2) * V(vkmh, 2);
        const QString meter = G(e * 1000.0, 2);
        svar = Txt("ÓSvar:Ò Farkosten hinner ungefär #Ó", meter, " mÒ# ", NyRad());
        // The product is exact: three figures, four where it has them
        // (17 · 0,59 = 10,03).
        int n = 3;
        const QString et = TillGällandeSåAtt(e, 3, [&](const QString& t) { return std::fabs(L(t) - e) < 1e-9; }, &n);
        lösning = Txt("Med hastigheten ", G(vkmh, 2), " km/h hinner farkosten ", G(vkmh * 1000.0, 3),
                      " meter  på ", G(3600.0, 2), " sekunder ", NyRad(), "s = v · t ger ", NyRad(), G(vkmh, 2),
                      " · ", G(th, 2), " = ", et, NyRad(), et, " km = ", G(e * 1000.0, n), " m ", NyRad(),
                      "ÓSvar:Ò Farkosten hinner ungefär #Ó", meter, " mÒ# ", NyRad(), NyRad());
        break;
    }
    }
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter.clear();
    p.FigurParameterSvar.clear();
    SkrivUppgift(Nr, fråga + NyRad(), lösning + NyRad(), svar, 4, 18);
}

namespace {

constexpr std::array<const char*, 6> kFrukt5{"äpplen", "päron", "bananer", "plommon", "apelsiner", "mandariner"};
constexpr std::array<const char*, 6> kFrukt67{"äpplen", "päron", "plommon", "bananer", "apelsiner", "mandariner"};
constexpr std::array<const char*, 6> kÄndelse{"a", "en", "en", "na", "na", "na"};

struct Köp {
    int frukt, pris, vikt;
    int Totalt() const { return vikt * pris; }
};

Köp DraKöp() {
    Köp k{};
    k.frukt = SH(1, 6);
    k.pris = SH(6, 10);
    k.vikt = SH(3, 8);
    return k;
}

}  // namespace

void frmEnheterBlandade::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr5)) return;
    const Köp k = DraKöp();
    const char* frukt = Nummer(kFrukt5, k.frukt);
    const QString svar = Txt("ÓSvar: ", k.Totalt(), " krÒ ");
    SkrivUppgift(Nr,
                 Txt("I en affär kostar ", frukt, " #", k.pris, " kr/kg.# Hur mycket kostar #", k.vikt, " kg# ",
                     frukt, "? ", NyRad()),
                 Txt(svar, "#", k.vikt, " · ", k.pris, " = ", k.Totalt(), "# ", NyRad()), svar, 4, 18);
}

void frmEnheterBlandade::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr6)) return;
    const Köp k = DraKöp();
    const char* frukt = Nummer(kFrukt67, k.frukt);
    const QString svar = Txt("ÓSvar: ", k.pris, " kr/kgÒ  ");
    SkrivUppgift(Nr,
                 Txt("I en affär kostar #", k.vikt, " kg# ", frukt, " #", k.Totalt(), " kr.# ",
                     " Hur mycket kostar ", frukt, Nummer(kÄndelse, k.frukt), " per kilo? ", NyRad()),
                 Txt(svar, "#", k.Totalt(), " / ", k.vikt, " = ", k.pris, "# ", NyRad()), svar, 4, 18);
}

void frmEnheterBlandade::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr7)) return;
    const Köp k = DraKöp();
    const char* frukt = Nummer(kFrukt67, k.frukt);
    const QString svar = Txt("ÓSvar: ", k.vikt, " kgÒ  ");
    SkrivUppgift(Nr,
                 Txt("I en affär kostade ", frukt, " #", k.pris, " kr/kg.# ", " Hur mycket  ", frukt,
                     " kunde man köpa för #", k.Totalt(), " kr?# ", NyRad()),
                 Txt(svar, "#", k.Totalt(), " / ", k.pris, " = ", k.vikt, "# ", NyRad()), svar, 4, 18);
}

// The distance exercise under a conversion title, and three stubs: reached
// only by a direct call.
namespace {
constexpr Uppgiftshuvud kHuvudNr93{
    .version = 99,
    .rubrik = "Hastighet 5 m/s motsvarar ? km/h  ",
    .beskrivning = "Ett fordon färdas med hastigheten ... m/s. Vad motsvarar det i enheten km/h. Slutsats 1 m/s "
                   "motsvarar 3,6 km/h. "};
constexpr Uppgiftshuvud kHuvudStubb{.version = 99, .rubrik = "", .sökmärken = Sök2("123yst", "r", 4)};
}  // namespace

void frmEnheterBlandade::Nr93(Byte& Nr, bool Kort) {
    // No search tags: the slot keeps the ones it held.
    const QString märken = Plats(Nr).Sökmärken;
    const bool generera = Huvud(Nr, Kort, kHuvudNr93);
    Plats(Nr).Sökmärken = märken;
    if (!generera) return;
    const Färd f = DraFärd();
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = FärdFråga(f);
    p.Lösningstext = FärdLösning(f, true) + FärdSvar(f);
    // The slot's previous short answer would not belong to this question.
    p.Svarstext = FärdSvar(f);
}

void frmEnheterBlandade::Nr90(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudStubb)) return;
    Plats(Nr).SkärmFaktor = 11;
}

void frmEnheterBlandade::Nr91(Byte& Nr, bool Kort) {
    // No figure exists for this stub, so it announces none.
    if (!Huvud(Nr, Kort, kHuvudStubb)) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Svarstext = Txt(" ", NyRad());
    p.Lösningstext = Txt("ÓSvar:Ò ", p.Svarstext);
    p.Skrivrader = 0;
    p.SkärmFaktor = 11;
}

void frmEnheterBlandade::Nr92(Byte& Nr, bool Kort) { Nr91(Nr, Kort); }

}  // namespace zok
