// The line and plot diagram tool, driven by mouse and keys: both examples
// from the chooser through the preview and the page window to the printer
// and back (the printout drawn exactly as the page picture), the window's
// metrics, the restore from the entries, the boxes and options writing their
// entries, the refusals, the points taken from the entries at every drawing,
// and the ink inside the square over random valid entries.
#include "tests/tools/ritverktygstest.h"

#include "figures/utdiagram.h"
#include "help/hjalpavsnitt.h"
#include "platform/qtyta.h"
#include "tools/ritverktyg/frmritalinjediagram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include <cmath>
#include <random>

namespace zok::test {
namespace {

// Every job drawn on an image the size, scale and colours of the page
// picture (its paper lines too), so the printout can be compared with it
// dot by dot.
class Bildskrivare final : public Skrivarval {
public:
    explicit Bildskrivare(BildYta& sida) : m_sida(sida) {}
    bool VäljSkrivare(QWidget*) override { return true; }
    std::unique_ptr<QtYta> NyttJobb(int) override {
        auto y = std::make_unique<BildYta>(m_sida.Enhetsbredd(), m_sida.Enhetshöjd(), m_sida.Dpi(),
                                           m_sida.BackColor());
        y->SättSkala(m_sida.Skala());
        y->SomPapper(m_sida.Papper());
        y->SetForeColor(m_sida.ForeColor());
        y->SetBackColor(m_sida.BackColor());
        senaste = y.get();
        return y;
    }
    BildYta* senaste = nullptr;

private:
    BildYta& m_sida;
};

// The centres of the diagram's crosses, in drawing order: each cross is a
// line down to the right and one up to the right, 2d long each way.
std::vector<std::pair<double, double>> Kryssen(const InspelningsYta& yta, double B) {
    const double d = std::nearbyint(0.008 * B);
    std::vector<std::pair<double, double>> mitt;
    const auto& logg = yta.Logg();
    for (std::size_t k = 0; k + 1 < logg.size(); ++k) {
        const Ritning &a = logg[k], &b = logg[k + 1];
        if (a.slag != Ritslag::Linje || b.slag != Ritslag::Linje) continue;
        const bool ned = a.x2 - a.x1 == 2 * d && a.y2 - a.y1 == 2 * d;
        const bool upp = b.x2 - b.x1 == 2 * d && b.y1 - b.y2 == 2 * d && b.x1 == a.x1 && b.y1 == a.y2;
        if (ned && upp) mitt.emplace_back(a.x1 + d, a.y1 + d);
    }
    return mitt;
}

class Linjediagrammet : public Diagramverktygen {
protected:
    static frmRitaLinjeDiagram& l() { return Fönster<frmRitaLinjeDiagram>(); }
    // The figure as the printer gets it, on a recording.
    static InspelningsYta Utskrift() {
        InspelningsYta papper;
        SättUt(&papper);
        Layout().Linjefaktor = 1;
        l().RitaFiguren(3);
        SättUt(nullptr);
        return papper;
    }
};

TEST_F(Linjediagrammet, BadaExemplenFranValjarenTillSkrivarenOchTillbaka) {
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    const QDir artefakter(QStringLiteral(ZOK_ARTEFAKTER));
    QStringList utskrifter;
    for (int n : {6, 7}) {
        SCOPED_TRACE(n);
        const bool linje = n == 6;
        ÖppnaVerktyg(n);
        ASSERT_TRUE(l().Visas());
        EXPECT_EQ(l().Caption(), linje ? QStringLiteral("Rita ett Linjediagram ZOKX")
                                       : QStringLiteral("Rita ett Plottningsdiagram ZOKX"));
        EXPECT_EQ(l().lblRubrik.Caption(),
                  linje ? QStringLiteral("Rita ett linjediagram") : QStringLiteral("Rita plottningsdiagram "));
        // The line example shows the x column and scale, the plot example the texts.
        EXPECT_EQ(l().txtX(1).Visible(), linje);
        EXPECT_EQ(l().txtSkalSlutX.Visible(), linje);
        EXPECT_EQ(l().lblRubX(3).Visible(), linje);
        EXPECT_EQ(l().txtT(1).Visible(), !linje);
        EXPECT_EQ(l().lblRubText(3).Visible(), !linje);
        EXPECT_TRUE(l().txtY(21).Visible());
        // Opening empties no box: the focus is in the heading, which keeps its text.
        EXPECT_EQ(l().txtXAxelRubrik.Text(), linje ? QStringLiteral("X-axelrubrik") : QStringLiteral("Deltagare"));
        EXPECT_EQ(l().txtDiagramRubrik.Text(), linje ? QStringLiteral("Linjediagram") : QStringLiteral("Plottningsdiagram"));
        EXPECT_EQ(l().lblMåtten.Caption(), QStringLiteral(" Vid utskrift 100 mm "));

        Klicka(l().cmdFörhandsgranska);
        EXPECT_TRUE(l().lblMåtten.Visible());
        EXPECT_EQ(l().lblMåtten.Caption(), QStringLiteral("  100 mm vid utskrift  "));
        l().Widget()->grab().toImage().save(artefakter.filePath(QStringLiteral("ritverktyg-%1.png").arg(n)));
        const Ritverktygsval före = RitVerktygsVal();

        Klicka(l().cmdFortsätta);
        ASSERT_TRUE(sidor().Visas());
        EXPECT_FALSE(l().Laddat());
        EXPECT_TRUE(RitVerktygAktivt()[6]);
        EXPECT_FALSE(RitVerktygAktivt()[7]);
        EXPECT_EQ(sidor().cmdSkrivUt.Caption(), QStringLiteral("Skriv ut "));
        if (linje) sidor().Widget()->grab().toImage().save(artefakter.filePath(QStringLiteral("ritverktyg-sida-linje.png")));

        // The printout, from the window created again from the entries,
        // is the page picture dot by dot.
        BildYta& sida = sidor().pctSida.Bildyta();
        Bildskrivare bild(sida);
        SättUtskrivare(&bild);
        dialoger->VäntaInmatning(kFrågaLinjefaktor, QStringLiteral("1"), kLinjefaktorRubrik);
        Klicka(sidor().cmdSkrivUt);
        SättUtskrivare(pdf.get());
        ASSERT_NE(bild.senaste, nullptr);
        EXPECT_TRUE(l().Laddat());
        EXPECT_FALSE(l().Visas());
        EXPECT_TRUE(bild.senaste->BildRef() == sida.BildRef());
        int bläck = 0;
        const QImage& b = sida.BildRef();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) bläck += b.pixel(x, y) != b.pixel(0, 0);
        EXPECT_GT(bläck, 2000);

        // Back to the tool, continue again and print to a file.
        Klicka(sidor().cmdBacka5);
        ASSERT_TRUE(l().Visas());
        for (int i = 1; i <= 150; ++i) EXPECT_EQ(RitVerktygsVal()[i], före[i]) << i;
        EXPECT_EQ(l().txtStorlek.Text(), QStringLiteral("100"));
        Klicka(l().cmdFortsätta);
        dialoger->VäntaInmatning(kFrågaLinjefaktor, QStringLiteral("1"), kLinjefaktorRubrik);
        Klicka(sidor().cmdSkrivUt);
        ASSERT_EQ(pdf->Filer().size(), utskrifter.size() + 1);
        utskrifter << pdf->Filer().back();
        EXPECT_FALSE(sidor().cmdSkrivUt.Enabled());

        // Back to the chooser empties every entry.
        Klicka(sidor().cmdBacka5);
        dialoger->VäntaMeddelande(kFrågaBacka, Svar::OK, kFrågaBackaRubrik);
        Klicka(l().cmdBacka);
        EXPECT_TRUE(Fönster<frmRitaGeometriochDiagram>().Visas());
        EXPECT_FALSE(l().Laddat());
        for (int i = 1; i <= 150; ++i) EXPECT_TRUE(RitVerktygsVal()[i].isEmpty()) << i;
        LaddaUrAllaFönster();
    }
    const QString ut = artefakter.filePath(QStringLiteral("ritverktyg-2-linje.pdf"));
    QFile::remove(ut);
    QProcess::execute(QStringLiteral("pdfunite"), {utskrifter[0], utskrifter[1], ut});
    EXPECT_TRUE(QFileInfo::exists(ut));
}

TEST_F(Linjediagrammet, ExemplensPunkterOchKategorier) {
    // The line example: the seven points with both an x and a y, in x order,
    // placed linearly on the scales 0..60 and 0..100 (point 13 to 15 have no x).
    ÖppnaVerktyg(6);
    const InspelningsYta linje = Utskrift();
    const double B = SidaMmTillTwips(QStringLiteral("100"));
    const auto k = Kryssen(linje, B);
    const std::pair<double, double> punkter[] = {{3, 43}, {6, 46}, {24, 24}, {27, 17}, {44, 36}, {53, 40}, {60, 20}};
    ASSERT_EQ(k.size(), 7U);
    // Twips per unit from the first and last point, then every point on that line.
    const double ax = (k[6].first - k[0].first) / (60 - 3), ay = (k[6].second - k[0].second) / (20 - 43);
    EXPECT_GT(ax, 0);
    EXPECT_LT(ay, 0);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(k[i].first, k[0].first + (punkter[i].first - 3) * ax, 1.5) << i;
        EXPECT_NEAR(k[i].second, k[0].second + (punkter[i].second - 43) * ay, 1.5) << i;
    }
    LaddaUrAllaFönster();

    // The plot example: seven categories, those with a text and a y, in order.
    ÖppnaVerktyg(7);
    const InspelningsYta plott = Utskrift();
    EXPECT_EQ(Kryssen(plott, B).size(), 7U);
    QStringList kategorier;
    for (const QString& t : plott.Texter())
        if (QStringList{"Al", "Bo", "Dan", "Eli", "Fia", "Gry", "Ida", "Jan", "Kaj"}.contains(t)) kategorier << t;
    EXPECT_EQ(kategorier, (QStringList{"Al", "Bo", "Dan", "Eli", "Ida", "Jan", "Kaj"}));
}

struct Skärmfall {
    double höjd, längdskala;
    double H, B, fontfaktor;
};

TEST_F(Linjediagrammet, FonstretsMattPaEnSkarm16200Hog) {
    const Skärmfall fall[] = {{16200, 100, 16200, 21600, 1.40625}, {16200, 80, 12960, 17280, 1.125}};
    for (const Skärmfall& f : fall) {
        SCOPED_TRACE(f.längdskala);
        skärm.höjd = f.höjd;
        skärm.bredd = 28800;   // a wide screen: the window is 4 : 3 all the same
        ÅterställMetrik();
        Metrik().Längdskala = static_cast<Enkel>(f.längdskala);
        RitVerktygsVal().Töm();
        SkrivRitexempel(6);
        l().Load();
        EXPECT_EQ(Metrik().FönsterHöjd, f.H);
        EXPECT_EQ(Metrik().FönsterBredd, f.B);
        EXPECT_FLOAT_EQ(Metrik().FontFaktor, static_cast<float>(f.fontfaktor));
        EXPECT_EQ(l().Width(), f.B);
        if (f.längdskala == 100) {
            EXPECT_EQ(l().pctRuta.Left(), 14040);
            EXPECT_EQ(l().pctRuta.Top(), 3240);
            EXPECT_EQ(l().pctRuta.Width(), 5670);
            EXPECT_EQ(l().pctRuta.Height(), 5670);
            EXPECT_EQ(l().Förhandssida(), 5670);
            EXPECT_EQ(l().Måttlinjehöjd(), 9396);
        }
        l().Unload();
    }
}

struct Återställning {
    const char* namn;
    const char16_t* skrynklaX;   // entry 5, the same for 9, 71, 72, 73
    const char16_t* typ;         // entry 6
    bool ja, skala;
};

TEST_F(Linjediagrammet, LaddningenAterstallerFranPosterna) {
    const Återställning fall[] = {
        {"allt tomt", u"", u"", true, true},  {"0 och T", u"0", u"T", false, false},
        {"00 och t", u"00", u"t", true, true}, {"blank 0 och S", u" 0", u"S", true, true},
        {"0,0", u"0,0", u"T", true, false},
    };
    for (const Återställning& f : fall) {
        SCOPED_TRACE(f.namn);
        RitVerktygsVal().Töm();
        for (int i : {5, 9, 71, 72, 73}) RitVerktygsVal()[i] = QString::fromUtf16(f.skrynklaX);
        RitVerktygsVal()[6] = QString::fromUtf16(f.typ);
        l().Load();
        for (Alternativ* ja : {&l().optxJa, &l().optYJa, &l().optVågLinJa, &l().optLodLinJa, &l().optLinjerJa})
            EXPECT_EQ(ja->Value(), f.ja) << ja->Namn().toStdString();
        EXPECT_EQ(l().optXNej.Value(), !f.ja);
        EXPECT_EQ(l().optLinjerNej.Value(), !f.ja);
        EXPECT_EQ(l().optSkala.Value(), f.skala);
        EXPECT_EQ(l().optText.Value(), !f.skala);
        EXPECT_EQ(l().txtX(5).Visible(), f.skala);
        EXPECT_EQ(l().txtT(5).Visible(), !f.skala);
        // Afterwards the entries hold exactly what the options stand for.
        for (int i : {5, 9, 71, 72, 73}) EXPECT_EQ(RitVerktygsVal()[i], f.ja ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(RitVerktygsVal()[6], f.skala ? QStringLiteral("S") : QStringLiteral("T"));
        l().Unload();
    }
    // The boxes show exactly their entries; point 21's x is not the heading.
    RitVerktygsVal().Töm();
    SkrivRitexempel(6);
    l().Load();
    EXPECT_EQ(l().txtX(1).Text(), QStringLiteral("3"));
    EXPECT_EQ(l().txtY(1).Text(), QStringLiteral("43"));
    EXPECT_EQ(l().txtT(1).Text(), QStringLiteral("Al"));
    EXPECT_TRUE(l().txtT(3).Text().isEmpty());
    EXPECT_TRUE(l().txtX(13).Text().isEmpty());
    EXPECT_EQ(l().txtY(13).Text(), QStringLiteral("39"));
    EXPECT_TRUE(l().txtX(21).Text().isEmpty());
    EXPECT_EQ(l().lblRubrik.Caption(), QStringLiteral("Rita ett linjediagram"));
}

TEST_F(Linjediagrammet, RutorOchValSkriverSinaPoster) {
    ÖppnaVerktyg(6);
    // A click into the heading empties it and its entry; the focus alone does not.
    l().txtXAxelRubrik.SetFocus();
    l().txtDiagramRubrik.SetFocus();
    EXPECT_EQ(l().txtDiagramRubrik.Text(), QStringLiteral("Linjediagram"));
    Klicka(l().txtDiagramRubrik);
    EXPECT_TRUE(l().txtDiagramRubrik.Text().isEmpty());
    EXPECT_TRUE(RitVerktygsVal()[2].isEmpty());
    // Any other box empties when it gets the focus, its entry only once the
    // teacher keeps it empty; a decimal comma is kept as a point.
    const QString slutX = RitVerktygsVal()[8];
    Klicka(l().txtSkalSlutX);
    EXPECT_TRUE(l().txtSkalSlutX.Text().isEmpty());
    EXPECT_EQ(RitVerktygsVal()[8], slutX);
    Skriv(l().txtSkalSlutX, QString());
    EXPECT_TRUE(RitVerktygsVal()[8].isEmpty());
    Skriv(l().txtY(3), QStringLiteral("12,5"));
    EXPECT_EQ(RitVerktygsVal()[52], QStringLiteral("12.5"));
    Skriv(l().txtX(21), QStringLiteral("59"));
    EXPECT_EQ(RitVerktygsVal()[40], QStringLiteral("59"));
    EXPECT_EQ(RitVerktygsVal()[kLinjeRubrikEtikett], QStringLiteral("Rita ett linjediagram"));
    Skriv(l().txtStorlek, QStringLiteral("120"));
    EXPECT_EQ(RitVerktygsVal()[15], QStringLiteral("120"));
    EXPECT_EQ(l().lblMåtten.Caption(), QStringLiteral(" Vid utskrift 120 mm "));

    // The options write their codes; the x column comes back with its values.
    KlickaVal(l().optLinjerNej);
    EXPECT_EQ(RitVerktygsVal()[73], QStringLiteral("0"));
    KlickaVal(l().optYJa);
    EXPECT_EQ(RitVerktygsVal()[9], QStringLiteral("1"));
    KlickaVal(l().optText);
    EXPECT_EQ(RitVerktygsVal()[6], QStringLiteral("T"));
    EXPECT_FALSE(l().txtX(1).Visible());
    EXPECT_FALSE(l().lblSkalstartX.Visible());
    EXPECT_EQ(l().txtT(2).Text(), QStringLiteral("Bo"));
    Skriv(l().txtT(3), QStringLiteral("Ca,1"));
    KlickaVal(l().optSkala);
    EXPECT_EQ(RitVerktygsVal()[6], QStringLiteral("S"));
    EXPECT_EQ(l().txtX(1).Text(), QStringLiteral("3"));
    EXPECT_EQ(RitVerktygsVal()[82], QStringLiteral("Ca,1"));

    // Help on this tool by the heading: line, plot, else the list asked for last.
    Skriv(l().txtDiagramRubrik, QStringLiteral("Linjediagram"));
    Klicka(l().cmdHjälp);
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("36£"));
    Skriv(l().txtDiagramRubrik, QStringLiteral("Plottningsdiagram"));
    Klicka(l().cmdHjälp);
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("37£"));
    Klicka(l().cmdAllHjälp);
    Skriv(l().txtDiagramRubrik, QStringLiteral("Linjediagram "));
    Klicka(l().cmdHjälp);
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("A"));

    // "Rensa alla rutor" empties the 70 boxes and their entries, nothing else.
    Klicka(l().cmdRensa);
    for (int i : {2, 3, 4, 7, 8, 10, 11}) EXPECT_TRUE(RitVerktygsVal()[i].isEmpty()) << i;
    for (int i = 1; i <= 21; ++i) {
        EXPECT_TRUE(l().txtX(i).Text().isEmpty() && l().txtY(i).Text().isEmpty() && l().txtT(i).Text().isEmpty());
        for (int e : {kLinjeX + i, kLinjeY + i, kLinjeText + i}) EXPECT_TRUE(RitVerktygsVal()[e].isEmpty()) << e;
    }
    EXPECT_EQ(RitVerktygsVal()[73], QStringLiteral("0"));
    EXPECT_EQ(RitVerktygsVal()[6], QStringLiteral("S"));
    EXPECT_EQ(RitVerktygsVal()[15], QStringLiteral("120"));
}

struct Linjevägran {
    const char* namn;
    int verktyg;
    std::vector<std::pair<const char16_t*, const char16_t*>> rutor;   // box, text typed
    QString meddelande;
};

TEST_F(Linjediagrammet, VagrandenForeForhandsgranskningOchFortsattning) {
    const Linjevägran fall[] = {
        {"Y-skalan baklänges", 6, {{u"txtSkalSlutY", u"0"}}, kSkalanBaklänges},
        {"X-skalan baklänges", 6, {{u"txtSkalStartX", u"60"}}, kXSkalanBaklänges},
        {"y långt över skalan", 6, {{u"txtY(1)", u"1000"}}, PunktUtanför(1)},
        {"x utanför skalan", 6, {{u"txtX(12)", u"61"}}, PunktUtanför(12)},
        {"kategori över skalan", 7, {{u"txtY(4)", u"61"}}, PunktUtanför(4)},
        {"ingen punkt med text", 7, {{u"txtT(1)", u""}, {u"txtT(2)", u""}, {u"txtT(4)", u""}, {u"txtT(5)", u""},
                                     {u"txtT(8)", u""}, {u"txtT(9)", u""}, {u"txtT(10)", u""}},
         kIngetAttRita},
    };
    // A number beyond a box's range is refused on leaving the box, the
    // number before put back; the preview then draws.
    ÖppnaVerktyg(6);
    dialoger->VäntaMeddelande(TalrutansGränser(QStringLiteral("y")), Svar::OK, kTalrutaRubrik);
    Skriv(l().txtY(2), QStringLiteral("1000000000000000000000000000000000000000"));
    Klicka(l().cmdFörhandsgranska);
    EXPECT_EQ(RitVerktygsVal()[kLinjeY + 2], QStringLiteral("46"));
    EXPECT_TRUE(l().lblMåtten.Visible());
    LaddaUrAllaFönster();
    for (const Linjevägran& f : fall) {
        SCOPED_TRACE(f.namn);
        ÖppnaVerktyg(f.verktyg);
        for (const auto& [namn, text] : f.rutor) {
            auto* ruta = dynamic_cast<Textruta*>(l().KontrollMedNamn(QString::fromUtf16(namn)));
            ASSERT_NE(ruta, nullptr);
            Skriv(*ruta, QString::fromUtf16(text));
        }
        FörväntaVägran(l(), 6, f.meddelande);
        LaddaUrAllaFönster();
    }

    // After "Rensa alla rutor" there is nothing to draw, also on texts; there
    // the emptied x limits do not matter once a point and a Y scale are typed.
    ÖppnaVerktyg(7);
    Klicka(l().cmdRensa);
    dialoger->VäntaMeddelande(kIngetAttRita, Svar::OK, kMåttRubrik);
    Klicka(l().cmdFörhandsgranska);
    Skriv(l().txtSkalStartY, QStringLiteral("0"));
    Skriv(l().txtSkalSlutY, QStringLiteral("10"));
    Skriv(l().txtT(1), QStringLiteral("A"));
    Skriv(l().txtY(1), QStringLiteral("2,5"));
    Klicka(l().cmdFörhandsgranska);
    EXPECT_TRUE(l().lblMåtten.Visible());
}

TEST_F(Linjediagrammet, PunkternaTasUrPosternaVidVarjeRitning) {
    // Continue without a preview, after a point was added: the page picture
    // and the printout have the new point.
    ÖppnaVerktyg(6);
    Skriv(l().txtY(3), QStringLiteral("30"));
    Klicka(l().cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    EXPECT_FALSE(l().Laddat());
    const double B = SidaMmTillTwips(QStringLiteral("100"));
    const auto k = Kryssen(Utskrift(), B);   // the window created again, hidden
    ASSERT_EQ(k.size(), 8U);
    // Point 3 (9, 30) comes third in x order, between (6, 46) and (24, 24).
    EXPECT_GT(k[2].first, k[1].first);
    EXPECT_LT(k[2].first, k[3].first);
    EXPECT_GT(k[2].second, k[1].second);
    EXPECT_LT(k[2].second, k[3].second);
}

TEST_F(Linjediagrammet, SlumpadeGiltigaPunkterRitasInomKvadraten) {
    ÖppnaVerktyg(6);
    std::mt19937 slump(96);
    auto Tal = [&slump](int a, int b) { return a + static_cast<int>(slump() % static_cast<unsigned>(b - a + 1)); };
    for (int varv = 0; varv < 40; ++varv) {
        const bool text = varv % 2 == 1;
        const int sx = Tal(-50, 50), tx = sx + Tal(1, 500), sy = Tal(-50, 50), ty = sy + Tal(1, 500);
        RitVerktygsVal()[6] = text ? QStringLiteral("T") : QStringLiteral("S");
        for (auto [i, v] : {std::pair{7, sx}, std::pair{8, tx}, std::pair{10, sy}, std::pair{11, ty}})
            RitVerktygsVal()[i] = QString::number(v);
        for (int i : {5, 9, 71, 72, 73}) RitVerktygsVal()[i] = QString::number(Tal(0, 1));
        const int antal = Tal(1, 21);
        for (int i = 1; i <= 21; ++i) {
            const bool med = i <= antal;
            RitVerktygsVal()[kLinjeX + i] = med ? QString::number(Tal(sx, tx)) : QString();
            // Whole values and halves written with a comma, all on the scale.
            const bool halv = Tal(0, 1) == 1;
            RitVerktygsVal()[kLinjeY + i] =
                med ? QString::number(Tal(sy, halv ? ty - 1 : ty) + (halv ? 0.5 : 0.0)).replace(u'.', u',')
                    : QString();
            RitVerktygsVal()[kLinjeText + i] = med ? QStringLiteral("Namn%1").arg(i) : QString();
        }
        RitVerktygsVal()[15] = QString::number(Tal(20, 170));
        RitVerktygsVal()[17] = QString::number(Tal(0, 40));
        RitVerktygsVal()[16] = QString::number(Tal(0, 100));
        l().Unload();
        l().Load();   // the boxes from the entries, as printing does
        InspelningsYta papper;
        MätSomPapper(papper);
        SättUt(&papper);
        l().RitaFiguren(3);
        SättUt(nullptr);
        EXPECT_EQ(Kryssen(papper, SidaMmTillTwips(l().txtStorlek.Text())).size(), static_cast<std::size_t>(antal));
        FörväntaInomKvadraten(papper, VänsterMmTillTwips(l().txtHöger.Text()),
                              UppifrånMmTillTwips(l().txtUppifrån.Text()), SidaMmTillTwips(l().txtStorlek.Text()));
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "varv " << varv;
            break;
        }
    }
}

}  // namespace
}  // namespace zok::test
