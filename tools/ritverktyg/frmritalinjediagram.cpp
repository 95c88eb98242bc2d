#include "tools/ritverktyg/frmritalinjediagram.h"

#include "core/fel.h"
#include "core/figurskala.h"
#include "core/ritverktygsval.h"
#include "figures/utdiagram.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <tuple>
#include <vector>

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");
// Where the line tool keeps the entries the frame does not know.
constexpr int kRubrik = 2, kTypVal = 6, kStartX = 7, kSlutX = 8, kStartY = 10, kSlutY = 11, kSkrynklaX = 5,
              kSkrynklaY = 9, kVågLin = 71, kLodLin = 72, kLinjer = 73;

Enkel Storlek(double n) { return Fontstorlek(n) * Metrik().FontFaktor; }

bool Textläge() {
    const QString& t = RitVerktygsVal()[kTypVal];
    return t == QStringLiteral("T") || t == QStringLiteral("t");
}

// A number of the diagram as the figure reads it (in single precision), or
// nothing when it does not fit one.
std::optional<double> Tal(const QString& text) {
    double v = 0;
    try {
        v = LäsRittal(text);
    } catch (const Överflöde&) {
        return std::nullopt;
    }
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return v;
}

// The points as the diagram gets them: point i's x and y entries joined by
// "£", and its text.
std::vector<Linjepunkt> Punkterna() {
    const Ritverktygsval& e = RitVerktygsVal();
    std::vector<Linjepunkt> punkter;
    for (int i = 1; i <= 21; ++i)
        punkter.push_back({e[kLinjeX + i] + QStringLiteral("£") + e[kLinjeY + i], e[kLinjeText + i]});
    return punkter;
}

// The option pair of an entry: "Ja" unless the entry is exactly "0".
void ÅterställPar(Alternativ& ja, Alternativ& nej, const QString& entry) {
    if (entry == QStringLiteral("0")) {
        ja.SetValue(false);
        nej.SetValue(true);
    } else {
        ja.SetValue(true);
        nej.SetValue(false);
    }
}
}  // namespace

QString PunktUtanför(int i) {
    return QStringLiteral("Punkt nr %1 hamnar utanför skalorna i diagrammet! ").arg(i);
}

frmRitaLinjeDiagram::frmRitaLinjeDiagram()
    : Diagramverktyg(QStringLiteral("frmRitaLinjeDiagram"), QStringLiteral("lblRubrikRitaLinjediagram"), 6,
                     Index{kRubrik, 3, 4, kSkrynklaX, kSkrynklaY, kStartY, kSlutY, 15, 16, 17}) {
    // The heading box first: it has the focus when the window shows.
    SättTabbordning({&txtDiagramRubrik});
    Fråga(lblTypVal, {&optText, &optSkala});
    Namnge(txtSkalStartX, {lblSkalstartX});
    Namnge(txtSkalSlutX, {lblSkalslutX});
    Fråga(lblVågrätLinjering, {&optVågLinJa, &optVågLinNej});
    Fråga(lblLodrätLinjering, {&optLodLinJa, &optLodLinNej});
    Fråga(lblLinjerMellan, {&optLinjerJa, &optLinjerNej});
    // A point's boxes by the heading of their column and the point's number
    // (three blocks of seven); the x and the text column share a place.
    for (int i = 1; i <= 21; ++i) {
        const int block = (i - 1) / 7 + 1;
        const QString punkt = QStringLiteral("punkt %1").arg(i);
        Namnge(txtX(i), {lblRubX(block), punkt});
        Namnge(txtY(i), {lblRubY(block), punkt});
        Namnge(txtT(i), {lblRubText(block), punkt});
    }
    // The heading box empties when it is clicked, not when it gets the focus.
    txtDiagramRubrik.VidFokus({});
    txtDiagramRubrik.VidKlick([this] { txtDiagramRubrik.SetText(QString()); });
    KopplaTal(txtSkalStartX, kStartX, QStringLiteral("Startvärde på X-skalan"));
    KopplaTal(txtSkalSlutX, kSlutX, QStringLiteral("Slutvärde på X-skalan"));
    for (int i = 1; i <= 21; ++i) {
        KopplaTal(txtX(i), kLinjeX + i, QStringLiteral("x"));
        KopplaTal(txtY(i), kLinjeY + i, QStringLiteral("y"));
        Koppla(txtT(i), kLinjeText + i, false);
    }
    auto Par = [](Alternativ& ja, Alternativ& nej, int index) {
        ja.VidKlick([index] { RitVerktygsVal()[index] = QStringLiteral("1"); });
        nej.VidKlick([index] { RitVerktygsVal()[index] = QStringLiteral("0"); });
    };
    Par(optVågLinJa, optVågLinNej, kVågLin);
    Par(optLodLinJa, optLodLinNej, kLodLin);
    Par(optLinjerJa, optLinjerNej, kLinjer);
    optSkala.VidKlick([this] {
        VisaSkala(true);
        RitVerktygsVal()[kTypVal] = QStringLiteral("S");
    });
    optText.VidKlick([this] {
        VisaSkala(false);
        RitVerktygsVal()[kTypVal] = QStringLiteral("T");
    });
}

QString frmRitaLinjeDiagram::Rubriktext() const { return RitVerktygsVal()[kLinjeRubrikEtikett]; }

std::optional<QString> frmRitaLinjeDiagram::Hjälplista() const {
    const QString& rubrik = RitVerktygsVal()[kRubrik];
    if (rubrik == QStringLiteral("Linjediagram")) return QStringLiteral("36£");
    if (rubrik == QStringLiteral("Plottningsdiagram")) return QStringLiteral("37£");
    return std::nullopt;   // the list of the last help asked for
}

QString frmRitaLinjeDiagram::Måttrubrik(const QString& mm) const {
    return QStringLiteral(" Vid utskrift ") + mm + QStringLiteral(" mm ");
}

void frmRitaLinjeDiagram::VisaSkala(bool skala) {
    for (int c = 1; c <= 3; ++c) {
        lblRubText(c).SetVisible(!skala);
        lblRubX(c).SetVisible(skala);
    }
    for (int i = 1; i <= 21; ++i) {
        txtT(i).SetVisible(!skala);
        txtX(i).SetVisible(skala);
    }
    for (Kontroll* k : std::initializer_list<Kontroll*>{&lblSkalstartX, &txtSkalStartX, &lblSkalslutX, &txtSkalSlutX})
        k->SetVisible(skala);
}

void frmRitaLinjeDiagram::Placera() {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    lblRubrik.Move(0.05 * W, 0.05 * H, 0.7 * W, 0.07 * H);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.07, 0.63, 0.15);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.11, 0.8, 0.15);
    PlaceraKnapp(cmdRensa, QStringLiteral("Rensa alla rutor"), 0.53, 0.53, 0.1);
    cmdRensa.SetHeight(0.1 * H);
    PlaceraKnapp(cmdFörhandsgranska, QStringLiteral("Förhandsgranska"), 0.8, 0.635, 0.15);
    PlaceraKnapp(cmdFortsätta, QStringLiteral("Fortsätta"), 0.8, 0.8, 0.15);
    txtInstruktion.Move(0.38 * W, 0.038 * H, 0.22 * W, 0.06 * H);
    txtInstruktion.SetText(QStringLiteral("Klicka på förhandsgranska. Experimentera ") +
                           QStringLiteral("en stund så förstår du strax hur allt fungerar. "));

    // The printing measures, each label as high as a row of its type needs
    // at the size set (the rows stand 0.04 H apart), so the three show in
    // one size.
    lblRubrikMåttUtskrift.Move(0.68 * W, 0.62 * H, 0.3 * W, 0.035 * H);
    for (auto [l, t, topp] : {std::tuple{&lblBildStorlek, &txtStorlek, 0.66}, std::tuple{&lblUppifrån, &txtUppifrån, 0.7},
                              std::tuple{&lblHögerflyttning, &txtHöger, 0.74}}) {
        l->Move(0.64 * W, topp * H, 0.3 * W, 0.035 * H);
        l->SetFont(kArial, Storlek(23));
        t->Move(0.87 * W, topp * H, 0.04 * W, 0.03 * H);
        t->SetFont(kArial, Storlek(26));
    }

    // The question column.
    auto Rad = [&](Etikett& l, double lTopp, double lBredd, const QString& text) {
        l.Move(0.12 * W, lTopp * H, lBredd * W, 0.03 * H);
        l.SetFont(kArial, Storlek(24));
        l.SetForeColor(kBlå);
        l.SetCaption(text);
    };
    auto Ruta = [&](Etikett& l, double lTopp, double lBredd, const QString& text, Textruta& t, double topp,
                    double bredd, double höjd) {
        Rad(l, lTopp, lBredd, text);
        t.Move(0.38 * W, topp * H, bredd * W, höjd * H);
        t.SetFont(kArial, Storlek(26));
    };
    auto Val = [&](Etikett& l, double lTopp, double lBredd, const QString& text, Ram& ram, double topp,
                   double bredd, Alternativ& a, Alternativ& b, const QString& ta, const QString& tb, double vänsterB,
                   double knappbredd) {
        Rad(l, lTopp, lBredd, text);
        ram.Move(0.38 * W, topp * H, bredd * W, 0.045 * H);
        ram.SetCaption(QString());
        for (auto [o, vänster, t] : {std::tuple{&a, 0.01, ta}, std::tuple{&b, vänsterB, tb}}) {
            o->Move(vänster * W, 0.01 * H, knappbredd * W, 0.03 * H);
            o->SetFontSize(Storlek(19));
            o->SetCaption(t);
        }
    };
    const QString ja = QStringLiteral("Ja"), nej = QStringLiteral("Nej");
    Ruta(lblDiagramRubrik, 0.12, 0.2, QStringLiteral("Rubrik på ditt diagram"), txtDiagramRubrik, 0.11, 0.2, 0.04);
    Ruta(lblXAxelRubrik, 0.16, 0.2, XAxelEtikett(), txtXAxelRubrik, 0.15, 0.2, 0.04);
    Ruta(lblYAxelRubrik, 0.2, 0.2, YAxelEtikett(), txtYAxelRubrik, 0.19, 0.2, 0.04);
    Val(lblSkrynklaX, 0.25, 0.24, QStringLiteral("Skall x-axelns start \"skrynklas\"?"), frmSkrynklax, 0.235, 0.13,
        optxJa, optXNej, ja, nej, 0.06, 0.05);
    Val(lblTypVal, 0.295, 0.27, QStringLiteral("Text under?  eller Skala på X-axeln?"), fraTypVal, 0.28, 0.15, optText,
        optSkala, QStringLiteral("Text"), QStringLiteral("Skala"), 0.07, 0.06);
    // The start box ends above the end box at 0.362 H.
    Ruta(lblSkalstartX, 0.335, 0.24, QStringLiteral("Startvärde på X-skalan"), txtSkalStartX, 0.33, 0.07, 0.031);
    Ruta(lblSkalslutX, 0.372, 0.24, QStringLiteral("Slutvärde på X-skalan"), txtSkalSlutX, 0.362, 0.07, 0.033);
    Val(lblSkrynklaY, 0.408, 0.24, QStringLiteral("Skall Y-axelns start \"skrynklas\"?"), fraSkrynklaY, 0.395, 0.13,
        optYJa, optYNej, ja, nej, 0.06, 0.05);
    Ruta(lblSkalstartY, 0.445, 0.24, QStringLiteral("Startvärde på Y-skalan"), txtSkalStartY, 0.44, 0.07, 0.033);
    Ruta(lblSkalslutY, 0.485, 0.24, QStringLiteral("Slutvärde på Y-skalan"), txtSkalSlutY, 0.48, 0.07, 0.033);
    Val(lblVågrätLinjering, 0.53, 0.25, QStringLiteral("Vågrät linjering?"), fraVågLin, 0.515, 0.13, optVågLinJa,
        optVågLinNej, ja, nej, 0.06, 0.05);
    Val(lblLodrätLinjering, 0.575, 0.24, QStringLiteral("Lodrät linjering?"), fraLodLin, 0.56, 0.13, optLodLinJa,
        optLodLinNej, ja, nej, 0.06, 0.05);
    Val(lblLinjerMellan, 0.62, 0.24, QStringLiteral("Linjer mellan kryssen?"), fraLinjerMellan, 0.605, 0.13,
        optLinjerJa, optLinjerNej, ja, nej, 0.06, 0.05);

    // The points: three blocks of seven, each an x, a y and a text column.
    for (int c = 1; c <= 3; ++c) {
        const double v = (c - 1) * 0.2;
        // The column letters as wide and high as their letter needs at the
        // size of the window's other labels, down to the boxes' top.
        for (auto [l, dx, bredd, text] : {std::tuple{&lblRubX(c), 0.04, 0.02, QStringLiteral("X")},
                                          std::tuple{&lblRubY(c), 0.08, 0.02, QStringLiteral("Y")},
                                          std::tuple{&lblRubText(c), 0.13, 0.05, QStringLiteral("Text")}}) {
            l->Move((v + dx) * W, 0.655 * H, bredd * W, 0.025 * H);
            l->SetFont(kArial, Storlek(24));
            l->SetForeColor(kBlå);
            l->SetCaption(text);
        }
    }
    const double xv[] = {0.0233, 0.223, 0.423}, yv[] = {0.067, 0.267, 0.467}, tv[] = {0.11, 0.31, 0.51};
    // The rows stand 0.03 H apart: a box ends a dot above the next.
    const double höjd = 0.03 * H - 15;
    for (int i = 1; i <= 21; ++i) {
        const std::size_t block = static_cast<std::size_t>((i - 1) / 7);
        const double topp = (0.68 + 0.03 * ((i - 1) % 7)) * H;
        txtX(i).Move(xv[block] * W, topp, 0.04 * W, höjd);
        txtY(i).Move(yv[block] * W, topp, 0.04 * W, höjd);
        txtT(i).Move(tv[block] * W, topp, 0.08 * W, höjd);
        for (Textruta* t : {&txtX(i), &txtY(i), &txtT(i)}) t->SetFont(kArial, Storlek(26));
    }
}

void frmRitaLinjeDiagram::LaddaVerktyget() {
    Placera();
    // Until an option of the axis kind is chosen the text column shows.
    VisaSkala(false);

    // The restore: every box and option from its entry (their handlers write
    // the entries back, the options as exactly "1", "0", "S" or "T").
    const Ritverktygsval e = RitVerktygsVal();
    txtDiagramRubrik.SetText(e[kRubrik]);
    txtXAxelRubrik.SetText(e[m_index.XText]);
    txtYAxelRubrik.SetText(e[m_index.YText]);
    ÅterställPar(optxJa, optXNej, e[kSkrynklaX]);
    if (e[kTypVal] == QStringLiteral("T")) {
        optSkala.SetValue(false);
        optText.SetValue(true);
    } else {
        optSkala.SetValue(true);
        optText.SetValue(false);
    }
    txtSkalStartX.SetText(e[kStartX]);
    txtSkalSlutX.SetText(e[kSlutX]);
    ÅterställPar(optYJa, optYNej, e[kSkrynklaY]);
    txtSkalStartY.SetText(e[kStartY]);
    txtSkalSlutY.SetText(e[kSlutY]);
    txtStorlek.SetText(e[m_index.Storlek]);
    txtUppifrån.SetText(e[m_index.Uppifrån]);
    txtHöger.SetText(e[m_index.Höger]);
    lblMåtten.SetCaption(Måttrubrik(e[m_index.Storlek]));
    ÅterställPar(optVågLinJa, optVågLinNej, e[kVågLin]);
    ÅterställPar(optLodLinJa, optLodLinNej, e[kLodLin]);
    ÅterställPar(optLinjerJa, optLinjerNej, e[kLinjer]);
    for (int i = 1; i <= 21; ++i) {
        txtX(i).SetText(e[kLinjeX + i]);
        txtY(i).SetText(e[kLinjeY + i]);
        txtT(i).SetText(e[kLinjeText + i]);
    }
}

void frmRitaLinjeDiagram::Form_Activate() { txtDiagramRubrik.SetFocus(); }

std::optional<QString> frmRitaLinjeDiagram::Kontrollera() {
    const Ritverktygsval& e = RitVerktygsVal();
    const bool text = Textläge();
    // The points the diagram draws: on a scale those with an x and a y, over
    // texts those with a text and a y.
    std::vector<int> räknade;
    for (int i = 1; i <= 21; ++i)
        if (!e[kLinjeY + i].isEmpty() && !(text ? e[kLinjeText + i] : e[kLinjeX + i]).isEmpty()) räknade.push_back(i);
    if (räknade.empty()) return kIngetAttRita;

    const auto sy = Tal(e[kStartY]), ty = Tal(e[kSlutY]), sx = Tal(e[kStartX]), tx = Tal(e[kSlutX]);
    if (!sy || !ty || (!text && (!sx || !tx))) return kFörStortTal;
    if (!(*sy < *ty)) return kSkalanBaklänges;
    if (!text && !(*sx < *tx)) return kXSkalanBaklänges;
    for (int i : räknade) {
        const auto y = Tal(e[kLinjeY + i]);
        if (!y) return kFörStortTal;
        bool inne = *y >= *sy && *y <= *ty;
        if (!text) {
            const auto x = Tal(e[kLinjeX + i]);
            if (!x) return kFörStortTal;
            inne = inne && *x >= *sx && *x <= *tx;
        }
        if (!inne) return PunktUtanför(i);
    }
    return std::nullopt;
}

void frmRitaLinjeDiagram::RensaVerktyget() {
    txtSkalStartX.SetText(QString());
    txtSkalSlutX.SetText(QString());
    for (int i = 1; i <= 21; ++i) {
        txtX(i).SetText(QString());
        txtY(i).SetText(QString());
        txtT(i).SetText(QString());
    }
}

void frmRitaLinjeDiagram::RitaDiagram(double BreddIn) {
    const Ritverktygsval& e = RitVerktygsVal();
    // A number that does not fit reads as 0 (the checks refuse it before a
    // preview or a continue; over texts the x scale is not used).
    auto Värde = [&e](int i) { return Tal(e[i]).value_or(0); };
    auto På = [&Värde](int i) { return Värde(i) != 0; };
    UtDiagram().Linjediagram(BreddIn, e[kRubrik], e[m_index.XText], e[m_index.YText], På(kSkrynklaX),
                             Textläge() ? QStringLiteral("T") : QStringLiteral("S"), Värde(kStartX), Värde(kSlutX),
                             På(kSkrynklaY), Värde(kStartY), Värde(kSlutY), På(kVågLin), På(kLodLin), På(kLinjer),
                             Punkterna());
}

}  // namespace zok
