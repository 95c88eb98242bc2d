// The cuboid tool, driven by mouse and keys: from the chooser through the
// preview and the page window to the printer and back, the labels built
// from the entries at every drawing, the refusals, the millimetre placement
// and the ink of printed cuboids inside their square.
#include "tests/tools/ritverktygsfixtur.h"

#include "core/layoutinstallningar.h"
#include "platform/qtyta.h"
#include "tools/ritverktyg/diagramverktyg.h"
#include "tools/ritverktyg/frmritaratblock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <deque>
#include <random>
#include <tuple>
#include <vector>

namespace zok::test {
namespace {

using namespace ratblock;

// What a surface was given to draw: lines with their width, texts.
struct Ritat {
    bool linje;
    double x1, y1, x2, y2;
    QString text;
    int bredd;
};

// A PDF job that notes what is drawn on it.
class Loggjobb final : public PdfYta {
public:
    Loggjobb(const QString& fil, std::vector<Ritat>& logg) : PdfYta(fil), m_logg(logg) {}

protected:
    void RitaText(double x, double y, const QString& text) override {
        m_logg.push_back({false, x, y, x, y, text, 0});
        PdfYta::RitaText(x, y, text);
    }
    void RitaLinje(double x1, double y1, double x2, double y2, Färg färg, Linjeform form) override {
        m_logg.push_back({true, x1, y1, x2, y2, {}, Läge().linjebredd});
        PdfYta::RitaLinje(x1, y1, x2, y2, färg, form);
    }

private:
    std::vector<Ritat>& m_logg;
};

// Every job to a noting PDF file of its own: jobb1.pdf, jobb2.pdf, ...
class Loggskrivare final : public Skrivarval {
public:
    explicit Loggskrivare(QString mapp) : m_mapp(std::move(mapp)) {}
    bool VäljSkrivare(QWidget*) override { return true; }
    std::unique_ptr<QtYta> NyttJobb(int) override {
        filer << QDir(m_mapp).filePath(QStringLiteral("jobb%1.pdf").arg(filer.size() + 1));
        loggar.emplace_back();
        return std::make_unique<Loggjobb>(filer.back(), loggar.back());
    }
    QStringList filer;
    std::deque<std::vector<Ritat>> loggar;

private:
    QString m_mapp;
};

void FörväntaSammaBild(const std::vector<Ritat>& a, const std::vector<Ritat>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].linje, b[i].linje) << i;
        EXPECT_DOUBLE_EQ(a[i].x1, b[i].x1) << i;
        EXPECT_DOUBLE_EQ(a[i].y1, b[i].y1) << i;
        EXPECT_DOUBLE_EQ(a[i].x2, b[i].x2) << i;
        EXPECT_DOUBLE_EQ(a[i].y2, b[i].y2) << i;
        EXPECT_EQ(a[i].text, b[i].text) << i;
    }
}

// The cuboid's lines inside the square of side s at (x, y); the middle of
// every text, text background and arc within a tenth of the side from it:
// the figure writes a corner's label beyond the corner and an angle's text
// up to 0.094 of the side from its vertex, and a corner may lie 0.05 of the
// side from the edge.
void FörväntaRätblocketInomKvadraten(InspelningsYta& yta, double x, double y, double s) {
    const auto Inne = [&](double px, double py, const Ritning& r, double marg) {
        EXPECT_TRUE(px >= x - marg && px <= x + s + marg && py >= y - marg && py <= y + s + marg)
            << static_cast<int>(r.slag) << " " << r.text.toStdString() << " (" << px << ", " << py << ")";
    };
    const double tol = 1, text = 0.1 * s;
    int linjer = 0;
    for (const Ritning& r : yta.Logg()) {
        if (r.slag == Ritslag::Linje && r.form == Linjeform::Linje) {
            ++linjer;
            Inne(r.x1, r.y1, r, tol);
            Inne(r.x2, r.y2, r, tol);
        } else if (r.slag == Ritslag::Linje) {
            Inne((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, r, text);
        } else if (r.slag == Ritslag::Text) {
            yta.SetFontName(r.läge.typsnitt);
            yta.SetFontSize(r.läge.storlek);
            yta.SetFontBold(r.läge.fet);
            Inne(r.x1 + yta.TextWidth(r.text) / 2, r.y1 + yta.TextHeight(r.text) / 2, r, text);
        } else if (r.slag == Ritslag::Cirkel) {
            Inne(r.x1, r.y1, r, tol);
        }
    }
    EXPECT_GE(linjer, 9);
}

class Ratblocksverktyget : public Ritverktygstest {
protected:
    static frmRitaRätblock& r() { return Fönster<frmRitaRätblock>(); }
    // A drawing for the paper recorded, with the window as it stands.
    static void Papper(InspelningsYta& papper) {
        SättUt(&papper);
        r().RitaFiguren(3);
        SättUt(nullptr);
    }
};

TEST_F(Ratblocksverktyget, FranValjarenTillSkrivarenOchTillbaka) {
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    const QDir artefakter(QStringLiteral(ZOK_ARTEFAKTER));
    Loggskrivare skrivare(mapp.path());
    SättUtskrivare(&skrivare);

    ÖppnaVerktyg(1);
    ASSERT_TRUE(r().Visas());
    EXPECT_EQ(r().Width(), 15360.0);
    EXPECT_EQ(r().Height(), 11520.0);
    EXPECT_EQ(r().Caption(), QStringLiteral("Rita ett rätblock  ZOKX version 2023-08-22"));
    // The example, and no box emptied by the focus at opening.
    const std::pair<Textruta*, const char16_t*> visat[] = {
        {&r().txtBas, u"5,5"},     {&r().txtHöjd, u"4"},        {&r().txtDjup, u"3"},
        {&r().txtSidled, u"20"},   {&r().txtUppifrån, u"10"},   {&r().txtAvstånd, u"40"},
        {&r().txtRotera, u"0"},    {&r().txtStorlek, u"140"},   {&r().txtmmUppifrån, u"25"},
        {&r().txtHöger, u"25"},    {&r().txtHörn(1), u"A"},     {&r().txtHörn(7), u""},
        {&r().txtHörn(8), u"H"},   {&r().txtSidstart, u"3"},    {&r().txtSidmarkering, u" Sida 34 "},
        {&r().txtDiagonalFrån, u"6"}, {&r().txtDiagonaltext, u" Diag 64 "}, {&r().txtVinkelBen2, u"3"},
        {&r().txtVinkelText, u"90°"}, {&r().txtRubrik, u"Rätblock "}};
    for (auto [ruta, text] : visat) EXPECT_EQ(ruta->Text(), QString::fromUtf16(text)) << ruta->Namn().toStdString();
    EXPECT_TRUE(r().optHake.Value());
    EXPECT_FALSE(r().optBåge.Value());
    EXPECT_TRUE(r().optsidtext(1).Value());
    EXPECT_FALSE(r().lblMåtten.Visible());
    // Every control inside the window, a frame's controls inside their frame.
    for (Kontroll* k : r().Kontroller()) {
        const double bredd = k->Behållare() ? k->Behållare()->Width() : r().Width();
        const double höjd = k->Behållare() ? k->Behållare()->Height() : r().Height();
        EXPECT_LE(k->Left() + k->Width(), bredd + 1) << k->Namn().toStdString();
        EXPECT_LE(k->Top() + k->Height(), höjd + 1) << k->Namn().toStdString();
    }

    Klicka(r().cmdVisaAktuell);
    EXPECT_TRUE(r().lblMåtten.Visible());
    EXPECT_EQ(r().lblMåtten.Caption(), QStringLiteral("  140 mm vid utskrift  "));
    // The preview is the printed 140 mm figure (7910 twips) at its place on
    // the paper, shown at the picture's side from its corner.
    EXPECT_FLOAT_EQ(r().FigurBredd(), 7910.0F);
    EXPECT_NEAR(r().pctRuta.Bildyta().Skala() * 7910, r().pctRuta.Width(), 1e-9);
    EXPECT_EQ(r().pctRuta.Bildyta().UrsprungX(), r().FigurX());
    EXPECT_EQ(r().pctRuta.Bildyta().UrsprungY(), r().FigurY());
    EXPECT_GT(r().FigurX(), 0);
    r().Widget()->grab().toImage().save(artefakter.filePath(QStringLiteral("ritverktyg-4-ratblock.png")));

    // What Fortsätta draws on the page picture, from the window as it stands.
    std::vector<Ritat> sidan;
    {
        Loggjobb sida(QDir(mapp.path()).filePath(QStringLiteral("sida.pdf")), sidan);
        SättUt(&sida);
        r().RitaFiguren(2);
    }
    Klicka(r().cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    EXPECT_FALSE(r().Laddat());
    EXPECT_TRUE(RitVerktygAktivt()[1]);
    EXPECT_TRUE(Layout().FrånRitverktyg);
    EXPECT_EQ(sidor().cmdSkrivUt.Caption(), QStringLiteral("Skriv ut "));
    EXPECT_FALSE(sidor().cmdFrågorna.Visible());
    const Ritverktygsval före = RitVerktygsVal();

    // Printed from the window created again: the page picture, its lines
    // factor times as wide.
    for (const char16_t* faktor : {u"1", u"2"}) {
        dialoger->VäntaInmatning(kFrågaLinjefaktor, QString::fromUtf16(faktor), kLinjefaktorRubrik);
        Klicka(sidor().cmdSkrivUt);
        ASSERT_EQ(skrivare.loggar.size(), QString::fromUtf16(faktor) == QStringLiteral("1") ? 1U : 2U);
        FörväntaSammaBild(sidan, skrivare.loggar.back());
        if (QString::fromUtf16(faktor) == QStringLiteral("1")) {
            Klicka(sidor().cmdBacka5);
            Klicka(r().cmdFortsätta);
        }
    }
    const auto& ett = skrivare.loggar[0];
    const auto& två = skrivare.loggar[1];
    // The edges in sight are drawn factor times as wide; dashed lines stay
    // one dot wide whatever the factor.
    int heldragna = 0;
    for (std::size_t i = 0; i < ett.size(); ++i) {
        if (!ett[i].linje) continue;
        if (ett[i].bredd > 1) ++heldragna;
        EXPECT_EQ(ett[i].bredd > 1 ? 2 * ett[i].bredd : 1, två[i].bredd) << i;
    }
    EXPECT_GE(heldragna, 9);
    const QString ut = artefakter.filePath(QStringLiteral("ritverktyg-4-ratblock.pdf"));
    QFile::remove(ut);
    EXPECT_TRUE(QFile::copy(skrivare.filer[0], ut));

    // Back: the tool again with its entries; back again: the chooser, the
    // entries left as they are.
    Klicka(sidor().cmdBacka5);
    ASSERT_TRUE(r().Visas());
    EXPECT_FALSE(RitVerktygAktivt().Flaggad().has_value());
    for (int i = 1; i <= 150; ++i) EXPECT_EQ(RitVerktygsVal()[i], före[i]) << i;
    EXPECT_EQ(r().txtBas.Text(), QStringLiteral("5,5"));
    dialoger->VäntaMeddelande(kFrågaBacka, Svar::OK, kFrågaBackaRubrik);
    Klicka(r().cmdBacka);
    EXPECT_TRUE(Fönster<frmRitaGeometriochDiagram>().Visas());
    EXPECT_FALSE(r().Laddat());
    EXPECT_EQ(RitVerktygsVal()[kRubrik], QStringLiteral("Rätblock "));
    SättUtskrivare(pdf.get());
}

TEST_F(Ratblocksverktyget, MarkeringarnaByggsAvPosternaVidVarjeRitning) {
    ÖppnaVerktyg(1);
    // Side mark 2: "2", "1" labels edge 12; side mark 3: "1", "3" names no
    // edge and draws nothing; a mark without text is left out.
    KlickaVal(r().optsidtext(2));
    EXPECT_EQ(r().txtSidstart.Text(), QStringLiteral("5"));   // the example's second mark
    Skriv(r().txtSidstart, QStringLiteral("2"));
    Skriv(r().txtSidSlut, QStringLiteral("1"));
    Skriv(r().txtSidmarkering, QStringLiteral("Uppe"));
    KlickaVal(r().optsidtext(3));
    Skriv(r().txtSidstart, QStringLiteral("1"));
    Skriv(r().txtSidSlut, QStringLiteral("3"));
    Skriv(r().txtSidmarkering, QStringLiteral("Snett"));
    KlickaVal(r().optsidtext(4));
    Skriv(r().txtSidstart, QStringLiteral("8"));
    Skriv(r().txtSidSlut, QStringLiteral("5"));
    EXPECT_EQ(RitVerktygsVal()[Sida(2, 0)], QStringLiteral("2"));
    // Diagonal 2 from "7" to "1" without text, diagonal 3 with "RD".
    KlickaVal(r().optDiagonal(2));
    Skriv(r().txtDiagonalTill, QStringLiteral("1"));
    KlickaVal(r().optDiagonal(3));
    Skriv(r().txtDiagonalFrån, QStringLiteral("1"));
    Skriv(r().txtDiagonalTill, QStringLiteral("7"));
    Skriv(r().txtDiagonaltext, QStringLiteral("RD"));
    // Angle 3: "1", "2", "3" with the hook, then the arc; angle 4 without
    // its second leg.
    KlickaVal(r().optVinkel(3));
    EXPECT_FALSE(r().optHake.Value());   // an empty angle: both marks off
    Skriv(r().txtVinkelBen1, QStringLiteral("1"));
    Skriv(r().txtVinkelSpets, QStringLiteral("2"));
    Skriv(r().txtVinkelBen2, QStringLiteral("3"));
    KlickaVal(r().optVinkel(4));
    Skriv(r().txtVinkelBen1, QStringLiteral("5"));
    Skriv(r().txtVinkelSpets, QStringLiteral("6"));
    KlickaVal(r().optVinkel(3));
    KlickaVal(r().optHake);
    Rätblocksetiketter e = RätblocksetiketterAvPosterna();
    EXPECT_EQ(e.Sida[0], QStringLiteral("Uppe"));         // edge 12
    EXPECT_EQ(e.Sida[2], QStringLiteral(" Sida 34 "));    // the example's first mark
    for (std::size_t k = 0; k < e.Sida.size(); ++k)
        if (k != 0 && k != 2) {
            EXPECT_TRUE(e.Sida[k].isEmpty()) << k;
        }
    EXPECT_EQ(e.Diagonal[0], QStringLiteral("d64  Diag 64 "));
    EXPECT_EQ(e.Diagonal[1], QStringLiteral("d71"));
    EXPECT_EQ(e.Diagonal[2], QStringLiteral("d17 RD"));
    EXPECT_EQ(e.Vinkel[0], QStringLiteral("r123 90°"));
    EXPECT_EQ(e.Vinkel[1], QStringLiteral("v746 x°"));
    EXPECT_EQ(e.Vinkel[2], QStringLiteral("r123"));
    EXPECT_TRUE(e.Vinkel[3].isEmpty());
    KlickaVal(r().optBåge);
    EXPECT_FALSE(r().optHake.Value());
    EXPECT_EQ(RitVerktygsVal()[Vinkel(3, 3)], QStringLiteral("1"));
    EXPECT_EQ(RitVerktygsVal()[Vinkel(3, 4)], QStringLiteral("0"));
    EXPECT_EQ(RätblocksetiketterAvPosterna().Vinkel[2], QStringLiteral("v123"));

    // The title and angle 3 keep entries of their own.
    Skriv(r().txtRubrik, QStringLiteral("Lådan"));
    EXPECT_EQ(RitVerktygsVal()[kRubrik], QStringLiteral("Lådan"));
    EXPECT_EQ(RitVerktygsVal()[Vinkel(3, 0)], QStringLiteral("1"));

    // No preview since the edits: the page and the paper show them all the
    // same, with a corner label typed last.
    Skriv(r().txtHörn(7), QStringLiteral("G"));
    Klicka(r().cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    Loggskrivare skrivare(mapp.path());
    SättUtskrivare(&skrivare);
    dialoger->VäntaInmatning(kFrågaLinjefaktor, QStringLiteral("1"), kLinjefaktorRubrik);
    Klicka(sidor().cmdSkrivUt);
    ASSERT_EQ(skrivare.loggar.size(), 1U);
    QStringList texter;
    for (const Ritat& t : skrivare.loggar[0])
        if (!t.linje) texter << t.text;
    for (const char* t : {"G", "Uppe", " RD", "Lådan", " Sida 34 "})
        EXPECT_TRUE(texter.contains(QString::fromUtf8(t))) << t << " i " << texter.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texter.contains(QStringLiteral("Snett")));
    SättUtskrivare(pdf.get());

    // Back from the page window: the boxes as they were left.
    Klicka(sidor().cmdBacka5);
    EXPECT_EQ(r().txtHörn(7).Text(), QStringLiteral("G"));
    EXPECT_EQ(r().txtRubrik.Text(), QStringLiteral("Lådan"));
    EXPECT_EQ(r().txtVinkelBen1.Text(), QStringLiteral("1"));   // angle 1 shown again
    EXPECT_FALSE(r().optBåge.Value());
    EXPECT_TRUE(r().optHake.Value());
}

TEST_F(Ratblocksverktyget, MillimeternaOchRutorna) {
    ÖppnaVerktyg(1);
    // 140 mm at 25 mm from the left and the top: 7910 twips at
    // (1408.45, 1416.425), the title ending at the square's right edge.
    InspelningsYta papper;
    Papper(papper);
    EXPECT_EQ(r().FigurBredd(), 7910.0F);
    EXPECT_NEAR(r().FigurX(), 1408.45, 1e-4);
    EXPECT_NEAR(r().FigurY(), 1416.425, 1e-4);
    FörväntaRätblocketInomKvadraten(papper, r().FigurX(), r().FigurY(), 7910);
    EXPECT_TRUE(papper.Texter().contains(QStringLiteral("Rätblock ")));
    EXPECT_EQ(papper.Logg().back().slag, Ritslag::Avsluta);

    // A comma marks decimals in every box; leaving the rotation empty puts
    // "0" back; entering a box empties it.
    Skriv(r().txtBas, QStringLiteral("5,5"));
    Skriv(r().txtAvstånd, QStringLiteral("40,7"));
    Skriv(r().txtRotera, QString());
    Tabb(r().txtRotera);
    EXPECT_EQ(r().txtRotera.Text(), QStringLiteral("0"));
    Klicka(r().cmdVisaAktuell);
    EXPECT_FLOAT_EQ(Rätblocket().RätblockBas, 5.5F);
    EXPECT_FLOAT_EQ(Rätblocket().RätblockAvstånd, 40.7F);
    Skriv(r().txtStorlek, QStringLiteral("12,5"));
    EXPECT_EQ(RitStorlekMm(), 12.0F);

    // Entry 104 "1" and 105 empty: the arc on; a word in 104: both off.
    for (auto [båge, hake, påBåge, påHake] :
         {std::tuple{u"1", u"", true, false}, std::tuple{u"ja", u"", false, false}, std::tuple{u"0", u"1", false, true}}) {
        RitVerktygsVal()[Vinkel(1, 3)] = QString::fromUtf16(båge);
        RitVerktygsVal()[Vinkel(1, 4)] = QString::fromUtf16(hake);
        r().Unload();
        r().Load();
        EXPECT_EQ(r().optBåge.Value(), påBåge) << QString::fromUtf16(båge).toStdString();
        EXPECT_EQ(r().optHake.Value(), påHake) << QString::fromUtf16(båge).toStdString();
    }
}

struct Vägran {
    const char* namn;
    std::vector<std::pair<const char16_t*, const char16_t*>> rutor;   // box, text
    QString meddelande;
};

TEST_F(Ratblocksverktyget, VagrandenRitarIngentingOchOppnarIngenSida) {
    const Vägran fall[] = {
        {"avstånd 4, bredd 5, storlek tom", {{u"txtAvstånd", u"4"}, {u"txtBas", u"5"}, {u"txtStorlek", u""}},
         kRätblockAvstånd},
        {"storlek 0", {{u"txtStorlek", u"0"}}, kRätblockStorlek},
        {"höjd tom", {{u"txtHöjd", u""}}, kRätblockHöjd},
        {"bredd 0", {{u"txtBas", u"0"}}, kRätblockBredd},
        {"djup 0", {{u"txtDjup", u"0"}}, kRätblockDjup},
        {"avstånd lika med djupet",
         {{u"txtBas", u"3"}, {u"txtHöjd", u"3"}, {u"txtDjup", u"5"}, {u"txtAvstånd", u"5"}}, kRätblockAvstånd},
        {"negativ kant", {{u"txtDjup", u"-3"}}, kRätblockNegativ},
        {"från sidan 61", {{u"txtSidled", u"61"}}, kRätblockVy},
        {"uppifrån -61", {{u"txtUppifrån", u"-61"}}, kRätblockVy},
        {"uppifrån 90", {{u"txtUppifrån", u"90"}}, kRätblockVy},
        {"avstånd 5", {{u"txtBas", u"1"}, {u"txtHöjd", u"1"}, {u"txtDjup", u"1"}, {u"txtAvstånd", u"5"}},
         kRätblockAvståndGräns},
        {"avstånd 101", {{u"txtAvstånd", u"101"}}, kRätblockAvståndGräns},
        {"rotera 181", {{u"txtRotera", u"181"}}, kRätblockRotera},
        {"hörn 9", {{u"txtSidstart", u"9"}}, RätblockHörnfel(QStringLiteral("sidmarkering 1"))},
        {"hörn 0", {{u"txtDiagonalTill", u"0"}}, RätblockHörnfel(QStringLiteral("diagonal 1"))},
        {"hörn a", {{u"txtDiagonalFrån", u"a"}}, RätblockHörnfel(QStringLiteral("diagonal 1"))},
        {"hörn -1", {{u"txtDiagonalFrån", u"-1"}}, RätblockHörnfel(QStringLiteral("diagonal 1"))},
        {"andra benet 34", {{u"txtVinkelBen2", u"34"}}, RätblockHörnfel(QStringLiteral("vinkel 1"))},
    };
    for (const Vägran& f : fall) {
        SCOPED_TRACE(f.namn);
        ÖppnaVerktyg(1);
        for (auto [namn, text] : f.rutor) {
            auto* ruta = dynamic_cast<Textruta*>(r().KontrollMedNamn(QString::fromUtf16(namn)));
            ASSERT_NE(ruta, nullptr);
            Skriv(*ruta, QString::fromUtf16(text));
        }
        dialoger->VäntaMeddelande(f.meddelande, Svar::OK);
        Klicka(r().cmdVisaAktuell);
        EXPECT_FALSE(r().lblMåtten.Visible());
        dialoger->VäntaMeddelande(f.meddelande, Svar::OK);
        Klicka(r().cmdFortsätta);
        EXPECT_FALSE(sidor().Laddat());
        EXPECT_FALSE(RitVerktygAktivt()[1]);
        // Printing from these boxes draws nothing and ends the job.
        InspelningsYta papper;
    Papper(papper);
        ASSERT_EQ(papper.Logg().size(), 1U);
        EXPECT_EQ(papper.Logg().back().slag, Ritslag::Avsluta);
        LaddaUrAllaFönster();
    }
    // A mark on a corner of a later mark is named by its number.
    ÖppnaVerktyg(1);
    RitVerktygsVal()[Vinkel(5, 1)] = QStringLiteral("9");
    dialoger->VäntaMeddelande(RätblockHörnfel(QStringLiteral("vinkel 5")), Svar::OK);
    Klicka(r().cmdVisaAktuell);
    RitVerktygsVal()[Vinkel(5, 1)].clear();

    // A size off the paper is refused before the page window opens.
    FörväntaSidanUtanförPappret(r().txtStorlek, r().txtmmUppifrån, r().txtHöger, r().cmdFortsätta);

    // Clearing empties the boxes and every entry of the tool, puts the view
    // back and keeps the size; the preview then asks for the height.
    Skriv(r().txtStorlek, QStringLiteral("120"));
    Klicka(r().cmdRensa);
    EXPECT_EQ(r().txtAvstånd.Text(), QStringLiteral("40"));
    EXPECT_EQ(r().txtStorlek.Text(), QStringLiteral("120"));
    EXPECT_TRUE(r().txtBas.Text().isEmpty());
    for (int i = 1; i <= 150; ++i) EXPECT_TRUE(RitVerktygsVal()[i].isEmpty()) << i;
    dialoger->VäntaMeddelande(kRätblockHöjd, Svar::OK);
    Klicka(r().cmdVisaAktuell);
}

TEST_F(Ratblocksverktyget, SlumpadeGiltigaRatblockOchGransernaRitasInomKvadraten) {
    ÖppnaVerktyg(1);
    std::mt19937 slump(98);
    const auto Tal = [&](int lo, int hi) { return lo + static_cast<int>(slump() % static_cast<unsigned>(hi - lo + 1)); };
    const auto Hörn = [&] { return QString::number(Tal(1, 8)); };
    const auto Text = [&] { return QStringLiteral("xyzäå").left(Tal(0, 3)); };
    // The limits first, then random valid cuboids with every kind of mark.
    struct Gräns {
        const char16_t *bas, *höjd, *djup, *sida, *uppifrån, *avstånd, *rotera;
    };
    const Gräns gränser[] = {
        {u"5", u"5", u"5", u"60", u"60", u"6", u"180"},       {u"5", u"5", u"5", u"-60", u"-60", u"6", u"-180"},
        {u"100", u"100", u"99,9", u"60", u"-60", u"100", u"0"}, {u"0,01", u"100", u"0,01", u"-60", u"60", u"100", u"90"},
        {u"6", u"0,001", u"5,9", u"0", u"0", u"6", u"45"},
    };
    for (int varv = 0; varv < 60; ++varv) {
        if (varv < static_cast<int>(std::size(gränser))) {
            const Gräns& g = gränser[varv];
            r().txtBas.SetText(QString::fromUtf16(g.bas));
            r().txtHöjd.SetText(QString::fromUtf16(g.höjd));
            r().txtDjup.SetText(QString::fromUtf16(g.djup));
            r().txtSidled.SetText(QString::fromUtf16(g.sida));
            r().txtUppifrån.SetText(QString::fromUtf16(g.uppifrån));
            r().txtAvstånd.SetText(QString::fromUtf16(g.avstånd));
            r().txtRotera.SetText(QString::fromUtf16(g.rotera));
        } else {
            const int avstånd = Tal(6, 100);
            r().txtBas.SetText(QStringLiteral("%1,%2").arg(Tal(0, avstånd - 1)).arg(Tal(1, 9)));
            r().txtHöjd.SetText(QStringLiteral("%1,%2").arg(Tal(0, avstånd - 1)).arg(Tal(1, 9)));
            r().txtDjup.SetText(QStringLiteral("%1,%2").arg(Tal(0, avstånd - 1)).arg(Tal(1, 9)));
            r().txtSidled.SetText(QString::number(Tal(-60, 60)));
            r().txtUppifrån.SetText(QString::number(Tal(-60, 60)));
            r().txtAvstånd.SetText(QString::number(avstånd));
            r().txtRotera.SetText(QString::number(Tal(-180, 180)));
        }
        for (int i = 1; i <= 8; ++i) r().txtHörn(i).SetText(Text());
        Ritverktygsval& e = RitVerktygsVal();
        for (int i = 1; i <= 12; ++i) {
            e[Sida(i, 0)] = Hörn();
            e[Sida(i, 1)] = Hörn();
            e[Sida(i, 2)] = Text();
        }
        for (int i = 1; i <= 6; ++i) {
            e[Diagonal(i, 0)] = Hörn();
            e[Diagonal(i, 1)] = Hörn();
            e[Diagonal(i, 2)] = Text();
            // An angle between two lines from its vertex: three corners.
            const int spets = Tal(1, 8), ben1 = spets % 8 + Tal(0, 6) % 7 + 1;
            int ben2 = Tal(1, 8);
            while (ben2 == spets || ben2 == (ben1 - 1) % 8 + 1) ben2 = Tal(1, 8);
            e[Vinkel(i, 0)] = QString::number((ben1 - 1) % 8 + 1);
            e[Vinkel(i, 1)] = QString::number(spets);
            e[Vinkel(i, 2)] = QString::number(ben2);
            e[Vinkel(i, 3)] = QString::number(Tal(0, 1));
            e[Vinkel(i, 5)] = Text();
        }
        r().txtRubrik.SetText(QStringLiteral("Rätblock %1").arg(varv));
        r().txtStorlek.SetText(QString::number(Tal(20, 180)));
        r().txtHöger.SetText(QString::number(Tal(0, 30)));
        r().txtmmUppifrån.SetText(QString::number(Tal(0, 100)));
        ASSERT_FALSE(KontrolleraRätblocket().has_value()) << "varv " << varv;
        InspelningsYta papper;
    Papper(papper);
        FörväntaRätblocketInomKvadraten(papper, VänsterMmTillTwips(r().txtHöger.Text()),
                              UppifrånMmTillTwips(r().txtmmUppifrån.Text()), SidaMmTillTwips(r().txtStorlek.Text()));
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "varv " << varv;
            break;
        }
    }
}

}  // namespace
}  // namespace zok::test
