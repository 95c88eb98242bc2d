// The normal curve: its name (19), its axis symbols (20), the spacing of its
// standard deviations (21), percentiles (22), percentages of a ball throw
// (23) and a school's curve against the country's (24-26). Every figure is
// one call of the diagram window's normal-curve drawing.

#include "topics/diagram/diagram.h"
#include "topics/diagram/diagram_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

#include <cmath>

namespace zok {

using diagram::Diagramhuvud;

namespace {

// Separates the fields of a figure string, so the strings built here must use the same sign that
// Diagramfält cuts at.
const QChar kPund(0xA3);
// The mean's bar over the letter before it (v̄, the combining macron).
const QChar kStreck(0x0304);

// A whole number of halves as a number text: 37 -> "18,5", 36 -> "18".
QString Halvor(int h) {
    // The sign is set apart before halving, since integer division drops it for a lone negative
    // half: -1 / 2 is 0, yet -1 must give "-0,5". After std::abs the remainder is 0 or 1, and -37
    // becomes "-18,5".
    const QString tecken = h < 0 ? QStringLiteral("-") : QString();
    h = std::abs(h);
    return h % 2 ? Txt(tecken, h / 2, ",5") : Txt(tecken, h / 2);
}

// A whole number of tenths rounded half up to a whole number: 977 -> 98.
int TiondelarAvrundade(int t) { return (t + 5) / 10; }

// Indexed by SH(1, 3) - 1 in Jämförkurvor, so a subject added here is drawn only when that range
// grows too. The names stand in lower case for use inside a sentence; RitaJämförelse raises the
// first letter for the chart title.
constexpr const char* kÄmnen[] = {"matematik", "svenska", "engelska"};

// Draws the comparison for exercises 24-26. Field 1 is the subject; fields 2 to 4 are the national
// curve's width, height and shift, kept as whole numbers so that no decimal sign enters the
// string. The divisor restores them: 12 / 10 and 120 / 100 both give 1.2.
void RitaJämförelse(const QString& Parameter, float BreddIn, double delare) {
    const Diagramfält f(Parameter, 5);
    UtDiagram().GaussKurva(std::nearbyint(BreddIn), QStringLiteral("1111111"), QStringLiteral("0000000"), 2,
                           QStringLiteral("00000000"), QString(7, kPund),
                           Txt(QString::fromUtf8("Riksjämförelse "), f.Text(1).isEmpty() ? QString() : VersalFörst(f.Text(1))), f.Tal(2) / delare,
                           f.Tal(3) / delare, f.Tal(4) / delare);
}

}  // namespace

// The one exercise here with no random choice and no figure string: Nr19F draws the same curve
// each time.
void frmDiagram::Nr19(Byte& Nr, bool Kort) {
    // On false the method must stop before it draws random numbers or writes anything; the other
    // exercises open with the same test.
    if (!Diagramhuvud(Nr, Kort, 19)) return;
    const QString fråga = Txt("Gör man ett diagram över stora mängder mätvärden från en händelse, ",
                              "får man i många fall en kurva, som mer och mer liknar denna ",
                              "ju fler gånger händelsen utförs och ger ännu fler mätvärden.", NyRad(),
                              "A/ Vad kallas denna kurva? ", NyRad(),
                              "B/ Vad säger man att mätvärden är, om de ger sådan kurvor? ", NyRad());
    const QString svar = Txt("ÓA/Ò Kurvan kallas ÓGausskurvaÒ eller ÓKlockkurvaÒ. ", NyRad(),
                             "ÓB/Ò Mätvärdena sägs vara ÓnormalfördeladeÒ. ", NyRad());
    // The third text is the worked solution and the fourth the short answer. Here one text serves
    // as both; Nr22 and Nr23 pass two different ones.
    SkrivUppgift(Nr, fråga, svar, svar, 0, 91);
}

void frmDiagram::Nr20(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 20)) return;
    // Chooses between µ and v̄ as the sign of the mean. The choice must reach both the figure
    // string and the answer, or the explanation would name a symbol that the axis lacks.
    const bool grekisk = SH(1, 2) == 1;
    static const char* const kBokstäver[] = {"a", "v", "c", "x", "y", "z"};
    // The letter is only an example in the µ answer of what the measurements may be called; the v̄
    // answer has its v written out.
    const char* L = kBokstäver[SH(1, 6) - 1];
    const QString fråga = Txt("Här ser du en Gausskurva från en händelse, som utförts och mätts många gånger. ",
                              "Vad betyder symbolerna under den horisontella axeln? ");
    // One draw indexes both tables, so their rows must stay in the same order. Each mask has a 1
    // in the middle for the mean and one more for the symbol asked about: place 6 goes with -2,
    // place 5 with -1, place 3 with +1 and place 2 with +2.
    const int t = SH(1, 4);
    static const char* const kEtiketter[] = {"0001010", "0001100", "0011000", "0101000"};
    static const char* const kRader[] = {
        " - 2á betyder att värden vid detta läge ligger två standardavvikelser under medelvärdet. ",
        " - á betyder att värden vid detta läge ligger en standardavvikelse under medelvärdet. ",
        " + á betyder att värden vid detta läge ligger en standardavvikelse över medelvärdet. ",
        " + 2á betyder att värden vid detta läge ligger två standardavvikelser över medelvärdet. ",
    };
    // The prefix "10" belongs to the µ answer and "2v" to the v̄ answer. With µ and t = 1 the
    // whole string is "100001010", which Nr20f hands on unchanged.
    Plats(Nr).FigurParameter = Txt(grekisk ? "10" : "2v", kEtiketter[t - 1]);
    const QString sigma = Txt("á (utläses ´´sigma´´) och står för ÓstandardavvikelseÒ.", NyRad());
    const QString svar =
        grekisk ? Txt("µ (från grekiska alfabetet) Óutläses ´´my´´Ò och används ofta för att beteckna ÓmedelvärdetÒ. ",
                      "(Om mätvärdena t.ex. kallas ", L, " skrivs medelvärdet ibland i stället  ", L, kStreck, ".)", NyRad(),
                      sigma, "µ", kRader[t - 1], NyRad())
                : Txt("När mätvärdena kallas ", "v", " betyder skrivsättet ", "v", kStreck, " ÓmedelvärdetÒ av mätvärdena.",
                      "(I stället används ibland bokstaven µ (´´my´´ från grekiska alfabetet) för att beteckna "
                      "medelvärdet.) ",
                      NyRad(), sigma, "v", kStreck, kRader[t - 1], NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 17);
}

void frmDiagram::Nr21(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 21)) return;
    const QString namn = Namn(SH(1, 21), true);
    int d;
    // Redrawn while it is a whole ten, so the mean lies in 61..95 but is never 70, 80 or 90.
    do d = SH(60, 95);
    while (d % 10 == 0);
    const int f = SH(6, 11, 10);
    const QString fråga =
        Txt("Elever på kommunens skolor deltog i den årliga femkampen. ", "Matteläraren ", namn,
            " gjorde en Gausskurva eftersom ", " resultaten verkade vara normalfördelade med standardavvikelsen #", f,
            " poäng.# ", "Hon", " gav eleverna denna bild ",
            " med uppgiften att byta bokstäverna på tallinjen till rätt tal. ", "Hur ser rätta svaret ut? ", NyRad());
    // The one line that shows its number in the question. Together with the stated standard
    // deviation it fixes the other six, whichever line is chosen.
    const int k = SH(1, 7);
    // Two strings with the same leading field: the question's has letters, the answer's has
    // numbers. Nr21F draws either one as it stands.
    QString frågefält = QStringLiteral("1"), svarsfält = QStringLiteral("1");
    for (int l = 1; l <= 7; ++l) {
        const int v = d + (l - 4) * f;
        frågefält += Txt(kPund, l == k ? Txt(v) : QString(QChar(u'A' + l - 1)));
        svarsfält += Txt(kPund, v);
    }
    Plats(Nr).FigurParameter = frågefält;
    const QString svar = Txt(namn, " räknade med att eleverna skulle förstå att lodräta linjerna markerade",
                             " lägena för standardavvikelserna. ", "Avstånden mellan alla skall vara ", f, " poäng. ");
    Plats(Nr).FigurParameterSvar = svarsfält;
    SkrivUppgift(Nr, fråga, svar, svar, 0, 91);
}

void frmDiagram::Nr22(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 22)) return;
    // One row holds all the wording for one position, so a single draw keeps question, sum,
    // percentile and ordinal in agreement. The percentile is the sum rounded to a whole number:
    // 15,8 gives 16 and 97,6 gives 98.
    struct Rad {
        const char* läge;
        const char* summa;
        int percentil;
        const char* ordning;
    };
    // Each sum adds the rounded shares the figure shows: 84,0 and 97,6, where
    // the curve's true shares are 84,1 % and 97,7 %; the percentile is the
    // same whole number either way.
    static const Rad kRader[] = {
        {"två standardavvikelser under medelvärdet. ", "0,1 + 2,1 = 2,2 ", 2, "andra"},
        {"en standardavvikelse under medelvärdet. ", "0,1 + 2,1 + 13,6 = 15,8 ", 16, "sextonde"},
        {"en standardavvikelse över medelvärdet. ", "0,1 + 2,1 + 13,6 + 34,1 + 34,1 = 84,0 ", 84, "åttiofjärde"},
        {"två standardavvikelser över medelvärdet. ", "0,1 + 2,1 + 13,6 + 34,1 + 34,1 + 13,6 = 97,6  ", 98,
         "nittioåttonde"},
    };
    const Rad& r = kRader[SH(1, 4) - 1];
    const QString läge = QString::fromUtf8(r.läge);
    const QString fråga = Txt("Här ser du avrundad procentfördelning vid en perfekt normalfördelning.  ",
                              "Ange percentilen för ", läge, NyRad());
    const QString svar =
        Txt("ÓSvar:Ò ", VersalFörst(läge), " motsvaras ungefär av Ó", r.ordning, " percentilenÒ. ", NyRad());
    const QString lösning = Txt(r.summa, NyRad(), "Ungefär ", r.percentil,
                                " procent av värdena ligger under eller lika med ", läge, NyRad(), svar);
    // No figure string is stored, because Nr22F ignores its parameter and the chart is the same
    // for all four positions.
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 19);
}

void frmDiagram::Nr23(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 23)) return;
    const bool man = SH(1, 2) == 1;
    const QString namn = Namn(SH(1, 21), !man);
    // Twice the mean: a whole number and a half whose whole part is even
    // (18,5, 20,5, ... 34,5), so it rounds down to that even number.
    int m2;
    // Works in halves to stay in whole numbers: the accepted values are 37, 41, ... 69.
    do m2 = SH(35, 70);
    while (m2 % 4 != 1);
    const int t = SH(8, 12);
    // m / t rounded, a half to the even neighbour, plus a half: twice s.
    int kvot = m2 / (2 * t);
    // Compares twice the remainder with the divisor to round without floating point. For 61 and t
    // = 8, 61 / 16 is 3 with 13 left, and 26 > 16 raises it to 4. For 45 and t = 9, 45 / 18 is 2
    // with 9 left, an exact half, and the even 2 stays.
    const int rest2 = 2 * (m2 % (2 * t));
    if (rest2 > 2 * t || (rest2 == 2 * t && kvot % 2 == 1)) ++kvot;
    // Always odd, so s is a whole number and a half: a quotient of 2 gives 5, that is 2,5 metres.
    const int s2 = 2 * kvot + 1;
    const bool kortare = SH(1, 2) == 1;
    const char* D = kortare ? "kortare" : "längre";
    const int q = SH(1, 4);
    static const int kSteg[] = {-2, -1, 1, 2};
    // The asked length, in halves, one or two standard deviations from the mean. Both terms are
    // odd, so one step gives whole metres and two steps a half: from 37 and 5 come 27, 32, 42 and
    // 47, that is 13,5, 16, 21 and 23,5.
    const int x2 = m2 + kSteg[q - 1] * s2;
    const QString enklare15 = Txt("(Enklare: ", NyRad());
    QString A, B;
    int p10 = 0;   // the answer percentage in tenths
    // Packs position and direction into one number, 2 to 9: even for shorter, odd for longer.
    // Cases 2 and 3 thus lie at two deviations below the mean, and 8 and 9 at two above.
    switch (q * 2 + (kortare ? 0 : 1)) {
    case 2: p10 = 22, A = Txt("0,1 + 2,1 = 2,2 "); break;
    case 3:
        // 980 and the 97,8 in the text both round to 98, the whole number that the answer states.
        p10 = 980, A = Txt("Endast ungefär (0,1 + 2,1 = 2,2) procent har kastat bollen ÓkortareÒ. ", NyRad(),
                           "100 - 2,2 = 97,8 ", NyRad());
        break;
    case 4: p10 = 158, A = Txt("#0,1 + 2,1 + 13,6 = 15,8# "); break;
    case 5:
        // The shown shares add up to 84,0, while the complement gives 84,2, since the shares are
        // themselves rounded. Both come to 84 in the answer.
        p10 = 842, A = Txt("34,1 + 34,1 + 13,6 + 2,1 + 0,1 = 84,0 ", NyRad());
        // B is the shorter way through the complement. It is filled only here and in case 6, where
        // the asked side holds most of the curve and the direct sum has five terms; otherwise it
        // stays empty.
        B = Txt(enklare15, "#0,1 + 2,1 + 13,6 = 15,8# ", NyRad(), "15,8 procent kastade ÓkortareÒ. ", NyRad(),
                "#100 - 15,8 = 84,2)# ");
        break;
    case 6:
        p10 = 842, A = Txt("0,1 + 2,1 + 13,6 + 34,1 + 34,1 = 84,0 ", NyRad());
        B = Txt(enklare15, "#13,6 + 2,1 + 0,1 = 15,8 #", NyRad(), "15,8 procent kastade ÓlängreÒ. ", NyRad(),
                "#100 - 15,8 = 84,2)# ");
        break;
    case 7: p10 = 158, A = Txt("#13,6 + 2,1 + 0,1 = 15,8# "); break;
    case 8: p10 = 977, A = Txt("Endast ungefär (0,1 + 2,1 = 2,2) procent har kastat längre. "); break;
    default: p10 = 22, A = Txt(" 0,1 + 2,1 = 2,2 "); break;
    }
    const QString fråga =
        Txt("Elever på kommunens skolor deltog i den årliga femkampen. ", "Matteläraren ", namn,
            " gjorde en Gausskurva över resultaten från ´´kast med liten boll´´ eftersom ",
            " resultaten verkade vara normalfördelade. ", "Ungefär hur många procent av eleverna kastade bollen ", D,
            " än ", Halvor(x2), " meter? ", NyRad(), NyRad());
    // Five times a number of halves is a number of tenths: 37 and 5 become "185£25", which Nr23F
    // divides by 10 to get 18,5 and 2,5. Question and answer share the figure.
    Plats(Nr).FigurParameter = Txt(5 * m2, kPund, 5 * s2);
    Plats(Nr).FigurParameterSvar = Plats(Nr).FigurParameter;
    const QString R = Txt("ÓSvar:Ò Ungefär ", TiondelarAvrundade(p10), " procent av eleverna kastade bollen ", D,
                          " än ", Halvor(x2), " meter. ");
    SkrivUppgift(Nr, Txt(fråga), Txt(A, NyRad(), R, NyRad(), B, NyRad()), Txt(R, NyRad(), B, NyRad()), 0, 99);
}

namespace {

// The common body of 24-26, called once the header has been written. The stored numbers describe
// the national curve, but the answer describes the school, so each word is the opposite of what is
// done to the national curve.
void Jämförkurvor(Byte Nr, int typ) {
    const char* ämne = kÄmnen[SH(1, 3) - 1];
    // Type 26 combines two shifts with two widths and needs four variants; the others vary one
    // property only.
    const int variant = typ == 26 ? SH(1, 4) : SH(1, 2);
    // The national curve's width, height and shift (in tenths for 24, in
    // hundredths for 25 and 26) and the words of the answer.
    int fält[3];
    const char* ord1;
    const char* ord2 = "";
    // Only the spread differs. A national curve 0,8 wide and 1,2 high is the narrower one, so the
    // school's spread is "större". Here ord1 speaks of spread, while in the other two types it
    // speaks of the mean.
    if (typ == 24) {
        const bool smal = variant == 1;
        fält[0] = smal ? 8 : 12, fält[1] = smal ? 12 : 8, fält[2] = 0;
        ord1 = smal ? "större" : "mindre";
    } else if (typ == 25) {
        // Only the mean differs: width and height stay at 1, and a shift of -6 hundredths puts the
        // national curve lower, which makes the school's mean "högre".
        fält[0] = 100, fält[1] = 100, fält[2] = variant == 1 ? -6 : 6;
        ord1 = variant == 1 ? "högre" : "lägre";
    } else {
        // Odd variants are narrow and the first two are shifted down, so 1 to 4 cover each
        // combination once. Variant 3, for example, is narrow with shift +6: the school has a
        // lower mean and a greater spread.
        const bool smal = variant % 2 == 1;
        fält[0] = smal ? 80 : 120, fält[1] = smal ? 120 : 80, fält[2] = variant <= 2 ? -6 : 6;
        ord1 = variant <= 2 ? "högre" : "lägre";
        ord2 = smal ? "större" : "mindre";
    }
    const QString fråga =
        Txt("Skolans lärare i ", ämne, " gjorde en graf över egna skolans elevresultat på ",
            "nationella provet. De visade sig vara tämligen normalfördelade. ", NyRad(),
            "Man lade också till en streckad graf som visade hur alla ", " elever i Sverige lyckats på samma prov. ",
            "Vilka slutsatser kunde man dra? ");
    // The field order must match RitaJämförelse, and the scale must match the divisor of the
    // type's figure method.
    Plats(Nr).FigurParameter = Txt(ämne, kPund, fält[0], kPund, fält[1], kPund, fält[2]);
    Plats(Nr).FigurParameterSvar = Plats(Nr).FigurParameter;
    QString svar;
    if (typ == 24)
        svar = Txt("ÓSvar:Ò ", "Båda visade på ungefär Ósamma medelvärdeÒ men Óegna skolan hade en ", ord1,
                   " spridningÒ runt medelvärdet än hela rikets elever runt samma medelvärde. ", NyRad());
    else if (typ == 25)
        svar = Txt("ÓSvar:Ò ", "Båda visade på ungefär Óliknande spridningÒ av resultaten, men Óegna skolan hade ett ",
                   ord1, " medelvärdeÒ än riksmedlet. ", NyRad());
    else
        svar = Txt("ÓSvar:Ò ", "Egna skolans Ómedelvärde är ", ord1, "Ò än rikets medel. ", NyRad(),
                   "ÓSpridningenÒ kring egna medelvärdet är Ó", ord2, "Ò än den för hela riket. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, typ == 26 ? 11 : 91);
}

}  // namespace

void frmDiagram::Nr24(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 24)) return;
    Jämförkurvor(Nr, 24);
}
void frmDiagram::Nr25(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 25)) return;
    Jämförkurvor(Nr, 25);
}
void frmDiagram::Nr26(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 26)) return;
    Jämförkurvor(Nr, 26);
}

void frmDiagram::Nr19F(Byte, const QString&, float BreddIn) {
    UtDiagram().GaussKurva(std::nearbyint(BreddIn), QStringLiteral("0001000"), QStringLiteral("1000000000"), 1,
                           QStringLiteral("0000000"), Txt(kPund, "23", kPund, "8,7", kPund, "2,103", kPund, "20",
                                                          kPund, kPund, "632", kPund),
                           {});
}

// The parameter goes in as the symbol mask, not as the label texts as in Nr21F; the labels
// themselves are left empty.
void frmDiagram::Nr20f(Byte, const QString& Parameter, float BreddIn) {
    UtDiagram().GaussKurva(std::nearbyint(BreddIn), QStringLiteral("1111111"), Parameter, 1,
                           QStringLiteral("0000000"), Txt("0", QString(7, kPund)), {});
}

void frmDiagram::Nr21F(Byte, const QString& Parameter, float BreddIn) {
    UtDiagram().GaussKurva(std::nearbyint(BreddIn), QStringLiteral("1111111"), QStringLiteral("0"), 1,
                           QStringLiteral("0000000"), Parameter, QString::fromUtf8("Poäng 5-kampen"));
}

// The fifth argument is all ones here and in Nr23F, the two exercises whose solutions add up
// shares of the area; the other figures pass zeros.
void frmDiagram::Nr22F(Byte, const QString&, float BreddIn) {
    UtDiagram().GaussKurva(std::nearbyint(BreddIn), QStringLiteral("1111111"), QStringLiteral("0"), 1,
                           QStringLiteral("11111111"), QString(8, kPund), QString::fromUtf8("Normalfördelning "));
}

void frmDiagram::Nr23F(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 5);
    const double m = f.Tal(1) / 10, s = f.Tal(2) / 10;
    QStringList v;
    // Term 4 is the mean, so the values run from three deviations below it to five above. With
    // 18,5 and 2,5 they go from 11 by way of 18,5 to 31.
    for (int i = 1; i <= 9; ++i) v << TalTillSträng(m + (i - 4) * s, 1, false);
    // The first value is also joined to the leading "10", so the nine values proper start at field
    // 2, as the seven do in Nr21.
    const QString egna = Txt("10", v[0], kPund, v.join(kPund));
    UtDiagram().GaussKurva(std::nearbyint(BreddIn), QStringLiteral("1111111"), QStringLiteral("0"), 1,
                           QStringLiteral("11111111"), egna, QString::fromUtf8("Kastlängd meter "));
}

// Type 24 stores tenths, so its divisor is 10; the divisor 100 would shrink its curve to a tenth.
void frmDiagram::Nr24F(Byte, const QString& Parameter, float BreddIn) { RitaJämförelse(Parameter, BreddIn, 10); }
// Types 25 and 26 store hundredths, which lets a shift as small as 0,06 be written as the whole
// number 6.
void frmDiagram::Nr25f(Byte, const QString& Parameter, float BreddIn) { RitaJämförelse(Parameter, BreddIn, 100); }

}  // namespace zok
