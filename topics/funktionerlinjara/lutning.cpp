// The slope: its definition and the staircase method (15, 16, 23-25),
// estimating it from a line drawn on squared paper (17, 18), drawing a line
// with a given slope (19-22) and the slope formula (26, 27).

#include "topics/funktionerlinjara/funktionerlinjara.h"
#include "topics/funktionerlinjara/funktionerlinjara_intern.h"

#include "core/delbarhet.h"
#include "core/figurdata.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"
#include "platform/dialoger.h"
#include "typeset/rutnat.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace zok {

using namespace funktionerlinjara;

namespace {

// Sets exercises on slope as text and paints their figures in separate methods. A text method
// first lets Huvud decide whether to go on, then draws its numbers, builds question, worked
// solution and short answer, and passes them to SkrivUppgift. Where a figure belongs to the
// exercise, the numbers are then stored in Plats(Nr) as a short data string. The figure methods
// take such a string as Parameter, parse it and draw the line again from it, so writer and reader
// must agree on the fields: two points for 17-20 and 26, a bare slope for 21 and 22.
const QString kLF = QStringLiteral("\n");

// The trailing flags follow the figures of a type: two for 17 and 18, which have both a question
// and an answer figure, one for 19-22 and 26, which have an answer figure only, and none for the
// types that are pure text.
constexpr Uppgiftshuvud kHuvud15 = Huvudet("Def. av en linjes lutning", 4, "BT",
                                           "Beskrivning med ord vad som menas med en linjes lutning. ");
constexpr Uppgiftshuvud kHuvud16 = Huvudet("Vad är ´´trappmetoden´´? ", 4, "BT",
                                           "Beskrivning med ord vad som menas med trappmetoden. ");
constexpr Uppgiftshuvud kHuvud17 = Huvudet("Uppskatta k, positivt k", 2, "C",
                                           "Uppskatta en linjes lutning (med trappmetoden) (positivt k). ", true, true);
constexpr Uppgiftshuvud kHuvud18 = Huvudet(
    "Uppskatta k, negativt k", 2, "C", "Uppskatta en linjes lutning (k) (med trappmetoden) (negativt k). ", true, true);
constexpr Uppgiftshuvud kHuvud19 = Huvudet(
    "Rita linje med k = 3/4 ", 3, "C",
    "Rita en linje med givet k. k alltid ett positivt bråk skrivet med bråkstreck. ", true);
constexpr Uppgiftshuvud kHuvud20 = Huvudet(
    "Rita linje med k = -3/4 ", 3, "C",
    "Rita en linje med givet k. k alltid ett negativt bråk skrivet med bråkstreck. ", true);
constexpr Uppgiftshuvud kHuvud21 = Huvudet(
    "Rita linje med k = -2. ", 3, "C",
    "Rita en linje med givet k. k ett heltal. Måste göras till bråk med bråkstreck. ", true);
constexpr Uppgiftshuvud kHuvud22 = Huvudet(
    "Rita linje med k = -1,8", 5, "C",
    "Rita en linje med givet k. k är i decimalform. Måste göras till bråk med bråkstreck. ", true);
constexpr Uppgiftshuvud kHuvud23 =
    Huvudet("Trappmetod. vågrät linje", 3, "C", "Upptäck att k blir noll för vågrät linje. ");
constexpr Uppgiftshuvud kHuvud24 =
    Huvudet("Trappmetod. lodrät linje", 3, "C", "Upptäck att k inte går att beräkna för en lodrät linje. ");
constexpr Uppgiftshuvud kHuvud25 = Huvudet("k för våg/lodrät linje?", 2, "BD", "k för lodrät och vågrät linje ? ");
constexpr Uppgiftshuvud kHuvud26 = Huvudet(
    "Upptäck k-formeln", 5, "C",
    "Upptäck att #ßy¿2« - y¿1«÷x¿2« - x¿1«¶# ger lutningen på linjen mellan punkterna #(x¿1«,y¿1«)# och "
    "#(x¿2«,y¿2«).# ",
    true);
constexpr Uppgiftshuvud kHuvud27 =
    Huvudet("Vad är ´´k-formeln´´? ", 5, "BT", "Enbart fråga på när och hur k-formeln används. ");

// The figure data of two points "x1£y1£x2£y2" in the point form.
QString Punktdata(int x1, int y1, int x2, int y2) {
    // LäsPunkter reads fields 1 to 4 in this same order. Which point comes first matters too,
    // because the figure methods tie the letters A and B to first and second place.
    return Txt(Punkttext(x1), "£", Punkttext(y1), "£", Punkttext(x2), "£", Punkttext(y2));
}

// The two points of "x1£y1£x2£y2"; nullopt for data without four numbers
// or with two equal x (no line of a slope through them).
struct Tvåpunkter {
    double x1, y1, x2, y2;
    // Divides by x2 - x1, so it needs points with different x; LäsPunkter refuses the others
    // before a caller gets hold of them.
    float K() const { return static_cast<float>((y2 - y1) / (x2 - x1)); }
    // Solves y1 = K·x1 + M for M. The points (-3,-2) and (1,4) give K = 6/4 = 1.5 and M = -2 + 4.5
    // = 2.5, and at x = 1 the line is back at 4.
    float M() const { return static_cast<float>(y1) - static_cast<float>(x1) * K(); }
};
std::optional<Tvåpunkter> LäsPunkter(const QString& data) {
    const Figurdata d(data);
    if (d.Antal() < 4) return std::nullopt;
    // A count of four is not enough, since a field can be present but blank; it is refused here
    // before it is read as a number.
    for (int i = 1; i <= 4; ++i)
        if (d.Text(i).trimmed().isEmpty()) return std::nullopt;
    Tvåpunkter p{d.Tal(1), d.Tal(2), d.Tal(3), d.Tal(4)};
    if (p.x1 == p.x2) return std::nullopt;
    return p;
}

// Squared paper with the line through the two points; on the answer figure
// the points marked with their letters.
void RitaTrappa(const Tvåpunkter& p, float Bredd, const char* första, const char* andra, bool märk) {
    Rutnät(Bredd);
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, p.K(), p.M());
    // The question figure stops after the line, so the reader has to find suitable grid points
    // alone. The letters in första and andra belong to (x1, y1) and (x2, y2), so callers must pass
    // them in the order in which the points were stored.
    if (!märk) return;
    ks.PunktK(Bredd, p.x1, p.y1, QString::fromUtf8(första), 0, 0);
    ks.PunktK(Bredd, p.x1, p.y1, QString(), 0, 0);
    ks.PunktK(Bredd, p.x2, p.y2, QString::fromUtf8(andra), 0, 0);
    ks.PunktK(Bredd, p.x2, p.y2, QString(), 0, 0);
}

// Types 17 and 18: the line through B = (x1, y1) and A = (x2, y2).
void Uppskatta(Byte Nr, bool positiv) {
    // B lands left of the y axis and A right of it, so x2 - x1 lies between 2 and 10 and the slope
    // can always be computed. With a positive slope B is below the x axis and A above it, with a
    // negative slope the reverse.
    const int x1 = SlumpaHeltal(-5, -1, 0);
    const int y1 = positiv ? SlumpaHeltal(-5, -1, 0) : SlumpaHeltal(1, 5, 0);
    const int x2 = SlumpaHeltal(1, 5, 0);
    const int y2 = positiv ? SlumpaHeltal(1, 5, 0) : SlumpaHeltal(-5, -1, 0);
    // Counted from A to B, thus leftwards: dx is always negative, and dy is negative for a
    // positive slope and positive for a negative one. k subtracts the other way round, which
    // leaves the quotient unchanged: B = (-3,-2) and A = (1,1) give -3/-4 here and 3/4 there.
    const int dy = y1 - y2, dx = x1 - x2;
    const float k = static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
    QString F = TillBråk(0, dy, dx, true, positiv, false);
    // Keeps only what follows the last £. If there is no £, lastIndexOf returns -1 and the whole
    // string is kept.
    F = F.mid(F.lastIndexOf(QStringLiteral("£")) + 1);
    // A decimal form is added only when it is exact to two decimals and the slope is not whole.
    // 3/4 gives 0.75 and is shown; 1/3 differs from 0.33 by about 0.003 and is left out, as is
    // 6/3, which divides evenly.
    const QString D = dy % dx != 0 && std::fabs(Avrundat(k, 2) - k) < 0.0001
                          ? Txt(" ( = ", TalTillSträng(k, 2, false), ") ")
                          : QString();
    const int ady = std::abs(dy), adx = std::abs(dx);
    // The directions and minus signs are typed into the sentences around absolute values, so each
    // wording is right only for the sign of dy that positiv brings about above. Changing the
    // ranges of y1 or y2 means changing these texts.
    const QString rad1 =
        positiv ? Txt("[Räknar man rutor tex från punkt A ned till B så blir det ", ady, " rutor nedåt (dvs -", ady,
                      " i täljaren) och ", adx, " rutor vänster (dvs -", adx, " i nämnaren).] ", NyRad())
                : Txt("[Räknar man rutor tex från punkt A upp till B så blir det ", ady, " rutor uppåt (dvs ", ady,
                      " i täljaren) och ", adx, " rutor vänster (dvs -", adx, " i nämnaren).] ", NyRad());
    const QString svar = Txt("#ÓSvar: k = ", F, D, "Ò# ", positiv ? kLF : QString());
    const QString lösning = Txt(rad1, "Trappmetoden från punkt A till B ger ", "#ß", TalTillSträng(dy, 0, false),
                                "÷", TalTillSträng(dx, 0, false), "¶# ", NyRad(), svar);
    SkrivUppgift(Nr, QStringLiteral("Uppskatta denna linjes lutning. "), lösning, svar, 0, positiv ? 18 : 19);
    // Both figures get the same points, so the answer shows the very line that was asked about. B
    // is stored before A, which is why RitaUppskattning passes the letters in the order B, A.
    Plats(Nr).FigurParameter = Plats(Nr).FigurParameterSvar = Punktdata(x1, y1, x2, y2);
}

// pip adds a beep for empty data and is set by type 17 but not by type 18; svar decides whether
// the lettered points are drawn.
void RitaUppskattning(const QString& Parameter, float Bredd, bool pip, bool svar) {
    if (pip && Parameter.isEmpty()) Dialog().Pip();
    // Damaged data (two equal x, missing fields) draws nothing: no slope
    // can be drawn from it.
    const auto p = LäsPunkter(Parameter);
    if (p) RitaTrappa(*p, Bredd, "B", "A", svar);
}

// Types 19 and 20: a fraction dy/dx in lowest terms.
struct Trappa {
    int x1, y1, x2, y2, dx, dy;
};
// The start point lies left of the y axis and the end point right of it, so dx is 2 to 8 and
// always positive, and the sign of the slope sits in dy alone. Nr19 and Nr20 build their wording
// on that.
Trappa DraTrappa(bool positiv) {
    Trappa t{};
    t.x1 = SlumpaHeltal(-4, -1, 0);
    t.y1 = positiv ? SlumpaHeltal(-4, -1, 0) : SlumpaHeltal(1, 4, 0);
    // Redraws the end point until the steps share no factor. From (-3,-1), the end point (1,3)
    // gives 4/4 and is rejected, while (1,2) gives 3/4 and is kept. The loop can always end:
    // whatever the start point, the step sizes 5 and a neighbour of 5 are within reach. As dx is
    // at least 2, the slope is never a whole number.
    do {
        t.x2 = SlumpaHeltal(1, 4, 0);
        t.y2 = positiv ? SlumpaHeltal(1, 4, 0) : SlumpaHeltal(-4, -1, 0);
        t.dx = t.x2 - t.x1;
        t.dy = t.y2 - t.y1;
    } while (SGF(t.dy, t.dx) != 1);
    return t;
}

// Only the count 1 takes the singular "ruta"; the callers pass absolute values, so the direction
// has to be worded separately.
QString Rutor(int n) { return Txt(TalTillText(n, true), " rut", n == 1 ? "a" : "or"); }

}  // namespace

void frmFunktionerLinjara::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud15)) return;
    const QString svar = QStringLiteral(
        "ÓSvar:Ò Om man går från en punkt på linjen till en annan, menas med lutningen talet man får, om man "
        "dividerar förflyttningen i höjdled med förflyttningen i sidled. Flyttning nedåt eller åt vänster anges "
        "negativ. Linjens lutning betecknas med bokstaven k. ");
    SkrivUppgift(Nr, QStringLiteral("Vad menas med en linjes lutning?"), svar, svar, 0, 19);
}

void frmFunktionerLinjara::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud16)) return;
    const QString svar = QStringLiteral(
        "ÓSvar:Ò Trappmetoden innebär att man genom ´´ruträkning´´ uppskattar en linjes lutning (k), när den är "
        "ritad i ett rutnät. ");
    SkrivUppgift(Nr, QStringLiteral("Vad menas med ´´trappmetoden´´? "), svar, svar, 1, 11);
}

void frmFunktionerLinjara::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud17)) return;
    Uppskatta(Nr, true);
}

void frmFunktionerLinjara::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud18)) return;
    Uppskatta(Nr, false);
}

void frmFunktionerLinjara::Nr17F(Byte, const QString& Parameter, float Bredd) {
    RitaUppskattning(Parameter, Bredd, true, false);
}
// Draws the same line as Nr17F from the same data, now with the points A and B marked.
void frmFunktionerLinjara::Nr17s(Byte, const QString& Parameter, float Bredd) {
    RitaUppskattning(Parameter, Bredd, true, true);
}
void frmFunktionerLinjara::Nr18F(Byte, const QString& Parameter, float Bredd) {
    RitaUppskattning(Parameter, Bredd, false, false);
}
void frmFunktionerLinjara::Nr18s(Byte, const QString& Parameter, float Bredd) {
    RitaUppskattning(Parameter, Bredd, false, true);
}

void frmFunktionerLinjara::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud19)) return;
    // Both steps are positive here, so the solution can say up and right and print plus signs
    // without testing anything.
    const Trappa t = DraTrappa(true);
    const QString fråga = Txt("Rita på rutigt papper en linje med lutningen ", "#ß", t.dy, "÷", t.dx, "¶# ",
                              " med trappmetoden. ");
    const QString lösning = Txt("[Markera ett hörn på papperet (A). Flytta ", t.dy, " steg UPPÅT (täljaren är + ",
                                t.dy, "). ", " Därifrån ", t.dx, " steg HÖGER (nämnaren är +", t.dx,
                                "). Markera var du hamnat (B). Dra linjen.] ");
    SkrivUppgift(Nr, fråga, lösning, QString(), 3, 11);
    // Only the answer figure gets data, since drawing the line is the exercise itself. The start
    // point A is stored first, the opposite of types 17 and 18.
    Plats(Nr).FigurParameterSvar = Punktdata(t.x1, t.y1, t.x2, t.y2);
}

void frmFunktionerLinjara::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud20)) return;
    const Trappa t = DraTrappa(false);
    // The question prints the minus sign in front of the fraction, so the numerator there must be
    // the absolute value. The solution then moves the sign: with dy = -3 and dx = 4 it shows -3/4
    // (down 3, right 4) and 3/-4 (up 3, left 4), two walks along the same line.
    const int ady = std::abs(t.dy);
    const QString fråga = Txt("Rita på rutigt papper en linje med lutningen -", "#ß", ady, "÷", t.dx, "¶# ",
                              " med trappmetoden. ");
    const QString lösning =
        Txt("- #ß", ady, "÷", t.dx, "¶# skrivs antingen ", "#ß", t.dy, "÷", t.dx, "¶#  eller ", "#ß", ady, "÷-", t.dx,
            "¶#", NyRad(), "[Flytta från en punkt A, ", ady, " rutor NEDÅT (täljare ", t.dy, ") och sedan ", t.dx,
            " rutor HÖGER (nämnare +", t.dx, ")", NyRad(), "Eller: ", NyRad(), "Flytta från en punkt B, ", ady,
            " rutor UPPÅT (täljare +", ady, ") och sedan ", t.dx, " rutor VÄNSTER (nämnare -", t.dx,
            ") ger samma lutning på linjen.] ");
    SkrivUppgift(Nr, fråga, lösning, QString(), 3, 18);
    Plats(Nr).FigurParameterSvar = Punktdata(t.x1, t.y1, t.x2, t.y2);
}

void frmFunktionerLinjara::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud21)) return;
    // Zero is excluded, so there is always a step up or down to describe.
    const int k = SlumpaHeltal(-3, 3, 0);
    const int ak = std::abs(k);
    const QString fråga = Txt("Rita en linje med #k = ", k, "# med trappmetoden. ");
    // A whole number becomes a fraction over 1, so the walk is always one square to the right. k =
    // -2 is written -2/1, spelled "minus två hela" and walked as two squares down; the plural
    // ending appears only above 1.
    const QString lösning =
        Txt("(Heltalet görs till ett bråk.) ", NyRad(), k, " skrivs #ß", k, "÷", 1, "¶# ", "(", k < 0 ? "minus " : "",
            TalTillText(ak, true), " hel", ak > 1 ? "a" : "", "). ", NyRad(), "[Med trappmetoden gå från en punkt ",
            Rutor(ak), k < 0 ? " nedåt" : " uppåt",
            " och en ruta åt höger, för att komma till en ny punkt på linjen med denna lutning.] ");
    SkrivUppgift(Nr, fråga, lösning, QString(), 3, 19);
    // Only the slope is stored, as Nr21s places the line itself.
    Plats(Nr).FigurParameterSvar = Punkttext(k);
}

void frmFunktionerLinjara::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud22)) return;
    // n counts fifths. Leaving out 0, 5 and -5 removes the draws that would make k a whole number,
    // so a decimal always remains to be turned into a fraction.
    const int n = SlumpaHeltal(-8, 8, 0, 5, -5);
    const float k = static_cast<float>(n) * 0.2f;
    const char* s = n < 0 ? "-" : "";
    // The tenths and fifths come from the drawn whole number, never from
    // the single-precision k: 1,4 is 13,99999... tenths in single precision.
    const int h = 2 * std::abs(n), t = n;
    // Builds the chain from decimal to fifths. For n = -7, h is 14 and the text runs -1,4 = -1
    // 4/10 = -14/10 = -7/5; for n = 3, h is 6, the mixed form is skipped and the text runs 0,6 =
    // 6/10 = 3/5. The sign is put in front through s, so the digits must stay absolute values.
    QString rad2 = Txt(Taltext(k), " skrivs ", "#");
    if (h >= 10) rad2 += Txt(s, "1", "ß", h - 10, "÷", "10", "¶ = ");
    rad2 += Txt(s, "ß", h, "÷", "10", "¶ = ", s, "ß", std::abs(t), "÷", "5", "¶. ", "#", NyRad());
    // With the denominator 5 the walk is always five squares right and |n| squares up or down.
    const QString lösning =
        Txt("(k i decimalform görs till ett bråk.) ", NyRad(), rad2, " [Med trappmetoden gå från en punkt ",
            Rutor(std::abs(t)), t < 0 ? " nedåt" : " uppåt",
            " och fem rutor åt höger, för att komma till en ny punkt på linjen med denna lutning.] ");
    SkrivUppgift(Nr, Txt("Rita en linje med #k = ", Taltext(k), "# "), lösning, QString(), 5, 19);
    Plats(Nr).FigurParameterSvar = Punkttext(k);
}

void frmFunktionerLinjara::Nr19s(Byte, const QString& Parameter, float Bredd) {
    // The letters come in the order A, B here, because Nr19 stores its start point A first.
    if (const auto p = LäsPunkter(Parameter)) RitaTrappa(*p, Bredd, "A", "B", true);
}
void frmFunktionerLinjara::Nr20s(Byte, const QString& Parameter, float Bredd) {
    if (const auto p = LäsPunkter(Parameter)) RitaTrappa(*p, Bredd, "A", "B", true);
}

void frmFunktionerLinjara::Nr21s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    // Blank data returns before the grid is painted, so nothing at all is drawn.
    if (d.Text(1).trimmed().isEmpty()) return;
    const float k = static_cast<float>(d.Tal(1));
    Rutnät(Bredd);
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    // The intercept is 0, so the line runs through the origin, where the label is placed.
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, k, 0);
    ks.PunktK(Bredd, 0, 0, Txt("k = ", Taltext(k)), 0, 0);
}

void frmFunktionerLinjara::Nr22S(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    if (d.Text(1).trimmed().isEmpty()) return;
    const float k = static_cast<float>(d.Tal(1));
    Rutnät(Bredd);
    // Steep lines are shifted so that the walk of five squares stays lower or higher: with k = 1.6
    // it goes from (0,-3) to (5,5) instead of from (0,0) to (5,8). The label is placed at (0, m)
    // and so stays on the line.
    const float m = k > 1 ? -3.f : k < -1 ? 3.f : 0.f;
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, k, m);
    ks.PunktK(Bredd, 0, m, Txt("k = ", Taltext(k)), 0, 0);
}

void frmFunktionerLinjara::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud23)) return;
    const QString svar = Txt("#ÓSvar: k = 0Ò# ", kLF);
    SkrivUppgift(Nr,
                 QStringLiteral("Rita en vågrät (horisontell) linje på ett rutigt papper. Markera två punkter på "
                                "linjen och beräkna k för linjen med trappmetoden. "),
                 Txt("Eftersom alla punkter på linjen ligger på samma höjd blir det ingen förflyttning i höjdled "
                     "mellan punkterna. Alltså ger bråket ",
                     "#ßhöjdled÷sidled¶# resultatet noll. ", NyRad(), svar),
                 svar, 0, 11);
}

void frmFunktionerLinjara::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud24)) return;
    // Mirrors Nr23 with the zero in the denominator instead of the numerator: there k is 0, here
    // there is no k at all.
    const QString svar = Txt("ÓSvar:Ò En lodrät linje Óhar inget k-värdeÒ. ", kLF);
    SkrivUppgift(Nr,
                 QStringLiteral("Rita en lodrät (vertikal) linje på ett rutigt papper. Markera två punkter på "
                                "linjen och beräkna k för linjen med trappmetoden. "),
                 Txt("Eftersom alla punkter på linjen ligger lika i sidled blir det ingen förflyttning i sidled "
                     "mellan punkterna. Alltså ger bråket ",
                     "#ßhöjdled÷sidled¶# nämnaren noll, vilket är ´´förbjudet´´ i matematiken. ", NyRad(), svar),
                 svar, 1, 19);
}

void frmFunktionerLinjara::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud25)) return;
    // The excluded value 2 lies outside the range on purpose of the draw: the usual 0 would remove
    // one of the two outcomes.
    const bool vågrätFörst = SlumpaHeltal(0, 1, 2) == 0;
    const char* W1 = vågrätFörst ? "vågrät" : " lodrät";
    const char* W2 = vågrätFörst ? " lodrät" : "vågrät";
    // R1 must answer W1 and R2 must answer W2, so all four strings hang on the same flag. Each R
    // string also closes the bold it opens.
    const char* R1 = vågrätFörst ? "har Ók = 0Ò " : "har Óinget k-värdeÒ. ";
    const char* R2 = vågrätFörst ? "har Óinget k-värdeÒ. " : "har Ók = 0Ò. ";
    const QString fråga = Txt("A/ Ange k för en ", W1, " linje. ", kLF, "B/ Ange k för en ", W2, " linje. ");
    const QString svar = Txt("ÓSvar: A/Ò En ", W1, " linje #", R1, "#", kLF, "ÓB/Ò En ", W2, " linje #", R2, "# ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmFunktionerLinjara::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud26)) return;
    // The value 4 is outside 1 to 3 and excludes nothing, whereas y1 avoids x1 so that the two
    // coordinates of a point can be told apart.
    const int x1 = SlumpaHeltal(1, 3, 4);
    const int y1 = SlumpaHeltal(1, 3, x1);
    int x2, y2, dx, dy;
    // The second point always lies above and to the right of the first, so both differences are 1
    // to 5 and need no signs. From (1,2), the point (5,4) gives 2/4 and is redrawn, while (4,6)
    // gives 4/3 and is kept; the answer can then print dy and dx without reducing them.
    do {
        x2 = SlumpaHeltal(4, 6, 10);
        y2 = SlumpaHeltal(4, 6, x2);
        dy = y2 - y1;
        dx = x2 - x1;
    } while (SGF(dy, dx) != 1);
    const QString fråga = Txt("A/ Uppskatta k för en linje mellan punkterna (", x1, ",", y1, ") och (", x2, ",", y2,
                              ") ", kLF,
                              "B/ Dividera också differensen mellan y-värdena med differensen mellan x-värdena. ",
                              kLF, "C/ Jämför dina båda resultat. ");
    const QString lösning =
        Txt("ÓSvar: A/Ò Trappmetoden #ß", dy, " (steg i höjdled)÷", dx, " (steg i sidled)¶# ", kLF,
            "ÓB/Ò Divisionen mellan koordinaternas koefficienter #ß", y2, " - ", y1, " ÷", x2, " - ", x1, "¶# ", kLF,
            "ÓC/ BådaÒ ger resultatet ", "#ß", dy, "÷", dx, "¶Ò# ", kLF);
    const QString svar = Txt("ÓSvar: BådaÒ ger resultatet ", "#Óß", dy, "÷", dx, "¶Ò# ", kLF);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 19);
    Plats(Nr).FigurParameterSvar = Punktdata(x1, y1, x2, y2);
}

void frmFunktionerLinjara::Nr26S(Byte, const QString& Parameter, float Bredd) {
    const auto p = LäsPunkter(Parameter);
    if (!p) return;
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    // The exercise gives its points as coordinates, so this figure uses a coordinate system where
    // the staircase figures use squared paper.
    ks.Koordinatsystem(Bredd);
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, p->K(), p->M());
    ks.PunktK(Bredd, p->x1, p->y1, QStringLiteral("k"), 0, 0);
    ks.PunktK(Bredd, p->x2, p->y2, QStringLiteral("k"), 0, 0);
}

void frmFunktionerLinjara::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud27)) return;
    // The order of the points is free because swapping them changes the sign of both differences:
    // (1,2) and (4,6) give 4/3 one way and -4/-3 the other.
    const QString svar =
        Txt("ÓSvar: A/Ò k-formeln lyder #Ók = ßy¿2« - y¿1«÷x¿2« - x¿1«¶Ò# ", kLF,
            "ÓB/Ò Den kan användas när man vill veta lutningen på en linje mellan två punkter i ett "
            "koordinatsystem där #(x¿1«,y¿1«)# är ena punkten och #(x¿2«,y¿2«)# den andra. ",
            "Vilken punkt, som har sina koordinater först resp sist i formeln spelar ingen roll. ");
    SkrivUppgift(Nr, Txt("A/ Hur lyder k-formeln? ", NyRad(), "B/ När och hur använder man den? "), svar, svar, 1,
                 17);
}

}  // namespace zok
