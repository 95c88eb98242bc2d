// The stem-and-leaf and box-plot tools, driven by mouse: the chooser's
// example through sorting, the worked median and quartiles, the hand-over
// to the box plot and the page window to the printer; a sweep of every count
// 1..50 against a halves rule of the test's own; the data sets' five-number
// summaries; the refusals; and the printout that equals the page picture.
#include "tests/tools/ritverktygstest.h"

#include "figures/utdiagram.h"
#include "output/frmsidor.h"
#include "platform/inspelningsyta.h"
#include "tools/ritverktyg/frmritaladagram.h"
#include "tools/ritverktyg/frmstambladsdiagram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <random>

namespace zok::test {
namespace {

class Stambladsverktyget : public Ritverktygstest {
protected:
    static frmStambladsdiagram& s() { return Fönster<frmStambladsdiagram>(); }
    static frmRitaLådagram& l() { return Fönster<frmRitaLådagram>(); }
    static frmSidor& sidor() { return Fönster<frmSidor>(); }
    // Values typed into boxes 1.., the rest emptied.
    static void SättVärden(const QStringList& t) {
        for (int i = 1; i <= kStambladsRutor; ++i) s().Text1(i).SetText(i <= t.size() ? t.at(i - 1) : QString());
    }
    static QStringList Rutor(int n) {
        QStringList t;
        for (int i = 1; i <= n; ++i) t << s().Text1(i).Text();
        return t;
    }
    static QStringList Lådan() {
        return {l().txtLägsta.Text(), l().txtNedre.Text(), l().txtMedian.Text(), l().txtÖvre.Text(),
                l().txtHögsta.Text()};
    }
    // Sorts, shows the three steps and hands over.
    static void TillLådan() {
        Klicka(s().cmdSortera);
        Klicka(s().cmdVisaMedian);
        Klicka(s().cmdNedreKv);
        Klicka(s().cmdVisaÖvreKv);
        Klicka(s().cmdRitaLadagram);
    }
};

// Every primitive of two drawings but clearing and ending the document.
void FörväntaSammaRitning(const InspelningsYta& a, const InspelningsYta& b) {
    std::vector<Ritning> x, y;
    for (const Ritning& r : a.Logg())
        if (r.slag != Ritslag::Rensa && r.slag != Ritslag::Avsluta) x.push_back(r);
    for (const Ritning& r : b.Logg())
        if (r.slag != Ritslag::Rensa && r.slag != Ritslag::Avsluta) y.push_back(r);
    ASSERT_EQ(x.size(), y.size());
    ASSERT_GT(x.size(), 10U);
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_EQ(x[i].text, y[i].text) << i;
        EXPECT_EQ(x[i].x1, y[i].x1) << i;
        EXPECT_EQ(x[i].y1, y[i].y1) << i;
        EXPECT_EQ(x[i].x2, y[i].x2) << i;
        EXPECT_EQ(x[i].y2, y[i].y2) << i;
        EXPECT_EQ(x[i].läge.fet, y[i].läge.fet) << i;
    }
}

// A number shown with a decimal comma, exactly, as a whole count of 10^-d.
long long Skalat(const QString& text, int d) {
    const QStringList delar = QString(text).replace(u'.', u',').split(u',');
    const bool negativ = text.startsWith(u'-');
    QString dec = delar.size() > 1 ? delar[1] : QString();
    EXPECT_LE(dec.size(), d) << text.toStdString();
    dec = dec.leftJustified(d, u'0');
    long long v = std::llabs(delar[0].toLongLong());
    for (QChar c : dec) v = v * 10 + c.digitValue();
    return negativ ? -v : v;
}

TEST_F(Stambladsverktyget, FranValjarenGenomStegenTillLadanOchPapperet) {
    ÖppnaVerktyg(9);
    ASSERT_TRUE(s().Visas());
    EXPECT_EQ(s().Caption(), QStringLiteral("Rita ett stambladsdiagram  ZOKX version 2023-08-22"));
    EXPECT_EQ(s().txtDiagramRubrik.Text(), QStringLiteral("Resultat på matteprovet"));
    EXPECT_EQ(s().txtStorlek.Text(), QStringLiteral("180"));
    EXPECT_EQ(s().Text1(25).Text(), QStringLiteral("17"));
    EXPECT_TRUE(s().Text1(26).Text().isEmpty());
    for (Knapp* k : {&s().cmdVisaMedian, &s().cmdNedreKv, &s().cmdVisaÖvreKv, &s().cmdRitaLadagram})
        EXPECT_FALSE(k->Enabled());
    // The last box of the grid ends above the bottom row of buttons, left of the preview.
    EXPECT_LT(s().Text1(50).Top() + s().Text1(50).Height(), s().cmdRensa.Top());
    EXPECT_LT(s().Text1(50).Left() + s().Text1(50).Width(), s().pctRuta.Left());

    Klicka(s().cmdFörhandsgranska);
    EXPECT_EQ(s().txtAntalTal.Text(), QStringLiteral("25"));
    EXPECT_EQ(s().txtAntaldecimaler.Text(), QStringLiteral("0"));
    EXPECT_EQ(s().lblMåtten.Caption(), QStringLiteral("  180 mm vid utskrift  "));

    Klicka(s().cmdSortera);
    EXPECT_EQ(Rutor(25).join(u' '),
              QStringLiteral("3 4 7 8 8 11 17 17 17 19 19 20 23 25 25 26 29 29 32 33 33 36 37 40 40"));
    EXPECT_EQ(RitVerktygsVal()[1], QStringLiteral("3"));   // the entries follow
    EXPECT_TRUE(StambladSorterat());
    Klicka(s().cmdVisaMedian);
    EXPECT_EQ(s().lblMedianText1.Caption(), QStringLiteral("Mitt emellan Tal 1 och Tal 25 "));
    EXPECT_EQ(s().lblMedianText2.Caption(), QStringLiteral("(1 + 25)/2 = 26/2 = 13 "));
    EXPECT_EQ(s().lblMedianText3.Caption(), QStringLiteral("Talet nummer 13 är mediantalet "));
    EXPECT_EQ(s().lblMedianText4.Caption(), QStringLiteral("Medianen är 23"));
    EXPECT_EQ(s().Text1(13).BackColor(), kMedianFärg);
    EXPECT_EQ(s().Text1(1).BackColor(), kÄndarFärg);
    EXPECT_EQ(s().Text1(25).BackColor(), kÄndarFärg);
    Klicka(s().cmdNedreKv);
    EXPECT_EQ(s().lblNedreKv1.Caption(), QStringLiteral("Mitt emellan Tal 1 och Tal 13 (mediantalet)"));
    EXPECT_EQ(s().lblNedreKv2.Caption(), QStringLiteral("(1 + 13)/2 = 14/2 = 7 "));
    EXPECT_EQ(s().lblNedreKv3.Caption(), QStringLiteral("Talet nummer 7 är nedre kvartiltalet "));
    EXPECT_EQ(s().Text1(7).BackColor(), kNedreFärg);
    EXPECT_FALSE(s().cmdRitaLadagram.Enabled());
    Klicka(s().cmdVisaÖvreKv);
    EXPECT_EQ(s().lblÖvreKv1.Caption(), QStringLiteral("Mitt emellan Tal 13 (mediantalet) och Tal 25"));
    EXPECT_EQ(s().lblÖvrekv2.Caption(), QStringLiteral("(13 + 25)/2 = 38/2 = 19 "));
    EXPECT_EQ(s().lblÖvrekv4.Caption(), QStringLiteral("Övre kvartilen är 32"));
    EXPECT_EQ(s().Text1(19).BackColor(), kÖvreFärg);
    ASSERT_TRUE(s().cmdRitaLadagram.Enabled());
    Klicka(s().cmdTaBortFärgerna);
    EXPECT_EQ(s().Text1(13).BackColor(), kVit);
    EXPECT_EQ(s().lblMedianText4.Caption(), QStringLiteral("Medianen är 23"));

    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    const QDir artefakter(QStringLiteral(ZOK_ARTEFAKTER));
    Klicka(s().cmdVisaMedian);
    Klicka(s().cmdFörhandsgranska);
    s().Widget()->grab().toImage().save(artefakter.filePath(QStringLiteral("ritverktyg-3-stamblad.png")));

    // To the box plot and back: the sorted values are still there.
    Klicka(s().cmdRitaLadagram);
    ASSERT_TRUE(l().Visas());
    EXPECT_FALSE(s().Laddat());
    EXPECT_EQ(Lådan().join(u';'), QStringLiteral("3;17;23;32;40"));
    EXPECT_EQ(l().txtDiagramRubrik.Text(), QStringLiteral("Resultat på matteprovet"));
    EXPECT_EQ(l().txtStorlek.Text(), QStringLiteral("180"));
    EXPECT_TRUE(LådagramFrånStamblad());
    EXPECT_FALSE(Layout().FrånRitverktyg);
    dialoger->VäntaMeddelande(kFrågaBacka, Svar::Avbryt, kBackaLådaRubrik);
    Klicka(l().cmdBacka);
    EXPECT_FALSE(s().Laddat());
    dialoger->VäntaMeddelande(kFrågaBacka, Svar::OK, kBackaLådaRubrik);
    Klicka(l().cmdBacka);
    ASSERT_TRUE(s().Visas());
    EXPECT_TRUE(l().Laddat());
    EXPECT_FALSE(LådagramFrånStamblad());
    EXPECT_EQ(s().Text1(2).Text(), QStringLiteral("4"));
    EXPECT_FALSE(s().cmdVisaMedian.Enabled());

    // Sorted again, a size of its own, then to the page window and the printer.
    Klicka(s().cmdSortera);
    Skriv(s().txtStorlek, QStringLiteral("120"));
    Skriv(s().txtHöger, QStringLiteral("30"));
    InspelningsYta sidbild;
    SättUt(&sidbild);
    s().RitaFiguren(2);
    Klicka(s().cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    EXPECT_FALSE(s().Laddat());
    EXPECT_TRUE(RitVerktygAktivt()[9]);
    EXPECT_EQ(sidor().cmdSkrivUt.Caption(), QStringLiteral("Skriv ut "));
    dialoger->VäntaInmatning(kFrågaLinjefaktor, QStringLiteral("1"), kLinjefaktorRubrik);
    Klicka(sidor().cmdSkrivUt);
    ASSERT_EQ(pdf->Filer().size(), 1U);
    // The window printing re-created draws the page picture: size, place, bold leaves.
    EXPECT_EQ(s().txtStorlek.Text(), QStringLiteral("120"));
    InspelningsYta papper;
    SättUt(&papper);
    s().RitaFiguren(3);
    FörväntaSammaRitning(sidbild, papper);
    int feta = 0;
    for (const Ritning& r : papper.Logg())
        if (r.slag == Ritslag::Text && r.läge.fet && r.text.trimmed() != QStringLiteral("Resultat på matteprovet"))
            ++feta;
    EXPECT_GT(feta, 0);
    SättUt(nullptr);

    // Back from the page window; the summary to the box plot with every mark
    // ticked and printed too: both printouts on one review sheet.
    Klicka(sidor().cmdBacka5);
    ASSERT_TRUE(s().Visas());
    EXPECT_FALSE(RitVerktygAktivt()[9]);
    TillLådan();
    ASSERT_TRUE(l().Visas());
    for (int i = 1; i <= 8; ++i) KlickaVal(l().chk(i));
    Skriv(l().txtSkalText, QStringLiteral("Antal ratt svar"));
    Klicka(l().cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    dialoger->VäntaInmatning(kFrågaLinjefaktor, QStringLiteral("1"), kLinjefaktorRubrik);
    Klicka(sidor().cmdSkrivUt);
    ASSERT_EQ(pdf->Filer().size(), 2U);
    const QString ut = artefakter.filePath(QStringLiteral("ritverktyg-3.pdf"));
    QFile::remove(ut);
    QProcess::execute(QStringLiteral("pdfunite"), {pdf->Filer()[0], pdf->Filer()[1], ut});
    EXPECT_TRUE(QFileInfo::exists(ut));

    // Back to the box plot, to the stem-and-leaf tool, to the chooser.
    Klicka(sidor().cmdBacka5);
    ASSERT_TRUE(l().Visas());
    dialoger->VäntaMeddelande(kFrågaBacka, Svar::OK, kBackaLådaRubrik);
    Klicka(l().cmdBacka);
    ASSERT_TRUE(s().Visas());
    dialoger->VäntaMeddelande(kFrågaBacka, Svar::OK, kFrågaBackaRubrik);
    Klicka(s().cmdBacka);
    EXPECT_TRUE(Fönster<frmRitaGeometriochDiagram>().Visas());
    EXPECT_TRUE(RitVerktygsVal()[1].isEmpty());
}

TEST_F(Stambladsverktyget, LadagrammetFranValjarenTillPapperetOchSidbildenSkrivsUt) {
    ÖppnaVerktyg(10);
    ASSERT_TRUE(l().Visas());
    EXPECT_EQ(l().Caption(), QStringLiteral("Rita ett lådagram  ZOKX version 2023-08-22"));
    EXPECT_EQ(Lådan().join(u';'), QStringLiteral("-0.094;-0.07;-0.064;0.002;0.02"));
    EXPECT_EQ(l().txtSkalText.Text(), QStringLiteral("Avvikelse (mm)"));
    EXPECT_EQ(l().txtStorlek.Text(), QStringLiteral("180"));
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(l().chk(i).Value(), 0) << i;
    // Every check box stands on its label's row.
    EXPECT_EQ(l().chk(8).Top(), l().lblVisaVarBredd.Top());

    // Continue reads the boxes: the example goes to the page without a preview.
    KlickaVal(l().chk(3));
    KlickaVal(l().chk(8));
    Skriv(l().txtStorlek, QStringLiteral("150"));
    Klicka(l().cmdFortsätta);
    ASSERT_TRUE(sidor().Visas());
    InspelningsYta sidbild;
    SättUt(&sidbild);
    l().RitaFiguren(2);
    EXPECT_TRUE(l().Laddat());
    EXPECT_TRUE(RitVerktygAktivt()[10]);
    EXPECT_EQ(l().Värdena()[2], -0.064F);
    // What is typed or ticked after continue does not reach the printout.
    l().txtMedian.SetText(QStringLiteral("0"));
    l().chk(3).SetValue(0);
    l().txtSkalText.SetText(QStringLiteral("annat"));
    dialoger->VäntaInmatning(kFrågaLinjefaktor, QStringLiteral("1"), kLinjefaktorRubrik);
    Klicka(sidor().cmdSkrivUt);
    ASSERT_EQ(pdf->Filer().size(), 1U);
    InspelningsYta papper;
    SättUt(&papper);
    l().RitaFiguren(3);
    FörväntaSammaRitning(sidbild, papper);
    EXPECT_TRUE(papper.Texter().join(u'|').contains(QStringLiteral("Median -0,064")));
    EXPECT_TRUE(papper.Texter().join(u'|').contains(QStringLiteral("Avvikelse (mm)")));
    SättUt(nullptr);
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    const QDir artefakter(QStringLiteral(ZOK_ARTEFAKTER));
    // Back on the page window, back again to the chooser: the window stays
    // loaded and keeps its ticks and size when opened again.
    Klicka(sidor().cmdBacka5);
    ASSERT_TRUE(l().Visas());
    Klicka(l().cmdFörhandsgranska);
    l().Widget()->grab().toImage().save(artefakter.filePath(QStringLiteral("ritverktyg-3-lada.png")));
    dialoger->VäntaMeddelande(kFrågaBacka, Svar::OK, kBackaLådaRubrik);
    Klicka(l().cmdBacka);
    ASSERT_TRUE(Fönster<frmRitaGeometriochDiagram>().Visas());
    EXPECT_FALSE(Layout().FrånRitverktyg);
    EXPECT_TRUE(l().Laddat());
    frmRitaGeometriochDiagram& v = Fönster<frmRitaGeometriochDiagram>();
    KlickaVal(v.optVälj(10));
    Klicka(v.cmdFortsätta);
    EXPECT_EQ(l().txtMedian.Text(), QStringLiteral("-0.064"));
    EXPECT_EQ(l().chk(8).Value(), 1);
    EXPECT_EQ(l().txtStorlek.Text(), QStringLiteral("150"));
}

TEST_F(Stambladsverktyget, LadagrammetGodtarLikaGrannarMenInteFallandeOchKollarForst) {
    ÖppnaVerktyg(10);
    struct Fall {
        const char* namn;
        QStringList tal;
        bool godtas;
    };
    const Fall fall[] = {
        {"växande", {"1", "2", "3", "4", "5"}, true},
        {"lika grannar", {"2", "3", "3", "3,5", "5"}, true},
        {"komma och punkt", {"-1,35", "-1.25", "-1,18", "-1,005", "-0,89"}, true},
        {"fallande", {"4", "3", "2", "1", "0"}, false},
        {"inget omfång", {"3", "3", "3", "3", "3"}, false},
        {"tomma rutor", {"", "", "", "", ""}, false},
    };
    Textruta* rutor[] = {&l().txtLägsta, &l().txtNedre, &l().txtMedian, &l().txtÖvre, &l().txtHögsta};
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        for (int i = 0; i < 5; ++i) rutor[i]->SetText(f.tal.at(i));
        if (!f.godtas) dialoger->VäntaMeddelande(kIntePåVäg, Svar::OK, kIntePåVägRubrik);
        Klicka(l().cmdFörhandsgranska);
        EXPECT_EQ(l().lblMåtten.Visible(), f.godtas);
        l().lblMåtten.SetVisible(false);
    }
    // A preview of 1..5, then the median typed over: continue reads the boxes
    // and refuses before anything is flagged or opened.
    for (int i = 0; i < 5; ++i) rutor[i]->SetText(QString::number(i + 1));
    Klicka(l().cmdFörhandsgranska);
    Skriv(l().txtMedian, QStringLiteral("9"));
    dialoger->VäntaMeddelande(kIntePåVäg, Svar::OK, kIntePåVägRubrik);
    Klicka(l().cmdFortsätta);
    EXPECT_FALSE(sidor().Laddat());
    EXPECT_FALSE(RitVerktygAktivt()[10]);
    EXPECT_FALSE(Layout().FrånRitverktyg);
}

TEST_F(Stambladsverktyget, DatasetensFemtalssammanfattningar) {
    ÖppnaVerktyg(9);
    struct Fall {
        int set;
        const char16_t* femtal;
        const char16_t* rubrik;
    };
    const Fall fall[] = {
        {2, u"180;197;218,5;231;289", u"Bowlingresultat"},
        {3, u"-1,35;-1,25;-1,18;-1,005;-0,89", u"Räntor"},
        {4, u"-0,035;-0,025;-0,018;0,004;0,032", u"Mätfel"},
        {1, u"2;22;29;38;50", u"Provresultat"},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.set);
        s().Show();
        KlickaVal(s().optDemo(f.set));
        Klicka(s().cmdTestaDemo);
        EXPECT_EQ(s().txtDiagramRubrik.Text(), QString::fromUtf16(f.rubrik));
        if (f.set == 3) {
            // Negative values with two decimals: the longest explanation lines.
            Klicka(s().cmdSortera);
            for (Knapp* k : {&s().cmdVisaMedian, &s().cmdNedreKv, &s().cmdVisaÖvreKv}) Klicka(*k);
            Klicka(s().cmdFörhandsgranska);
            QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
            s().Widget()->grab().toImage().save(
                QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("ritverktyg-3-rantor.png")));
        }
        TillLådan();
        ASSERT_TRUE(l().Visas());
        EXPECT_EQ(Lådan().join(u';'), QString::fromUtf16(f.femtal));
        Klicka(l().cmdFörhandsgranska);
        EXPECT_TRUE(l().lblMåtten.Visible());
    }
    // The data set chosen last is loaded after the window was re-created,
    // though no option shows it.
    s().Show();
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(s().optDemo(i).Value());
    Klicka(s().cmdTestaDemo);
    EXPECT_EQ(s().Text1(41).Text(), QStringLiteral("36"));
    EXPECT_EQ(s().txtAntaldecimaler.Text(), QStringLiteral("0"));
    // Set 4 shows box 17 as 0 until sorted; sorting writes three decimals.
    KlickaVal(s().optDemo(4));
    Klicka(s().cmdTestaDemo);
    EXPECT_EQ(s().Text1(17).Text(), QStringLiteral("0"));
    EXPECT_TRUE(s().Text1(29).Text().isEmpty());
    Klicka(s().cmdSortera);
    EXPECT_EQ(s().Text1(20).Text(), QStringLiteral("0,000"));
}

TEST_F(Stambladsverktyget, SorteringenTarDeFlestaDecimalernaOchMedelvardenArExakta) {
    ÖppnaVerktyg(9);
    struct Fall {
        const char* namn;
        QStringList tal;
        const char16_t* sorterade;
        const char16_t* median;
        const char16_t* decimaler;
    };
    const Fall fall[] = {
        {"lika tal byter inte plats", {"5", "3", "5", "1"}, u"1 3 5 5", u"Medianen är (3 + 5) / 2 = 4", u"0"},
        {"flest decimaler", {"7", "2,4"}, u"2,4 7,0", u"Medianen är (2,4 + 7,0) / 2 = 4,7", u"1"},
        {"punkten som komma", {"1.5", "2"}, u"1,5 2,0", u"Medianen är (1,5 + 2,0) / 2 = 1,75", u"1"},
        {"en decimal mer", {"0,003", "0,002"}, u"0,002 0,003", u"Medianen är (0,002 + 0,003) / 2 = 0,0025", u"3"},
        {"negativt i parentes", {"-2", "-3"}, u"-3 -2", u"Medianen är (-3 + (-2)) / 2 = -2,5", u"0"},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        SättVärden(f.tal);
        Klicka(s().cmdSortera);
        EXPECT_EQ(Rutor(static_cast<int>(f.tal.size())).join(u' '), QString::fromUtf16(f.sorterade));
        EXPECT_EQ(s().txtAntaldecimaler.Text(), QString::fromUtf16(f.decimaler));
        Klicka(s().cmdVisaMedian);
        EXPECT_EQ(s().lblMedianText4.Caption(), QString::fromUtf16(f.median));
    }
    // Counts divisible by 4 and even counts work on the half.
    SättVärden({"1", "2", "3", "4", "5", "6", "7", "8"});
    Klicka(s().cmdSortera);
    Klicka(s().cmdVisaMedian);
    EXPECT_EQ(s().lblMedianText2.Caption(), QStringLiteral("(1 + 8)/2 = 9/2 = 4,5 "));
    Klicka(s().cmdNedreKv);
    EXPECT_EQ(s().lblNedreKv1.Caption(), QStringLiteral("Mitt emellan Tal 1 och Tal 4"));
    EXPECT_EQ(s().lblNedreKv2.Caption(), QStringLiteral("(1 + 4)/2 = 5/2 = 2,5 "));
    EXPECT_EQ(s().lblNedreKv3.Caption(), QStringLiteral("Talen nummer 2 och 3 bildar nedre kartilen "));
    EXPECT_EQ(s().lblNedreKv4.Caption(), QStringLiteral("Nedre kvartilen är (2 + 3) / 2 = 2,5"));
    Klicka(s().cmdVisaÖvreKv);
    EXPECT_EQ(s().lblÖvreKv1.Caption(), QStringLiteral("Mitt emellan Tal 5 och Tal 8"));
    EXPECT_EQ(s().lblÖvrekv2.Caption(), QStringLiteral("(5 + 8)/2 = 13/2 = 6,5 "));
    EXPECT_EQ(s().lblÖvrekv3.Caption(), QStringLiteral("Talen nummer 6 och 7 bildar övre kartilen "));
    SättVärden({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    Klicka(s().cmdSortera);
    Klicka(s().cmdNedreKv);
    EXPECT_EQ(s().lblNedreKv2.Caption(), QStringLiteral("(1 + 5)/2 = 6/2 = 3 "));
    EXPECT_EQ(s().lblNedreKv3.Caption(), QStringLiteral("Talet nummer 3 är nedre kvartiltalet "));
    // Real data with equal values hands over a non-decreasing summary the box plot takes.
    SättVärden({"2", "3", "3", "3", "3", "4", "5"});
    TillLådan();
    EXPECT_EQ(Lådan().join(u';'), QStringLiteral("2;3;3;3,5;5"));
    Klicka(l().cmdFörhandsgranska);
    EXPECT_TRUE(l().lblMåtten.Visible());
}

TEST_F(Stambladsverktyget, AndradeVardenStangerForklaringarnaOchOverlamningen) {
    ÖppnaVerktyg(9);
    KlickaVal(s().optDemo(1));
    Klicka(s().cmdTestaDemo);
    Klicka(s().cmdSortera);
    Klicka(s().cmdVisaMedian);
    // A data set loaded: nothing to explain or hand over until sorted.
    KlickaVal(s().optDemo(2));
    Klicka(s().cmdTestaDemo);
    for (Knapp* k : {&s().cmdVisaMedian, &s().cmdNedreKv, &s().cmdVisaÖvreKv, &s().cmdRitaLadagram})
        EXPECT_FALSE(k->Enabled());
    EXPECT_FALSE(StambladSorterat());
    // Sorted, both quartiles shown: the median of set 1 does not count.
    Klicka(s().cmdSortera);
    Klicka(s().cmdNedreKv);
    Klicka(s().cmdVisaÖvreKv);
    EXPECT_FALSE(s().cmdRitaLadagram.Enabled());
    Klicka(s().cmdVisaMedian);
    ASSERT_TRUE(s().cmdRitaLadagram.Enabled());
    // An edit typed into a box closes everything again; so does clearing.
    Skriv(s().Text1(3), QStringLiteral("300"));
    EXPECT_FALSE(s().cmdRitaLadagram.Enabled());
    EXPECT_FALSE(s().cmdVisaMedian.Enabled());
    EXPECT_EQ(RitVerktygsVal()[3], QStringLiteral("300"));
    Klicka(s().cmdSortera);
    TillLådan();
    EXPECT_EQ(Lådan().join(u';'), QStringLiteral("180;198;221;240;300"));
    s().Show();
    Klicka(s().cmdSortera);
    Klicka(s().cmdRensa);
    EXPECT_FALSE(s().cmdVisaMedian.Enabled());
    EXPECT_TRUE(s().lblMedianText4.Caption().isEmpty());
    EXPECT_TRUE(RitVerktygsVal()[1].isEmpty());
    // No values: a message instead of the buttons.
    dialoger->VäntaMeddelande(kIngaTalAttSortera, Svar::OK, kStambladRubrik);
    Klicka(s().cmdSortera);
    EXPECT_FALSE(s().cmdVisaMedian.Enabled());
    dialoger->VäntaMeddelande(kIngetAttRita, Svar::OK, kStambladRubrik);
    Klicka(s().cmdFörhandsgranska);
}

// The colours of the median and quartile steps mark values of the data set
// they were shown for: a box emptied, by another data set or by the
// teacher, stands plain white again, and so does every box the new set
// fills.
TEST_F(Stambladsverktyget, TömdaRutorFårSinaVanligaFärger) {
    ÖppnaVerktyg(9);
    KlickaVal(s().optDemo(1));
    Klicka(s().cmdTestaDemo);
    Klicka(s().cmdSortera);
    for (Knapp* k : {&s().cmdVisaMedian, &s().cmdNedreKv, &s().cmdVisaÖvreKv}) Klicka(*k);
    // Set 1's 41 values: the ends, the median (21st) and the quartiles
    // (11th, 31st) coloured.
    EXPECT_EQ(s().Text1(41).BackColor(), kÄndarFärg);
    EXPECT_EQ(s().Text1(21).BackColor(), kMedianFärg);
    EXPECT_EQ(s().Text1(31).BackColor(), kÖvreFärg);
    // Set 4 has 28 values: boxes 29 to 50 are emptied, the rest filled anew.
    KlickaVal(s().optDemo(4));
    Klicka(s().cmdTestaDemo);
    ASSERT_TRUE(s().Text1(41).Text().isEmpty());
    ASSERT_FALSE(s().Text1(28).Text().isEmpty());
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(s().Text1(i).BackColor(), kVit) << "ruta " << i;
    // Coloured again, then one box emptied by the teacher.
    Klicka(s().cmdSortera);
    Klicka(s().cmdVisaMedian);
    ASSERT_EQ(s().Text1(28).BackColor(), kÄndarFärg);
    Skriv(s().Text1(28), QString());
    EXPECT_TRUE(s().Text1(28).Text().isEmpty());
    EXPECT_EQ(s().Text1(28).BackColor(), kVit);
    EXPECT_EQ(s().Text1(1).BackColor(), kÄndarFärg);
}

TEST_F(Stambladsverktyget, VardenSomRaknasRitasOchForklarasOlikaVagras) {
    ÖppnaVerktyg(9);
    struct Fall {
        const char* namn;
        QStringList tal;
        QString meddelande;
        QString rubrik;
    };
    const Fall fall[] = {
        {"tal efter en tom ruta", {"1", "2", "", "4"}, TalEfterTomRutaText(3, 4), kStambladRubrik},
        {"inget tal", {"1", "2x", "3"}, QStringLiteral("I ruta 2 står inget tal, utan ´´2x´´. "), kStambladRubrik},
        {"över 10000", {"1", "10000,5"}, FörStortTalText(2), kStambladRubrik},
        {"under -10000", {"-10001", "1"}, FörStortTalText(1), kStambladRubrik},
        {"fyra decimaler", {"1", "2", "0,0001"}, FörMångaDecimalerText(3), kStambladRubrik},
        {"över 14 stammar", {"1", "150"}, kFörMångaRaderText, kFörMångaRaderRubrik},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        SättVärden(f.tal);
        s().lblMåtten.SetVisible(false);
        dialoger->VäntaMeddelande(f.meddelande, Svar::OK, f.rubrik);
        Klicka(s().cmdFörhandsgranska);
        EXPECT_FALSE(s().lblMåtten.Visible());
        dialoger->VäntaMeddelande(f.meddelande, Svar::OK, f.rubrik);
        Klicka(s().cmdSortera);
        EXPECT_FALSE(s().cmdVisaMedian.Enabled());
        EXPECT_EQ(s().Text1(1).Text(), f.tal.at(0));
        dialoger->VäntaMeddelande(f.meddelande, Svar::OK, f.rubrik);
        Klicka(s().cmdFortsätta);
        EXPECT_FALSE(sidor().Laddat());
        EXPECT_FALSE(RitVerktygAktivt()[9]);
    }
    // Fourteen stems are drawn: 0..139.
    SättVärden({"0", "139"});
    Klicka(s().cmdFörhandsgranska);
    EXPECT_TRUE(s().lblMåtten.Visible());
}

// A long tiny number is refused for its decimals as a short one is, and a
// large number, however it is written, for its size: the messages as the
// window shows them for a value typed into box 3.
TEST_F(Stambladsverktyget, LangaSmaTalHarForMangaDecimalerStoraArForStora) {
    ÖppnaVerktyg(9);
    dialoger->TillåtAlla();
    const auto Visat = [&](const QString& tal) {
        SättVärden({QStringLiteral("1"), QStringLiteral("2")});
        s().lblMåtten.SetVisible(false);
        Skriv(s().Text1(3), tal);
        const std::size_t före = dialoger->VisadeMeddelanden().size();
        Klicka(s().cmdFörhandsgranska);
        EXPECT_EQ(dialoger->VisadeMeddelanden().size(), före + 1) << tal.toStdString();
        return dialoger->VisadeMeddelanden().empty() ? QString() : dialoger->VisadeMeddelanden().back().text;
    };
    const QString decimaler = QStringLiteral("Talet i ruta 3 har för många decimaler: högst 3 går att rita. ");
    const QString stort = QStringLiteral("Talet i ruta 3 är för stort: talen måste ligga mellan -10000 och 10000. ");
    const struct {
        const char* tal;
        const QString& meddelande;
    } fall[] = {
        {"0,00001", decimaler},
        {"0,0000000000000001", decimaler},
        {"-0,0000000000000000000000000001", decimaler},
        {"000000000000000000000,00001", decimaler},
        {"9999,99999999999999999999", decimaler},
        {"10000,00000000000000000000", decimaler},
        {"10000,00000000000000000001", stort},
        {"-10000,000000000000000000001", stort},
        {"10001", stort},
        {"123456789012345678901234", stort},
    };
    for (const auto& f : fall) {
        const QString tal = QString::fromUtf8(f.tal);
        const QString visat = Visat(tal);
        EXPECT_EQ(visat, f.meddelande) << f.tal;
        EXPECT_FALSE(s().lblMåtten.Visible()) << f.tal;
    }
    // Three decimals are drawn without a message, also after leading zeros.
    SättVärden({QStringLiteral("0,002"), QStringLiteral("0,005")});
    Skriv(s().Text1(3), QStringLiteral("0000000000000000000,001"));
    const std::size_t före = dialoger->VisadeMeddelanden().size();
    Klicka(s().cmdFörhandsgranska);
    EXPECT_EQ(dialoger->VisadeMeddelanden().size(), före);
    EXPECT_TRUE(s().lblMåtten.Visible());
}

TEST(Stambladsvarden, EnRutasTalLasesExaktEllerInte) {
    struct Fall {
        const char16_t* text;
        bool tal;
        long long heltal;
        int decimaler;
    };
    const Fall fall[] = {
        {u"12,50", true, 1250, 2}, {u" -0.5 ", true, -5, 1}, {u"+3", true, 3, 0},   {u",5", true, 5, 1},
        {u"5,", true, 5, 0},       {u"-0", true, 0, 0},      {u"", false, 0, 0},    {u"-", false, 0, 0},
        {u"1,2,3", false, 0, 0},   {u"2x", false, 0, 0},     {u"1e5", false, 0, 0}, {u"1 000", true, 1000, 0},
        {u"\u00A02,5\u2009", true, 25, 1}, {u"-1\u202F000,25", true, -100025, 2}, {u"10 00", false, 0, 0},
        {u"\u0663", false, 0, 0},
        // Leading zeros carry nothing; decimals past 18 digits end in a 1
        // when what is cut is not all zeros.
        {u"0,0000000000000001", true, 1, 16}, {u"-00000000000000000007,5", true, -75, 1},
        {u"0,000000000000000000120", true, 1, 18}, {u"1,00000000000000000000", true, 100000000000000000, 17},
    };
    for (const Fall& f : fall) {
        const std::optional<Decimaltal> t = LäsDecimaltal(QString::fromUtf16(f.text));
        ASSERT_EQ(t.has_value(), f.tal) << QString::fromUtf16(f.text).toStdString();
        if (!t) continue;
        EXPECT_EQ(t->heltal, f.heltal);
        EXPECT_EQ(t->decimaler, f.decimaler);
    }
    // A text longer than any value the tool takes reads as too large, not as overflow.
    const auto läst = LäsStambladsrutor({QStringLiteral("1"), QStringLiteral("-123456789012345678901234")},
                                        kIngetAttRita);
    ASSERT_TRUE(std::holds_alternative<Stambladsvägran>(läst));
    EXPECT_EQ(std::get<Stambladsvägran>(läst).text, FörStortTalText(2));
}

// For every count 1..50, seeded values with 0..3 decimals and negatives:
// the boxes named and coloured, the bold leaves and the five numbers handed
// over are those of the halves rule (an odd count's median in both halves),
// every number exact.
TEST_F(Stambladsverktyget, VarjeAntalFoljerHalvregeln) {
    ÖppnaVerktyg(9);
    std::mt19937 slump(97);
    for (int n = 1; n <= kStambladsRutor; ++n) {
        SCOPED_TRACE(n);
        s().Show();
        const int d = static_cast<int>(slump() % 4);
        long long p = 1;
        for (int i = 0; i < d; ++i) p *= 10;
        // At most 14 stems: values within 130 units of the last place.
        const long long bas = (static_cast<long long>(slump() % 200) - 100) * 10;
        std::vector<long long> v;
        QStringList texter;
        int D = 0;
        for (int i = 0; i < n; ++i) {
            const long long x = bas + static_cast<long long>(slump() % 130) - 60;
            v.push_back(x);
            QString t = (x < 0 ? QStringLiteral("-") : QString()) + QString::number(std::llabs(x) / p);
            QString dec = d == 0 ? QString() : QString::number(std::llabs(x) % p).rightJustified(d, u'0');
            if (slump() % 2) {
                while (dec.endsWith(u'0')) dec.chop(1);
            }
            if (!dec.isEmpty()) t += (slump() % 2 ? QStringLiteral(",") : QStringLiteral(".")) + dec;
            D = std::max<int>(D, static_cast<int>(dec.size()));
            texter << t;
        }
        SättVärden(texter);
        std::vector<long long> S = v;
        std::sort(S.begin(), S.end());
        long long q = 1;
        for (int i = D; i < d; ++i) q *= 10;
        for (long long& x : S) x /= q;   // the values in units of the common last place
        // The halves rule: positions of the middle of boxes från..till.
        const auto Mitt = [](int från, int till) {
            const int k = till - från + 1;
            return std::pair{från + (k - 1) / 2, från + k / 2};
        };
        const int h = n / 2;   // an odd count's median is box h + 1
        const std::pair<int, int> väntat[3] = {Mitt(1, n), n % 2 ? Mitt(1, h + 1) : Mitt(1, h),
                                               Mitt(h + 1, n)};
        Klicka(s().cmdSortera);
        for (int i = 0; i < n; ++i) EXPECT_EQ(Skalat(s().Text1(i + 1).Text(), D), S[static_cast<std::size_t>(i)]) << i;
        Knapp* knappar[3] = {&s().cmdVisaMedian, &s().cmdNedreKv, &s().cmdVisaÖvreKv};
        const Färg färger[3] = {kMedianFärg, kNedreFärg, kÖvreFärg};
        Etikett* rad3[3] = {&s().lblMedianText3, &s().lblNedreKv3, &s().lblÖvrekv3};
        for (int k = 0; k < 3; ++k) {
            Klicka(*knappar[k]);
            const auto [a, b] = väntat[k];
            for (int ruta : {a, b}) {
                const bool ände = k == 0 && (ruta == 1 || ruta == n);
                EXPECT_EQ(s().Text1(ruta).BackColor(), ände ? kÄndarFärg : färger[k]) << k << " " << ruta;
            }
            EXPECT_TRUE(rad3[k]->Caption().startsWith(a == b ? QStringLiteral("Talet nummer %1 ").arg(a)
                                                             : QStringLiteral("Talen nummer %1 och %2 ").arg(a).arg(b)))
                << rad3[k]->Caption().toStdString();
        }
        // Bold leaves: the last digits of the named boxes, in box order.
        std::vector<int> platser;
        for (const auto& [a, b] : väntat) platser.insert(platser.end(), {a, b});
        std::sort(platser.begin(), platser.end());
        platser.erase(std::unique(platser.begin(), platser.end()), platser.end());
        QString väntadeBlad;
        for (int pl : platser) väntadeBlad += QString::number(std::llabs(S[static_cast<std::size_t>(pl - 1)]) % 10);
        s().txtDiagramRubrik.SetText(QStringLiteral("R"));
        Klicka(s().cmdFörhandsgranska);
        InspelningsYta yta;
        SättUt(&yta);
        s().RitaFiguren(1);
        SättUt(nullptr);
        QString feta;
        for (const Ritning& r : yta.Logg())
            if (r.slag == Ritslag::Text && r.läge.fet && r.text != QStringLiteral("R")) feta += QString(r.text).remove(u' ');
        EXPECT_EQ(feta, väntadeBlad);

        Klicka(s().cmdRitaLadagram);
        ASSERT_TRUE(l().Visas());
        const QStringList femtal = Lådan();
        const auto Medel = [&](std::pair<int, int> ab) {
            return (S[static_cast<std::size_t>(ab.first - 1)] + S[static_cast<std::size_t>(ab.second - 1)]) * 5;
        };
        EXPECT_EQ(Skalat(femtal[0], D), S.front());
        EXPECT_EQ(Skalat(femtal[1], D + 1), Medel(väntat[1]));
        EXPECT_EQ(Skalat(femtal[2], D + 1), Medel(väntat[0]));
        EXPECT_EQ(Skalat(femtal[3], D + 1), Medel(väntat[2]));
        EXPECT_EQ(Skalat(femtal[4], D), S.back());
        if (testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace zok::test
