// The chart tools on their common frame, driven by mouse and keys: the
// histogram from the chooser through the preview and the page window to the
// printer and back, the refusals before a preview or a continue, and the
// ink of printed figures inside their square on the paper.
#include "tests/tools/ritverktygsfixtur.h"

#include "core/ritverktygsval.h"
#include "core/slump.h"
#include "output/frmsidor.h"
#include "output/utskrift.h"
#include "platform/inspelningsyta.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"
#include "tools/ritverktyg/frmritahistogram.h"
#include "tools/ritverktyg/frmritastapeldiagram.h"
#include "tools/ritverktyg/frmritastolpdiagram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include <random>

namespace zok::test {
namespace {

// Every line and text of a recording inside the square of side s at (x, y).
void FörväntaInomKvadraten(const InspelningsYta& yta, double x, double y, double s) {
    int ritningar = 0;
    for (const Ritning& r : yta.Logg()) {
        if (r.slag != Ritslag::Linje && r.slag != Ritslag::Text) continue;
        ++ritningar;
        const double tol = 1.0;
        for (auto [px, py] : {std::pair{r.x1, r.y1}, std::pair{r.slag == Ritslag::Linje ? r.x2 : r.x1,
                                                               r.slag == Ritslag::Linje ? r.y2 : r.y1}}) {
            EXPECT_GE(px, x - tol) << r.text.toStdString();
            EXPECT_LE(px, x + s + tol) << r.text.toStdString();
            EXPECT_GE(py, y - tol) << r.text.toStdString();
            EXPECT_LE(py, y + s + tol) << r.text.toStdString();
        }
    }
    EXPECT_GT(ritningar, 20);
}

class Diagramverktygen : public Ritverktygstest {
protected:
    static frmRitaHistogram& h() { return Fönster<frmRitaHistogram>(); }
};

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

        // Cancel, 0 and a factor beyond 10 print nothing; printing stays possible.
        for (std::optional<QString> svar : {std::optional<QString>{}, std::optional<QString>{QStringLiteral("0")},
                                            std::optional<QString>{QStringLiteral("300")}}) {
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
        SättUt(&papper);
        Layout().Linjefaktor = 1;
        v->RitaFiguren(3);
        FörväntaInomKvadraten(papper, 55 * 56.338, 40 * 56.657, 5650);
        ASSERT_FALSE(papper.Logg().empty());
        EXPECT_EQ(papper.Logg().back().slag, Ritslag::Avsluta);
        if (n == 5) {
            // 18 rows with text and value, row 21 among them, drawn in order.
            const QStringList t = papper.Texter();
            // Row 21's text, cut to the spacing of 18 sticks.
            EXPECT_FALSE(t.filter(QRegularExpression(QStringLiteral("^Pb?$"))).isEmpty());
            EXPECT_TRUE(t.contains(QStringLiteral("D")));    // the value 0 is a stick of height 0
            EXPECT_FALSE(t.contains(QStringLiteral("C")));   // no value: left out
        }

        InspelningsYta dubbel;
        SättUt(&dubbel);
        Layout().Linjefaktor = 2;
        v->RitaFiguren(3);
        Layout().Linjefaktor = 1;
        ASSERT_EQ(dubbel.Logg().size(), papper.Logg().size());
        for (std::size_t i = 0; i < papper.Logg().size(); ++i) {
            const Ritning &a = papper.Logg()[i], &b = dubbel.Logg()[i];
            EXPECT_EQ(a.x1, b.x1);
            EXPECT_EQ(a.y2, b.y2);
            EXPECT_EQ(a.text, b.text);
            if (a.slag == Ritslag::Linje) EXPECT_EQ(2 * a.läge.linjebredd, b.läge.linjebredd) << i;
        }
        SättUt(nullptr);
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
        dialoger->VäntaMeddelande(f.meddelande, Svar::OK, kMåttRubrik);
        Klicka(h().cmdFörhandsgranska);
        EXPECT_FALSE(h().lblMåtten.Visible());
        dialoger->VäntaMeddelande(f.meddelande, Svar::OK, kMåttRubrik);
        Klicka(h().cmdFortsätta);
        EXPECT_FALSE(sidor().Laddat());
        EXPECT_FALSE(RitVerktygAktivt()[3]);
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
    Skriv(h().txtStorlek, QStringLiteral("580"));
    dialoger->VäntaMeddelande(*KontrolleraUtskriftsmått(QStringLiteral("580"), QStringLiteral("40"),
                                                        QStringLiteral("55")),
                              Svar::OK, kMåttRubrik);
    Klicka(h().cmdFortsätta);
    EXPECT_FALSE(sidor().Laddat());

    // Clearing empties only the cleared boxes' entries.
    Klicka(h().cmdRensa);
    EXPECT_TRUE(RitVerktygsVal()[2].isEmpty());
    EXPECT_TRUE(RitVerktygsVal()[15].isEmpty());
    EXPECT_EQ(RitVerktygsVal()[48], QStringLiteral("40"));
    EXPECT_EQ(RitVerktygsVal()[62], QStringLiteral("1"));
    EXPECT_TRUE(h().lblRubKlass(1).Caption().isEmpty());
    dialoger->VäntaMeddelande(kIngetAttRita, Svar::OK, kMåttRubrik);
    Klicka(h().cmdFörhandsgranska);
}

}  // namespace
}  // namespace zok::test

namespace zok::test {
namespace {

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
    // and the text before put back; a 21st complete row is refused.
    ÖppnaVerktyg(5);
    auto& p = Fönster<frmRitaStolpDiagram>();
    for (const char16_t* fel : {u"0.5", u"10.5", u""}) {
        dialoger->VäntaMeddelande(kStolpbreddFel, Svar::OK, kStolpbreddFelRubrik);
        Skriv(p.txtStolpBredd, QString::fromUtf16(fel));
        Tabb(p.txtStolpBredd);
        EXPECT_EQ(p.txtStolpBredd.Text(), QStringLiteral("3"));
        EXPECT_EQ(RitVerktygsVal()[18], QStringLiteral("3"));
    }
    Skriv(p.txtStolpBredd, QStringLiteral("2,5"));
    Tabb(p.txtStolpBredd);
    EXPECT_EQ(RitVerktygsVal()[18], QStringLiteral("2,5"));
    // The tab key went on into row 1's text, which emptied it.
    EXPECT_TRUE(RitVerktygsVal()[21].isEmpty());
    Skriv(p.txtT(1), QStringLiteral("A"));
    Skriv(p.txtV(3), QStringLiteral("5"));
    Skriv(p.txtT(12), QStringLiteral("5"));
    Skriv(p.txtT(17), QStringLiteral("X"));
    Skriv(p.txtV(17), QStringLiteral("7"));
    dialoger->VäntaMeddelande(kFörMångaStolpar, Svar::OK, kMåttRubrik);
    Klicka(p.cmdFörhandsgranska);
    EXPECT_FALSE(p.lblMåtten.Visible());
    Skriv(p.txtV(17), QString());
    Klicka(p.cmdFörhandsgranska);
    EXPECT_TRUE(p.lblMåtten.Visible());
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
