// The triangle tool, driven by mouse and keys: from the chooser through the
// preview and the page window to the printer and back; the side check on the
// typed decimals before a preview or a continue; the rotation read as a
// number and turned into -180..180; the columns each serving one corner of
// the figure; the options, clearing and focus; the ink of printed figures.
#include "tests/tools/ritverktygsfixtur.h"
#include "tests/topics/strackgenomruta.h"

#include "core/ritverktygsval.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "output/frmsidor.h"
#include "output/utskrift.h"
#include "platform/fonsterram.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/ritverktyg/diagramverktyg.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"
#include "tools/ritverktyg/frmritatriangel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace zok::test {
namespace {

// The primitives of a recording that draw something (clearing and ending the
// document left out).
std::vector<Ritning> Bläck(const InspelningsYta& yta) {
    std::vector<Ritning> r;
    for (const Ritning& p : yta.Logg())
        if (p.slag != Ritslag::Rensa && p.slag != Ritslag::Avsluta) r.push_back(p);
    return r;
}

// The first fault of ink outside the square of side s at (x, y): line ends
// and circles with their radius within a twip; texts with their width and
// height in the recording surface's metrics, and the opaque boxes behind
// them, within the margin labels may stand outside a figure's square.
std::optional<std::string> UtanförKvadraten(const InspelningsYta& yta, double x, double y, double s) {
    for (const Ritning& r : yta.Logg()) {
        double x1 = r.x1, y1 = r.y1, x2 = r.x1, y2 = r.y1;
        bool etikett = false;
        switch (r.slag) {
        case Ritslag::Linje:
            x1 = std::min(r.x1, r.x2), x2 = std::max(r.x1, r.x2);
            y1 = std::min(r.y1, r.y2), y2 = std::max(r.y1, r.y2);
            etikett = r.form == Linjeform::FylldRuta;
            break;
        case Ritslag::Cirkel: {
            // An arc only where it is drawn (counter-clockwise, y up).
            const double a = r.start.value_or(0);
            double b = r.slut.value_or(2 * M_PI);
            if (b < a) b += 2 * M_PI;
            x1 = y1 = std::numeric_limits<double>::max();
            x2 = y2 = std::numeric_limits<double>::lowest();
            for (int k = 0; k <= 64; ++k) {
                const double v = a + (b - a) * k / 64;
                x1 = std::min(x1, r.x1 + r.radie * std::cos(v)), x2 = std::max(x2, r.x1 + r.radie * std::cos(v));
                y1 = std::min(y1, r.y1 - r.radie * std::sin(v)), y2 = std::max(y2, r.y1 - r.radie * std::sin(v));
            }
            break;
        }
        case Ritslag::Text:
            x2 += static_cast<double>(r.text.size()) * static_cast<double>(r.läge.storlek) * 10.0;
            y2 += static_cast<double>(r.läge.storlek) * 23.0;
            etikett = true;
            break;
        case Ritslag::Punkt: break;
        default: continue;
        }
        const double tol = etikett ? std::max(0.15 * s, 300.0) : 1.0;
        if (!(x1 >= x - tol && x2 <= x + s + tol && y1 >= y - tol && y2 <= y + s + tol))
            return "«" + r.text.toStdString() + "» slag " + std::to_string(static_cast<int>(r.slag)) + " (" +
                   std::to_string(x1) + ", " + std::to_string(y1) + ")-(" + std::to_string(x2) + ", " +
                   std::to_string(y2) + ") i kvadraten (" + std::to_string(x) + ", " + std::to_string(y) +
                   ") sida " + std::to_string(s);
    }
    return std::nullopt;
}

// The pixels of the preview that are not white.
int Bläckpunkter(frmRitaTriangel& t) {
    const QImage& bild = t.pctRuta.Bildyta().BildRef();
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255)) ++n;
    return n;
}

class Triangelverktyget : public Ritverktygstest {
protected:
    static frmRitaTriangel& t() { return Fönster<frmRitaTriangel>(); }
    static void Öppna() { ÖppnaVerktyg(2); }
    void SkrivSidor(const QString& a, const QString& b, const QString& c) {
        Skriv(t().txtSidlängd1, a);
        Skriv(t().txtSidLängd2, b);
        Skriv(t().txtSidLängd3, c);
    }
    // The figure the window draws for a place, recorded.
    std::vector<Ritning> Rita(int plats) {
        InspelningsYta yta;
        SättUt(&yta);
        t().RitaFiguren(plats);
        SättUt(nullptr);
        return Bläck(yta);
    }
    // Prints the figure waiting in the page window at line factor 1.
    QString SkrivUt() {
        dialoger->VäntaInmatning(kFrågaLinjefaktor, QStringLiteral("1"), kLinjefaktorRubrik);
        const auto före = pdf->Filer().size();
        Klicka(sidor().cmdSkrivUt);
        EXPECT_EQ(pdf->Filer().size(), före + 1);
        return pdf->Filer().isEmpty() ? QString() : pdf->Filer().back();
    }
};

TEST_F(Triangelverktyget, FranValjarenOverSidanTillSkrivarenOchTillbaka) {
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    const QDir artefakter(QStringLiteral(ZOK_ARTEFAKTER));
    Öppna();
    ASSERT_TRUE(t().Visas());
    EXPECT_FALSE(Fönster<frmRitaGeometriochDiagram>().Laddat());
    EXPECT_EQ(t().Caption(), QStringLiteral("Rita en triangel  ZOKX version 2023-08-22"));
    // 4 : 3 on this 4 : 3 screen; the preview square, its edges and the
    // dimension line from the box's own place.
    EXPECT_EQ(t().Width(), 15360.0);
    EXPECT_EQ(t().Height(), 11520.0);
    EXPECT_EQ(t().pctRuta.Width(), t().pctRuta.Height());
    EXPECT_EQ(t().FigurBredd(), 4032);
    EXPECT_EQ(t().RutaHöger() - t().RutaVänster(), t().FigurBredd());
    EXPECT_EQ(t().MåttlinjeY(), CInt(0.55 * 11520 + 0.03 * 11520));
    EXPECT_FALSE(t().lblMåtten.Visible());
    EXPECT_EQ(t().lblMåtten.Caption(), QStringLiteral("  110 mm vid utskrift  "));
    // Column 2 holds side 2 with corner label 3 and side label 3; column 3
    // the height, with "D" at its foot.
    EXPECT_EQ(t().txtSidLängd2.Text(), QStringLiteral("5,5"));
    EXPECT_EQ(t().txtHörnBeteckning3.Text(), QStringLiteral("B"));
    EXPECT_EQ(t().txtSidBeteckning3.Text(), QStringLiteral(" 5,5 cm "));
    EXPECT_TRUE(t().optHöjd2.Value());
    EXPECT_FALSE(t().optHöjd1.Value() || t().optHöjd3.Value() || t().optRätVinkel1.Value() ||
                 t().optRätVinkel2.Value() || t().optRätVinkel3.Value());
    EXPECT_LT(t().txtSidlängd1.Left(), t().txtSidLängd2.Left());
    EXPECT_LT(t().txtHörnBeteckning3.Left(), t().txtHörnBeteckning2.Left());
    EXPECT_LT(t().txtHöjdBeteckning3.Left(), t().txtHöjdBeteckning1.Left());
    EXPECT_EQ(t().txtBeteckningHöjdFot2.Text(), QStringLiteral("D"));
    // Nothing was emptied by a focus at the opening.
    EXPECT_EQ(RitVerktygsVal()[2], QStringLiteral("10"));
    EXPECT_EQ(RitVerktygsVal()[30], QStringLiteral("Triangel "));

    Klicka(t().cmdFörhandsgranska);
    EXPECT_GT(Bläckpunkter(t()), 200);
    EXPECT_TRUE(t().lblMåtten.Visible());
    EXPECT_EQ(t().lblMåtten.Caption(), QStringLiteral("  110 mm vid utskrift  "));
    EXPECT_EQ(t().lblMåtten.VisadTypstorlek(), t().lblMåtten.FontSize());   // shown whole over the arrow
    EXPECT_EQ(RitStorlekMm(), 110.0F);
    EXPECT_EQ(RitVerktygsVal()[3], QStringLiteral("5.5"));
    t().Widget()->grab().toImage().save(artefakter.filePath(QStringLiteral("ritverktyg-triangel.png")));
    const Ritverktygsval före = RitVerktygsVal();

    // Continue: the page window offers printing only; the tool is closed.
    Klicka(t().cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    EXPECT_FALSE(t().Laddat());
    EXPECT_TRUE(RitVerktygAktivt()[2]);
    EXPECT_TRUE(Layout().FrånRitverktyg);
    EXPECT_EQ(sidor().cmdSkrivUt.Caption(), QStringLiteral("Skriv ut "));
    EXPECT_FALSE(sidor().cmdFrågorna.Visible());
    sidor().Widget()->grab().toImage().save(artefakter.filePath(QStringLiteral("ritverktyg-triangel-sida.png")));

    // The printout equals the page picture: the window re-created hidden
    // from the entries draws the same primitives on both, at the paper's
    // twips: a 110 mm square 45 mm from the left and 25 mm from the top.
    const std::vector<Ritning> sida = Rita(2), papper = Rita(3);
    EXPECT_EQ(t().FigurBredd(), CInt(110 * 56.4975));
    ASSERT_EQ(sida.size(), papper.size());
    ASSERT_GT(sida.size(), 10U);
    for (std::size_t i = 0; i < sida.size(); ++i) {
        EXPECT_EQ(sida[i].slag, papper[i].slag) << i;
        EXPECT_EQ(sida[i].x1, papper[i].x1) << i;
        EXPECT_EQ(sida[i].y1, papper[i].y1) << i;
        EXPECT_EQ(sida[i].x2, papper[i].x2) << i;
        EXPECT_EQ(sida[i].y2, papper[i].y2) << i;
        EXPECT_EQ(sida[i].text, papper[i].text) << i;
        EXPECT_EQ(sida[i].läge.storlek, papper[i].läge.storlek) << i;
    }
    t().Unload();
    const QString exempel = SkrivUt();
    EXPECT_GT(QFileInfo(exempel).size(), 0);
    EXPECT_FALSE(sidor().cmdSkrivUt.Enabled());

    // Back: the tool again from its entries, the side with its point.
    Klicka(sidor().cmdBacka5);
    ASSERT_TRUE(t().Visas());
    EXPECT_FALSE(RitVerktygAktivt().Flaggad().has_value());
    for (int i = 1; i <= 150; ++i) EXPECT_EQ(RitVerktygsVal()[i], före[i]) << i;
    EXPECT_EQ(t().txtSidLängd2.Text(), QStringLiteral("5.5"));

    // A second figure for the review sheet: 5, 4, 3 with its right angle at
    // C marked and the height from C (column 1 of the heights), turned 30
    // degrees, printed 120 mm wide.
    SkrivSidor(QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"));
    Skriv(t().txtSidbeteckning1, QStringLiteral(" 5 cm "));
    Skriv(t().txtSidBeteckning3, QStringLiteral(" 4 cm "));
    Skriv(t().txtSidBeteckning2, QStringLiteral(" 3 cm "));
    KlickaVal(t().optHöjdBort);
    KlickaVal(t().optRätVinkel3);
    KlickaVal(t().optHöjd3);
    Skriv(t().txtBeteckningHöjdFot3, QStringLiteral("D"));
    Skriv(t().txtHöjdBeteckning3, QStringLiteral("h"));
    Skriv(t().txtVinkelBeteckning3, QString());
    Skriv(t().txtRotera, QStringLiteral("30"));
    Skriv(t().txtStorlek, QStringLiteral("120"));
    Klicka(t().cmdFörhandsgranska);
    Klicka(t().cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    const QString andra = SkrivUt();
    const QString ut = artefakter.filePath(QStringLiteral("ritverktyg-4-triangel.pdf"));
    QFile::remove(ut);
    QProcess::execute(QStringLiteral("pdfunite"), {exempel, andra, ut});
    EXPECT_TRUE(QFileInfo::exists(ut));

    Klicka(sidor().cmdBacka5);
    ASSERT_TRUE(t().Visas());
    // Help beside the tool: its own section, then all; exit answered No stays.
    Klicka(t().cmdHjälp);
    EXPECT_TRUE(Fönster<frmHjälp>().Visas());
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("32£"));
    Klicka(t().cmdAllHjälp);
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("A"));
    EXPECT_TRUE(t().Visas());
    Fönster<frmHjälp>().Unload();
    dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Nej);
    Klicka(t().cmdAvsluta);
    EXPECT_TRUE(t().Visas());
    EXPECT_EQ(avslut, 0);

    // Back with Cancel stays; with OK the chooser, the entries as they were.
    dialoger->VäntaMeddelande(kFrågaBacka, Svar::Avbryt, kFrågaBackaRubrik);
    Klicka(t().cmdBacka);
    EXPECT_TRUE(t().Visas());
    dialoger->VäntaMeddelande(kFrågaBacka, Svar::OK, kFrågaBackaRubrik);
    Klicka(t().cmdBacka);
    EXPECT_TRUE(Fönster<frmRitaGeometriochDiagram>().Visas());
    EXPECT_FALSE(t().Laddat());
    EXPECT_EQ(RitVerktygsVal()[2], QStringLiteral("5"));
}

TEST_F(Triangelverktyget, SidorSomIngenTriangelGerVagrasForeForhandsvisningOchFortsattning) {
    struct Fall {
        const char* namn;
        const char16_t *a, *b, *c;
    };
    const Fall vägras[] = {
        {"platt", u"1", u"2", u"3"},
        {"noll", u"0", u"4", u"5"},
        {"negativ", u"-3", u"4", u"5"},
        {"tomma", u"", u"", u""},
        // 0,1 + 0,6 in single precision is above 0,7: flat all the same.
        {"platt med decimaler", u"0,1", u"0,6", u"0,7"},
        {"längsta i mitten", u"2", u"5,25", u"3,25"},
    };
    Öppna();
    for (const Fall& f : vägras) {
        SCOPED_TRACE(f.namn);
        SkrivSidor(QString::fromUtf16(f.a), QString::fromUtf16(f.b), QString::fromUtf16(f.c));
        dialoger->VäntaMeddelande(kIngenTriangel, Svar::OK, kIngenTriangelRubrik);
        Klicka(t().cmdFörhandsgranska);
        EXPECT_EQ(Bläckpunkter(t()), 0);
        // Continuing is refused too: no page window offering an empty page.
        dialoger->VäntaMeddelande(kIngenTriangel, Svar::OK, kIngenTriangelRubrik);
        Klicka(t().cmdFortsätta);
        EXPECT_FALSE(sidor().Laddat());
        EXPECT_FALSE(RitVerktygAktivt()[2]);
        EXPECT_TRUE(t().Visas());
    }
    for (const Fall& f : {Fall{"3 4 5", u"3", u"4", u"5"}, Fall{"nästan platt", u"0,1", u"0,6", u"0,69"}}) {
        SCOPED_TRACE(f.namn);
        SkrivSidor(QString::fromUtf16(f.a), QString::fromUtf16(f.b), QString::fromUtf16(f.c));
        Klicka(t().cmdFörhandsgranska);
        EXPECT_GT(Bläckpunkter(t()), 50);
    }
    // A side beyond the box's range is refused on leaving the box, the side
    // before put back; the preview then draws.
    dialoger->VäntaMeddelande(TalrutansGränser(QStringLiteral("Längd på sidorna")), Svar::OK, kTalrutaRubrik);
    Skriv(t().txtSidlängd1, QStringLiteral("1000000000000000000000000000000000000000"));
    Klicka(t().cmdFörhandsgranska);
    EXPECT_EQ(t().txtSidlängd1.Text(), QStringLiteral("0,1"));
    EXPECT_EQ(LäsRittal(RitVerktygsVal()[2]), 0.1);
    EXPECT_GT(Bläckpunkter(t()), 50);
    // A size off the paper is refused before the page window opens.
    FörväntaSidanUtanförPappret(t().txtStorlek, t().txtUppifrån, t().txtHöger, t().cmdFortsätta);
}

TEST(Triangelkontroll, DecideradPaDeSkrivnaDecimalerna) {
    struct Fall {
        const char16_t *a, *b, *c;
        bool triangel;
    };
    const Fall fall[] = {
        {u"3", u"4", u"5", true},          {u"5", u"3", u"4", true},
        {u"1", u"2", u"3", false},         {u"3", u"1", u"2", false},
        {u"0", u"4", u"5", false},         {u"-3", u"4", u"5", false},
        {u"", u"", u"", false},            {u"x", u"4", u"5", false},
        {u"0.1", u"0.6", u"0.7", false},   {u"0,1", u"0,6", u"0,7", false},
        {u"0,1", u"0,6", u"0,69999999", true},
        {u"0,1", u"0,6", u"0,70000001", false},
        {u"1e1", u"5", u"6", true},        {u"1E-2", u"0.01", u"0.02", false},
        {u"1 0", u"5,5", u"6", true},      {u"10 cm", u"5,5", u"6", true},
        {u"1e39", u"1e39", u"1e39", false}, {u"1e-50", u"1e-50", u"1e-50", false},
        {u"1e999", u"1", u"1", false},
        {u"0.0000000000000000000001", u"1", u"1", true},
        {u"1", u"1", u"1.9999999999999999999999", true},
        {u"1", u"1", u"2.0000000000000000000000", false},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(ÄrTriangel(QString::fromUtf16(f.a), QString::fromUtf16(f.b), QString::fromUtf16(f.c)), f.triangel)
            << QString::fromUtf16(f.a).toStdString() << "; " << QString::fromUtf16(f.b).toStdString() << "; "
            << QString::fromUtf16(f.c).toStdString();

    // a + b = c with one or two decimals up to 20 is flat, whatever the single
    // sum says; one hundredth shorter it is a triangle.
    auto Text = [](int hundradelar) { return TalTillSträng(hundradelar / 100.0, 2); };
    std::mt19937 slump(98);
    int enkelSläpperIgenom = 0;
    for (int varv = 0; varv < 20000; ++varv) {
        const int a = 1 + static_cast<int>(slump() % 1000), b = 1 + static_cast<int>(slump() % 1000);
        const QString ta = Text(a), tb = Text(b), tc = Text(a + b);
        ASSERT_FALSE(ÄrTriangel(ta, tb, tc)) << ta.toStdString() << " + " << tb.toStdString();
        ASSERT_FALSE(ÄrTriangel(tc, ta, tb));
        ASSERT_TRUE(ÄrTriangel(ta, tb, Text(a + b - 1))) << ta.toStdString() << " + " << tb.toStdString();
        const float fa = static_cast<float>(LäsTal(KommaTillpunkt(ta))), fb = static_cast<float>(LäsTal(KommaTillpunkt(tb)));
        if (fa + fb > static_cast<float>(LäsTal(KommaTillpunkt(tc)))) ++enkelSläpperIgenom;
    }
    // The sample holds the flat triangles a check in single precision lets through.
    EXPECT_GT(enkelSläpperIgenom, 100);
}

TEST(Triangelvridning, TaletLasesOchVridsIn) {
    struct Fall {
        const char16_t* text;
        double grader;
    };
    const Fall fall[] = {
        {u"0", 0},        {u"90", 90},      {u"-90", -90},    {u"180", 180},   {u"-180", -180},
        {u"190", -170},   {u"-190", 170},   {u"360", 0},      {u"540", 180},   {u"40000", 40},
        {u"-40000", -40}, {u"12,5", 12},    {u"13.5", 14},    {u"359.5", 0},   {u"1e10", -80},
        {u"abc", 0},      {u"", 0},         {u"45 grader", 45}, {u"1e999", 0},
    };
    for (const Fall& f : fall) EXPECT_EQ(Vridning(QString::fromUtf16(f.text)), f.grader) << QString::fromUtf16(f.text).toStdString();
}

TEST_F(Triangelverktyget, VridningenLasesSomTalOchKommaBlirPunkt) {
    Öppna();
    // 40000 degrees draw what 40 draw (no stop on a 16-bit overflow).
    Skriv(t().txtRotera, QStringLiteral("40000"));
    Klicka(t().cmdFörhandsgranska);
    const std::vector<Ritning> stor = Rita(1);
    Skriv(t().txtRotera, QStringLiteral("40"));
    Tabb(t().txtRotera);
    const std::vector<Ritning> fyrtio = Rita(1);
    ASSERT_EQ(stor.size(), fyrtio.size());
    for (std::size_t i = 0; i < stor.size(); ++i) {
        EXPECT_EQ(stor[i].x1, fyrtio[i].x1) << i;
        EXPECT_EQ(stor[i].y2, fyrtio[i].y2) << i;
    }
    // Letters are no rotation: refused by name, the rotation before stays.
    dialoger->VäntaMeddelande(QStringLiteral("Rutan ´´Rotera figuren´´ ska ha ett tal, inte ´´abc´´. "), Svar::OK,
                              kTalrutaRubrik);
    Skriv(t().txtRotera, QStringLiteral("abc"));
    Klicka(t().cmdFörhandsgranska);
    EXPECT_EQ(t().txtRotera.Text(), QStringLiteral("40"));

    // "3,5" is read as 3.5 and comes back with a point: the drawn sides are
    // in the proportions 5 : 3.5 : 4, each column's side label at the middle
    // of its own side and each column's corner label at the corner where its
    // side begins (A: sides 5 and 4; B: 5 and 3,5; C: 3,5 and 4).
    SkrivSidor(QStringLiteral("5"), QStringLiteral("3,5"), QStringLiteral("4"));
    Skriv(t().txtSidBeteckning3, QStringLiteral("b3"));
    Klicka(t().cmdFörhandsgranska);
    EXPECT_EQ(RitVerktygsVal()[3], QStringLiteral("3.5"));
    EXPECT_EQ(t().txtSidLängd2.Text(), QStringLiteral("3,5"));
    const std::vector<Ritning> bild = Rita(1);
    std::vector<Ritning> linjer;
    for (const Ritning& r : bild)
        if (r.slag == Ritslag::Linje && linjer.size() < 3) linjer.push_back(r);
    ASSERT_EQ(linjer.size(), 3U);
    auto Längd = [](const Ritning& r) { return std::hypot(r.x2 - r.x1, r.y2 - r.y1); };
    std::sort(linjer.begin(), linjer.end(), [&](const Ritning& p, const Ritning& q) { return Längd(p) < Längd(q); });
    EXPECT_NEAR(Längd(linjer[0]) / Längd(linjer[2]), 0.7, 1e-3);
    EXPECT_NEAR(Längd(linjer[1]) / Längd(linjer[2]), 0.8, 1e-3);
    auto Mitt = [](const Ritning& r) { return std::pair{(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2}; };
    auto Text = [&](const QString& text) {
        for (const Ritning& r : bild)
            if (r.slag == Ritslag::Text && r.text == text) {
                // The middle of the text in the recording surface's metrics.
                return std::pair{r.x1 + r.text.size() * r.läge.storlek * 5.0, r.y1 + r.läge.storlek * 11.5};
            }
        ADD_FAILURE() << text.toStdString();
        return std::pair{0.0, 0.0};
    };
    auto Närmast = [](std::pair<double, double> p, const std::vector<std::pair<double, double>>& kandidater) {
        std::size_t bäst = 0;
        for (std::size_t i = 1; i < kandidater.size(); ++i)
            if (std::hypot(kandidater[i].first - p.first, kandidater[i].second - p.second) <
                std::hypot(kandidater[bäst].first - p.first, kandidater[bäst].second - p.second))
                bäst = i;
        return bäst;
    };
    // Side labels: " 10 cm " (column 1), "b3" (column 2), " 6 cm " (column 3).
    const std::vector<std::pair<double, double>> mitter{Mitt(linjer[0]), Mitt(linjer[1]), Mitt(linjer[2])};
    EXPECT_EQ(Närmast(Text(QStringLiteral("b3")), mitter), 0U);
    EXPECT_EQ(Närmast(Text(QStringLiteral(" 6 cm ")), mitter), 1U);
    EXPECT_EQ(Närmast(Text(QStringLiteral(" 10 cm ")), mitter), 2U);
    auto Gemensam = [](const Ritning& p, const Ritning& q) {
        for (auto a : {std::pair{p.x1, p.y1}, std::pair{p.x2, p.y2}})
            for (auto b : {std::pair{q.x1, q.y1}, std::pair{q.x2, q.y2}})
                if (std::hypot(a.first - b.first, a.second - b.second) < 1) return a;
        ADD_FAILURE() << "no common corner";
        return std::pair{0.0, 0.0};
    };
    const std::vector<std::pair<double, double>> hörn{Gemensam(linjer[2], linjer[1]), Gemensam(linjer[2], linjer[0]),
                                                      Gemensam(linjer[0], linjer[1])};
    EXPECT_EQ(Närmast(Text(QStringLiteral("A")), hörn), 0U);
    EXPECT_EQ(Närmast(Text(QStringLiteral("B")), hörn), 1U);
    EXPECT_EQ(Närmast(Text(QStringLiteral("C")), hörn), 2U);

    // Through the page window and back, the box shows the entry's point.
    Klicka(t().cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    Klicka(sidor().cmdBacka5);
    ASSERT_TRUE(t().Visas());
    EXPECT_EQ(t().txtSidLängd2.Text(), QStringLiteral("3.5"));
}

TEST_F(Triangelverktyget, AlternativRensningOchFokus) {
    Öppna();
    KlickaVal(t().optRätVinkel2);
    KlickaVal(t().optRätVinkel2);
    EXPECT_EQ(RitVerktygsVal()[16], QStringLiteral("1"));
    KlickaVal(t().optRätVinkel1);
    EXPECT_TRUE(t().optRätVinkel1.Value() && t().optRätVinkel2.Value());   // each in a frame of its own
    KlickaVal(t().optRätBort);
    for (Alternativ* a : {&t().optRätVinkel1, &t().optRätVinkel2, &t().optRätVinkel3, &t().optRätBort})
        EXPECT_FALSE(a->Value());
    for (int i : {15, 16, 17}) EXPECT_EQ(RitVerktygsVal()[i], QStringLiteral("0")) << i;
    KlickaVal(t().optHöjd3);
    EXPECT_EQ(RitVerktygsVal()[20], QStringLiteral("1"));
    KlickaVal(t().optHöjdBort);
    EXPECT_FALSE(t().optHöjd2.Value() || t().optHöjd3.Value() || t().optHöjdBort.Value());
    for (int i : {18, 19, 20}) EXPECT_EQ(RitVerktygsVal()[i], QStringLiteral("0")) << i;

    // Entering a box empties it for typing, its entry only when the teacher
    // keeps it empty; left without typing it shows its text again. The
    // heading box keeps its text.
    const QString hörn1 = t().txtHörnBeteckning1.Text();
    Klicka(t().txtHörnBeteckning1);
    EXPECT_TRUE(t().txtHörnBeteckning1.Text().isEmpty());
    EXPECT_EQ(RitVerktygsVal()[6], hörn1);
    Klicka(t().txtRubrik);
    EXPECT_EQ(t().txtHörnBeteckning1.Text(), hörn1);
    EXPECT_EQ(RitVerktygsVal()[6], hörn1);
    EXPECT_EQ(t().txtRubrik.Text(), QStringLiteral("Triangel "));
    Skriv(t().txtHörnBeteckning1, QString());
    EXPECT_TRUE(RitVerktygsVal()[6].isEmpty());
    // The rotation box kept empty becomes 0.
    Skriv(t().txtRotera, QString());
    EXPECT_TRUE(RitVerktygsVal()[5].isEmpty());
    Tabb(t().txtRotera);
    EXPECT_EQ(t().txtRotera.Text(), QStringLiteral("0"));
    EXPECT_EQ(RitVerktygsVal()[5], QStringLiteral("0"));

    // Clearing keeps the printed size and place and empties the rest.
    KlickaVal(t().optHöjd1);
    Skriv(t().txtRotera, QStringLiteral("15"));
    Klicka(t().cmdRensa);
    for (int i = 2; i <= 26; ++i) {
        if (i == 5) continue;
        EXPECT_TRUE(RitVerktygsVal()[i].isEmpty()) << i;
    }
    EXPECT_EQ(RitVerktygsVal()[5], QStringLiteral("0"));
    EXPECT_TRUE(RitVerktygsVal()[30].isEmpty());
    EXPECT_EQ(RitVerktygsVal()[27], QStringLiteral("110"));
    EXPECT_EQ(RitVerktygsVal()[28], QStringLiteral("25"));
    EXPECT_EQ(RitVerktygsVal()[29], QStringLiteral("45"));
    EXPECT_EQ(t().txtRotera.Text(), QStringLiteral("0"));
    EXPECT_FALSE(t().optHöjd1.Value());
    EXPECT_TRUE(t().txtSidBeteckning2.Text().isEmpty());
    dialoger->VäntaMeddelande(kIngenTriangel, Svar::OK, kIngenTriangelRubrik);
    Klicka(t().cmdFörhandsgranska);

    // The size box: kept empty, the preview labels it 0.
    Skriv(t().txtStorlek, QString());
    SkrivSidor(QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"));
    Klicka(t().cmdFörhandsgranska);
    EXPECT_EQ(t().lblMåtten.Caption(), QStringLiteral("  0 mm vid utskrift  "));
}

TEST_F(Triangelverktyget, AlternativenLaddasFranPosternasTal) {
    struct Fall {
        const char16_t* post;
        bool på;
    };
    const Fall fall[] = {{u"1", true}, {u"2", true}, {u"1abc", true}, {u"abc", false},
                         {u"0,5", false}, {u"0", false}, {u"", false}};
    Öppna();
    t().Unload();
    for (const Fall& f : fall) {
        SCOPED_TRACE(QString::fromUtf16(f.post).toStdString());
        RitVerktygsVal().Töm();
        RitVerktygsVal()[17] = QString::fromUtf16(f.post);
        RitVerktygsVal()[19] = QString::fromUtf16(f.post);
        t().Show();
        EXPECT_EQ(t().optRätVinkel3.Value(), f.på);
        EXPECT_EQ(t().optHöjd2.Value(), f.på);
        EXPECT_FALSE(t().optRätVinkel1.Value() || t().optHöjd1.Value());
        EXPECT_EQ(RitVerktygsVal()[17], f.på ? QStringLiteral("1") : QString::fromUtf16(f.post));
        EXPECT_TRUE(t().txtSidlängd1.Text().isEmpty());
        EXPECT_TRUE(RitVerktygsVal()[15].isEmpty());
        t().Unload();
    }
}

TEST_F(Triangelverktyget, SlumpadeGiltigaTrianglarRitasInomKvadratenPaPapperet) {
    Öppna();
    std::mt19937 slump(9802);
    auto Tal = [&](int lägst, int högst) { return lägst + static_cast<int>(slump() % static_cast<unsigned>(högst - lägst + 1)); };
    auto Etikett = [&] {
        static const char16_t* const texter[] = {u"", u"A", u"x", u"Höjd", u" 12 cm ", u"v", u"45°"};
        return QString::fromUtf16(texter[slump() % 7]);
    };
    Textruta* etiketter[] = {&t().txtHörnBeteckning1, &t().txtHörnBeteckning2, &t().txtHörnBeteckning3,
                             &t().txtSidbeteckning1, &t().txtSidBeteckning2, &t().txtSidBeteckning3,
                             &t().txtVinkelBeteckning1, &t().txtVinkelBeteckning2, &t().txtVinkelBeteckning3,
                             &t().txtBeteckningHöjdFot1, &t().txtBeteckningHöjdFot2, &t().txtBeteckningHöjdFot3,
                             &t().txtHöjdBeteckning1, &t().txtHöjdBeteckning2, &t().txtHöjdBeteckning3,
                             &t().txtRubrik};
    int ritade = 0;
    for (int varv = 0; varv < 300; ++varv) {
        // Two sides, the third strictly between their difference and sum
        // (at the limits: nearly flat and very thin triangles too).
        const int a = Tal(1, 2000), b = Tal(1, 2000);
        const int c = Tal(std::abs(a - b) + 1, a + b - 1);
        t().txtSidlängd1.SetText(TalTillSträng(a / 100.0, 2));
        t().txtSidLängd2.SetText(TalTillSträng(b / 100.0, 2));
        t().txtSidLängd3.SetText(TalTillSträng(c / 100.0, 2));
        for (Textruta* e : etiketter) e->SetText(Etikett());
        for (int i = 15; i <= 20; ++i) RitVerktygsVal()[i] = slump() % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0");
        t().txtRotera.SetText(QString::number(Tal(-400, 400)));
        t().txtStorlek.SetText(QString::number(Tal(40, 160)));
        t().txtHöger.SetText(QString::number(Tal(0, 40)));
        t().txtUppifrån.SetText(QString::number(Tal(0, 100)));
        if (!ÄrTriangel(RitVerktygsVal()[2], RitVerktygsVal()[3], RitVerktygsVal()[4])) continue;
        InspelningsYta papper;
        SättUt(&papper);
        t().RitaFiguren(3);
        ++ritade;
        ASSERT_FALSE(papper.Logg().empty());
        EXPECT_EQ(papper.Logg().back().slag, Ritslag::Avsluta);
        const auto fel = UtanförKvadraten(papper, VänsterMmTillTwips(t().txtHöger.Text()),
                                          UppifrånMmTillTwips(t().txtUppifrån.Text()),
                                          SidaMmTillTwips(t().txtStorlek.Text()));
        if (fel) {
            ADD_FAILURE() << "varv " << varv << ": " << a << " " << b << " " << c << " vridning "
                          << t().txtRotera.Text().toStdString() << ": " << *fel;
            break;
        }
    }
    EXPECT_GT(ritade, 250);

    // At the limits: nearly flat, very thin and obtuse slivers, with every
    // height and mark, turned every way, at the smallest and largest sizes
    // that fit the paper.
    const char16_t* const gränsfall[][3] = {
        {u"10", u"9,93", u"0,1"}, {u"10,07", u"0,01", u"10,07"}, {u"1", u"1", u"1,99"}, {u"20", u"0,02", u"19,99"},
        {u"0,01", u"0,01", u"0,01"}, {u"1000", u"999", u"2"}, {u"3", u"4", u"5"}, {u"1", u"1,9", u"1"},
    };
    for (int i = 15; i <= 20; ++i) RitVerktygsVal()[i] = QStringLiteral("1");
    for (const auto& f : gränsfall)
        for (int vridning = -180; vridning <= 180; vridning += 15)
            for (const char16_t* storlek : {u"10", u"210"}) {
                t().txtSidlängd1.SetText(QString::fromUtf16(f[0]));
                t().txtSidLängd2.SetText(QString::fromUtf16(f[1]));
                t().txtSidLängd3.SetText(QString::fromUtf16(f[2]));
                t().txtRotera.SetText(QString::number(vridning));
                t().txtStorlek.SetText(QString::fromUtf16(storlek));
                t().txtHöger.SetText(QStringLiteral("0"));
                t().txtUppifrån.SetText(QStringLiteral("0"));
                ASSERT_TRUE(ÄrTriangel(RitVerktygsVal()[2], RitVerktygsVal()[3], RitVerktygsVal()[4]));
                InspelningsYta papper;
                SättUt(&papper);
                t().RitaFiguren(3);
                const auto fel = UtanförKvadraten(papper, 0, 0, SidaMmTillTwips(t().txtStorlek.Text()));
                if (fel) {
                    ADD_FAILURE() << QString::fromUtf16(f[0]).toStdString() << "; " << QString::fromUtf16(f[1]).toStdString()
                                  << "; " << QString::fromUtf16(f[2]).toStdString() << " vridning " << vridning << ", "
                                  << QString::fromUtf16(storlek).toStdString() << " mm: " << *fel;
                    return;
                }
            }
    SättUt(nullptr);
}

// The worked example's height text "Höjd" stands beside its height, clear of
// every line of the triangle, in the preview, on the page picture and on
// paper alike, where the figure puts it: the labels' rule has nothing to
// move.
TEST_F(Triangelverktyget, HöjdtextenStårFriFrånLinjernaPåSkärmenOchPapperet) {
    struct Åtkomst : Ritverktygsfönster {
        // The tool's drawing without the bracket: the labels where the
        // tool wishes them.
        static void Önskat(Ritverktygsfönster& v, int plats) {
            const std::optional<Ritruta> r = v.Figurrutan(plats);
            ASSERT_TRUE(r.has_value());
            Ut().SetCurrentX(r->x);
            Ut().SetCurrentY(r->y);
            (v.*(&Åtkomst::RitaIRutan))(plats, *r);
        }
    };
    Öppna();
    ASSERT_EQ(RitVerktygsVal()[25], QStringLiteral("Höjd"));
    Utdata().UtPåSkrivare = false;
    const auto Höjd = [](const InspelningsYta& y) -> const Ritning* {
        for (const Ritning& d : y.Logg())
            if (d.slag == Ritslag::Text && d.text == QStringLiteral("Höjd")) return &d;
        return nullptr;
    };
    for (const int plats : {1, 2, 3}) {
        SCOPED_TRACE(plats);
        InspelningsYta önskat, ritat;
        for (InspelningsYta* y : {&önskat, &ritat}) {
            MätSomPapper(*y);
            if (plats != 3) y->SättTwipsPerPunkt(kSkärmTwipsPerPunkt);
        }
        Utdata().UtPåSkrivare = plats == 3;
        SättUt(&önskat);
        Åtkomst::Önskat(t(), plats);
        SättUt(&ritat);
        t().RitaFiguren(plats);
        SättUt(nullptr);
        Utdata().UtPåSkrivare = false;
        const Ritning *ö = Höjd(önskat), *r = Höjd(ritat);
        ASSERT_TRUE(ö && r);
        EXPECT_DOUBLE_EQ(r->x1, ö->x1);
        EXPECT_DOUBLE_EQ(r->y1, ö->y1);
        const QRectF bläck = TextensBläck(*r);
        for (const Ritning& l : ritat.Logg()) {
            if (l.slag != Ritslag::Linje || l.form != Linjeform::Linje) continue;
            EXPECT_FALSE(SträckanGenomRutan(bläck.left(), bläck.top(), bläck.right(), bläck.bottom(), l.x1, l.y1,
                                            l.x2, l.y2))
                << "linjen " << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2 << " genom Höjd vid " << r->x1
                << "," << r->y1;
        }
    }
}

}  // namespace
}  // namespace zok::test
