// The normal curve (32): how many fruit baskets weigh more or less than the
// mean plus or minus one or two standard deviations. Weights are worked in
// whole grams and shares in tenths of a percent, so the count is rounded
// once from the exact product.

#include "topics/statistik/statistik.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace statistik;

namespace {

constexpr const char* kFirmor[] = {"grossisten", "Lasse",  "Stina", "leverantören", "experten",
                                   "gården",     "huset",  ".nätet", ".direkt",     "specialisten"};
constexpr const char* kFrukter[] = {"äpplen",    "päron",   "plommon",   "apelsiner", "nektariner",
                                    "satsumas",  "persikor", "vindruvor", "körsbär",   "kiwi"};

// Per position k (1, 2, 4, 5) of the weight: the share lighter in tenths of
// a percent, how the curve's bands make it, and the weight's place.
struct Kurvläge {
    long long andel;
    const char* förklaring;
    const char* plats;
};
constexpr Kurvläge kLägen[6] = {
    {},
    {22, "(0,1% + 2,1% = 2,2%)", "minus två standardavvikelser. "},
    {158, "(0,1% + 2,1% + 13,6% = 15,8%)", "minus en standardavvikelse. "},
    {500, "", ""},
    {842, "(100% - 0,1% - 2,1% -13,6% = 84,2%)", "plus en standardavvikelse. "},
    {978, "(100% - 0,1% - 2,1% = 97,8%)", "plus två standardavvikelser. "},
};

}  // namespace

void frmStatistik::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(32))) return;
    const char* firma = kFirmor[SH(1, 10) - 1];
    const char* frukt = kFrukter[SH(1, 10) - 1];
    const long long N = 10LL * SH(22, 45);
    const long long M = 10LL * SH(98, 107, 100);   // grams
    const long long sigma = 5LL * SH(2, 5);
    const bool mer = SH(1, 2) == 1;
    const int k = SH(1, 5, 3);
    const long long A = M + (k - 3) * sigma;
    const Kurvläge& läge = kLägen[mer ? 6 - k : k];
    const long long P = läge.andel;   // tenths of a percent
    const QString riktning = mer ? QStringLiteral("mer") : QStringLiteral("mindre");
    const QString a = Kvottext(A, 1000, 3, true);
    // N·P/1000 baskets: below ten the whole count, otherwise to the nearest
    // ten, each rounded once from the product, halves up.
    const long long hela = KvotAvrundad(N * P, 1000);
    const long long antal = hela < 10 ? hela : 10 * KvotAvrundad(N * P, 10000);
    const QString fråga =
        Txt("På firman Frukt", firma, " kontrollmättes korgar med ", frukt, " som märkts med vikten cirka 1 kg. ",
            "Man kontrollvägde ", N, " korgar och fann att medelvikten var #", Kvottext(M, 1000, 3, true), " kg# ",
            " och att standardavvikelsen var #", sigma, " gram.# ", NyRad(),
            "Beräkna med hjälp av gausskurvans procenttal ungefär hur många av korgarna, som vägde ", riktning,
            " än #", a, " kg.#");
    const QString svar =
        Txt("ÓSvar: Ungefär ", antal, "Ò korgar vägde ", riktning, " än #", a, " kg.# ");
    const QString lösning =
        Txt("#", a, " kg# motsvarar medelvikten ", kLägen[k].plats, NyRad(), "Enligt gausskurvan väger cirka #",
            Kvottext(P, 10, 1, false), mer ? " %# av korgarna över detta värde. " : " %# av korgarna under detta värde. ",
            NyRad(), "#", läge.förklaring, "# ", NyRad(), NyRad(), "#", Kvottext(P, 1000, 3, false), " · ", N, " = ",
            Kvottext(N * P, 1000, 3, false), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 78);
}

}  // namespace zok
