/*
 * Lets the user pick one of sixteen text colours and one of sixteen background colours for showing
 * pages on a screen or board. A colour is its number 0..15 throughout: the same number indexes the
 * names, the drawn colours, the two columns of options and the values kept in the layout settings.
 * Loading marks the stored pair, and the back button stores the marked pair, recolours the page
 * window's picture and returns to the layout window.
 */
#include "output/frmfarger.h"

#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "output/frmlayout.h"
#include "output/frmsidor.h"
#include "output/utram.h"
#include "platform/fonstermatt.h"

namespace zok {

namespace {

// The position is the colour number that the layout settings store, so reordering the names would
// change what a stored number is called. The order must agree with Namnfärg.
const char16_t* const kNamn[16] = {
    u"Svart",    u"Blå",       u"Grön",      u"Cyan",     u"Röd",          u"Magenta",  u"Gul",
    u"Mörk grå", u"Ljus grå",  u"Ljus blå",  u"Ljus grön", u"Ljus cyan",   u"Ljus röd", u"Ljus magenta",
    u"Ljus gul", u"Vit",
};

// Each phrase is followed by two row breaks, leaving an empty row between the phrases; the two at
// the start push the text down from the top of the box.
QString Förklaring() {
    const QString radbyte = QStringLiteral("\r\n");
    return radbyte + radbyte + QStringLiteral("Här kan du välja färger ") + radbyte + radbyte +
           QStringLiteral("på texten och bakgrunden") + radbyte + radbyte + QStringLiteral("när du demonstrerar") +
           radbyte + radbyte + QStringLiteral("på projektorduk eller tavlan. ");
}

}  // namespace

QString Färgnamn(int n) {
    if (n < 0 || n > 15) throw IndexFel();
    return QString::fromUtf16(kNamn[n]);
}

Färg Namnfärg(int n) {
    // The two greys of the standard colours are drawn lighter and darker.
    if (n == 7) return RGB(100, 100, 100);
    // In the usual QBColor numbering 7 is the lighter grey and 8 the darker. The names here have
    // them the other way round, so fixed values keep each grey in line with its name.
    if (n == 8) return RGB(200, 200, 200);
    return QBColor(n);
}

frmFärger::frmFärger() : Formulär(QStringLiteral("frmFärger")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(BoxDemo, {"Anvisning"});
    // A colour's option by its number and the colour's name beside it.
    for (int i = 0; i <= 15; ++i) {
        Namnge(Op(i), {Namndel::Rubriken(), lbl(i)});
        Namnge(OpBak(i), {Namndel::Rubriken(), lab(i)});
    }
    cmdÄndra.VidKlick([this] { cmdÄndra_Click(); });
    // Section 20 is shown first, with 21 also in the list.
    cmdHjälp.VidKlick([] { ÖppnaHjälp(Fönster<frmLayout>(), 0.0548, 0.002, QStringLiteral("20£21£")); });
    cmdAllHjälp.VidKlick([] { ÖppnaHjälp(Fönster<frmLayout>(), 0.0548, 0.002, QStringLiteral("A")); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
}

void frmFärger::Form_Load() {
    // 1
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    Move(FönsterVänster(), FönsterÖverkant(), W, H);
    SetCaption(Fönsterrubrik(QStringLiteral("Välj färger vid visning på duken ")));
    BeräknaFontFaktor();
    // FontFaktor is read through the reference at each call, so BeräknaFontFaktor has to run
    // before F is first used.
    auto F = [&m](double d) { return static_cast<double>(Fontstorlek(d) * m.FontFaktor); };
    const double standard = static_cast<double>(m.FontStandard);
    const QString arial = QStringLiteral("Arial");

    // 2
    lblRubrik.Move(0.25 * W, 0.07 * H, 0.65 * W, 0.08 * H);
    lblRubrik.SetCaption(QStringLiteral("Välj färger vid visning på duk eller tavla"));
    lblRubrik.SetFont(arial, static_cast<double>(m.FontStor));
    lblRubrik.SetForeColor(RGB(100, 100, 100));
    fraTextfärg.Move(0.17 * W, 0.16 * H, 0.23 * W, 0.7 * H);
    fraTextfärg.SetCaption(QStringLiteral("Textens färg"));
    fraBakFärg.Move(0.47 * W, 0.16 * H, 0.23 * W, 0.7 * H);
    fraBakFärg.SetCaption(QStringLiteral("Bakgrundens färg"));
    for (Ram* r : {&fraTextfärg, &fraBakFärg}) {
        r->SetFont(arial, F(22));
        r->SetForeColor(RGB(0, 0, 255));
    }
    cmdHjälp.Move(0.8 * W, 0.01 * H, 0.09 * W, 0.07 * H);
    cmdHjälp.SetCaption(QStringLiteral("Hjälp här"));
    cmdHjälp.SetFont(QStringLiteral("MS Sans Serif"), standard * 1.3, true);
    cmdAllHjälp.Move(0.9 * W, 0.01 * H, 0.047 * W, 0.07 * H);
    cmdAllHjälp.SetCaption(QStringLiteral("All hjälp"));
    cmdAllHjälp.SetFont(QStringLiteral("MS Sans Serif"), standard * 1.1);
    cmdAvsluta.Move(0.8 * W, 0.15 * H, 0.15 * W, 0.08 * H);
    cmdAvsluta.SetCaption(QStringLiteral("Avsluta programmet"));
    cmdAvsluta.SetFont(arial, standard);
    BoxDemo.Move(0.8 * W, 0.3 * H, 0.15 * W, 0.25 * H);
    BoxDemo.SetFont(arial, F(18));
    BoxDemo.SetBackColor(m.LjusgulFärg);
    BoxDemo.SetText(Förklaring());
    BoxDemo.SetLocked(true);
    cmdÄndra.Move(0.8 * W, 0.8 * H, 0.15 * W, 0.08 * H);
    cmdÄndra.SetCaption(QStringLiteral("Tillbaka med de markerade färgvalen"));
    cmdÄndra.SetFont(arial, standard);

    // 3, 4: the rows of the two frames
    const double Hf = fraTextfärg.Height(), Wf = fraTextfärg.Width();
    // Both frames have the same size, so the text frame's measures serve for both. With Hf 7000
    // the first row lies at 420 and the step is 399; the last row starts at 420 + 15 * 399 = 6405
    // and ends at 6650, still inside the frame.
    const double t0 = CLng(0.06 * Hf), steg = CLng(0.057 * Hf);
    for (int i = 0; i <= 15; ++i) {
        const double topp = t0 + i * steg;
        for (Etikett* e : {&lbl(i), &lab(i)}) {
            e->SetCaption(Färgnamn(i));
            e->SetForeColor(Namnfärg(i));
            e->Move(0.2 * Wf, topp, 0.35 * Wf, 0.035 * Hf);
            e->SetFont(QStringLiteral("MS Sans Serif"), F(20), true);
        }
        for (Alternativ* a : {&Op(i), &OpBak(i)}) {
            a->Move(0.6 * Wf, topp, 0.2 * Wf, 0.035 * Hf);
            a->SetFont(QStringLiteral("MS Sans Serif"), F(20));
            a->SetCaption(Txt(i));
        }
    }

    // 5
    Op(Layout().TextFärg).SetValue(true);
    OpBak(Layout().BakgrundsFärg).SetValue(true);
}

void frmFärger::cmdÄndra_Click() {
    // -1 stands for no marked option; the stored colour is then kept.
    int text = -1, bak = -1;
    for (int i = 0; i <= 15; ++i) {
        if (Op(i).Value()) text = i;
        if (OpBak(i).Value()) bak = i;
    }
    Layoutinställningar& l = Layout();
    if (text >= 0) l.TextFärg = text;
    if (bak >= 0) l.BakgrundsFärg = bak;

    // The page window's picture takes the colours; it is created, hidden,
    // when it is not there.
    frmSidor& sidor = Fönster<frmSidor>();
    // The settings are written before this point because TillämpaVisningsfärger is given no
    // colours of its own.
    sidor.Load();
    sidor.TillämpaVisningsfärger();
    SättUt(&sidor.pctSida.Bild());

    frmLayout& layout = Fönster<frmLayout>();
    layout.Load();
    // The layout window is shown before this one is unloaded, so the user is not left without a
    // window in between.
    layout.Show();
    Unload();
}

}  // namespace zok
