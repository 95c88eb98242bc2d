// The chart tools on their common frame, driven by mouse and keys: the
// histogram from the chooser through the preview and the page window to the
// printer and back, the refusals before a preview or a continue, and the
// ink of printed figures inside their square on the paper.
#include "tests/tools/ritverktygstest.h"

#include "core/ritverktygsval.h"
#include "core/slump.h"
#include "core/utyta.h"
#include "help/frmhjalp.h"
#include "output/frmsidor.h"
#include "output/utskrift.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"
#include "tools/ritverktyg/frmritahistogram.h"
#include "tools/ritverktyg/frmritastapeldiagram.h"
#include "tools/ritverktyg/frmritastolpdiagram.h"
#include "tools/ritverktyg/frmritacirkeldiagram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <deque>
#include <random>

namespace zok::test {
namespace {

TEST_F(Diagramverktygen, VarjeVerktygFranValjarenTillSkrivarenOchTillbaka) {
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    const QDir artefakter(QStringLiteral(ZOK_ARTEFAKTER));
    QStringList utskrifter;
    for (int n : {3, 4, 5}) {
        SCOPED_TRACE(n);
        ÖppnaVerktyg(n);
        auto* v = dynamic_cast<zok::Diagramverktyg*>(FönsterMedNamn(RitverktygFönster(n)));
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(v->Visas());
        EXPECT_FALSE(Fönster<frmRitaGeometriochDiagram>().Laddat());
        // The window is 4 : 3 on this 4 : 3 screen.
        EXPECT_EQ(v->Width(), 15360.0);
        EXPECT_EQ(v->Height(), 11520.0);
        // The heading is placed in the window's own lengths, left of the instruction box.
        EXPECT_EQ(v->lblRubrik.Width(), 0.24 * 15360.0);
        EXPECT_LT(v->lblRubrik.Left() + v->lblRubrik.Width(), v->txtInstruktion.Left());
        EXPECT_FALSE(v->lblMåtten.Visible());

        Klicka(v->cmdFörhandsgranska);
        EXPECT_TRUE(v->lblMåtten.Visible());
        EXPECT_EQ(v->lblMåtten.Caption(), QStringLiteral("  100 mm vid utskrift  "));
        EXPECT_EQ(RitStorlekMm(), 100.0F);
        v->Widget()->grab().toImage().save(artefakter.filePath(QStringLiteral("ritverktyg-%1.png").arg(n)));
        const Ritverktygsval före = RitVerktygsVal();

        // Continue: the page window offers printing only.
        Klicka(v->cmdFortsätta);
        ASSERT_TRUE(sidor().Visas());
        EXPECT_EQ(v->Laddat(), n == 5);   // the stick tool stays open behind
        EXPECT_TRUE(RitVerktygAktivt()[n]);
        EXPECT_TRUE(Layout().FrånRitverktyg);
        EXPECT_EQ(sidor().cmdSkrivUt.Caption(), QStringLiteral("Skriv ut "));
        EXPECT_TRUE(sidor().cmdSkrivUt.Enabled());
        EXPECT_FALSE(sidor().cmdFrågorna.Visible());
        EXPECT_FALSE(sidor().txtAntalVarianter.Visible());
        EXPECT_TRUE(sidor().cmdBacka5.Visible());
        if (n == 3) sidor().Widget()->grab().toImage().save(artefakter.filePath(QStringLiteral("ritverktyg-sida.png")));

        // Cancel and 0 print nothing; printing stays possible.
        for (std::optional<QString> svar : {std::optional<QString>{}, std::optional<QString>{QStringLiteral("0")}}) {
            dialoger->VäntaInmatning(kFrågaLinjefaktor, svar, kLinjefaktorRubrik);
            Klicka(sidor().cmdSkrivUt);
            EXPECT_EQ(pdf->Filer().size(), utskrifter.size());
            EXPECT_TRUE(sidor().cmdSkrivUt.Enabled());
            EXPECT_EQ(Layout().Linjefaktor, 1);
        }
        for (const char16_t* faktor : {u"1", u"2"}) {
            dialoger->VäntaInmatning(kFrågaLinjefaktor, QString::fromUtf16(faktor), kLinjefaktorRubrik);
            Klicka(sidor().cmdSkrivUt);
            ASSERT_EQ(pdf->Filer().size(), utskrifter.size() + 1);   // one job, one file
            utskrifter << pdf->Filer().back();
            EXPECT_GT(QFileInfo(utskrifter.back()).size(), 0);
            EXPECT_FALSE(sidor().cmdSkrivUt.Enabled());
            EXPECT_EQ(Layout().Linjefaktor, 1);
            if (QString::fromUtf16(faktor) == QStringLiteral("1")) {
                // Printing again takes a press of the print button.
                Klicka(sidor().cmdBacka5);
                Klicka(v->cmdFortsätta);
            }
        }

        // Back: the tool again with its entries, its flag cleared.
        Klicka(sidor().cmdBacka5);
        ASSERT_TRUE(v->Visas());
        EXPECT_FALSE(sidor().Laddat());
        EXPECT_FALSE(RitVerktygAktivt().Flaggad().has_value());
        for (int i = 1; i <= 150; ++i) EXPECT_EQ(RitVerktygsVal()[i], före[i]) << i;
        EXPECT_EQ(v->txtStorlek.Text(), QStringLiteral("100"));

        // Back to the chooser empties every entry.
        dialoger->VäntaMeddelande(kFrågaBacka, Svar::OK, kFrågaBackaRubrik);
        Klicka(v->cmdBacka);
        EXPECT_TRUE(Fönster<frmRitaGeometriochDiagram>().Visas());
        EXPECT_FALSE(v->Laddat());
        EXPECT_TRUE(RitVerktygsVal()[10].isEmpty());
        LaddaUrAllaFönster();
    }
    // The three examples, printed at line factor 1, in one review file.
    const QString ut = artefakter.filePath(QStringLiteral("ritverktyg-1.pdf"));
    QFile::remove(ut);
    QProcess::execute(QStringLiteral("pdfunite"), {utskrifter[0], utskrifter[2], utskrifter[4], ut});
    EXPECT_TRUE(QFileInfo::exists(ut));
}

TEST_F(Diagramverktygen, HistogrammetsKlassetiketter) {
    ÖppnaVerktyg(3);
    // The load-time class labels, each after one blank.
    EXPECT_EQ(h().lblRubKlass(1).Caption(), QStringLiteral(" 30->35"));
    EXPECT_EQ(h().lblRubKlass(12).Caption(), QStringLiteral(" 85->90"));
    EXPECT_TRUE(h().optxJa.Value());
    EXPECT_TRUE(h().optYNej.Value());
    // An edited bar value rewrites the labels of the filled bars only.
    Skriv(h().txtS(12), QString());
    Tabb(h().txtS(12));
    EXPECT_EQ(h().lblRubKlass(11).Caption(), QStringLiteral("80->85"));
    EXPECT_TRUE(h().lblRubKlass(12).Caption().isEmpty());
    EXPECT_TRUE(RitVerktygsVal()[26].isEmpty());
    // A start typed with a comma is stored with a point and shown with a comma.
    Skriv(h().txtStartXSkalan, QStringLiteral("2,5"));
    Tabb(h().txtStartXSkalan);
    EXPECT_EQ(RitVerktygsVal()[63], QStringLiteral("2.5"));
    EXPECT_EQ(h().lblRubKlass(1).Caption(), QStringLiteral("2,5->7,5"));
}

TEST_F(Diagramverktygen, UtskriftenHamnarPaMillimetrarnaOchLinjefaktornGarIBredderna) {
    for (int n : {3, 4, 5}) {
        SCOPED_TRACE(n);
        ÖppnaVerktyg(n);
        auto* v = dynamic_cast<zok::Diagramverktyg*>(FönsterMedNamn(RitverktygFönster(n)));
        ASSERT_NE(v, nullptr);
        // 100 mm from 55 mm left, 40 mm down: 5650 twips at (3098.59, 2266.28).
        InspelningsYta papper;
        MätSomPapper(papper);
        SättUt(&papper);
        Layout().Linjefaktor = 1;
        v->RitaFiguren(3);
        FörväntaInomKvadraten(papper, 55 * 56.338, 40 * 56.657, 5650);
        ASSERT_FALSE(papper.Logg().empty());
        EXPECT_EQ(papper.Logg().back().slag, Ritslag::Avsluta);
        if (n == 5) {
            // 17 rows with text and value drawn in order; row 21 is not drawn.
            const QStringList t = papper.Texter();
            EXPECT_TRUE(t.filter(QRegularExpression(QStringLiteral("^Pb?$"))).isEmpty());
            EXPECT_FALSE(t.filter(QRegularExpression(QStringLiteral("^Fe?$"))).isEmpty());
            EXPECT_TRUE(t.contains(QStringLiteral("D")));    // the value 0 is a stick of height 0
            EXPECT_FALSE(t.contains(QStringLiteral("C")));   // no value: left out
        }

        InspelningsYta dubbel;
        MätSomPapper(dubbel);
        SättUt(&dubbel);
        Layout().Linjefaktor = 2;
        v->RitaFiguren(3);
        Layout().Linjefaktor = 1;
        ASSERT_EQ(dubbel.Logg().size(), papper.Logg().size());
        for (std::size_t i = 0; i < papper.Logg().size(); ++i) {
            const Ritning &a = papper.Logg()[i], &b = dubbel.Logg()[i];
            EXPECT_EQ(a.slag, b.slag) << i;
            EXPECT_EQ(a.text, b.text) << i;
            // A label keeps clear of the lines as thick as they print, so
            // beside a thicker line it may stand a little farther off.
            if (a.slag == Ritslag::Text) continue;
            EXPECT_EQ(a.x1, b.x1) << i;
            EXPECT_EQ(a.y2, b.y2) << i;
            if (a.slag == Ritslag::Linje) { EXPECT_EQ(2 * a.läge.linjebredd, b.läge.linjebredd) << i; }
        }
        SättUt(nullptr);
        LaddaUrAllaFönster();
    }
}

// The histogram's and the bar chart's examples printed at the PDF's 600 dpi
// keep the proportions of their lines on the screen: the axes (the widest
// lines on the screen) are the widest on paper too, no hairline beside the
// grid, and no pair of lines turns its order of width round.
// The preview is the printed figure at the picture's size: its surface
// takes the paper's twips with the printed square at the picture's corner
// (the example's 55 mm from the left and 40 mm from the top; 100 mm is
// 5650 twips, 40 mm 2260); a side that with those distances leaves the
// paper (190 mm) keeps its size at the paper's corner, and a size no paper
// takes (none, 0, below half a millimetre, negative, beyond the sheet or
// any figure) draws the figure at the picture's own side from its corner.
// Each draws the chart.
TEST_F(Diagramverktygen, FörhandsbildenÄrPapperetsFigurISinRuta) {
    ÖppnaVerktyg(4);
    auto& v = Fönster<frmRitaStapeldiagram>();
    ASSERT_TRUE(v.Visas());
    ASSERT_EQ(v.txtHöger.Text(), QStringLiteral("55"));
    ASSERT_EQ(v.txtUppifrån.Text(), QStringLiteral("40"));
    const double bildsida = v.pctRuta.Width(), x = 55 * 56.338, y = 40 * 56.657;
    const struct {
        const char* mm;
        double x, y, sida;
    } fall[] = {{"100", x, y, 5650},       {"40", x, y, 2260},       {"190", 0, 0, 10735},
                {"250", 0, 0, bildsida},   {"", 0, 0, bildsida},     {"0", 0, 0, bildsida},
                {"0,4", 0, 0, bildsida},   {"-30", 0, 0, bildsida},  {"600", 0, 0, bildsida}};
    for (const auto& f : fall) {
        SCOPED_TRACE(f.mm);
        Skriv(v.txtStorlek, QString::fromUtf8(f.mm));
        Klicka(v.cmdFörhandsgranska);
        const BildYta& yta = v.pctRuta.Bildyta();
        EXPECT_NEAR(yta.UrsprungX(), f.x, 1e-3);
        EXPECT_NEAR(yta.UrsprungY(), f.y, 1e-3);
        EXPECT_NEAR(yta.ScaleWidth(), f.sida, 1e-6);
        EXPECT_NEAR(yta.Skala() * f.sida, bildsida, 1e-6);
        const QImage bild = yta.Bild();
        int mörka = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) mörka += qGray(bild.pixel(x, y)) < 128;
        EXPECT_GT(mörka, 200);
    }
}

TEST_F(Diagramverktygen, UtskriftensLinjerHarSammaProportionerSomPaSkarmen) {
    const auto bredder = [](const InspelningsYta& y) {
        std::vector<double> b;
        for (const Ritning& r : y.Logg())
            if (r.slag == Ritslag::Linje) b.push_back(r.läge.linjebredd * y.TwipsPerPunkt());
        return b;
    };
    for (int n : {3, 4}) {
        SCOPED_TRACE(n);
        ÖppnaVerktyg(n);
        auto* v = dynamic_cast<zok::Diagramverktyg*>(FönsterMedNamn(RitverktygFönster(n)));
        ASSERT_NE(v, nullptr);
        Layout().Linjefaktor = 1;
        InspelningsYta skärm;
        {
            MedUt ut(skärm, false);
            v->RitaFiguren(3);
        }
        InspelningsYta papper(11906, 16838, 1440.0 / 600.0);
        {
            MedUt ut(papper, true);
            v->RitaFiguren(3);
        }
        const std::vector<double> s = bredder(skärm), p = bredder(papper);
        ASSERT_EQ(s.size(), p.size());
        ASSERT_FALSE(s.empty());
        const double axel = *std::max_element(s.begin(), s.end());
        double axelPåPapper = 0, övrigaPåPapper = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            double& störst = s[i] == axel ? axelPåPapper : övrigaPåPapper;
            störst = std::max(störst, p[i]);
            for (std::size_t j = 0; j < s.size(); ++j) {
                if (s[i] > s[j]) {
                    ASSERT_GE(p[i], p[j]) << i << " " << j;
                }
            }
        }
        EXPECT_GT(axelPåPapper, övrigaPåPapper);
        // Not a hairline: the example is 100 mm wide, 3 x 5650 / 2250 dots.
        EXPECT_GE(axelPåPapper, 7 * 2.4);
        LaddaUrAllaFönster();
    }
}

TEST_F(Diagramverktygen, HistogrammetsSlumpadeGiltigaVardenRitasInomKvadraten) {
    ÖppnaVerktyg(3);
    std::mt19937 slump(95);
    for (int varv = 0; varv < 40; ++varv) {
        const int slut = 10 + static_cast<int>(slump() % 200);
        const int antal = 1 + static_cast<int>(slump() % 12);
        for (int i = 1; i <= 12; ++i)
            h().txtS(i).SetText(i <= antal ? QString::number(slump() % (slut + 1)) : QString());
        h().txtSkalSlutY.SetText(QString::number(slut));
        h().txtKlassBredd.SetText(QString::number(1 + slump() % 20) + QStringLiteral(",5"));
        h().txtStorlek.SetText(QString::number(20 + slump() % 150));
        h().txtHöger.SetText(QString::number(slump() % 40));
        h().txtUppifrån.SetText(QString::number(slump() % 100));
        InspelningsYta papper;
        MätSomPapper(papper);
        SättUt(&papper);
        h().RitaFiguren(3);
        FörväntaInomKvadraten(papper, VänsterMmTillTwips(h().txtHöger.Text()),
                              UppifrånMmTillTwips(h().txtUppifrån.Text()), SidaMmTillTwips(h().txtStorlek.Text()));
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "varv " << varv;
            break;
        }
    }
    SättUt(nullptr);
}

struct Vägran {
    const char* namn;
    const char16_t* ruta;   // the box typed into
    const char16_t* text;
    QString meddelande;
};

TEST_F(Diagramverktygen, HistogrammetsVagrandenRitarIngentingOchOppnarIngenSida) {
    const Vägran fall[] = {
        {"stapel över skalan", u"txtSkalSlutY", u"20", kStaplarUtanför},
        {"skalan baklänges", u"txtSkalStartY", u"80", kSkalanBaklänges},
        {"klassbredd 0", u"txtKlassBredd", u"0", kKlassbreddFel},
        {"tom klassbredd", u"txtKlassBredd", u"", kKlassbreddFel},
    };
    for (const Vägran& f : fall) {
        SCOPED_TRACE(f.namn);
        ÖppnaVerktyg(3);
        auto* ruta = dynamic_cast<Textruta*>(h().KontrollMedNamn(QString::fromUtf16(f.ruta)));
        ASSERT_NE(ruta, nullptr);
        Skriv(*ruta, QString::fromUtf16(f.text));
        FörväntaVägran(h(), 3, f.meddelande);
        LaddaUrAllaFönster();
    }
    // A bar left empty before a filled one becomes 0 (the tab key then
    // empties bar 12, the last, which is no fault); a bad pattern is emptied.
    ÖppnaVerktyg(3);
    dialoger->VäntaMeddelande(kMenarDuNoll, Svar::OK, kMenarDuNollRubrik);
    Skriv(h().txtS(11), QString());
    Tabb(h().txtS(11));
    EXPECT_EQ(h().txtS(11).Text(), QStringLiteral("0"));
    EXPECT_EQ(RitVerktygsVal()[25], QStringLiteral("0"));
    for (const char16_t* fel : {u"8", u"-1", u" 3", u"x"}) {
        dialoger->VäntaMeddelande(kMönsterFel, Svar::OK, kMönsterFelRubrik);
        Skriv(h().txtM(3), QString::fromUtf16(fel));
        Tabb(h().txtM(3));
        EXPECT_TRUE(h().txtM(3).Text().isEmpty());
        EXPECT_TRUE(RitVerktygsVal()[29].isEmpty());
    }
    Skriv(h().txtM(3), QStringLiteral("07"));
    Tabb(h().txtM(3));
    EXPECT_EQ(RitVerktygsVal()[29], QStringLiteral("07"));
    // A side that leaves the paper is refused before the page window opens.
    FörväntaSidanUtanförPappret(h().txtStorlek, h().txtUppifrån, h().txtHöger, h().cmdFortsätta);

    // Clearing empties only the cleared boxes' entries.
    Klicka(h().cmdRensa);
    EXPECT_TRUE(RitVerktygsVal()[2].isEmpty());
    EXPECT_TRUE(RitVerktygsVal()[15].isEmpty());
    EXPECT_EQ(RitVerktygsVal()[48], QStringLiteral("40"));
    EXPECT_EQ(RitVerktygsVal()[62], QStringLiteral("1"));
    EXPECT_TRUE(h().lblRubKlass(1).Caption().isEmpty());
    // The emptied scale is refused before the missing bars.
    dialoger->VäntaMeddelande(kSkalanBaklänges, Svar::OK, kMåttRubrik);
    Klicka(h().cmdFörhandsgranska);
    Skriv(h().txtSkalSlutY, QStringLiteral("10"));
    dialoger->VäntaMeddelande(kIngetAttRita, Svar::OK, kMåttRubrik);
    Klicka(h().cmdFörhandsgranska);
}

}  // namespace
}  // namespace zok::test

namespace zok::test {
namespace {

// The stick tool's own example has 17 sticks with texts of one and two
// characters; each shows both its characters in the preview and on paper.
TEST_F(Diagramverktygen, StolpdiagrammetsExempelVisarVarjeTextsBörjan) {
    // Rows 1..20 of the example that have a text and a value, as the
    // window's boxes show them.
    const QStringList texterna = {"A", "B", "D", "E", "F", "G", "1", "2", "3", "4", "6", "7", "Mg", "He", "Au", "Ag", "Fe"};
    ÖppnaVerktyg(5);
    auto& v = Fönster<frmRitaStolpDiagram>();
    ASSERT_TRUE(v.Visas());
    EXPECT_EQ(v.txtT(15).Text(), QStringLiteral("Mg"));
    Klicka(v.cmdFörhandsgranska);
    ASSERT_TRUE(v.lblMåtten.Visible());
    v.Widget()->grab().toImage().save(QStringLiteral(ZOK_ARTEFAKTER "/stolpdiagram-exempel.png"));

    // The preview drawn once more on a recording that measures texts as
    // the preview picture does.
    Yta& skärm = v.pctRuta.Bild();
    BildYta mått(skärm.ScaleWidth(), skärm.ScaleHeight());
    InspelningsYta inspelning(skärm.ScaleWidth(), skärm.ScaleHeight(), skärm.TwipsPerPunkt());
    inspelning.SättMätare([&mått](const QString& text, const Ritläge& l) {
        mått.SetFontName(l.typsnitt);
        mått.SetFontSize(l.storlek);
        mått.SetFontBold(l.fet);
        return Textmått{mått.TextWidth(text), mått.TextHeight(text)};
    });
    SättUt(&inspelning);
    v.RitaFiguren(1);
    SättUt(&skärm);
    // The texts under the sticks, in order: each the beginning of its
    // row's text, at least its first character (the sticks' spacing is
    // cut into no text's first letter).
    QStringList underStolparna;
    std::size_t i = 0;
    for (const QString& t : inspelning.Texter())
        if (i < static_cast<std::size_t>(texterna.size()) && !t.isEmpty() &&
            texterna[static_cast<qsizetype>(i)].startsWith(t)) {
            underStolparna << t;
            ++i;
        }
    ASSERT_EQ(underStolparna.size(), texterna.size()) << underStolparna.join(u' ').toStdString();

    // On paper.
    Klicka(v.cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    dialoger->VäntaInmatning(kFrågaLinjefaktor, QStringLiteral("1"), kLinjefaktorRubrik);
    Klicka(sidor().cmdSkrivUt);
    ASSERT_EQ(pdf->Filer().size(), 1u);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf->Filer().back(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    // On paper the same texts, in the same order (texts of neighbouring
    // sticks may meet, so blanks between them are not read).
    QString papper = QString::fromUtf8(text.readAllStandardOutput());
    papper.remove(QRegularExpression(QStringLiteral("\\s+")));
    EXPECT_TRUE(papper.contains(underStolparna.join(QString()))) << papper.toStdString();
}

TEST_F(Diagramverktygen, StapelOchStolpeVagrarSomHistogrammet) {
    // Bar chart: a rejected pattern gets back the text the box held when it
    // got the focus; a comma value is stored with a point.
    ÖppnaVerktyg(4);
    auto& s = Fönster<frmRitaStapeldiagram>();
    dialoger->VäntaMeddelande(kMönsterFel, Svar::OK, kMönsterFelRubrik);
    Skriv(s.txtM(2), QStringLiteral("9"));
    Tabb(s.txtM(2));
    EXPECT_EQ(s.txtM(2).Text(), QStringLiteral("1"));
    EXPECT_EQ(RitVerktygsVal()[61], QStringLiteral("1"));
    Skriv(s.txtV(1), QStringLiteral("12,5"));
    EXPECT_EQ(RitVerktygsVal()[40], QStringLiteral("12.5"));
    Skriv(s.txtV(2), QStringLiteral("101"));
    dialoger->VäntaMeddelande(kStaplarUtanför, Svar::OK, kMåttRubrik);
    Klicka(s.cmdFortsätta);
    EXPECT_FALSE(sidor().Laddat());
    Klicka(s.cmdRensa);
    EXPECT_EQ(RitVerktygsVal()[75], QStringLiteral("100"));
    EXPECT_TRUE(RitVerktygsVal()[20].isEmpty());
    dialoger->VäntaMeddelande(kIngetAttRita, Svar::OK, kMåttRubrik);
    Klicka(s.cmdFörhandsgranska);
    EXPECT_FALSE(s.lblMåtten.Visible());
    LaddaUrAllaFönster();

    // Stick diagram: the width 1..10 (2,5 accepted), anything else refused
    // and the text before put back; a 21st complete row is kept, not drawn.
    ÖppnaVerktyg(5);
    auto& p = Fönster<frmRitaStolpDiagram>();
    for (const char16_t* fel : {u"0.5", u"10.5", u"", u"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999", u"-9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"}) {
        dialoger->VäntaMeddelande(kStolpbreddFel, Svar::OK, kStolpbreddFelRubrik);
        Skriv(p.txtStolpBredd, QString::fromUtf16(fel));
        Tabb(p.txtStolpBredd);
        EXPECT_EQ(p.txtStolpBredd.Text(), QStringLiteral("3"));
        EXPECT_EQ(RitVerktygsVal()[18], QStringLiteral("3"));
    }
    const QString rad1 = RitVerktygsVal()[21];
    Skriv(p.txtStolpBredd, QStringLiteral("2,5"));
    Tabb(p.txtStolpBredd);
    EXPECT_EQ(RitVerktygsVal()[18], QStringLiteral("2,5"));
    // The tab key went on into row 1's text, which shows empty to be typed
    // in; its entry keeps what it held until the teacher types.
    EXPECT_TRUE(p.txtT(1).Text().isEmpty());
    EXPECT_EQ(RitVerktygsVal()[21], rad1);
    Skriv(p.txtT(1), QStringLiteral("A"));
    Skriv(p.txtV(3), QStringLiteral("5"));
    Skriv(p.txtT(12), QStringLiteral("5"));
    Skriv(p.txtT(17), QStringLiteral("X"));
    Skriv(p.txtV(17), QStringLiteral("7"));
    // A stick beyond the scale would leave the figure's square.
    Skriv(p.txtV(2), QStringLiteral("101"));
    FörväntaVägran(p, 5, kStaplarUtanför);
    Skriv(p.txtV(2), QStringLiteral("100"));
    Klicka(p.cmdFörhandsgranska);
    EXPECT_TRUE(p.lblMåtten.Visible());
    EXPECT_EQ(RitVerktygsVal()[41], QStringLiteral("Pb"));
}

TEST_F(Diagramverktygen, HistogrammetsSkalkontrollerTarStörstaStapelnMotDubblaSlutvärdet) {
    // The example's bars above 20 made 40 at most: with an end of 20 they
    // pass (2 x 20 = 40), a bar of 41 does not.
    ÖppnaVerktyg(3);
    Skriv(h().txtSkalSlutY, QStringLiteral("20"));
    for (int i : {4, 5, 6, 9}) Skriv(h().txtS(i), QStringLiteral("40"));
    Skriv(h().txtS(7), QStringLiteral("41"));
    FörväntaVägran(h(), 3, kStaplarUtanför);
    // Start equal to the end as well: the bars' message comes first, alone.
    Skriv(h().txtSkalStartY, QStringLiteral("20"));
    FörväntaVägran(h(), 3, kStaplarUtanför);
    Skriv(h().txtS(7), QStringLiteral("40"));
    FörväntaVägran(h(), 3, kSkalanBaklänges);
    Skriv(h().txtSkalStartY, QStringLiteral("0"));
    Klicka(h().cmdFörhandsgranska);
    EXPECT_TRUE(h().lblMåtten.Visible());
}

}  // namespace
}  // namespace zok::test

namespace zok::test {
namespace {

TEST_F(Diagramverktygen, StaplarOchStolparMedSlumpadeGiltigaVardenRitasInomKvadraten) {
    std::mt19937 slump(9505);
    for (int n : {4, 5}) {
        SCOPED_TRACE(n);
        ÖppnaVerktyg(n);
        auto* v = dynamic_cast<zok::Diagramverktyg*>(FönsterMedNamn(RitverktygFönster(n)));
        ASSERT_NE(v, nullptr);
        auto& texter = n == 4 ? Fönster<frmRitaStapeldiagram>().txtT : Fönster<frmRitaStolpDiagram>().txtT;
        auto& värden = n == 4 ? Fönster<frmRitaStapeldiagram>().txtV : Fönster<frmRitaStolpDiagram>().txtV;
        const int rader = n == 4 ? 12 : 20;
        for (int varv = 0; varv < 30; ++varv) {
            const int start = static_cast<int>(slump() % 20), slut = start + 5 + static_cast<int>(slump() % 300);
            v->txtSkalStartY.SetText(QString::number(start));
            v->txtSkalSlutY.SetText(QString::number(slut));
            const int antal = 1 + static_cast<int>(slump() % static_cast<unsigned>(rader));
            for (int i = 1; i <= texter.UBound(); ++i) {
                const bool med = i <= antal;
                texter(i).SetText(med ? QStringLiteral("Rad%1").arg(i) : QString());
                värden(i).SetText(med ? QString::number(start + static_cast<int>(slump() % (slut - start + 1)))
                                      : QString());
            }
            v->txtStorlek.SetText(QString::number(20 + slump() % 150));
            v->txtHöger.SetText(QString::number(slump() % 40));
            v->txtUppifrån.SetText(QString::number(slump() % 100));
            InspelningsYta papper;
            MätSomPapper(papper);
            SättUt(&papper);
            v->RitaFiguren(3);
            FörväntaInomKvadraten(papper, VänsterMmTillTwips(v->txtHöger.Text()),
                                  UppifrånMmTillTwips(v->txtUppifrån.Text()), SidaMmTillTwips(v->txtStorlek.Text()));
            if (testing::Test::HasFailure()) {
                ADD_FAILURE() << "varv " << varv;
                break;
            }
        }
        SättUt(nullptr);
        LaddaUrAllaFönster();
    }
}

}  // namespace
}  // namespace zok::test

// ------------------------------------------------------------------ pie tool

namespace zok::test {
namespace {

// One primitive a PDF surface drew, in paper twips, with its fill and width.
struct Primitiv {
    Ritslag slag;
    double x1, y1, x2, y2, radie;
    QString text;
    std::optional<double> start, slut;
    Fyllning fyllning;
    int linjebredd;
};

// A PDF surface that notes what it draws in a list outside itself (the page
// window drops the printer's surface when the job ends).
class LoggPdf final : public PdfYta {
public:
    LoggPdf(const QString& fil, std::vector<Primitiv>& logg) : PdfYta(fil), m_logg(logg) {}

protected:
    void RitaText(double x, double y, const QString& text) override {
        m_logg.push_back({Ritslag::Text, x, y, 0, 0, 0, text, {}, {}, Läge().fyllning, Läge().linjebredd});
        PdfYta::RitaText(x, y, text);
    }
    void RitaLinje(double x1, double y1, double x2, double y2, Färg färg, Linjeform form) override {
        m_logg.push_back({Ritslag::Linje, x1, y1, x2, y2, 0, {}, {}, {}, Läge().fyllning, Läge().linjebredd});
        PdfYta::RitaLinje(x1, y1, x2, y2, färg, form);
    }
    void RitaCirkel(double x, double y, double radie, Färg färg, std::optional<double> start,
                    std::optional<double> slut, double aspekt) override {
        m_logg.push_back({Ritslag::Cirkel, x, y, 0, 0, radie, {}, start, slut, Läge().fyllning, Läge().linjebredd});
        PdfYta::RitaCirkel(x, y, radie, färg, start, slut, aspekt);
    }

private:
    std::vector<Primitiv>& m_logg;
};

// Every job to a noting PDF file of its own.
class LoggSkrivare final : public Skrivarval {
public:
    explicit LoggSkrivare(QString mapp) : m_mapp(std::move(mapp)) {}
    bool VäljSkrivare(QWidget*) override { return true; }
    std::unique_ptr<QtYta> NyttJobb(int) override {
        filer << QDir(m_mapp).filePath(QStringLiteral("cirkel%1.pdf").arg(filer.size() + 1));
        loggar.emplace_back();
        return std::make_unique<LoggPdf>(filer.back(), loggar.back());
    }
    QStringList filer;
    std::deque<std::vector<Primitiv>> loggar;

private:
    QString m_mapp;
};

frmRitaCirkelDiagram& c() { return Fönster<frmRitaCirkelDiagram>(); }
QString E(int i) { return RitVerktygsVal()[i]; }
constexpr double kGrad = 3.14159265358979 / 180;

// The sectors of a drawing: the circles of the pie's radius, in order.
std::vector<Ritning> Sektorer(const InspelningsYta& yta, double radie) {
    std::vector<Ritning> s;
    for (const Ritning& r : yta.Logg())
        if (r.slag == Ritslag::Cirkel && r.radie == radie) s.push_back(r);
    return s;
}

TEST_F(Diagramverktygen, CirkelverktygetFranValjarenTillSkrivarenOchTillbaka) {
    LoggSkrivare skrivare(mapp.path());
    SättUtskrivare(&skrivare);
    ÖppnaVerktyg(8);
    ASSERT_TRUE(c().Visas());
    EXPECT_FALSE(Fönster<frmRitaGeometriochDiagram>().Laddat());
    EXPECT_EQ(c().Width(), 15360.0);
    EXPECT_EQ(c().Height(), 11520.0);
    EXPECT_EQ(c().Caption(), QStringLiteral("Rita ett cirkeldiagram  ZOKX version 2023-08-22"));
    // The example back in the boxes and switches.
    EXPECT_EQ(c().txtT(2).Text(), QStringLiteral("22"));
    EXPECT_EQ(c().txtTSektorn(2).Text(), QStringLiteral("Lisa"));
    EXPECT_FALSE(c().optVisaSektorvärden(2).Value());
    EXPECT_TRUE(c().optVisaProcent(2).Value());
    EXPECT_TRUE(c().optMarkeraBåge(2).Value());
    EXPECT_EQ(c().txtVinkelText(2).Text(), QStringLiteral("23°"));
    EXPECT_EQ(c().txtVinkelText(6).Text(), QStringLiteral("x°"));
    EXPECT_FALSE(c().optGradAnges(6).Value());
    EXPECT_EQ(c().txtVinkelText(7).Text(), QStringLiteral("0"));
    EXPECT_EQ(c().txtMönster(7).Text(), QStringLiteral("0"));
    for (int n = 8; n <= 12; ++n) {
        EXPECT_TRUE(c().txtT(n).Text().isEmpty() && c().txtMönster(n).Text().isEmpty()) << n;
        EXPECT_FALSE(c().optVisaSektorvärden(n).Value() || c().optGradAnges(n).Value()) << n;
    }
    EXPECT_EQ(c().txtDiagramRubrik.Text(), QStringLiteral("Poäng på provet"));
    EXPECT_EQ(c().txtStorlek.Text() + c().txtUppifrån.Text() + c().txtHöger.Text(), QStringLiteral("1004560"));
    EXPECT_FALSE(c().txtXAxelRubrik.Visible());

    Klicka(c().cmdFörhandsgranska);
    EXPECT_TRUE(c().lblMåtten.Visible());
    EXPECT_EQ(c().lblMåtten.Caption(), QStringLiteral("  100 mm vid utskrift  "));
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    const QDir artefakter(QStringLiteral(ZOK_ARTEFAKTER));
    c().Widget()->grab().toImage().save(artefakter.filePath(QStringLiteral("ritverktyg-8.png")));

    // What continue draws on the page picture, from the open window.
    std::vector<Primitiv> sidan;
    {
        LoggPdf yta(QDir(mapp.path()).filePath(QStringLiteral("sidan.pdf")), sidan);
        SättUt(&yta);
        c().RitaFiguren(2);
        SättUt(nullptr);
    }
    const Ritverktygsval före = RitVerktygsVal();
    Klicka(c().cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    EXPECT_FALSE(c().Laddat());
    EXPECT_TRUE(RitVerktygAktivt()[8]);
    sidor().Widget()->grab().toImage().save(artefakter.filePath(QStringLiteral("ritverktyg-8-sida.png")));

    // Printed from the window made again hidden: the page picture's drawing,
    // the line widths times the factor.
    for (const char16_t* faktor : {u"1", u"2"}) {
        dialoger->VäntaInmatning(kFrågaLinjefaktor, QString::fromUtf16(faktor), kLinjefaktorRubrik);
        Klicka(sidor().cmdSkrivUt);
        ASSERT_EQ(skrivare.loggar.size(), faktor[0] == u'1' ? 1U : 2U);
        const std::vector<Primitiv>& ut = skrivare.loggar.back();
        ASSERT_EQ(ut.size(), sidan.size());
        // A label keeps clear of the lines as thick as they print: beside
        // the doubled lines it may stand a little farther off, and the
        // background box printed under an opaque label (from the label's
        // corner) with it.
        const auto flyttbar = [&](std::size_t i) {
            if (faktor[0] == u'1') return false;
            if (ut[i].slag == Ritslag::Text) return true;
            return i + 1 < ut.size() && ut[i + 1].slag == Ritslag::Text && ut[i].x1 == ut[i + 1].x1 &&
                   ut[i].y1 == ut[i + 1].y1;
        };
        for (std::size_t i = 0; i < ut.size(); ++i) {
            const Primitiv &a = sidan[i], &b = ut[i];
            EXPECT_TRUE(a.slag == b.slag && a.text == b.text && a.radie == b.radie && a.start == b.start &&
                        a.slut == b.slut && a.fyllning == b.fyllning)
                << i << " " << b.text.toStdString();
            if (!flyttbar(i)) {
                EXPECT_TRUE(a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2) << i << " " << b.text.toStdString();
            }
            if (faktor[0] == u'2') {
                EXPECT_EQ(b.linjebredd, 2 * skrivare.loggar.front()[i].linjebredd) << i;
            }
        }
        EXPECT_EQ(Layout().Linjefaktor, 1);
        EXPECT_FALSE(sidor().cmdSkrivUt.Enabled());
        if (faktor[0] == u'1') {
            Klicka(sidor().cmdBacka5);
            Klicka(c().cmdFortsätta);
        }
    }
    QFile::remove(artefakter.filePath(QStringLiteral("ritverktyg-2-cirkel.pdf")));
    EXPECT_TRUE(QFile::copy(skrivare.filer.front(), artefakter.filePath(QStringLiteral("ritverktyg-2-cirkel.pdf"))));

    // Back: the tool with every entry as before; back again empties them.
    Klicka(sidor().cmdBacka5);
    ASSERT_TRUE(c().Visas());
    for (int i = 1; i <= 150; ++i) EXPECT_EQ(E(i), före[i]) << i;
    EXPECT_EQ(c().txtStorlek.Text(), QStringLiteral("100"));
    EXPECT_TRUE(c().optMarkeraBåge(6).Value());
    dialoger->VäntaMeddelande(kFrågaBacka, Svar::OK, kFrågaBackaRubrik);
    Klicka(c().cmdBacka);
    EXPECT_TRUE(Fönster<frmRitaGeometriochDiagram>().Visas());
    EXPECT_FALSE(c().Laddat());
    EXPECT_TRUE(E(1).isEmpty() && E(124).isEmpty());
}

TEST_F(Diagramverktygen, CirkelexempletsSektorerVinklarOchTexter) {
    ÖppnaVerktyg(8);
    InspelningsYta papper;
    SättUt(&papper);
    c().RitaFiguren(3);
    // 100 mm: 5650 twips, radius 0.45 of it (2542.5, halves to even).
    const std::vector<Ritning> s = Sektorer(papper, 2542);
    ASSERT_EQ(s.size(), 7U);
    // Boundaries from 91 degrees on, value / 269 of the turn each; the
    // surface is given them within one turn, negative for a filled slice.
    const int värden[] = {67, 22, 11, 40, 23, 99, 7};
    int före = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        const double a = 91 + 360.0 * före / 269, b = 91 + 360.0 * (före + värden[i]) / 269;
        const auto inom = [](double g) { return std::fmod(g, 360.0) * kGrad; };
        EXPECT_NEAR(*s[i].start, -inom(a), 1e-4) << i;
        EXPECT_NEAR(*s[i].slut, -inom(b), 1e-4) << i;
        före += värden[i];
    }
    // Myran: from 309,1 degrees across 0 to 441,6.
    EXPECT_NEAR(-*s[5].start / kGrad, 309.14, 0.01);
    EXPECT_NEAR(-*s[5].slut / kGrad + 360, 441.64, 0.01);
    const QStringList t = papper.Texter();
    for (const char* text : {"Bo", "67", "Lisa", "8,2%", "Fia", "40", "14,9%", "Myran", "36,8%", "23°", "x°", "0",
                             "Poäng på provet"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(t.contains(QStringLiteral("22")));   // Lisa's value is not shown
    // Two angles marked with an arc.
    EXPECT_EQ(Sektorer(papper, 0.12 * 2542).size(), 2U);
    SättUt(nullptr);
}

TEST_F(Diagramverktygen, CirkelverktygetsPosterSkrivsOchLasesTillbakaUtanFragor) {
    ÖppnaVerktyg(8);
    // A value is stored with a point, a sector text keeps its comma.
    Skriv(c().txtT(3), QStringLiteral("12,5"));
    EXPECT_EQ(E(21), QStringLiteral("12.5"));
    Skriv(c().txtTSektorn(3), QStringLiteral("1,5 kg"));
    EXPECT_EQ(E(22), QStringLiteral("1,5 kg"));
    KlickaVal(c().optVisaSektorvärden(3));
    EXPECT_EQ(E(23), QStringLiteral("1"));
    {
        InspelningsYta yta;
        SättUt(&yta);
        c().RitaFiguren(1);
        EXPECT_TRUE(yta.Texter().contains(QStringLiteral("12,5")));
        EXPECT_TRUE(yta.Texter().contains(QStringLiteral("1,5 kg")));
        SättUt(nullptr);
    }

    // On/off entries as the load reads them: rows 8..12 and 1..3.
    struct Fall {
        const char16_t* post;
        bool på;
    };
    const Fall fall[] = {{u"2", true},   {u"-1", true}, {u"1abc", true}, {u"0", false},
                         {u"", false},   {u"abc", false}, {u"0,5", false}, {u" 1", true}};
    const int rader[] = {8, 9, 10, 11, 12, 1, 2, 3};
    for (std::size_t i = 0; i < std::size(fall); ++i) {
        const int b = 10 * (rader[i] - 1);
        for (int f : {3, 4, 5, 7}) RitVerktygsVal()[b + f] = QString::fromUtf16(fall[i].post);
        RitVerktygsVal()[b + 6].clear();
    }
    // A row holding both an angle text and the degree number is put back as
    // it is, without a question.
    RitVerktygsVal()[46] = QStringLiteral("v");
    RitVerktygsVal()[47] = QStringLiteral("1");
    c().Unload();
    c().Load();
    for (std::size_t i = 0; i < std::size(fall); ++i) {
        const int n = rader[i], b = 10 * (n - 1);
        SCOPED_TRACE(n);
        EXPECT_EQ(c().optVisaSektorvärden(n).Value(), fall[i].på);
        EXPECT_EQ(c().optVisaProcent(n).Value(), fall[i].på);
        EXPECT_EQ(c().optMarkeraBåge(n).Value(), fall[i].på);
        EXPECT_EQ(c().optGradAnges(n).Value(), fall[i].på);
        // A switch put on writes "1" again; one left off keeps its entry.
        EXPECT_EQ(E(b + 3), fall[i].på ? QStringLiteral("1") : QString::fromUtf16(fall[i].post));
    }
    EXPECT_EQ(c().txtVinkelText(5).Text(), QStringLiteral("v"));
    EXPECT_TRUE(c().optGradAnges(5).Value());
    EXPECT_EQ(E(46), QStringLiteral("v"));
    // A click on that degree switch asks; Cancel puts it off in the entry too.
    c().Show();
    dialoger->VäntaMeddelande(kFrågaTaBortTexten, Svar::Avbryt, kFrågaTaBortTextenRubrik);
    KlickaVal(c().optGradAnges(5));
    EXPECT_FALSE(c().optGradAnges(5).Value());
    EXPECT_EQ(E(46) + E(47), QStringLiteral("v0"));

    // An empty store: empty boxes, every switch off.
    RitVerktygsVal().Töm();
    c().Unload();
    c().Load();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_TRUE(c().txtT(n).Text().isEmpty() && c().txtTSektorn(n).Text().isEmpty() &&
                    c().txtVinkelText(n).Text().isEmpty() && c().txtMönster(n).Text().isEmpty())
            << n;
        EXPECT_FALSE(c().optVisaSektorvärden(n).Value() || c().optVisaProcent(n).Value() ||
                     c().optMarkeraBåge(n).Value() || c().optGradAnges(n).Value())
            << n;
    }
    EXPECT_TRUE(c().txtDiagramRubrik.Text().isEmpty());
}

TEST_F(Diagramverktygen, CirkelverktygetsVinkeltextOchGradtalUteslutervarandra) {
    ÖppnaVerktyg(8);
    // No angle text: the degree number comes on without a question.
    KlickaVal(c().optGradAnges(3));
    EXPECT_TRUE(c().optGradAnges(3).Value());
    EXPECT_EQ(E(27), QStringLiteral("1"));

    // Row 2 holds "23°": Cancel keeps the text and puts the switch off, OK
    // removes the text.
    dialoger->VäntaMeddelande(kFrågaTaBortTexten, Svar::Avbryt, kFrågaTaBortTextenRubrik);
    KlickaVal(c().optGradAnges(2));
    EXPECT_FALSE(c().optGradAnges(2).Value());
    EXPECT_EQ(c().txtVinkelText(2).Text(), QStringLiteral("23°"));
    EXPECT_EQ(E(16) + E(17), QStringLiteral("23°0"));
    dialoger->VäntaMeddelande(kFrågaTaBortTexten, Svar::OK, kFrågaTaBortTextenRubrik);
    KlickaVal(c().optGradAnges(2));
    EXPECT_TRUE(c().optGradAnges(2).Value());
    EXPECT_TRUE(c().txtVinkelText(2).Text().isEmpty());
    EXPECT_EQ(E(16) + E(17), QStringLiteral("1"));

    // With the degree number on, clicking into the angle text asks. Cancel
    // keeps both and moves the focus to the degree switch, so what the
    // teacher types next lands nowhere.
    dialoger->VäntaMeddelande(kFrågaTaBortVinkelmarkering, Svar::Avbryt, kFrågaTaBortVinkelmarkeringRubrik);
    QWidget* ruta = c().txtVinkelText(2).Widget();
    QTest::mouseClick(ruta, Qt::LeftButton, Qt::NoModifier, ruta->rect().center());
    LåtHändelsernaKöra();
    QWidget* fokus = c().Widget()->focusWidget();
    ASSERT_NE(fokus, ruta);
    EXPECT_EQ(fokus, c().optGradAnges(2).Widget());
    QTest::keyClicks(fokus, QStringLiteral("abc"));
    LåtHändelsernaKöra();
    EXPECT_TRUE(c().txtVinkelText(2).Text().isEmpty());
    EXPECT_EQ(E(16) + E(17), QStringLiteral("1"));
    EXPECT_TRUE(c().optGradAnges(2).Value());
    // OK puts the degree number off and the text can be typed.
    dialoger->VäntaMeddelande(kFrågaTaBortVinkelmarkering, Svar::OK, kFrågaTaBortVinkelmarkeringRubrik);
    Skriv(c().txtVinkelText(2), QStringLiteral("y°"));
    EXPECT_FALSE(c().optGradAnges(2).Value());
    EXPECT_EQ(E(16) + E(17), QStringLiteral("y°0"));
    // Entering an angle text with the degree number off asks nothing and
    // empties the box.
    Skriv(c().txtVinkelText(6), QStringLiteral("z"));
    EXPECT_EQ(E(56), QStringLiteral("z"));
}

TEST_F(Diagramverktygen, CirkelverktygetsMonsterOchRensning) {
    ÖppnaVerktyg(8);
    // A pattern outside 0..7 is refused on leaving the box; the text it held
    // comes back.
    for (const char16_t* fel : {u"8", u"-1", u"x", u"12"}) {
        dialoger->VäntaMeddelande(kMönsterFel, Svar::OK, kMönsterFelRubrik);
        Skriv(c().txtMönster(4), QString::fromUtf16(fel));
        Tabb(c().txtMönster(4));
        EXPECT_EQ(c().txtMönster(4).Text(), QStringLiteral("2")) << QString::fromUtf16(fel).toStdString();
        EXPECT_EQ(E(38), QStringLiteral("2"));
    }
    Skriv(c().txtMönster(4), QStringLiteral("7"));
    Tabb(c().txtMönster(4));
    EXPECT_EQ(E(38), QStringLiteral("7"));

    // The column buttons: the patterns become "1", a switch column goes off.
    Klicka(c().cmdRensaMönster);
    Klicka(c().cmdRensaVisaProcent);
    Klicka(c().cmdRensaVinkelText);
    for (int n = 1; n <= 12; ++n) {
        const int b = 10 * (n - 1);
        EXPECT_EQ(E(b + 8), QStringLiteral("1")) << n;
        EXPECT_EQ(E(b + 4), QStringLiteral("0")) << n;
        EXPECT_FALSE(c().optVisaProcent(n).Value()) << n;
        EXPECT_TRUE(E(b + 6).isEmpty()) << n;
    }
    EXPECT_EQ(E(1) + E(3), QStringLiteral("671"));   // the other columns stay

    // Clear all: every row, but the heading and the printed size stay; the
    // preview then shows the heading alone.
    Klicka(c().cmdRensaAllt);
    for (int n = 1; n <= 12; ++n) {
        const int b = 10 * (n - 1);
        EXPECT_TRUE(E(b + 1).isEmpty() && E(b + 2).isEmpty() && E(b + 6).isEmpty()) << n;
        EXPECT_EQ(E(b + 3) + E(b + 4) + E(b + 5) + E(b + 7) + E(b + 8), QStringLiteral("00001")) << n;
        EXPECT_FALSE(c().optVisaSektorvärden(n).Value() || c().optMarkeraBåge(n).Value()) << n;
    }
    EXPECT_EQ(E(124), QStringLiteral("Poäng på provet"));
    EXPECT_EQ(E(121) + E(122) + E(123), QStringLiteral("1004560"));
    Klicka(c().cmdFörhandsgranska);
    EXPECT_TRUE(c().lblMåtten.Visible());

    // The printed size: entering its box empties it, typing writes the entry
    // and the size label.
    Skriv(c().txtStorlek, QStringLiteral("120"));
    EXPECT_EQ(E(121), QStringLiteral("120"));
    EXPECT_EQ(c().lblMåtten.Caption(), QStringLiteral("  Vid utskrift 120 mm"));

    // Help on this tool: the pie section alone, beside the tool.
    Klicka(c().cmdHjälp);
    frmHjälp& hjälp = Fönster<frmHjälp>();
    ASSERT_TRUE(hjälp.Visas());
    ASSERT_EQ(hjälp.lstLista.ListCount(), 1);
    EXPECT_TRUE(hjälp.lstLista.List(0).contains(QStringLiteral("CIRKELDIAGRAM")));
    EXPECT_TRUE(c().Visas());
}

TEST_F(Diagramverktygen, CirkelverktygetVagrarVardenSomInteKanRitas) {
    const struct {
        const char* namn;
        std::vector<const char16_t*> värden;   // rows 1.. typed
        QString meddelande;
    } fall[] = {
        {"1e39", {u"1000000000000000000000000000000000000000"}, SektorvärdeFörStort(1)},
        {"1e400", {u"5", u"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"}, SektorvärdeFörStort(2)},
        {"-1e39", {u"5", u"6", u"-1000000000000000000000000000000000000000"}, SektorvärdeFörStort(3)},
        {"summan", {u"300000000000000000000000000000000000000", u"300000000000000000000000000000000000000"}, kSektorsummaFörStor},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.namn);
        ÖppnaVerktyg(8);
        for (std::size_t i = 0; i < f.värden.size(); ++i)
            Skriv(c().txtT(static_cast<int>(i) + 1), QString::fromUtf16(f.värden[i]));
        FörväntaVägran(c(), 8, f.meddelande);
        LaddaUrAllaFönster();
    }
    // 0, a negative value and an empty box leave their sectors out.
    ÖppnaVerktyg(8);
    Skriv(c().txtT(1), QStringLiteral("0"));
    Skriv(c().txtT(2), QStringLiteral("-5"));
    Skriv(c().txtT(3), QString());
    Klicka(c().cmdFörhandsgranska);
    InspelningsYta papper;
    SättUt(&papper);
    c().RitaFiguren(3);
    EXPECT_EQ(Sektorer(papper, 2542).size(), 4U);
    for (const char* namn : {"Bo", "Lisa", "Orvar"}) EXPECT_FALSE(papper.Texter().contains(QString::fromUtf8(namn)));
    SättUt(nullptr);
}

TEST_F(Diagramverktygen, CirkeldiagrammetsSlumpadeGiltigaVardenRitasInomKvadraten) {
    ÖppnaVerktyg(8);
    std::mt19937 slump(96);
    auto Av = [&](int på) { return slump() % 3 < static_cast<unsigned>(på) ? QStringLiteral("1") : QStringLiteral("0"); };
    for (int varv = 0; varv < 40; ++varv) {
        Ritverktygsval& e = RitVerktygsVal();
        for (int n = 1; n <= 12; ++n) {
            const int b = 10 * (n - 1);
            const unsigned slag = slump() % 6;
            e[b + 1] = slag == 0 ? QString() : slag == 1 ? QStringLiteral("-3")
                                            : QString::number(slump() % 100000) + QStringLiteral(".") +
                                                  QString::number(slump() % 10);
            e[b + 2] = QStringLiteral("S%1").arg(n);
            e[b + 3] = Av(2);
            e[b + 4] = Av(2);
            e[b + 5] = Av(1);
            e[b + 6] = slump() % 2 ? QStringLiteral("v%1").arg(n) : QString();
            e[b + 7] = e[b + 6].isEmpty() ? Av(2) : QStringLiteral("0");
            e[b + 8] = QString::number(slump() % 8);
        }
        e[124] = QStringLiteral("Rubrik %1").arg(varv);
        const unsigned sida = 20 + slump() % 170;
        e[121] = QString::number(sida);
        e[123] = QString::number(slump() % (211 - sida));
        e[122] = QString::number(slump() % 100);
        c().Unload();
        c().Load();
        InspelningsYta papper;
        MätSomPapper(papper);
        SättUt(&papper);
        c().RitaFiguren(3);
        const double x = VänsterMmTillTwips(e[123]), y = UppifrånMmTillTwips(e[122]), s = SidaMmTillTwips(e[121]);
        FörväntaInomKvadraten(papper, x, y, s, 0);
        for (const Ritning& r : papper.Logg())
            if (r.slag == Ritslag::Cirkel) {
                EXPECT_GE(r.x1 - r.radie, x - 1);
                EXPECT_LE(r.x1 + r.radie, x + s + 1);
                EXPECT_GE(r.y1 - r.radie, y - 1);
                EXPECT_LE(r.y1 + r.radie, y + s + 1);
            }
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "varv " << varv;
            break;
        }
    }
    SättUt(nullptr);
}

}  // namespace
}  // namespace zok::test
