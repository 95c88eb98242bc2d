// Pie charts: the share of a vote from a sector's central angle (11) and a
// pie drawn from a finished tally table (12).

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

// Sets two exercises on pie charts and draws their figures. Nr11 shows a vote and asks for one
// candidate's share, which the solution derives from the sector's angle; Nr12 shows a counted
// survey and asks for the pie. Each setter packs its data into one string with a pound sign
// between the fields, and Nr11F, Nr12F and Nr12S pick the fields out by position through
// Diagramfält. A change of field order must therefore be made in the setter and its drawing
// methods together.
constexpr const char* kEnheter[] = {"klassen", "skolan", "årskursen", "högstadiet", "arbetslaget", "gymnasiet"};

// The shares in each of the three tables add up to 100. All are multiples of 5, and 5 per cent is
// 18 degrees, so every sector gets a whole number of degrees.
const int kAndelar4[] = {40, 10, 30, 20};
const int kAndelar5[] = {20, 15, 25, 10, 30};
const int kAndelar6[] = {10, 20, 10, 25, 20, 15};

// The i-th share in per cent, with i counted from 1 to n. An n other than 4 or 5 takes the table
// of six, so callers keep n between 4 and 6.
int Andel(int n, int i) {
    switch (n) {
    case 4: return kAndelar4[i - 1];
    case 5: return kAndelar5[i - 1];
    default: return kAndelar6[i - 1];
    }
}

// The six alternatives are picked by a digit from 1 to 6, the same digit that picks the count in
// kSvar.
struct Enkät {
    const char* rubrik;
    const char* alternativ[6];
};
// The rows follow the cases of sammanhang in Nr12, first row for case 1. A new survey needs both a
// row here and an introduction there, at the same place in the order.
const Enkät kEnkäter[] = {
    {"Färdsätt", {"Skateboard", "Förälder", "Buss", "Moped", "Promenerar", "Cyklar"}},
    {"Husdjur", {"Hamster", "Fågel", "Kanin", "Fiskar", "Katt", "Hund"}},
    {"Favoritsport", {"Friidrott", "Handboll", "Gymnastik", "Ishockey", "Innebandy", "Fotboll"}},
    {"Bilmärke", {"Saab", "Volkswagen", "Toyota", "AUDI", "Nissan", "Volvo"}},
    {"Trädslag", {"Lind", "Poppel", "Tall", "Gran", "Ek", "Björk"}},
};
// The counts add up to 36, so one answer is 10 degrees of the pie and 12 answers are 120. Since
// label and count share a digit, the last alternative of a row has 12 answers however the order is
// shuffled.
const int kSvar[] = {2, 3, 4, 6, 9, 12};

}  // namespace

void frmDiagram::Nr11(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 11)) return;
    const QString enhet = QString::fromUtf8(kEnheter[SH(1, 6) - 1]);
    const bool tjej = SH(1, 2) == 1;
    const int sammanhang = SH(1, 10);
    const char* kön = tjej ? "tjej. " : "kille. ";
    QString slut;
    switch (sammanhang) {
    case 1: slut = Txt("skall bli ", enhet, "s nästa elevrådsordförande. "); break;
    case 2: slut = Txt("skall representera ", enhet, " i elevparlamentet. "); break;
    case 3: slut = Txt("skall få priset som ", enhet, "s bästa kamrat. "); break;
    case 4: slut = Txt("skall få representera ", enhet, " i en TV-tävling. "); break;
    case 5: slut = Txt("skall få representera ", enhet, " i ett radioprogram. "); break;
    case 6: slut = Txt("hittat på bästa hejjarramsan för ", enhet, ". "); break;
    case 7: slut = Txt("haft bästa dräkten på ", enhet, "s maskeradbal. "); break;
    case 8: slut = Txt("skall bli ", enhet, "s lucia. "); break;
    case 9: slut = Txt("är ", enhet, "s tjusigaste ", kön); break;
    default: slut = Txt("är ", enhet, "s bästa idrotts", kön); break;
    }
    const int n = SH(4, 6);
    const QStringList nummertext = SlumpaStatistikUnderlag(0, true, 1, n, 21).split(QChar(0xA3));
    std::vector<int> nummer;
    std::vector<bool> kvinna;
    for (int i = 0; i < n; ++i) {
        nummer.push_back(static_cast<int>(LäsTal(nummertext.value(i))));
        kvinna.push_back(SH(1, 2) == 1);
    }
    // The wording of contexts 8 to 10 settles the sex of every candidate: all women in 8, and in 9
    // and 10 the one that kön names. Contexts 1 to 7 keep the mixed draw from the loop above.
    if (sammanhang >= 8)
        for (int i = 0; i < n; ++i) kvinna[static_cast<std::size_t>(i)] = sammanhang == 8 ? true : tjej;
    const std::vector<QString> namn = diagram::Namnge(nummer, kvinna);
    const int fråga = SH(1, n);
    const QString& frågadNamn = namn[static_cast<std::size_t>(fråga - 1)];
    const QString text = Txt("Här visas ett diagram över röstningen i en skola om vem som ", slut, NyRad(),
                             "A/ Vad kallas denna typ av diagram? ", NyRad(), "B/ Hur många procent av rösterna fick ",
                             frågadNamn, "? ");
    // Field 1 is the number of sectors and field 2 the one asked about, counted from 1. Then each
    // candidate adds a name and a share, so the first has fields 3 and 4 and the sixth 13 and 14.
    QString figur = Txt(" ", n, "£ ", fråga);
    for (int i = 1; i <= n; ++i) figur += Txt("£", namn[static_cast<std::size_t>(i - 1)], "£ ", Andel(n, i));
    Plats(Nr).FigurParameter = figur;
    const int andel = Andel(n, fråga);
    // A share of 15 gives 54 degrees. Rounding removes the floating-point residue of 3.6, and a
    // plain cast could land one degree low.
    const int v = static_cast<int>(std::lround(andel * 3.6));
    // A name that already ends in s takes no further s in the Swedish genitive.
    const QString genitiv = frågadNamn.endsWith(u's') ? frågadNamn : frågadNamn + u's';
    const QString förklaring = Txt(genitiv, " sektor har medelpunktsvinkeln ", v, "°. ", NyRad(), "(", v, "° är ",
                                   TalTillText(v), " ", TalTillText(360), "ndelar av hela varvet.) ", NyRad(), "#", v,
                                   "/", 360, " = ##", TalTillSträng(v / 360.0, 2, true), " = ", andel, "%.# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò  ÓA/Ò Diagrammet kallas ÓcirkeldiagramÒ (eller ÓsektordiagramÒ). ", NyRad(),
                             "ÓB/Ò ", frågadNamn, " fick Ó", andel, "%Ò av rösterna. ", NyRad());
    SkrivUppgift(Nr, text, förklaring + svar, svar, 0, 17);
}

void frmDiagram::Nr12(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 12)) return;
    const bool man = SH(1, 2) == 1;
    const int nummer = SH(1, 21);
    const QString namn = Namn(nummer, !man);
    const char* pronomen = man ? "han" : "hon";
    const char* possessiv = man ? "hans" : "hennes";
    const int sammanhang = SH(1, 5);
    const QString ordning = SlumpaSiffror(6, false);
    QString inledning;
    switch (sammanhang) {
    case 1: inledning = Txt("Eleven ", namn, " frågade ett antal elever om hur de tar sig till skolan. "); break;
    case 2:
        inledning = Txt("Eleven ", namn, " frågade ett antal elever om vilket djur bland ", possessiv,
                        " förslag som dom skulle vilja ha som husdjur. ");
        break;
    case 3:
        inledning = Txt("Eleven ", namn, " frågade ett antal elever om vilken sport av ", possessiv,
                        " förslag som dom helst ser på TV. ");
        break;
    case 4:
        inledning = Txt("Eleven ", namn, " satt vid vägkanten och prickade av när något av ", possessiv,
                        " sex valda bilmärken passerade.  ");
        break;
    default:
        inledning = Txt("Biologiläraren  ", namn,
                        " passerade sex olika träd med eleverna och antecknade hur många elever som visste trädens "
                        "namn. ");
        break;
    }
    const QString fråga = Txt(inledning, VersalFörst(QString::fromUtf8(pronomen)),
                              " förde in och gjorde beräkningar på en avprickningstabell ",
                              "för att kunna rita ett cirkeldiagram över svaren. ", "Rita hur ", possessiv,
                              " diagram skulle kunna se ut. ", NyRad());
    const Enkät& e = kEnkäter[sammanhang - 1];
    QString figur = QString::fromUtf8(e.rubrik);
    // The same order is walked twice, first for labels and then for counts. Field 1 is the
    // heading, fields 2 to 7 the labels and 8 to 13 the counts, so a label's count lies six fields
    // further on.
    for (QChar c : ordning) figur += Txt("£", e.alternativ[c.digitValue() - 1]);
    for (QChar c : ordning) figur += Txt("£", kSvar[c.digitValue() - 1]);
    Plats(Nr).FigurParameter = figur;
    // The table in the question and the pie in the answer are drawn from the same data, so one
    // string serves both.
    Plats(Nr).FigurParameterSvar = figur;
    const QString lösning = Txt("Här ser du ett exempel på hur svaret kan se ut. ", NyRad());
    const QString svar(SH(1, 100), QLatin1Char(' '));
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 91);
}

void frmDiagram::Nr11F(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 20);
    const int n = f.Heltal(1, 0, 6);
    const int fråga = f.Heltal(2, 0, 255);
    std::vector<Sektordata> sektorer;
    for (int i = 1; i <= n; ++i) {
        // Only the asked sector gets the other settings string after its name. A number outside 1
        // to n leaves all sectors alike.
        const QString val = i == fråga ? QStringLiteral("£0£0£1££1£1") : QStringLiteral("£0£0£0££0£1");
        sektorer.push_back({static_cast<float>(f.Tal(2 * i + 2)), f.Text(2 * i + 1) + val});
    }
    // Drawn from the figure's own source, seeded by its data: every drawing
    // of one slot turns the pie alike.
    const int start = SH(0, 180);
    UtDiagram().CirkelDiagram(std::nearbyint(BreddIn), QStringLiteral("Röstresultat"), start, sektorer);
}

void frmDiagram::Nr12F(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 20);
    QStringList alternativ, antal;
    int summa = 0;
    for (int k = 1; k <= 6; ++k) {
        alternativ << f.Text(k + 1);
        const int a = f.Heltal(k + 7, 0, 255);
        antal << Txt(a);
        summa += a;
    }
    UtDiagram().AvPrickningsTabell(std::nearbyint(BreddIn), 5, f.Text(1), QStringLiteral("Prickning"),
                                   QStringLiteral("Antal"), QStringLiteral("Procent"), QStringLiteral("Grader"),
                                   QStringLiteral("Summa"), alternativ.join(QChar(0xA3)), antal.join(QChar(0xA3)), 5,
                                   5, {}, TalTillSträng(summa, 0, false), {}, {}, 0.3, 0.55, 0.66, 0.81);
}

void frmDiagram::Nr12S(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 50);
    const int start = SH(10, 300);
    std::vector<Sektordata> sektorer;
    // The counts are passed on as they stand, adding up to 36 in Nr12's data, where Nr11F passes
    // shares that add up to 100.
    for (int k = 1; k <= 6; ++k)
        sektorer.push_back({static_cast<float>(f.Tal(k + 7)), f.Text(k + 1) + QStringLiteral("££££££1")});
    UtDiagram().CirkelDiagram(std::nearbyint(BreddIn), f.Text(1), start, sektorer);
}

}  // namespace zok
