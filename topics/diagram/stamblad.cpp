// Stem-and-leaf diagrams: the ages of a group (5) and a diagram made from a
// list of whole numbers with its largest, smallest and mode (6).

#include "topics/diagram/diagram.h"
#include "topics/diagram/diagram_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zok {

using diagram::Diagramhuvud;

namespace {

// Phrases for one kind of group, in the inflected forms the sentences need: frågaB follows "Hur
// många", and antalFöre and antalEfter enclose the number of people in the answer.
struct Grupp {
    const char* grupp;
    const char* organisation;
    const char* frågaB;
    const char* person;
    const char* antalFöre;
    const char* antalEfter;
};
// Nr5 picks an entry by its 1-based number and ties age profiles and limits to that number, so
// moving an entry also means changing the switch and the conditions there.
const Grupp kGrupper[] = {
    {"de anställda på ", "företag", "anställda har företaget", "anställde", "Företaget har ", " anställda "},
    {"patienterna på  ", "avdelning på sjukhuset", "patienter ligger på avdelningen", "patienten", "Det ligger ",
     " patienter på avdelningen "},
    {"eleverna i  ", "komvuxklass", "elever går i klassen", "eleven", "Det går ", " elever i klassen "},
    {"lärarna på ", "skola", "lärare finns på skolan", "läraren", "Det finns ", " lärare på skolan "},
    {"medlemmarna i ", "sångkör", "medlemmar är det i kören", "medlemmen", "Det finns ", " medlemmar i kören "},
    {"medlemmarna i  ", "ridklubb", "medlemmar är det i klubben", "medlemmen", "Det finns ", " medlemmar i klubben "},
    {"medlemmarna i  ", "simförening", "medlemmar är det i föreningen", "medlemmen", "Det finns ",
     " medlemmar i föreningen "},
    {"medlemmarna i  ", "schacksällskap", "medlemmar är det i sällskapet", "medlemmen", "Det finns ",
     " medlemmar i schacksällskapet "},
};

// Class-count ranges by age profile, class 1 first; {0, 0} is no class.
const int kProfiler[4][6][2] = {
    {{1, 2}, {2, 3}, {3, 5}, {4, 6}, {5, 7}, {6, 8}},
    {{6, 8}, {5, 7}, {4, 6}, {3, 5}, {2, 3}, {1, 2}},
    {{1, 2}, {3, 5}, {6, 8}, {6, 8}, {3, 5}, {1, 2}},
    {{8, 13}, {4, 9}, {2, 4}, {1, 2}, {0, 0}, {0, 0}},
};

// Passes on a list of exactly 50 places: values past the fiftieth are dropped, and places without
// a value keep 100000.0. Nr5 draws counts that add up to at most 31 and Nr6 at most 35 values, so
// both fit.
void RitaStamblad(const std::vector<double>& värden, const char* rubrik, float BreddIn) {
    std::vector<double> platser(50, 100000.0);
    for (std::size_t i = 0; i < värden.size() && i < platser.size(); ++i) platser[i] = värden[i];
    UtDiagram().Stambladsdiagram(std::nearbyint(BreddIn), QString::fromUtf8(rubrik), 0, platser, false, false,
                                 false);
}

}  // namespace

// Draws a group and an age distribution that suits it, then works out the answers from the
// finished list of ages.
void frmDiagram::Nr5(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 5)) return;
    const int c = SH(1, 8);
    int profil = 0;
    // Profile 1 grows with age, 2 shrinks, 3 is largest in the middle and 4 is mainly young with
    // the two oldest classes empty. The riding and swimming clubs, 6 and 7, get profile 4.
    switch (c) {
    case 2:
    case 8: profil = SlumpaHeltal(1, 3, 2); break;
    case 3: profil = 2; break;
    case 6:
    case 7: profil = 4; break;
    default: profil = SH(1, 3); break;
    }
    int antal[6] = {};
    // Upper age limit of each class, paired with the count at the same index in the call below.
    int övre[6] = {19, 29, 39, 49, 59, 69};
    for (int k = 0; k < 6; ++k) {
        const int* r = kProfiler[profil - 1][k];
        // A {0, 0} range leaves the count at zero without using up a random draw.
        if (r[1] > 0) antal[k] = SH(r[0], r[1]);
    }
    // These adjustments come after the draw because they override it. The adult class loses its
    // youngest and oldest age classes; the teachers lose the youngest, whose limit becomes 22 but
    // is still passed on; the chess club's last limit rises to 85.
    if (c == 3) antal[0] = antal[5] = 0;
    if (c == 4) antal[0] = 0, övre[0] = 22, övre[5] = 68;
    if (c == 8) övre[5] = 85;
    const QString lista =
        SlumpaStatistikUnderlag(0, false, profil == 4 ? 12 : 18, antal[0], övre[0], antal[1], övre[1], antal[2],
                                övre[2], antal[3], övre[3], antal[4], övre[4], antal[5], övre[5]);
    Plats(Nr).FigurParameter = lista;
    // The ages are read back from the stored figure string, so the number of people, the youngest
    // and the oldest describe the very data the figure is drawn from.
    const QStringList åldrar = Plats(Nr).FigurParameter.split(QChar(0xA3));
    const int N = static_cast<int>(åldrar.size());
    // Starting values beyond any age drawn here, so the first age replaces both.
    int yngst = 1000, äldst = -1000;
    for (const QString& a : åldrar) {
        const int v = static_cast<int>(LäsTal(a));
        yngst = std::min(yngst, v);
        äldst = std::max(äldst, v);
    }
    const bool man = SH(1, 2) == 1;
    const int k = SH(1, 21);
    // The second argument of Namn is true for a woman, hence the negation.
    const QString namn = Namn(k, !man);
    const char* pronomen = man ? " hans " : " hennes ";
    const bool yngste = SH(1, 2) == 1;
    const char* vilken = yngste ? "yngste " : "äldste ";
    const Grupp& g = kGrupper[c - 1];
    const QString fråga = Txt(namn, " gjorde ett diagram över åldern på ", g.grupp, pronomen, g.organisation, ". ",
                              NyRad(), "A/ Vad kallas denna typ av diagram? ", NyRad(), "B/ Hur många ", g.frågaB,
                              "? ", NyRad(), "C/ Hur gammal är den ", vilken, g.person, "? ");
    QString svar = Txt("ÓSvar:Ò  ÓA/Ò Diagrammet kallas ÓstambladsdiagramÒ. ", NyRad(), "ÓB/Ò ", g.antalFöre, "Ó", N,
                       g.antalEfter, "Ò #(");
    // Quotes the first six ages to show how the diagram is read. The drawn counts add up to at
    // least 14, for group 3, and value() gives an empty string instead of failing if an index is
    // out of range.
    for (int i = 0; i < 6; ++i) svar += Txt(åldrar.value(i), i < 5 ? " år,# #" : " år...).# ");
    svar += Txt(NyRad(), "ÓC/Ò Den ", vilken, " ", g.person, " är Ó", yngste ? yngst : äldst, " årÒ. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

// Gives an unsorted list of numbers and asks for the diagram, the extremes and the mode. The loop
// redraws everything, including the list length and the limits, until one value is the most
// common.
void frmDiagram::Nr6(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 6)) return;
    std::vector<int> värden;
    int typvärde = 0;
    // Drawn again while the mode is shared, at most 100 draws in all; the
    // last draw stands, its mode then the largest of the tied values.
    for (int försök = 1; försök <= 100; ++försök) {
        const int n = SH(20, 35);
        const int låg = SH(3, 8);
        const int hög = SH(31, 40);
        värden.clear();
        std::map<int, int> antal;
        for (int i = 0; i < n; ++i) {
            värden.push_back(SH(låg, hög));
            ++antal[värden.back()];
        }
        int högst = 0, delade = 0;
        // The map runs in ascending order. A new highest count resets delade to 0, and the second
        // test then counts that same value. Counts of 3 for 4, 3 for 7 and 2 for 9 leave delade at
        // 2 and typvärde at 7, so the list is drawn again.
        for (const auto& [v, a] : antal) {
            if (a > högst) högst = a, delade = 0, typvärde = v;
            if (a == högst) ++delade, typvärde = v;
        }
        if (delade == 1) break;
    }
    // The list holds at least 20 values, so both iterators can be dereferenced.
    const int minst = *std::min_element(värden.begin(), värden.end());
    const int störst = *std::max_element(värden.begin(), värden.end());
    // The number of values comes first, because the loop below ends the string with a separator
    // and Nr6s relies on this count to know where the values stop.
    QString figur = Txt(static_cast<int>(värden.size()), "£");
    QString fråga = Txt("Gör ett stambladsdiagram från dessa värden. Använd sedan ditt diagram till att lättare",
                        " avgöra vilket tal som är störst, vilket som är minst och vilket som är typvärdet.  ",
                        NyRad());
    for (int v : värden) figur += Txt(v, "£"), fråga += Txt(v, ", ");
    // Only the answer gets a figure; the question shows the same values in the same order as text.
    Plats(Nr).FigurParameterSvar = figur;
    const QString svar = Txt("Minsta värdet är Ó", minst, "Ò ", NyRad(), "Största värdet är Ó", störst, "Ò ", NyRad(),
                             "Typvärdet (vanligaste) värdet är Ó", typvärde, "Ò ", NyRad());
    const QString lösning = Txt("(Utan att sortera raderna ser du säkert redan att:) ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 88);
}

// Here every field is an age, since Nr5 stores no leading count, and the number of fields decides
// how many are read.
void frmDiagram::Nr5F(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 50);
    std::vector<double> värden;
    for (int i = 1; i <= f.Antal(); ++i) värden.push_back(f.Tal(i));
    RitaStamblad(värden, "Ålder", BreddIn);
}

void frmDiagram::Nr6s(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 52);
    const int n = f.Heltal(1, 0, 51);
    std::vector<double> värden;
    // Field 1 is the count, so the values are fields 2 to n + 1; with 20 values the last is field
    // 21.
    for (int i = 2; i <= n + 1; ++i) värden.push_back(f.Tal(i));
    RitaStamblad(värden, "Osorterade", BreddIn);
}

}  // namespace zok
