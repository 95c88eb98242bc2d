#include "tools/ritverktyg/frmritageometriochdiagram.h"

#include "core/figurskala.h"
#include "output/utram.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "core/ritverktygsval.h"

#include <algorithm>

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");

// A box of another tool's window, by name; a window without it is left alone.
void SättRuta(Formulär* f, const QString& namn, const QString& text) {
    if (Textruta* t = KontrollIFönster<Textruta>(f, namn)) t->SetText(text);
}
}  // namespace

frmRitaGeometriochDiagram::frmRitaGeometriochDiagram() : Formulär(QStringLiteral("frmRitaGeometriochDiagram")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtInfoKommande, {"Anvisning"});
    // Exit, back, continue and the options: no option is marked at opening.
    SättTabbordningSomDeklarerad();
    optVälj.VidKlick([this](int) {
        if (ValtVerktyg() != 0) cmdFortsätta.SetEnabled(true);
    });
    cmdFortsätta.VidKlick([this] { cmdFortsätta_Click(); });
    cmdBacka.VidKlick([this] { TillbakaTillStartmenyn(*this, QStringLiteral("OptUppgifter")); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.59, 0.33, QStringLiteral("31£32£33£34£35£36£37£38£39£40£41£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.59, 0.33, QStringLiteral("A"), true); });
}

int frmRitaGeometriochDiagram::ValtVerktyg() {
    for (int i = 1; i <= kRitVerktygAntal; ++i)
        if (optVälj(i).Value()) return i;
    return 0;
}

void frmRitaGeometriochDiagram::Form_Load() {
    TillämpaRam(*this, QStringLiteral("Välj vad ZOK skall rita "));
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    auto Storlek = [&](double n) { return static_cast<double>(Fontstorlek(n) * m.FontFaktor); };

    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.03);
    txtInfoKommande.Move(0.32 * W, 0.055 * H, 0.2 * W, 0.1 * H);
    txtInfoKommande.SetFont(kArial, Storlek(20));
    txtInfoKommande.SetBackColor(m.LjusgulFärg);
    txtInfoKommande.SetText(QStringLiteral("Fler diagram och geometriska figurer kommer att ") +
                            QStringLiteral("kunna ritas med kommande versioner av ZOK. "));
    txtInfoKommande.SetLocked(true);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.12, 0.8, 0.15);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.21, 0.8, 0.15);
    PlaceraKnapp(cmdFortsätta, QStringLiteral("Fortsätta"), 0.8, 0.8, 0.15);
    frmVälj.Move(0.1 * W, 0.2 * H, 0.47 * W, 0.6 * H);
    frmVälj.SetFont(kArial, Storlek(25));
    frmVälj.SetForeColor(kBlå);
    frmVälj.SetCaption(QStringLiteral("Vad är det du vill demonstrera / rita?"));

    // Column 1 the geometry tools, column 2 the diagrams, column 3 the unit circle.
    for (int i = 1; i <= kRitVerktygAntal; ++i) {
        const int kolumn = i <= 2 ? 1 : (i <= 10 ? 2 : 3);
        const int rad = kolumn == 1 ? i : (kolumn == 2 ? i - 2 : 1);
        Alternativ& o = optVälj(i);
        // The columns step a quarter of the window height, but no more than
        // on a 16 : 9 screen: on a narrower one (5 : 4, 4 : 3) the third
        // column would start at the frame's right edge, its caption cut to
        // a sliver. Its option is still cut to the frame where it reaches
        // out.
        const double steg = 0.25 * std::min(H, 0.5625 * W);
        const double vänster = (kolumn - 1) * steg + 0.02 * W;
        // An option ends a dot before the next column.
        const double högerkant = kolumn < 3 ? vänster + steg - 15 : 0.47 * W;
        o.Move(vänster, (rad - 1) * 0.045 * H + 0.05 * H, std::min(0.2 * W, högerkant - vänster), 0.03 * H);
        o.SetFont(kArial, Storlek(21));
        o.SetCaption(RitverktygNamn(i));
        o.SetValue(false);
    }
    cmdFortsätta.SetEnabled(ValtVerktyg() != 0);
}

void frmRitaGeometriochDiagram::cmdFortsätta_Click() {
    const int n = ValtVerktyg();
    if (n == 0) return;
    Formulär* verktyg = FönsterEllerMeddelande(RitverktygFönster(n));
    if (!verktyg) return;

    RitVerktygsVal().Töm();
    SkrivRitexempel(n);
    verktyg->Load();
    if (n == 6) verktyg->SetCaption(QStringLiteral("Rita ett Linjediagram ZOKX"));
    if (n == 7) verktyg->SetCaption(QStringLiteral("Rita ett Plottningsdiagram ZOKX"));
    if (n == 9) {
        SättRuta(verktyg, QStringLiteral("txtDiagramRubrik"), QStringLiteral("Resultat på matteprovet"));
        SättRuta(verktyg, QStringLiteral("txtAntalTal"), QStringLiteral("25"));
        SättRuta(verktyg, QStringLiteral("txtAntaldecimaler"), QStringLiteral("0"));
        for (int i = 1; i <= 50; ++i)
            SättRuta(verktyg, QStringLiteral("Text1(%1)").arg(i), RitVerktygsVal()[i]);
    }
    if (n == 10) {
        const std::pair<const char16_t*, const char16_t*> rutor[] = {
            {u"txtLägsta", u"-0.094"}, {u"txtNedre", u"-0.07"},  {u"txtMedian", u"-0.064"},
            {u"txtÖvre", u"0.002"},    {u"txtHögsta", u"0.02"}, {u"txtDiagramRubrik", u"Kontrollmätning"},
            {u"txtSkalText", u"Avvikelse (mm)"}};
        for (const auto& [namn, text] : rutor)
            SättRuta(verktyg, QString::fromUtf16(namn), QString::fromUtf16(text));
    }
    verktyg->Show();
    if (n == 9) StambladSorterat() = false;
    if (n == 10) LådagramFrånStamblad() = false;
    Unload();
}

}  // namespace zok
