// The names a screen reader announces for the boxes, lists, drop-down lists
// and the option buttons and check boxes without a caption of their own, in
// every window at two screen sizes: none is empty, and in the windows below
// each is the name a teacher reads on the window (the label on its left, the
// label above it, the row and column headings of a grid, or for a control
// beside no text what the window shows it for; the pictures under
// artefakter/namn/ show the windows the tables were read from).
#include "tests/output/utfixtur.h"

#include "tests/output/tillganglighet_fonster.h"
#include "tests/support/ratblocksnamn.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QWidget>

#include <map>
#include <set>

namespace zok::test {
namespace {

class Namnskärm final : public Skärmkälla {
public:
    QSize punkter;
    Skärmmått Mått() const override { return {punkter.width() * 15.0, punkter.height() * 15.0}; }
};

QString Namn(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The controls whose name comes from the window around them.
bool Namnges(Kontroll* k) {
    if (dynamic_cast<Textruta*>(k) || dynamic_cast<Listruta*>(k) || dynamic_cast<Kombinationsruta*>(k)) return true;
    if (auto* a = dynamic_cast<Alternativ*>(k)) return a->Caption().trimmed().isEmpty();
    if (auto* c = dynamic_cast<Kryssruta*>(k)) return c->Caption().trimmed().isEmpty();
    return false;
}

// Read off the windows' pictures at 1280 x 1024 (the same at 1920 x 1080).
const std::map<QString, std::vector<Förväntat>>& Tabeller() {
    static const std::map<QString, std::vector<Förväntat>> t = {
        {QStringLiteral("frmRitaRätblock"), RätblocketsRutor()},
        {QStringLiteral("frmRitaTriangel"),
         {{"txtRubrik", "Vilken rubrik vill du ha?"},
          {"txtSidlängd1", "Längd på sidorna, 1"},
          {"txtSidLängd2", "Längd på sidorna, 2"},
          {"txtSidLängd3", "Längd på sidorna, 3"},
          {"txtHörnBeteckning1", "Beteckningar på hörnen, 1"},
          {"txtHörnBeteckning3", "Beteckningar på hörnen, 2"},
          {"txtHörnBeteckning2", "Beteckningar på hörnen, 3"},
          {"txtSidbeteckning1", "Beteckningar på sidorna, 1"},
          {"txtSidBeteckning3", "Beteckningar på sidorna, 2"},
          {"txtSidBeteckning2", "Beteckningar på sidorna, 3"},
          {"txtVinkelBeteckning1", "Beteckningar på vinklarna, 1"},
          {"txtVinkelBeteckning2", "Beteckningar på vinklarna, 2"},
          {"txtVinkelBeteckning3", "Beteckningar på vinklarna, 3"},
          {"optRätVinkel1", "Markera rät vinkel i triangeln, 1"},
          {"optRätVinkel2", "Markera rät vinkel i triangeln, 2"},
          {"optRätVinkel3", "Markera rät vinkel i triangeln, 3"},
          {"optRätBort", "Markera rät vinkel i triangeln, Ta bort"},
          {"optHöjd3", "Rita höjder mot sidorna, 1"},
          {"optHöjd1", "Rita höjder mot sidorna, 2"},
          {"optHöjd2", "Rita höjder mot sidorna, 3"},
          {"optHöjdBort", "Rita höjder mot sidorna, Ta bort"},
          {"txtBeteckningHöjdFot3", "Beteckningar på höjdfötter, 1"},
          {"txtBeteckningHöjdFot1", "Beteckningar på höjdfötter, 2"},
          {"txtBeteckningHöjdFot2", "Beteckningar på höjdfötter, 3"},
          {"txtHöjdBeteckning3", "Beteckningar på höjderna, 1"},
          {"txtHöjdBeteckning1", "Beteckningar på höjderna, 2"},
          {"txtHöjdBeteckning2", "Beteckningar på höjderna, 3"},
          {"txtRotera", "Rotera figuren -180 ... +180"},
          {"txtStorlek", "Kvadratiska bildens sidlängd (mm)"},
          {"txtUppifrån", "Avstånd från överkant (mm)"},
          {"txtHöger", "Avstånd från vänsterkant (mm)"},
          {"txtInstruktion", "Anvisning"}}},
        {QStringLiteral("frmLayout"),
         {{"txtTilläggsrader", "Tillägg av skrivutrymme under varje uppgift rader"},
          {"txtAntalKolumnerFrågor", "Antal kolumner, Frågeblanketten"},
          {"txtAntalKolumnerSvar", "Antal kolumner, Facitblanketten"},
          {"txtTypStorlekFrågor", "Typstorlek, Frågeblanketten"},
          {"txtTypstorlekSvar", "Typstorlek, Facitblanketten"},
          {"cmbFontval", "Typsnitt båda"},
          {"TxtHuvudrubrik", "Huvudrubrik"},
          {"txtUnderRubrik", "Underrubrik"},
          {"txtTotaltAntal", "Du har valt sammanlagt"},
          {"Demotext1", "Anvisning"},
          {"Demotext2", "Anvisning"}}},
        {QStringLiteral("frmUppgifter"),
         {{"txtMiniraknare", "Miniräknar- uppgift"},
          {"txtsg(1)", "L åk3, Svårighetsgrad"},
          {"txtsg(2)", "M åk6, Svårighetsgrad"},
          {"txtsg(3)", "H åk9, Svårighetsgrad"},
          {"txtsg(4)", "1a, Svårighetsgrad"},
          {"txtsg(7)", "2a, Svårighetsgrad"},
          {"txtsg(11)", "3c, Svårighetsgrad"},
          {"txtTyp(0)", "L åk3, Typ"},
          {"txtTyp(3)", "1a, Typ"},
          {"txtTyp(10)", "3c, Typ"},
          {"lstUppgifter", "Klicka på den uppgift du vill se"},
          {"txtAntal", "Önskat antal av den markerade uppgiften och liknande"},
          {"txtTotaltAntal", "Du har valt totalt"},
          {"Demotext1", "Anvisning"}}},
        {QStringLiteral("frmEnhetscirkeln"),
         {{"txtFigurRubrik", "Rubrik i högra hörnet"},
          {"txtGrad1", "Vinkelstorlek i grader, 1"},
          {"txtGrad4", "Vinkelstorlek i grader, 4"},
          {"txtRad2", "Vinkelstorlek i radianer, 2"},
          {"txtPi3", "Vinkelstorlek i radianer med pi, 3"},
          {"chkVinkel1Ja", "Vinkelbåge vid origo, 1"},
          {"chkVinkel4Ja", "Vinkelbåge vid origo, 4"},
          {"txtBågStart2", "Vinkelbågestart på x-axeln, 2"},
          {"txtBetV3", "Vinkelbeteckning vid origo, 3"},
          {"txtBetR4", "Markering mitt på radien, 4"},
          {"OptPerGra1", "Vid periferin storlek i grader, 1"},
          {"optPerRad2", "Vid periferin storlek i radianer, 2"},
          {"optPerPi3", "Vid periferin i radianer med pi, 3"},
          {"optPerTalpar4", "Vid periferin punkten som talpar, 4"},
          {"txtPerEgen1", "Vid periferin egen markering, 1"},
          {"chkVåg2", "Streckat vågrätt till y-axeln, 2"},
          {"txtVåg3", "Markering på vågräta sträckan, 3"},
          {"chkLod4", "Streckat lodrätt till x-axeln, 4"},
          {"txtLod1", "Markering på lodräta sträckan, 1"},
          {"txtStorlek", "Kvadratiska bildens sidlängd (mm)"},
          {"txtUppifrån", "Avstånd från överkant (mm)"},
          {"txtHöger", "Avstånd från vänsterkant (mm)"},
          {"txtInstruktion", "Anvisning"}}},
        // The bar chart's grid: two blocks of six rows under the headings
        // "Text under", "Värde" and "Mönster".
        {QStringLiteral("frmRitaStapeldiagram"),
         {{"txtDiagramRubrik", "Rubrik på ditt diagram"},
          {"txtXAxelRubrik", "Text vid din \"X-axel\""},
          {"txtYAxelRubrik", "Text vid din Y-Axel"},
          {"txtSkalStartY", "Startvärde på Y-skalan"},
          {"txtSkalSlutY", "Slutvärde på Y-skalan"},
          {"txtT(1)", "Text under, rad 1"},
          {"txtT(6)", "Text under, rad 6"},
          {"txtV(1)", "Värde, rad 1"},
          {"txtV(3)", "Värde, rad 3"},
          {"txtM(2)", "Mönster, rad 2"},
          {"txtT(7)", "Text under, rad 1"},
          {"txtV(12)", "Värde, rad 6"},
          {"txtM(9)", "Mönster, rad 3"},
          {"txtStorlek", "Kvadratiska bildens sidlängd (mm)"}}},
        // The pie chart's grid: its options are named by their column.
        {QStringLiteral("frmRitaCirkelDiagram"),
         {{"txtDiagramRubrik", "Diagrammets rubrik"},
          {"txtT(1)", "Värde, rad 1"},
          {"txtTSektorn(2)", "Text på sektorn, rad 2"},
          {"optVisaSektorvärden(3)", "Visa sektor- värdena, rad 3"},
          {"optVisaProcent(4)", "Visa i procent, rad 4"},
          {"optMarkeraBåge(5)", "Markera med båge, rad 5"},
          {"txtVinkelText(6)", "Text vid vinkeln, rad 6"},
          {"optGradAnges(12)", "Gradtal vid vinkeln, rad 12"},
          {"txtMönster(1)", "Sektor- mönster (0..7), rad 1"}}},
        {QStringLiteral("frmVäljEnhet"), {{"Drive1", "Välj enhet:"}, {"txtEjGy11", "Anvisning"}}},
        // Controls that stand beside no text: named as the window shows
        // them (the pictures beside the boxes, the buttons they belong to,
        // the question above the list).
        {QStringLiteral("frmKoefficientservice"),
         {{"optEF(1)", "Uppgift 1"}, {"optEF(8)", "Uppgift 8"}, {"txt(1)", "x1"}, {"txt(6)", "y3"}}},
        {QStringLiteral("frmAdditionSubtraktion"), {{"chkAS(1)", "Typ 1"}, {"chkAS(6)", "Typ 6"}}},
        {QStringLiteral("frmStambladsdiagram"), {{"Text1(1)", "Tal 1"}, {"Text1(7)", "Tal 7"}, {"Text1(50)", "Tal 50"}}},
        {QStringLiteral("frmSkrivMatematikUttryck"),
         {{"Text1", "Utskriften kodad"},
          {"txtRotDim", "Roten ur, index"},
          {"txtLimvar(1)", "lim 1, variabel"},
          {"txtlimgräns(2)", "lim 2, gränsvärde"},
          {"txtOvanförSummaTecken(3)", "Σ 3, övre gräns"},
          {"txtUnderSummaTecken(1)", "Σ 1, undre gräns"},
          {"txtOvanförIntegral(1)", "Integral 1, övre gräns"},
          {"txtKlammerN(1)", "Klammer 1, undre gräns"},
          {"txtTeckenStorlek", "Storlek på utskriften (minst 10)"}}},
        {QStringLiteral("frmHjälp"), {{"lstLista", "Vad vill du ha hjälp med ?"}}},
        {QStringLiteral("frmSidor"), {{"txtAntalVarianter", "Antal varianter"}}},
        {QStringLiteral("frmFormagorna"), {{"Text1", "Förmågorna"}}},
        {QStringLiteral("frmMultiplikationstabellen"),
         {{"chkAlla", "Alla"}, {"chkA(3)", "Multiplikation"}, {"opt1(1)", "Ett"}, {"opt1(5)", "Fem"}, {"txtAntal", "Antal uppgifter"}}},
    };
    return t;
}

class Namngivning : public Utdatatest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        Utdatatest::SetUp();
        skärm.punkter = GetParam();
        SättSkärm(&skärm);
        BeräknaFönstermått();
        BeräknaTypstorlekar();
        BeräknaFontFaktor();
        BeräknaNettomått();
        dialoger->TillåtMeddelande(QString());
    }
    Namnskärm skärm;
};

TEST_P(Namngivning, VarjeRutaHeterSomLärarenLäserDen) {
    const QString mapp = QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("namn"));
    QDir().mkpath(mapp);
    const QString storlek = QString::number(skärm.punkter.width()) + QLatin1Char('x') + QString::number(skärm.punkter.height());
    QStringList fel;
    std::set<QString> prövadeFönster;
    int prövade = 0;
    for (Formulär* f : AllaFönster()) {
        f->Show();
        QCoreApplication::processEvents();
        f->Widget()->grab().save(QDir(mapp).filePath(storlek + QLatin1Char('_') + f->Namn() + QStringLiteral(".png")));
        const auto tabell = Tabeller().find(f->Namn());
        std::map<QString, QString> namn;
        for (Kontroll* k : f->Kontroller()) {
            if (!Namnges(k) || !k->Enabled() || !k->Widget()->isVisibleTo(f->Widget())) continue;
            const QString vem = f->Namn() + QLatin1Char('.') + k->Namn();
            const QString n = Namn(k->Widget()).simplified();
            namn[k->Namn()] = n;
            ++prövade;
            if (n.isEmpty()) fel << vem + QStringLiteral(": inget namn");
            // A drop-down list is named by its label, never by its value.
            if (auto* c = qobject_cast<QComboBox*>(k->Widget()); c && !n.isEmpty() && n == c->currentText().simplified())
                fel << vem + QStringLiteral(": heter som sitt värde \"") + n + QLatin1Char('"');
        }
        if (tabell != Tabeller().end()) {
            prövadeFönster.insert(f->Namn());
            for (const Förväntat& v : tabell->second) {
                const QString vem = f->Namn() + QLatin1Char('.') + QString::fromUtf8(v.kontroll);
                const auto it = namn.find(QString::fromUtf8(v.kontroll));
                if (it == namn.end())
                    fel << vem + QStringLiteral(": visas inte");
                else if (it->second != QString::fromUtf8(v.namn))
                    fel << vem + QStringLiteral(": heter \"") + it->second + QStringLiteral("\", läraren läser \"") +
                               QString::fromUtf8(v.namn) + QLatin1Char('"');
            }
        }
        f->Unload();
        TömBortkastade();
    }
    EXPECT_EQ(prövadeFönster.size(), Tabeller().size());
    EXPECT_GE(prövade, 500);
    EXPECT_TRUE(fel.isEmpty()) << fel.size() << " fel:\n" << fel.join(QLatin1Char('\n')).toStdString();
}

// The coefficient service gives the labels of its boxes their texts only
// when a task is chosen: then the boxes are named by them, and by the names
// they opened with once the labels are empty again.
TEST_P(Namngivning, EtikettSomFårTextNamngerSinRuta) {
    frmKoefficientservice& k = Fönster<frmKoefficientservice>();
    k.Show();
    k.optFunktion.Klicka();
    k.optEF(1).Klicka();
    QCoreApplication::processEvents();
    int namngivna = 0;
    for (int i = 1; i <= 6; ++i) {
        if (!k.txt(i).Enabled()) continue;
        const QString etikett = k.lbl(i).Caption().simplified();
        ASSERT_FALSE(etikett.isEmpty()) << "lbl(" << i << ")";
        EXPECT_EQ(Namn(k.txt(i).Widget()).simplified(), etikett) << "txt(" << i << ")";
        ++namngivna;
    }
    EXPECT_GE(namngivna, 2);
    // The task options carry captions of their own now.
    for (int i = 1; i <= 8; ++i) {
        if (!k.optEF(i).Enabled()) continue;
        EXPECT_EQ(Namn(k.optEF(i).Widget()), k.optEF(i).Caption()) << "optEF(" << i << ")";
    }
    // The equations have four tasks: the last four options lose their
    // captions and are named by their frame's heading and their place, and
    // the boxes lose their labels and are named as on opening.
    k.optEkvation.Klicka();
    QCoreApplication::processEvents();
    EXPECT_EQ(Namn(k.optEF(1).Widget()), k.optEF(1).Caption());
    EXPECT_EQ(Namn(k.optEF(5).Widget()), QStringLiteral("Vilken ekvation önskar du?, Uppgift 5"));
    EXPECT_EQ(Namn(k.optEF(8).Widget()), QStringLiteral("Vilken ekvation önskar du?, Uppgift 8"));
    EXPECT_EQ(Namn(k.txt(1).Widget()), QStringLiteral("x1"));
    EXPECT_EQ(Namn(k.txt(4).Widget()), QStringLiteral("y2"));
}

// A new caption of a heading renames the cells under it, also where the
// heading first loses its text and then gets one again (the histogram's
// class labels follow the teacher's entries).
TEST_P(Namngivning, NyRubrikDöperOmCellerna) {
    frmRitaHistogram& h = Fönster<frmRitaHistogram>();
    h.Show();
    QWidget* cell = h.txtS(3).Widget();
    h.lblRubKlass(3).SetCaption(QStringLiteral("5->10"));
    EXPECT_EQ(Namn(cell), QStringLiteral("Stapelvärde, 5->10"));
    h.lblRubKlass(3).SetCaption(QString());
    EXPECT_EQ(Namn(cell), QStringLiteral("Stapelvärde"));
    h.lblRubKlass(3).SetCaption(QStringLiteral("10->15"));
    EXPECT_EQ(Namn(cell), QStringLiteral("Stapelvärde, 10->15"));
    EXPECT_EQ(Namn(h.txtS(4).Widget()).simplified(), QStringLiteral("Stapelvärde, ") + h.lblRubKlass(4).Caption().simplified());
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Namngivning, ::testing::Values(QSize(1280, 1024), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
}  // namespace zok::test
