// Stick diagram (14): mean, median and mode read off a stick diagram of how
// many times each pupil of a class did something.

#include "topics/statistik/statistik.h"

#include "core/figurdata.h"
#include "core/layoutinstallningar.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

#include <algorithm>

namespace zok {

namespace {

// slut completes the question sentence after "hur många", while etikett is both the axis label and
// the noun in the solution and answer. Both end with a space because the texts are joined without
// separators. etikett is also the first "£"-separated figure field, so a "£" in it would shift the
// counts that follow.
struct Ämne {
    const char* slut;
    const char* etikett;
};
constexpr Ämne kÄmnen[] = {
    {"gånger klasskamraterna varit på bio senaste månaden. ", "biobesök "},
    {"dagar klasskamraterna kommit för sent till skolan senaste veckan. ", "sena ankomster "},
    {"gånger klasskamraterna missat bussen till skolan senaste veckan. ", "missade bussar "},
    {"prov kamraterna i klassen har haft senaste veckan. ", "prov "},
    {"IG-varningar klasskamraterna fick efter mitterminskonferensen. ", "IG-varningar "},
    {"böcker klasskamraterna läst senaste månaden. ", "lästa böcker "},
    {"dagar klasskamraterna cyklat till skolan senaste veckan. ", "cykeldagar "},
    {"dagar klasskamraterna tittat på nyhetsprogram senaste veckan. ", "nyhetsdagar "},
    {"TV-såpor kamraterna följer på TV varje vecka. ", "TV-såpor "},
    {"gånger klasskamraterna haft någon form av fysisk träning senaste veckan. ", "träningsdagar "},
};

}  // namespace

// Draws six frequencies, F[i] being the number of pupils with the value i, in two halves around
// the median. F[0] + F[1] fixes how far the zeros and ones reach in the sorted list, and F[2] to
// F[5] fill the rest, so the median is known from the draw and needs no sorting.
void frmStatistik::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(14))) {
        // The figure flags belong to this type's header.
        if (Kort) Plats(Nr).HarFigur = true, Plats(Nr).HarSvarsfigur = false;
        return;
    }
    const bool kvinna = SH(0, 1) == 1;
    const QString namn = Namn(SH(1, 21), kvinna);
    const Ämne& ämne = kÄmnen[SH(1, 10) - 1];
    const QString etikett = QString::fromUtf8(ämne.etikett);
    const QString fråga = Txt(namn, " gjorde ovanstående diagram över hur många ", ämne.slut,
                              "Avläs och beräkna med hjälp av avläsningarna ", NyRad(), "A/ Medelvärdet", NyRad(),
                              "B/ Medianvärdet", NyRad(), "C/ Typvärdet ", NyRad());
    // c picks the median: 1 gives 1, 2 gives 2 and 3 gives 1.5. It does so by placing one extra
    // pupil among the low values, among the high values or nowhere.
    const int c = SH(1, 3);
    const int A = SH(13, 15);
    const int R = CInt(A / 2.0);
    int F[6] = {};
    // Keeps F[0] near half of A and draws again when zeros and ones are equally many, since the
    // mode would then have two answers.
    do {
        F[0] = SH(R - 2, R + 2);
        F[1] = (c == 1 ? A + 1 : A) - F[0];
    } while (F[1] == F[0]);
    // F[2] to F[5] stay below the larger of F[0] and F[1], so the mode is 0 or 1.
    const int typvärde = F[0] <= F[1] ? 1 : 0;
    // F[2] takes what the drawn F[3] to F[5] leave, and must be at least 3 and below both F[0] and
    // F[1]. With A = 14, c = 1, F[0] = 7 and F[1] = 8, drawing 4, 3 and 1 gives F[2] = 14 - 8 = 6,
    // which is accepted.
    do {
        F[5] = CInt(SH(0, 20) * A / 100.0);
        F[4] = CInt(SH(10, 30) * A / 100.0);
        F[3] = CInt(SH(20, 40) * A / 100.0);
        F[2] = (c == 2 ? A + 1 : A) - (F[3] + F[4] + F[5]);
    } while (F[2] >= F[1] || F[2] >= F[0] || F[2] < 3);
    // With A = 14 and c = 1 there are 15 zeros and ones among 29 pupils, so the 15th value is the
    // last one and the median is 1. With c = 3 there are 28 pupils, and the 14th and 15th values
    // are 1 and 2.
    const int n = c == 3 ? 2 * A : 2 * A + 1;
    const double median = c == 1 ? 1 : c == 2 ? 2 : 1.5;
    int S = 0;
    for (int i = 1; i <= 5; ++i) S += i * F[i];
    // The mean has at most two decimals exactly when n divides 100 · S; otherwise the sign for a
    // rounded value is used. S = 49 and n = 29 leave the remainder 28, so that mean is shown as
    // rounded.
    const QString tecken = (100 * S) % n == 0 ? QStringLiteral(" = ") : QStringLiteral(" Ã ");
    const QString medel = TalTillSträng(static_cast<double>(S) / n, 2, false);
    Uppgiftsplats& p = Plats(Nr);
    // Field 1 is the label and fields 2 to 7 are F[0] to F[5]; Nr14F reads them by these
    // positions.
    p.FigurParameter = etikett;
    for (int f : F) p.FigurParameter += Txt("£", f);
    // One 1 is held back here because each of the three endings below writes the last 1 itself,
    // inside or just before the marked median.
    QString sorterad = QString(F[0], QChar('0')) + QString(F[1] - 1, QChar('1'));
    sorterad += c == 1 ? QStringLiteral("Ó 1 Ò222...") : c == 2 ? QStringLiteral("1Ó 2 Ò22...") : QStringLiteral("Ó 12 Ò22...");
    QString mitten;
    if (c == 1) mitten = Txt(A + 1, ":e talet som är ensamt i mitten d.v.s. medianen (här en etta). ");
    else if (c == 2) mitten = Txt(A + 1, ":e talet som är ensamt i mitten d.v.s. medianen (här en tvåa). ");
    else
        mitten = Txt(A, ":e och ", A + 1,
                     ":e talen som är i mitten d.v.s. som ger medianen (här en etta och en tvåa). Medianen är talet "
                     "mellan dem. ");
    const QString lösning =
        Txt("Antal kamrater ", F[0], " + ", F[1], " + ", F[2], " + ", F[3], " + ", F[4], " + ", F[5], " = ", n, " ",
            NyRad(), "Antal ", etikett, F[0], "·0 + ", F[1], "·1 + ", F[2], "·2 + ", F[3], "·3 + ", F[4], "·4 + ", F[5],
            "·5 = ", S, " ", NyRad(), "Medlet blir ß", S, "÷", n, "¶", tecken, medel, " ", NyRad(),
            "Om alla kamraters ", etikett, " skrivs i sorterad ordning blir det ", NyRad(), sorterad, NyRad(),
            "Det är ", n, " kamrater totalt. ", "Alltså är det ", mitten, NyRad());
    const QString svar = Txt("ÓSvar:Ò För kamraternas ", etikett, " gäller ", NyRad(), "ÓA/ Medelvärde ", tecken,
                             medel, " ", NyRad(), "B/ Medianvärde = ", TalTillSträng(median, 1, false), " ", NyRad(),
                             "C/ Typvärde = ", typvärde, "Ò (det vanligaste) ", NyRad());
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 0, 86);
}

void frmStatistik::Nr14F(Byte, const QString& Parameter, float BreddIn) {
    const Heltal w = CInt(BreddIn);
    const Figurdata d(Parameter);
    double M = 0;
    // Finds the tallest stick so that the axis can end one step above it; an empty field counts as
    // 0.
    for (int i = 2; i <= 8; ++i) M = std::max(M, static_cast<double>(CInt(d.Text(i).isEmpty() ? 0 : d.Tal(i))));
    std::vector<Stolpdata> stolpar;
    for (int i = 0; i < 6; ++i) stolpar.push_back({Heltalstext(i), d.Text(i + 2)});
    // The destructor puts the shared line factor back to 1 however the method is left, so the
    // doubled width for large figures does not reach later drawings.
    struct Återställ {
        ~Återställ() { Layout().Linjefaktor = 1; }
    } återställ;
    Layout().Linjefaktor = w > 5000 ? 2 : 1;
    UtDiagram().Stolpdiagram(w, QString(), Txt("Antal ", d.Text(1)), QStringLiteral("Antal kamrater "), false, false, 0,
                             M + 1, 3, stolpar);
}

}  // namespace zok
