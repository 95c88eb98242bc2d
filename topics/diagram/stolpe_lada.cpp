// Stick diagrams of how many friends have 0..6 of something (13, 14) and box
// plots of test results (15, 16).

#include "topics/diagram/diagram.h"
#include "topics/diagram/diagram_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zok {

using diagram::Diagramhuvud;

namespace {

// Separates the fields of the figure strings and the row lists in the tables.
const QChar kPund(0xA3);

// ---- 13, 14: stick diagrams ------------------------------------------------------

struct Kamratsak {
    // Plural noun in lower case, as it stands inside a sentence; Nr14 capitalises it where it
    // heads a table.
    const char* sak;
    const char* slut;       // the end of the opening sentence
    const char* verbFråga;  // before the number in question C
    const char* verbSvar;   // before the number in the solution and answer C
};
// Looked up by 1-based number through Sak().
const Kamratsak kSaker[] = {
    {"syskon", " har i sina familjer. ", " har ", "har "},
    {"husdjur", " har i sina hem. ", " har ", "har "},
    {"TV-apparater", " har i sina hem. ", " har ", "har "},
    {"datorer", " har i sina hem. ", " har ", "har "},
    {"surfplattor", " har i sina hem. ", " har ", "har "},
    {"bilar", " har i sina familjer. ", " har ", "har "},
    {"TV-spel", " har i sina hem. ", " har ", "har "},
    {"mobiltelefoner", " har i sina familjer. ", " har ", "har "},
    {"prov", " haft i skolan senaste veckan. ", " har haft ", " har haft "},
    {"föreningar", " är med i. ", " är med i ", " är med i "},
    {"biobesök", " gjort senaste veckan. ", " har gjort ", " har gjort "},
};
// Numbers of two entries in kSaker that get their own counts in DraKamrattabell. They must be
// updated if the entries are moved.
constexpr int kTVApparater = 3, kBilar = 6;

// One drawn survey: whose it is, what was counted and how many friends have each number of it.
struct Kamrattabell {
    QString namn;
    int sak = 1;
    int d[7] = {};   // d[v]: friends who have v; d[6] is always 0

    const Kamratsak& Sak() const { return kSaker[sak - 1]; }
    // The word is field 1 and d[v] is field v + 2. It is a parameter because Nr14 needs it with a
    // capital in the table and without one in the diagram.
    QString Figursträng(const QString& sakord) const {
        QString s = sakord;
        for (int v : d) s += Txt(kPund, v);
        return s;
    }
    // The number of friends asked, at least 10 with the ranges in DraKamrattabell, so Nr13 can
    // divide by it.
    int Summa() const { return std::accumulate(std::begin(d), std::end(d), 0); }
};

// Draws the general case first and then replaces some counts for two of the things, so these lines
// must stay last.
Kamrattabell DraKamrattabell() {
    Kamrattabell t;
    const bool kvinna = SH(1, 2) == 1;
    t.namn = Namn(SH(1, 21), kvinna);
    t.sak = SH(1, 11);
    t.d[0] = SH(2, 5);
    t.d[1] = SH(5, 10);
    t.d[2] = SH(3, 6);
    t.d[3] = SH(1, 3);
    t.d[4] = SH(0, 2);
    t.d[5] = SH(0, 2);
    if (t.sak == kTVApparater) t.d[0] = SH(1, 2);
    if (t.sak == kBilar) {
        t.d[5] = SH(0, 1);
        t.d[3] = SH(1, 3);
        // For cars exactly one friend has 4 or 5, since the two counts add up to 1.
        t.d[4] = 1 - t.d[5];
    }
    return t;
}

QString Inledning(const Kamrattabell& t, const char* verb) {
    return Txt(t.namn, verb, t.Sak().sak, " några kamrater ", t.Sak().slut, NyRad());
}

// Hundredths written with two decimals: 28 -> "0,28", 100 -> "1,00".
QString Hundradelar(int h) { return Txt(h / 100, ",", h % 100 < 10 ? "0" : "", h % 100); }

// ---- 15, 16: box plots ----------------------------------------------------------

constexpr const char* kProvämnen[] = {"matte",     "fysik",   "kemi",    "geografi", "historie", "religions",
                                      "biologi",   "engelsk", "tysk",    "fransk",   "svensk"};
// Stems that are joined directly to "läraren" and "provet", so they must work as the first part of
// a compound.
constexpr const char* kSkolämnen[] = {"matematik", "kemi", "fysik", "biologi", "NO", "SO", "geografi", "gymnastik"};

}  // namespace

// Asks about a ready stick diagram, among other things for the percentage of friends who have a
// certain number of the thing.
void frmDiagram::Nr13(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 13)) return;
    const Kamrattabell t = DraKamrattabell();
    const Kamratsak& s = t.Sak();
    Plats(Nr).FigurParameter = t.Figursträng(QString::fromUtf8(s.sak));
    int k;
    // Picks a number that at least two friends have, so the plural "kamrater" fits. The loop can
    // end because d[2] is at least 3, and 6 is never chosen because d[6] is 0.
    do k = SH(2, 6);
    while (t.d[k] < 2);
    const int dk = t.d[k], summa = t.Summa();
    const QString fråga = Txt(Inledning(t, " gjorde ett diagram över hur många "), NyRad(),
                              "A/ Vad kallas denna typ av diagram? ", NyRad(),
                              "B/ När väljer man denna typ i stället för stapeldiagram? ", NyRad(),
                              "C/ Hur många procent av kamraterna ", s.verbFråga, TalTillText(k), " ", s.sak, "? ");
    // The percentage rounded half up, exact when 100 dk is a multiple of the total.
    const bool exakt = 100 * dk % summa == 0;
    // For 5 of 18 friends this is (1000 + 18) / 36 = 28, where the exact share is about 27.8. The
    // solution then writes 0,28 = 28% after a sign for rounding.
    const int procent = (200 * dk + summa) / (2 * summa);
    // The counts for 0 and 1 are never zero, so they start the sum unconditionally; later terms
    // are left out when they are zero.
    QString förklaring = Txt("Antal kamrater totalt ", "#", t.d[0], " + ##", t.d[1]);
    for (int v = 2; v <= 6; ++v)
        if (t.d[v] != 0) förklaring += Txt(" + ##", t.d[v]);
    förklaring += Txt(" = #", summa, NyRad(), VersalFörst(TalTillText(dk)), " kamrater ", s.verbSvar, TalTillText(k),
                      " ", s.sak, ". ", NyRad(), "#", dk, "/", summa, exakt ? " = #" : " Ã #", "#",
                      Hundradelar(procent), " = ", procent, "%# ", NyRad());
    const QString svar =
        Txt("ÓSvar:Ò  ÓA/Ò Diagrammet kallas ÓstolpdiagramÒ (när staplarna inte görs breda). ", NyRad(),
            "ÓB/Ò Används normalt när Ó´´texten´´ under staplarna är tal eller några enstaka tecken Ò i stället för "
            "ord. ",
            NyRad(), "ÓC/ ", exakt ? "" : "Ungefär ", procent, "%Ò ", s.verbSvar, TalTillText(k), " ", s.sak, ". ",
            NyRad());
    SkrivUppgift(Nr, fråga, förklaring + svar, svar, 0, 97);
}

// Gives the same table to question and answer, first as a tally table and then as a stick diagram.
void frmDiagram::Nr14(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 14)) return;
    const Kamrattabell t = DraKamrattabell();
    const QString sak = QString::fromUtf8(t.Sak().sak);
    Plats(Nr).FigurParameter = t.Figursträng(VersalFörst(sak));
    Plats(Nr).FigurParameterSvar = t.Figursträng(sak);
    const QString fråga = Txt(Inledning(t, " prickade av i en tabell hur många "), NyRad(),
                              "Visa detta med hjälp av ett stolpdiagram. ", NyRad());
    const QString lösning = Txt("Här ser du ett exempel på hur svaret kan se ut. ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, QString(SH(1, 100), QLatin1Char(' ')), 0, 11);
}

// Draws the stick diagram. All seven counts are considered for the height, but only 0 to 5 get a
// stick, as nobody has 6.
void frmDiagram::Nr13F(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 10);
    std::vector<Stolpdata> stolpar;
    int störst = 0;
    for (int v = 0; v <= 6; ++v) {
        störst = std::max(störst, f.Heltal(v + 2, 0, 255));
        if (v < 6) stolpar.push_back({Txt(v), f.Taltext(v + 2)});
    }
    const double bredd = std::nearbyint(BreddIn);
    Linjefaktorvakt vakt(bredd);
    UtDiagram().Stolpdiagram(bredd, {}, Txt("Antal ", f.Text(1)), QStringLiteral("Antal kamrater "), true, false, 0,
                             störst + 1, 3, stolpar);
}

// Draws the tally table with the word as heading. There are seven row labels, 0 to 6, but six
// counts, so the last row has no count of its own.
void frmDiagram::Nr14F(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 20);
    QStringList rader, antal;
    for (int v = 0; v <= 6; ++v) rader << Txt("   Ó", v, "Ò");
    for (int v = 0; v <= 5; ++v) antal << Txt(f.Heltal(v + 2, 0, 255));
    UtDiagram().AvPrickningsTabell(std::nearbyint(BreddIn), 2, f.Text(1), QStringLiteral("Prickning"),
                                   QStringLiteral("Antal"), {}, {}, {}, rader.join(kPund), antal.join(kPund), 3, 2,
                                   {}, {}, {}, {}, 0.4, 0.75, 0, 0);
}

// Shows a box plot and asks what it says about pupils who lie at its characteristic points.
void frmDiagram::Nr15(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 15)) return;
    const char* ämne = kProvämnen[SH(1, 11) - 1];
    // Six numbers for six names: the first five belong to the pupils, in the order of the values
    // in v, and the sixth to the teacher.
    const QStringList nummertext = SlumpaStatistikUnderlag(0, true, 1, 6, 21).split(kPund);
    std::vector<int> nummer;
    std::vector<bool> kvinna;
    for (int i = 0; i < 6; ++i) {
        nummer.push_back(static_cast<int>(LäsTal(nummertext.value(i))));
        kvinna.push_back(SH(1, 2) == 1);
    }
    const std::vector<QString> namn = diagram::Namnge(nummer, kvinna);
    // Lowest score, lower quartile, median, upper quartile and highest score, in that order. Each
    // is at least 8 above the one before, and the ranges never become empty: the largest v[0] is
    // 20, which gives 28 to 40 for v[1].
    int v[5];
    v[0] = SH(1, 20);
    v[1] = SH(v[0] + 8, 40);
    v[2] = SH(v[1] + 8, 60);
    v[3] = SH(v[2] + 8, 85);
    v[4] = SH(v[3] + 8, 100);
    const int G = 10 * SH(2, 10);
    // Rescaled to the test's maximum in single precision, halves to even:
    // these values are the exercise's data, shown alike in text and figure.
    const float kvot = 100.0f / static_cast<float>(G);
    // With a maximum of 50 the quotient is 2, so 37 becomes 18.5 and then 18. Even at 20 points a
    // gap of 8 shrinks to 1.6, so the five values stay in strictly rising order.
    for (int& x : v) x = static_cast<int>(std::nearbyint(static_cast<float>(x) / kvot));
    const auto punkt = [&](int k) { return Txt(namn[static_cast<std::size_t>(k - 1)], " - ", v[k - 1], " poäng "); };
    // k tells which of the five points the pupil holds, so the statement follows from the position
    // and needs no comparison of scores.
    const auto påstående = [&](int k) {
        const QString& n = namn[static_cast<std::size_t>(k - 1)];
        switch (k) {
        case 1: return Txt("Ingen elev har sämre resultat än ", n, ". ");
        case 2: return Txt("25% av eleverna har sämre resultat än ", n, ". Några kanske lika. ");
        case 3: return Txt("50% av eleverna har bättre resultat och 50% sämre än ", n, ". Några kanske lika. ");
        case 4: return Txt("25% av eleverna har bättre resultat än ", n, ". Några kanske lika. ");
        default: return Txt("Ingen elev har bättre resultat än ", n, ". ");
        }
    };
    QString fråga = Txt("Läraren ", namn[5], " visade ett diagram över klassens resultat på senaste ", ämne,
                        G > 30 ? "provet " : "testet ", NyRad(), "A/ Vad kallas denna typ av diagram? ", NyRad(),
                        "Vad ´´berättar´´ diagrammet om följande elevers resultat? ", NyRad());
    QString svar = Txt("ÓA/Ò Diagrammet kallas ÓlådagramÒ. ", NyRad());
    // Decides the order of the questions. Each digit is used as a 1-based index into namn and v,
    // so it must lie between 1 and 5.
    const QString siffror = SlumpaSiffror(5);
    bool ände = false;
    QChar bokstav(u'B');
    for (QChar c : siffror) {
        const int k = c.digitValue();
        const bool ytter = k == 1 || k == 5;
        // Of the lowest and highest pupil only the first to come up is asked about. The digits 3,
        // 5, 1, 2, 4 give B for 3 and C for 5, skip 1, and give D for 2 and E for 4; the letter
        // moves on only for pupils who are used.
        if (ytter && ände) continue;
        ände = ände || ytter;
        fråga += Txt("#", bokstav, "/ ", punkt(k), "#", NyRad());
        svar += Txt("Ó", bokstav, "/Ò ", påstående(k), NyRad());
        bokstav = QChar(bokstav.unicode() + 1);
    }
    // All five values go to the figure, including the one no question is asked about.
    Plats(Nr).FigurParameter = Txt(v[0], kPund, v[1], kPund, v[2], kPund, v[3], kPund, v[4]);
    const QString lösning = Txt("ÓSvar:Ò  ", svar);
    SkrivUppgift(Nr, fråga, lösning, lösning, 3, 87);
}

// Chooses the five key values first and then builds a list of scores around them, so the quartiles
// are known and need not be computed from the list.
void frmDiagram::Nr16(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 16)) return;
    // Indexed by score. The largest possible score is 42, from 10 + 7 + 8 + 7 + 10, well within
    // the array.
    int antal[101] = {};
    const int minst = SH(5, 10);
    const int q1 = SH(minst + 2, minst + 7);
    const int med = SH(q1 + 2, q1 + 8);
    const int q3 = SH(med + 2, med + 7);
    const int störst = SH(q3 + 2, q3 + 10);
    // The five values are at least 2 apart, so each one gets a place of its own.
    for (int x : {minst, q1, med, q3, störst}) antal[x] = 1;
    const int w = SH(2, 5);
    // Five key values, w extra in each quarter and one more in each of the two middle ones. This
    // puts the quartiles and median at places w + 2, 2w + 4 and 3w + 6. With w = 2 there are 15
    // scores, and the key values are numbers 4, 8 and 12.
    const int n = 4 * w + 7;
    for (int i = 0; i < w; ++i) {
        ++antal[SH(minst, q1)];
        ++antal[SH(q1, med)];
        ++antal[SH(med, q3)];
        ++antal[SH(q3, störst)];
    }
    // Without these two extra scores the quartiles would not fall in the middle of the lower and
    // upper halves.
    ++antal[SH(q1, med)];
    ++antal[SH(med, q3)];
    QStringList lista;
    // Walking upwards from the lowest score, with repeats, gives the list already sorted, as the
    // question text promises.
    for (int x = minst; x <= 100 && lista.size() < n; ++x)
        for (int j = 0; j < antal[x] && lista.size() < n; ++j) lista << Txt(x);
    const bool lärareMan = SH(1, 2) == 1;
    const QString lärare = Namn(SH(1, 21), !lärareMan);
    const bool elevMan = SH(1, 2) == 1;
    const QString elev = Namn(SH(1, 21), !elevMan);
    const QString ämne = QString::fromUtf8(kSkolämnen[SH(1, 8) - 1]);
    const QString fråga =
        Txt(VersalFörst(ämne), "läraren ", lärare, " gav ", elev,
            " i uppgift att rita ett lådagram över elevresultaten på ", ämne, "provet. ",
            lärareMan ? "Han" : "Hon", " var snäll nog att ge ", elevMan ? "honom" : "henne",
            " poängen sorterade i ordning. ", NyRad(), "Visa hur diagrammet skulle kunna se ut med dessa poäng. ",
            NyRad(), lista.join(QStringLiteral(", ")), NyRad());
    // The middle value is the median; the word is the median's, not the mean's.
    const QString lösning = Txt("Först måste ", elev, " notera: ", NyRad(), "Minsta poängen är ", minst, " ", NyRad(),
                                "Nedre kvartilen är ", q1, " ", NyRad(), "Medianen är ", med, " ", NyRad(),
                                "Övre kavartilen är ", q3, " ", NyRad(), "Högsta poängen är ", störst, " ", NyRad());
    // The title takes field 1, so the five values are in fields 2 to 6, one step later than in the
    // string from Nr15.
    Plats(Nr).FigurParameterSvar =
        Txt("Resultat på ", ämne, "provet", kPund, minst, kPund, q1, kPund, med, kPund, q3, kPund, störst);
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 89);
}

// Uses a fixed title and finds the five values in fields 1 to 5.
void frmDiagram::Nr15F(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 10);
    UtDiagram().Lådagram(std::nearbyint(BreddIn), QStringLiteral("Provresultat "), f.Tal(1), f.Tal(2), f.Tal(3),
                         f.Tal(4), f.Tal(5), QString::fromUtf8("Poäng"));
}

// Takes the title from field 1, which names the subject, and gives no text for the score axis.
void frmDiagram::Nr16s(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 20);
    UtDiagram().Lådagram(std::nearbyint(BreddIn), f.Text(1), f.Tal(2), f.Tal(3), f.Tal(4), f.Tal(5), f.Tal(6), {});
}

}  // namespace zok
