// Histograms of six whole-number classes of width 5: naming and reading one
// (7) and drawing one from a tally table (8).

#include "topics/diagram/diagram.h"
#include "topics/diagram/diagram_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"

#include <algorithm>
#include <cmath>

namespace zok {

using diagram::Diagramhuvud;

namespace {

// Text fragments that Nr7 and Nr8 splice around a name, a count and the class limits. Each carries
// its own spaces, so a changed fragment must keep them or words run together in the sentence.
struct Klassammanhang {
    const char* inledning;
    const char* mätning;
    const char* antalfras;
    const char* enhet;
    const char* xText;
    const char* yText;
};
// Entries are picked by 1-based number, so their order matters: DraKlasser treats number 5, the
// late arrivals, as a special case and withholds number 1, the plant lengths, from Nr8.
const Klassammanhang kSammanhang[] = {
    {"Biologen ", " längden på ett antal plantor, som skulle analyseras. ", " plantor har längder ", " cm",
     "Plantlängd (cm) ", "Antal plantor "},
    {"Eleven ", " antalet biobesök, som klasskamraterna uppgett, att de gjort under ett år. ", " kamrater gjort",
     " biobesök", "Antal besök ", "Antal elever "},
    {"Stallansvarige ", " hur många gånger ridklubbens medlemmar jobbat i stallet under året. ", " medlemmar jobbat ",
     " gånger", "Antal gånger ", " Antal medlemmar"},
    {"Personalchefen ", " hur många sjukdagar de anställda haft under ett år. ", " anställda haft ", " sjukdagar",
     "Antal sjukdagar", "Antal anställda"},
    {"Läraren ", " sina elevers sena ankomster under en vecka. ", " av de sena ankomsterna var på ", " minuter",
     "Tid för sena ank. (min)", "Antal sena ankomster "},
};

// One drawn exercise. antal[k] is the count of class k + 1, which runs from 5k up to but not
// including 5k + 5; markerad and sammanhang count from 1 instead.
struct Klassdata6 {
    bool kvinna = false;
    QString namn;
    int sammanhang = 1;
    int antal[6] = {};
    int markerad = 1;

    // x text, y text, the marked class and the six counts.
    QString Histogramsträng(int klass) const {
        // sammanhang must be 1 to 5 here, since it is shifted down by one to index the table.
        const Klassammanhang& s = kSammanhang[sammanhang - 1];
        // The receiver reads by position: field 1 is the x text, 2 the y text, 3 the marked class
        // and 4 to 9 the counts. RitaKlasshistogram depends on this order.
        QString t = Txt(s.xText, "£", s.yText, "£", klass);
        for (int a : antal) t += Txt("£", a);
        return t;
    }
};

// Draws the data for both exercises; typ7 selects the contexts and the classes that may be marked.
Klassdata6 DraKlasser(bool typ7) {
    Klassdata6 d;
    d.kvinna = SH(1, 2) == 2;
    const int nummer = SH(1, 21);
    d.namn = Namn(nummer, d.kvinna);
    d.sammanhang = typ7 ? SH(1, 5) : SH(2, 5);
    // Lowest and highest count for each class. The usual profile peaks in class 3, whereas the one
    // for late arrivals falls steadily from class 1, so short delays are the most common.
    static const int kVanlig[6][2] = {{1, 3}, {3, 5}, {6, 11}, {5, 7}, {2, 5}, {2, 2}};
    static const int kSena[6][2] = {{10, 12}, {7, 11}, {5, 9}, {3, 7}, {1, 5}, {0, 3}};
    const auto& gränser = d.sammanhang == 5 ? kSena : kVanlig;
    for (int k = 0; k < 6; ++k) d.antal[k] = SH(gränser[k][0], gränser[k][1]);
    // Class 6 is not marked in either exercise, and Nr7 also leaves out class 1, so the limits in
    // its answer start at 5 and 10 at the lowest.
    d.markerad = typ7 ? SH(2, 5) : SH(1, 5);
    return d;
}

// Draws a string made by Histogramsträng. With frågefigur false the marked class in field 3 has no
// effect, so the answer figure of Nr8 does not single out a bar.
void RitaKlasshistogram(const QString& Parameter, float BreddIn, bool frågefigur) {
    const Diagramfält f(Parameter, 10);
    const int markerad = f.Heltal(3, 0, 255);
    std::vector<Klassdata> staplar;
    double topp = 0;
    for (int i = 1; i <= 6; ++i) {
        staplar.push_back({f.Taltext(i + 3), frågefigur && i == markerad ? 5.0 : 1.0});
        const double v = std::nearbyint(f.Tal(i + 3));
        // The first value sets topp whatever it is, and later ones only raise it. Counts 2, 4, 8,
        // 6, 3, 2 give topp 8, and the figure call below receives 9.
        if (i == 1 || v > topp) topp = std::clamp(v, 0.0, 255.0);
    }
    UtDiagram().Histogram(std::nearbyint(BreddIn), {}, f.Text(1), f.Text(2), frågefigur, 0, 5, false, 0, topp + 1,
                          false, false, staplar);
}

}  // namespace

// Asks for the name of the diagram, the meaning of the marked bar and the reason for the broken
// axis. Figure and answer come from the same draw, so they agree.
void frmDiagram::Nr7(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 7)) return;
    const Klassdata6 d = DraKlasser(true);
    const Klassammanhang& s = kSammanhang[d.sammanhang - 1];
    const int k = d.markerad;
    const QString fråga = Txt(s.inledning, d.namn, " gjorde ett diagram över ", s.mätning, NyRad(),
                              "A/ Vad kallas denna typ av diagram? ", NyRad(),
                              "B/ Vad visar den streckade stapeln i diagrammet? ", NyRad(),
                              "C/ Varför är den vågräta axeln ´´skrynklad´´ i början? ");
    Plats(Nr).FigurParameter = d.Histogramsträng(k);
    // With k = 3 the answer quotes antal[2] and the limits 10 and 15, then explains that 10 may be
    // included while 15 belongs to the next bar.
    const QString svar =
        Txt("ÓSvar:Ò  ÓA/Ò Diagrammet kallas ÓhistogramÒ (när även staplarnas bredd visar något). ", NyRad(),
            "ÓB/Ò Den streckade stapeln visar att Ó", d.antal[k - 1], s.antalfras, " mellan ", 5 * k - 5, " och ",
            5 * k, s.enhet, "Ò. (Eventuellt ", 5 * k - 5, " ", s.enhet, " men inte ", 5 * k, ". ", NyRad(), 5 * k,
            " ingår i nästa stapel.) ", NyRad(), "ÓC/Ò Skrynklet visar att Ónoll inte ligger vid lodräta axeln. Ò");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 18);
}

// One draw feeds two figure strings: the question gets the bare counts for a tally table, the
// answer gets the full histogram string. The marked class is used in the text of part B.
void frmDiagram::Nr8(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 8)) return;
    const Klassdata6 d = DraKlasser(false);
    const Klassammanhang& s = kSammanhang[d.sammanhang - 1];
    const int K = d.markerad;
    const QString fråga =
        Txt(s.inledning, d.namn, " gjorde en avprickningstabell över ", s.mätning, " ", NyRad(), "A/ ",
            d.kvinna ? "Hon" : "Han",
            " tänker sedan visa sitt resultat med ett histogram. Visa hur det skulle kunna se ut. ", NyRad(),
            "B/ Vilka heltal får föras in i klassen #  Û ", 5 * K, " ?# ", NyRad());
    // Holds nothing but the six counts, so Nr8F finds them in fields 1 to 6 and not in 4 to 9 as
    // in the histogram string.
    QString tabell = Txt(d.antal[0]);
    for (int i = 1; i < 6; ++i) tabell += Txt("£", d.antal[i]);
    Plats(Nr).FigurParameter = tabell;
    Plats(Nr).FigurParameterSvar = d.Histogramsträng(K);
    // A class takes its lower limit but not its upper one. For K = 3 the label shows 15 and the
    // numbers listed are 10, 11, 12, 13 and 14.
    const QString svar = Txt("A/ Här ser du exempel på hur svaret kan se ut. ", NyRad(), "B/ I klassen #  Û ", 5 * K,
                             " # får här bara talen Ó", 5 * K - 5, ", ", 5 * K - 4, ", ", 5 * K - 3, ", ", 5 * K - 2,
                             "Ò och Ó", 5 * K - 1, "Ò föras in. ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmDiagram::Nr7F(Byte, const QString& Parameter, float BreddIn) { RitaKlasshistogram(Parameter, BreddIn, true); }

void frmDiagram::Nr8s(Byte, const QString& Parameter, float BreddIn) {
    RitaKlasshistogram(Parameter, BreddIn, false);
}

// Draws the tally table from the six bare counts. The row labels 5 to 30 are fixed text, so they
// must be changed together with the class width used in Nr7 and Nr8.
void frmDiagram::Nr8F(Byte, const QString& Parameter, float BreddIn) {
    const Diagramfält f(Parameter, 20);
    QStringList antal;
    for (int i = 1; i <= 6; ++i) antal << Txt(f.Heltal(i, 0, 255));
    UtDiagram().AvPrickningsTabell(std::nearbyint(BreddIn), 3, QStringLiteral("Klasser"),
                                   QStringLiteral("Prickning"), QStringLiteral("Antal"), {}, {},
                                   QStringLiteral("Summa"),
                                   QString::fromUtf8("  Û 5 £  Û 10 £  Û 15 £  Û 20 £  Û 25 £  Û 30 "),
                                   antal.join(QChar(0xA3)), 3, 3, {}, {}, {}, {}, 0.4, 0.75, 0, 0);
}

}  // namespace zok
