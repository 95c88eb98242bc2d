#include "tools/ritverktyg/frmritacirkeldiagram.h"

#include "core/figurskala.h"
#include "core/fel.h"
#include "core/ritverktygsval.h"
#include "core/taltext.h"
#include "figures/utdiagram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "tools/ritverktyg/frmstambladsdiagram.h"

#include <cmath>
#include <limits>
#include <vector>

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");
const QString kEtt = QStringLiteral("1"), kNoll = QStringLiteral("0");

// Row n's entries start after b = 10 (n - 1).
int B(int n) { return 10 * (n - 1); }
constexpr int kRubrik = 124, kStorlek = 121, kUppifrån = 122, kHöger = 123;

Enkel Storlek(double n) { return Fontstorlek(n) * Metrik().FontFaktor; }

// An on/off entry as the load reads it: on when it starts with a number other than 0.
bool Påslagen(const QString& post) {
    try {
        return LäsTal(post) != 0;
    } catch (const Överflöde&) {
        return true;   // a number beyond every range is no 0
    }
}

// The largest value a sector can be drawn with (single precision).
constexpr double kStörsta = static_cast<double>(std::numeric_limits<float>::max());
}  // namespace

QString SektorvärdeFörStort(int n) {
    return QStringLiteral("Värdet i rad %1 är för stort för att kunna ritas: skriv ett mindre tal. ").arg(n);
}

frmRitaCirkelDiagram::Radalternativ::Radalternativ(Formulär& form, const QString& namn, Kontrollfält<Ram>& ramar)
    : Alternativ(form, namn,
                 &ramar(namn.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0).toInt())) {}

frmRitaCirkelDiagram::frmRitaCirkelDiagram()
    // The axis boxes of the frame are not this tool's: their entries lie
    // at 125..130, which it does not use, and the boxes stay hidden.
    : Diagramverktyg(QStringLiteral("frmRitaCirkelDiagram"), QStringLiteral("lblRubrikRitaLinjediagram"), 8,
                     Index{kRubrik, 125, 126, 127, 128, 129, 130, kStorlek, kUppifrån, kHöger}) {
    // Exit first, then the buttons and picture entries, the columns each
    // from sector 1 to 12, their clear buttons, the heading and help.
    std::vector<Kontroll*> ordning{&cmdAvsluta, &cmdBacka,    &cmdFortsätta, &cmdFörhandsgranska, &pctRuta,
                                   &txtStorlek, &txtUppifrån, &txtHöger,     &cmdRensaAllt};
    const auto Kolumn = [&](auto& fält) {
        for (int n = 1; n <= 12; ++n) ordning.push_back(&fält(n));
    };
    Kolumn(txtT);
    Kolumn(txtTSektorn);
    Kolumn(optVisaSektorvärden);
    Kolumn(optVisaProcent);
    Kolumn(optMarkeraBåge);
    Kolumn(txtVinkelText);
    Kolumn(optGradAnges);
    Kolumn(txtMönster);
    ordning.insert(ordning.end(), {&cmdRensaSektorvärden, &cmdRensaVisaProcent, &cmdRensMarkeraMedBåge,
                                   &cmdRensaGrader, &cmdRensaVinkelText, &cmdRensaSektorText, &cmdRensaMönster,
                                   &txtDiagramRubrik, &txtInstruktion, &cmdHjälp, &cmdAllHjälp});
    SättTabbordning(std::move(ordning));
    // A sector's boxes and options by the heading of their column and the
    // sector's number; each clear button by the column it clears.
    for (int n = 1; n <= 12; ++n) {
        const QString sektor = QStringLiteral("sektor %1").arg(n);
        Namnge(txtT(n), {lblVärde, sektor});
        Namnge(txtTSektorn(n), {lblSektorText, sektor});
        Namnge(optVisaSektorvärden(n), {lblVisaSektorVärden, sektor});
        Namnge(optVisaProcent(n), {lblVisaIProcent, sektor});
        Namnge(optMarkeraBåge(n), {lblBågMarkeraVinkeln, sektor});
        Namnge(txtVinkelText(n), {TextVidVinkeln, sektor});
        Namnge(optGradAnges(n), {lblGradtalVidVinkeln, sektor});
        Namnge(txtMönster(n), {lblMönster, sektor});
    }
    for (auto [knapp, kolumn] : {std::pair{&cmdRensaSektorText, &lblSektorText},
                                 std::pair{&cmdRensaSektorvärden, &lblVisaSektorVärden},
                                 std::pair{&cmdRensaVisaProcent, &lblVisaIProcent},
                                 std::pair{&cmdRensMarkeraMedBåge, &lblBågMarkeraVinkeln},
                                 std::pair{&cmdRensaVinkelText, &TextVidVinkeln},
                                 std::pair{&cmdRensaGrader, &lblGradtalVidVinkeln},
                                 std::pair{&cmdRensaMönster, &lblMönster}})
        Namnge(*knapp, {Namndel::Rubriken(), *kolumn});
    for (int n = 1; n <= 12; ++n) {
        const int b = B(n);
        Koppla(txtT(n), b + 1, true);
        Koppla(txtTSektorn(n), b + 2, false);
        Koppla(txtVinkelText(n), b + 6, false);
        Koppla(txtMönster(n), b + 8, false);
        KopplaMönster(txtMönster(n), m_mönster[static_cast<std::size_t>(n)]);
        optVisaSektorvärden(n).VidKlick([b] { RitVerktygsVal()[b + 3] = kEtt; });
        optVisaProcent(n).VidKlick([b] { RitVerktygsVal()[b + 4] = kEtt; });
        optMarkeraBåge(n).VidKlick([b] { RitVerktygsVal()[b + 5] = kEtt; });
        optGradAnges(n).VidKlick([this, n] { GradtalKlickat(n); });
        txtVinkelText(n).VidFokus([this, n] { VinkeltextFokus(n); });
    }

    // The column clear buttons: a switch off and "0", a text emptied, the
    // pattern "1" (no fill).
    const auto Av = [](Kontrollfält<Radalternativ>& opt, int fält) {
        for (int n = 1; n <= 12; ++n) {
            opt(n).SetValue(false);
            RitVerktygsVal()[B(n) + fält] = kNoll;
        }
    };
    const auto Töm = [](Kontrollfält<Textruta>& ruta, const QString& text) {
        for (int n = 1; n <= 12; ++n) ruta(n).SetText(text);
    };
    cmdRensaSektorvärden.VidKlick([this, Av] { Av(optVisaSektorvärden, 3); });
    cmdRensaVisaProcent.VidKlick([this, Av] { Av(optVisaProcent, 4); });
    cmdRensMarkeraMedBåge.VidKlick([this, Av] { Av(optMarkeraBåge, 5); });
    cmdRensaGrader.VidKlick([this, Av] { Av(optGradAnges, 7); });
    cmdRensaVinkelText.VidKlick([this, Töm] { Töm(txtVinkelText, QString()); });
    cmdRensaSektorText.VidKlick([this, Töm] { Töm(txtTSektorn, QString()); });
    cmdRensaMönster.VidKlick([this, Töm] { Töm(txtMönster, kEtt); });
    cmdRensaAllt.VidKlick([this] { RensaVerktyget(); });
}

void frmRitaCirkelDiagram::GradtalKlickat(int n) {
    const int b = B(n);
    if (m_återställer) {
        // Putting stored entries back asks nothing and changes nothing.
        RitVerktygsVal()[b + 7] = kEtt;
        return;
    }
    if (!txtVinkelText(n).Text().isEmpty() &&
        Dialog().Meddelande(kFrågaTaBortTexten, Knappar::OKAvbryt, kFrågaTaBortTextenRubrik) == Svar::Avbryt) {
        // Off on the screen is off in the drawing too.
        optGradAnges(n).SetValue(false);
        RitVerktygsVal()[b + 7] = kNoll;
        return;
    }
    RitVerktygsVal()[b + 6].clear();
    RitVerktygsVal()[b + 7] = kEtt;
    txtVinkelText(n).SetText(QString());
}

void frmRitaCirkelDiagram::VinkeltextFokus(int n) {
    if (optGradAnges(n).Value() &&
        Dialog().Meddelande(kFrågaTaBortVinkelmarkering, Knappar::OKAvbryt, kFrågaTaBortVinkelmarkeringRubrik) ==
            Svar::Avbryt) {
        // Both kept; the focus goes on to the row's degree switch, so no
        // text is typed beside the degree number.
        optGradAnges(n).SetFocus();
        return;
    }
    txtVinkelText(n).SetText(QString());
    optGradAnges(n).SetValue(false);
    RitVerktygsVal()[B(n) + 7] = kNoll;
}

void frmRitaCirkelDiagram::PlaceraRutnätet() {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    struct Kolumn {
        Etikett* rubrik;
        double vänster, bredd;
        QString text;
        Kontrollfält<Textruta>* rutor;
        Kontrollfält<Ram>* ramar;
        Kontrollfält<Radalternativ>* val;
        double radVänster, radBredd;
        Knapp* rensa;
        double rensaBredd;
    };
    const QString rad = QStringLiteral("\r\n");
    const Kolumn kolumner[] = {
        {&lblVärde, 0.055, 0.05, rad + rad + QStringLiteral("Värde"), &txtT, nullptr, nullptr, 0.05,
         0.06, nullptr, 0},
        {&lblSektorText, 0.132, 0.07, rad + QStringLiteral("Text på sektorn"), &txtTSektorn, nullptr,
         nullptr, 0.12, 0.08, &cmdRensaSektorText, 0.06},
        {&lblVisaSektorVärden, 0.22, 0.06, QStringLiteral("  Visa sektor- värdena"), nullptr,
         &fraVisaSektorvärden, &optVisaSektorvärden, 0.22, 0.05, &cmdRensaSektorvärden, 0.05},
        {&lblVisaIProcent, 0.29, 0.05, rad + QStringLiteral("Visa i procent"), nullptr, &fraVisaProcent,
         &optVisaProcent, 0.29, 0.05, &cmdRensaVisaProcent, 0.05},
        {&lblBågMarkeraVinkeln, 0.36, 0.054, QStringLiteral("Markera   med   båge"), nullptr,
         &fraMarkeraBåge, &optMarkeraBåge, 0.36, 0.05, &cmdRensMarkeraMedBåge, 0.05},
        {&TextVidVinkeln, 0.435, 0.05, QStringLiteral(" Text       vid vinkeln"), &txtVinkelText,
         nullptr, nullptr, 0.43, 0.06, &cmdRensaVinkelText, 0.05},
        {&lblGradtalVidVinkeln, 0.5, 0.068, QStringLiteral("Gradtal    vid vinkeln"), nullptr,
         &fraGradAnges, &optGradAnges, 0.5, 0.05, &cmdRensaGrader, 0.05},
        {&lblMönster, 0.57, 0.06, QStringLiteral("Sektor-  mönster   (0..7)"), &txtMönster, nullptr,
         nullptr, 0.57, 0.06, &cmdRensaMönster, 0.06},
    };
    for (const Kolumn& k : kolumner) {
        // Every heading from the arc's heading's top down to the first row's
        // frames (0.216 H): three rows of its type at the size set, so the
        // headings show in one size.
        k.rubrik->Move(k.vänster * W, 0.146 * H, k.bredd * W, 0.07 * H);
        k.rubrik->SetFont(kArial, Storlek(23));
        k.rubrik->SetCaption(k.text);
        k.rubrik->SetForeColor(kBlå);
        for (int n = 1; n <= 12; ++n) {
            // Row n's top from the whole product n x H.
            const double nH = static_cast<double>(n) * m.FönsterHöjd;
            if (k.rutor) {
                Textruta& t = (*k.rutor)(n);
                t.Move(k.radVänster * W, nH * 0.048 + 0.18 * H, k.radBredd * W, 0.033 * H);
                t.SetFont(kArial, Storlek(27));
            } else {
                Ram& r = (*k.ramar)(n);
                r.Move(k.radVänster * W, nH * 0.048 + 0.168 * H, 0.05 * W, 0.0452 * H);
                r.SetCaption(QString());
                Alternativ& a = (*k.val)(n);
                a.Move(0.016 * W, 0.02 * H, 0.02 * W, 0.02 * H);
                a.SetCaption(QString());
            }
        }
        if (k.rensa) {
            k.rensa->Move(k.radVänster * W + (k.rubrik == &lblSektorText ? 0.017 * W : 0), 0.8 * H,
                          k.rensaBredd * W, 0.045 * H);
            k.rensa->SetFont(kArial, Storlek(18));
            k.rensa->SetCaption(QStringLiteral("Rensa ovanför"));
        }
    }
}

void frmRitaCirkelDiagram::LaddaVerktyget() {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    // The frame's axis rows and its clear button are not this tool's.
    DöljAxelraderna(*this);
    cmdRensa.SetVisible(false);
    // The heading ends above the heading row and the row's label left of
    // its box, so neither label has to shrink its text.
    lblRubrik.Move(0.05 * W, 0.05 * H, 0.7 * W, 0.06 * H);
    txtInstruktion.Move(0.42 * W, 0.048 * H, 0.2 * W, 0.08 * H);
    txtInstruktion.SetText(QStringLiteral(" Klicka på förhandsgranska. Experimentera ") +
                           QStringLiteral(" en stund så förstår du strax hur allt fungerar. "));
    cmdBacka.SetTop(0.07 * H);
    cmdAvsluta.SetTop(0.11 * H);
    PlaceraKnapp(cmdRensaAllt, QStringLiteral("Rensa alla rutor"), 0.8, 0.041, 0.09);
    cmdRensaAllt.SetHeight(0.09 * H);
    lblDiagramRubrik.Move(0.03 * W, 0.11 * H, 0.15 * W, 0.04 * H);
    lblDiagramRubrik.SetFont(kArial, Storlek(24));
    lblDiagramRubrik.SetCaption(QStringLiteral("Diagrammets rubrik  "));
    lblDiagramRubrik.SetForeColor(kBlå);
    txtDiagramRubrik.Move(0.18 * W, 0.1 * H, 0.22 * W, 0.04 * H);
    txtDiagramRubrik.SetFont(kArial, Storlek(27));
    PlaceraRutnätet();

    // The entries back into the boxes and switches. Setting a text writes
    // the same entry again; a switch put on writes "1" again; nothing asks.
    const Ritverktygsval e = RitVerktygsVal();
    m_återställer = true;
    txtDiagramRubrik.SetText(e[kRubrik]);
    for (int n = 1; n <= 12; ++n) {
        const int b = B(n);
        txtT(n).SetText(e[b + 1]);
        txtTSektorn(n).SetText(e[b + 2]);
        txtVinkelText(n).SetText(e[b + 6]);
        txtMönster(n).SetText(e[b + 8]);
        m_mönster[static_cast<std::size_t>(n)] = e[b + 8];
        optVisaSektorvärden(n).SetValue(Påslagen(e[b + 3]));
        optVisaProcent(n).SetValue(Påslagen(e[b + 4]));
        optMarkeraBåge(n).SetValue(Påslagen(e[b + 5]));
        optGradAnges(n).SetValue(Påslagen(e[b + 7]));
    }
    m_återställer = false;
    lblMåtten.SetCaption(Måttrubrik(e[kStorlek]));
}

std::optional<QString> frmRitaCirkelDiagram::Kontrollera() {
    // Every value must be a number a sector can be drawn with, and so must
    // their sum; 0, negative values and empty boxes are left out.
    const Ritverktygsval& e = RitVerktygsVal();
    double summa = 0;
    for (int n = 1; n <= 12; ++n)
        if (auto fel = IckeTalIRutorna({&txtT(n)})) return fel;
    for (int n = 1; n <= 12; ++n) {
        double v = 0;
        try {
            v = LäsRittal(e[B(n) + 1]);
        } catch (const Överflöde&) {
            return SektorvärdeFörStort(n);
        }
        if (!(std::fabs(v) <= kStörsta)) return SektorvärdeFörStort(n);
        if (v > 0) summa += static_cast<double>(static_cast<float>(v));
    }
    if (!(summa <= kStörsta)) return kSektorsummaFörStor;
    return std::nullopt;
}

void frmRitaCirkelDiagram::RensaVerktyget() {
    Ritverktygsval& e = RitVerktygsVal();
    for (int n = 1; n <= 12; ++n) {
        const int b = B(n);
        txtT(n).SetText(QString());
        txtTSektorn(n).SetText(QString());
        for (auto [opt, fält] : {std::pair{&optVisaSektorvärden, 3}, std::pair{&optVisaProcent, 4},
                                 std::pair{&optMarkeraBåge, 5}}) {
            (*opt)(n).SetValue(false);
            e[b + fält] = kNoll;
        }
        txtVinkelText(n).SetText(QString());
        optGradAnges(n).SetValue(false);
        e[b + 7] = kNoll;
        txtMönster(n).SetText(kEtt);
    }
}

void frmRitaCirkelDiagram::RitaDiagram(double BreddIn) {
    const Ritverktygsval& e = RitVerktygsVal();
    std::vector<Sektordata> sektorer;
    for (int n = 1; n <= 12; ++n) {
        const int b = B(n);
        QStringList fält;
        for (int i = 2; i <= 8; ++i) fält << e[b + i];
        sektorer.push_back({CSng(LäsRittal(e[b + 1])), fält.join(QStringLiteral("£"))});
    }
    UtDiagram().CirkelDiagram(BreddIn, e[kRubrik], 90, sektorer);
}

QString frmRitaCirkelDiagram::Måttrubrik(const QString& mm) const {
    return QStringLiteral("  Vid utskrift ") + mm + QStringLiteral(" mm");
}

}  // namespace zok
