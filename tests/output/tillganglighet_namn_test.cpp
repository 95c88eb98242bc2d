// The names a screen reader announces for the boxes, lists, drop-down lists
// and the option buttons and check boxes without a caption of their own, in
// every window at two screen sizes: none is empty, no two controls of one
// window are heard alike (an option with its group's question), and in the
// windows below each is the name a teacher reads on the window (the label on
// its left, the label above it, the row and column headings of a grid, or
// for a control beside no text what the window shows it for; the pictures
// under artefakter/namn/ show the windows the tables were read from). A
// drop-down list is heard by its label and its value, with its list.
#include "tests/output/utfixtur.h"

#include "output/utskrift.h"

#include "tests/output/tillganglighet_fonster.h"
#include "tests/support/mus.h"
#include "tests/support/namntabeller.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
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

// The names of the objects that label the control (only the labels, not a
// frame round it).
QStringList Etikettnamn(QAccessibleInterface* a, bool baraEtiketter) {
    QStringList n;
    for (const auto& [e, slag] : a->relations(QAccessible::Label))
        if (!baraEtiketter || e->role() == QAccessible::StaticText) n << e->text(QAccessible::Name).simplified();
    return n;
}
QString Etiketter(QAccessibleInterface* a) { return Etikettnamn(a, true).join(QStringLiteral(" | ")); }

// What a reader hears a control named by: a drop-down list is named by its
// label through the labelled-by relation (its name is its value).
QString Namn(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a) return {};
    return a->role() == QAccessible::ComboBox ? Etiketter(a) : a->text(QAccessible::Name);
}

// What a reader says for the control: its group's question (the objects
// that label an option or check box) and its name; a drop-down list by its
// label.
QString Hörs(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a) return {};
    if (a->role() == QAccessible::ComboBox) return Etiketter(a);
    const QString namn = a->text(QAccessible::Name).simplified();
    if (a->role() != QAccessible::RadioButton && a->role() != QAccessible::CheckBox) return namn;
    // The labels the name is made of are not heard twice.
    QStringList fråga;
    for (const QString& e : Etikettnamn(a, false))
        if (!namn.contains(e)) fråga << e;
    if (fråga.isEmpty()) return namn;
    // "Fråga: svar", a question that ends in a colon not doubled.
    const QString f = fråga.join(QStringLiteral(" | "));
    return f + (f.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(": ")) + namn;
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
        const auto tabell = Namntabeller().find(f->Namn());
        std::set<QString> iTabellen;
        if (tabell != Namntabeller().end())
            for (const Förväntat& v : tabell->second) iTabellen.insert(QString::fromUtf8(v.kontroll));
        std::map<QString, QString> namn;
        QStringList utkast;
        for (Kontroll* k : f->Kontroller()) {
            if (!k->Widget()->isVisibleTo(f->Widget())) continue;
            if (dynamic_cast<Etikett*>(k) || dynamic_cast<Ram*>(k) || dynamic_cast<Bildruta*>(k)) continue;
            namn[k->Namn()] = Hörs(k->Widget());
            const QString vem = f->Namn() + QLatin1Char('.') + k->Namn();
            // Every control a reader reaches has its row, but a push button
            // heard by the caption it shows.
            auto* knapp = dynamic_cast<Knapp*>(k);
            const bool egenRubrik = knapp && !knapp->Caption().simplified().isEmpty() &&
                                    namn[k->Namn()] == knapp->Caption().simplified();
            if (!egenRubrik && !iTabellen.contains(k->Namn()))
                utkast << QStringLiteral("{\"") + k->Namn() + QStringLiteral("\", \"") +
                              QString(namn[k->Namn()]).replace(QLatin1Char('"'), QStringLiteral("\\\"")) +
                              QStringLiteral("\"},");
            if (!k->Enabled()) continue;
            ++prövade;
            if (namn[k->Namn()].isEmpty()) fel << vem + QStringLiteral(": inget namn");
            // A drop-down list reads its value and holds its list, a row
            // for each of its rows.
            if (auto* c = qobject_cast<QComboBox*>(k->Widget())) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
                QAccessibleInterface* lista = a && a->childCount() > 0 ? a->child(0) : nullptr;
                if (!a || a->text(QAccessible::Value) != c->currentText())
                    fel << vem + QStringLiteral(": läser inte sitt värde \"") + c->currentText() + QLatin1Char('"');
                // The box one types in is named as the list.
                if (c->lineEdit() && Namn(c->lineEdit()) != Etiketter(a))
                    fel << vem + QStringLiteral(": rutan i listan heter \"") + Namn(c->lineEdit()) + QLatin1Char('"');
                if (!lista || lista->role() != QAccessible::List || lista->childCount() != c->count())
                    fel << vem + QStringLiteral(": har inte sin lista med ") + QString::number(c->count()) +
                               QStringLiteral(" rader");
                else
                    for (int i = 0; i < c->count(); ++i)
                        if (lista->child(i)->text(QAccessible::Name) != c->itemText(i))
                            fel << vem + QStringLiteral(": rad ") + QString::number(i) + QStringLiteral(" läses \"") +
                                       lista->child(i)->text(QAccessible::Name) + QLatin1Char('"');
            }
        }
        if (!utkast.isEmpty())
            fel << f->Namn() + QStringLiteral(": ") + QString::number(utkast.size()) +
                       QStringLiteral(" kontroller som visas saknar rad i tabellen:\n") + utkast.join(QLatin1Char('\n'));
        if (tabell != Namntabeller().end()) {
            prövadeFönster.insert(f->Namn());
            for (const Förväntat& v : tabell->second) {
                const QString vem = f->Namn() + QLatin1Char('.') + QString::fromUtf8(v.kontroll);
                const auto it = namn.find(QString::fromUtf8(v.kontroll));
                if (it == namn.end())
                    fel << vem + QStringLiteral(": visas inte");
                else if (!HörsSom(it->second, v.namn))
                    fel << vem + QStringLiteral(": heter \"") + it->second + QStringLiteral("\", läraren läser \"") +
                               QString::fromUtf8(v.namn) + QLatin1Char('"');
            }
        }
        f->Unload();
        TömBortkastade();
    }
    EXPECT_EQ(prövadeFönster.size(), Namntabeller().size());
    EXPECT_GE(prövade, 1000);
    EXPECT_TRUE(fel.isEmpty()) << fel.size() << " fel:\n" << fel.join(QLatin1Char('\n')).toStdString();
}

// Every control of the window a reader reaches (shown and enabled), as it
// is heard: none unheard, none heard like another, every option with its
// group's question.
void HörsVarForSig(Formulär* f, const QString& när, QStringList& fel) {
    std::map<QString, QString> vem;
    for (Kontroll* k : f->Kontroller()) {
        if (dynamic_cast<Etikett*>(k) || dynamic_cast<Ram*>(k) || dynamic_cast<Bildruta*>(k)) continue;
        if (!k->Enabled() || !k->Widget()->isVisibleTo(f->Widget())) continue;
        const QString namn = Hörs(k->Widget());
        const QString här = f->Namn() + QLatin1Char('.') + k->Namn() + när;
        if (namn.isEmpty()) {
            fel << här + QStringLiteral(": hörs utan namn");
            continue;
        }
        // An option where the window asks a question; one named by the
        // heading of its column and its row is read with its column. The
        // answer-sheet window asks none (its options are the whole window),
        // nor does the coefficient service before the kind is chosen.
        const auto* alternativ = dynamic_cast<Alternativ*>(k);
        const bool utanFråga = f->Namn() == QLatin1String("frmFacitalternativ") ||
                               (f->Namn() == QLatin1String("frmKoefficientservice") &&
                                namn.startsWith(QStringLiteral("Uppgift ")));
        if (alternativ && !utanFråga && !namn.contains(QStringLiteral(": ")) && !namn.contains(QStringLiteral(", ")))
            fel << här + QStringLiteral(": hörs utan sin grupps fråga (\"") + namn + QStringLiteral("\")");
        // The frame round an option's group is announced by its name as a
        // reader enters it.
        if ((alternativ || dynamic_cast<Kryssruta*>(k)) && dynamic_cast<Ram*>(k->Behållare())) {
            QAccessibleInterface* ram = QAccessible::queryAccessibleInterface(k->Behållare()->Widget());
            if (!ram || ram->text(QAccessible::Name).trimmed().isEmpty())
                fel << här + QStringLiteral(": ligger i ramen ") + k->Behållare()->Namn() + QStringLiteral(" utan namn");
        }
        const auto [it, ny] = vem.emplace(namn, k->Namn());
        if (!ny) fel << här + QStringLiteral(": hörs som ") + it->second + QStringLiteral(", \"") + namn + QLatin1Char('"');
    }
}

TEST_P(Namngivning, IngaTvåKontrollerIEttFönsterHörsLika) {
    QStringList fel;
    for (Formulär* f : AllaFönster()) {
        f->Show();
        QCoreApplication::processEvents();
        HörsVarForSig(f, QString(), fel);
        // A control the window keeps hidden is named too, for the click
        // that shows it; but the coefficient service's task options and
        // boxes, which show only with the caption and label a task gives
        // them (EtikettSomFårTextNamngerSinRuta reads them then), and its
        // result area, which shows only with the result it is named by
        // (koefficientresultat_test.cpp's LäsarenHörResultatet).
        for (Kontroll* k : f->Kontroller()) {
            if (dynamic_cast<Etikett*>(k) || dynamic_cast<Ram*>(k) || dynamic_cast<Bildruta*>(k)) continue;
            if (k->Widget()->isVisibleTo(f->Widget())) continue;
            if (f->Namn() == QLatin1String("frmKoefficientservice") &&
                (k->Namn().startsWith(QLatin1String("optEF(")) || k->Namn().startsWith(QLatin1String("txt(")) ||
                 k->Namn() == QLatin1String("pctResultat")))
                continue;
            if (Hörs(k->Widget()).isEmpty()) fel << f->Namn() + QLatin1Char('.') + k->Namn() + QStringLiteral(" (dold): inget namn");
        }
        f->Unload();
        TömBortkastade();
    }
    // The controls the windows show on a click, as they stand then: the
    // page window's move and delete buttons open the small window with
    // their boxes, the start menu's button shows the news box.
    frmSidor& sidor = Fönster<frmSidor>();
    frmDiverse& diverse = Fönster<frmDiverse>();
    const std::map<Knapp*, std::vector<Förväntat>> diversetabell = {
        {&sidor.cmdBytPlatsUppgift, DiverseFlyttaNamn()},
        {&sidor.cmdTaBort, DiverseTaBortNamn()},
    };
    for (Knapp* knapp : {&sidor.cmdBytPlatsUppgift, &sidor.cmdTaBort}) {
        sidor.Show();
        // As the layout window leaves it once exercises are chosen.
        sidor.cmdTaBort.SetEnabled(true);
        Klicka(*knapp);
        QCoreApplication::processEvents();
        EXPECT_TRUE(diverse.Widget()->isVisible()) << knapp->Namn().toStdString();
        diverse.Widget()->grab().save(QDir(QStringLiteral(ZOK_ARTEFAKTER))
                                          .filePath(QStringLiteral("namn/") + QString::number(skärm.punkter.width()) +
                                                    QStringLiteral("_frmDiverse_") + knapp->Namn() +
                                                    QStringLiteral(".png")));
        HörsVarForSig(&diverse, QStringLiteral(" (efter ") + knapp->Namn() + QLatin1Char(')'), fel);
        for (const Förväntat& v : diversetabell.at(knapp)) {
            Kontroll* k = nullptr;
            for (Kontroll* c : diverse.Kontroller())
                if (c->Namn() == QString::fromUtf8(v.kontroll)) k = c;
            ASSERT_NE(k, nullptr) << v.kontroll;
            EXPECT_TRUE(k->Widget()->isVisibleTo(diverse.Widget())) << v.kontroll;
            EXPECT_EQ(Hörs(k->Widget()).toStdString(), v.namn);
        }
        diverse.Unload();
        sidor.Unload();
        TömBortkastade();
    }
    frmVälkommen& välkommen = Fönster<frmVälkommen>();
    välkommen.Show();
    Klicka(välkommen.cmdVisaNyttNu);
    EXPECT_TRUE(välkommen.txtNyttNu.Widget()->isVisibleTo(välkommen.Widget()));
    HörsVarForSig(&välkommen, QStringLiteral(" (efter cmdVisaNyttNu)"), fel);
    välkommen.Unload();
    TömBortkastade();
    // The controls a click shows, hides or moves are named as they stand
    // then.
    frmRitaLinjeDiagram& linje = Fönster<frmRitaLinjeDiagram>();
    linje.Show();
    for (Alternativ* o : {&linje.optText, &linje.optSkala, &linje.optText}) {
        KlickaVal(*o);
        HörsVarForSig(&linje, QStringLiteral(" (efter ") + o->Namn() + QLatin1Char(')'), fel);
    }
    EXPECT_EQ(Hörs(linje.txtT(1).Widget()), QStringLiteral("Text, punkt 1"));
    linje.Unload();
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
    k.Widget()->grab().save(QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("namn/koefficienter_funktion_1.png")));
    // Read off artefakter/namn/koefficienter_funktion_1.png.
    const std::vector<std::pair<Kontroll*, const char*>> funktion = {
        {&k.txt(1), "x1:"},
        {&k.txt(2), "y1:"},
        {&k.txt(3), "x2:"},
        {&k.txt(4), "y2:"},
        {&k.optEF(1), "Vilken graf önskar du?: 1/ Rät linje genom punkterna (x1,y1) och (x2,y2)"},
        {&k.optEF(6), "Vilken graf önskar du?: 6/ Andragradskurva med lutning k i (x1,y1) och genom (x2,y1)"},
        {&k.optEF(8), "Vilken graf önskar du?: 8/ Tredjegradskurva med nollställena x1, x2, x3 samt abs(max/min) <= ym"},
    };
    for (const auto& [kontroll, namn] : funktion) EXPECT_EQ(Hörs(kontroll->Widget()).toStdString(), namn) << kontroll->Namn().toStdString();
    // The equations have four tasks: the last four options lose their
    // captions and the boxes their labels, and none of them shows then
    // (nothing a reader reaches is named by a bare placeholder).
    k.optEkvation.Klicka();
    QCoreApplication::processEvents();
    EXPECT_EQ(Hörs(k.optEF(1).Widget()),
              QStringLiteral("Vilken ekvation önskar du?: 1/ Andragradskvation med rötterna x1 och x2"));
    for (int n = 5; n <= 8; ++n) EXPECT_FALSE(k.optEF(n).Widget()->isVisibleTo(k.Widget())) << n;
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(k.txt(i).Widget()->isVisibleTo(k.Widget())) << i;
    k.optEF(2).Klicka();
    QCoreApplication::processEvents();
    EXPECT_EQ(Namn(k.txt(2).Widget()), QStringLiteral("x2:"));
    EXPECT_EQ(Namn(k.txt(3).Widget()), QStringLiteral("x3:"));
    EXPECT_FALSE(k.txt(4).Widget()->isVisibleTo(k.Widget()));
}

// The frames round the chart tools' "Ja"/"Nej" pairs are announced by the
// question beside them (read off the tools' pictures in artefakter/namn/),
// and the options keep the question as their labelled-by relation.
TEST_P(Namngivning, RamenRuntJaOchNejHeterSomFrågan) {
    const QString x = QStringLiteral("Skall x-axelns start \"skrynklas\"?");
    const QString y = QStringLiteral("Skall Y-axelns start \"skrynklas\"?");
    const std::vector<std::pair<Formulär*, std::vector<std::pair<const char*, QString>>>> tabell = {
        {&Fönster<frmRitaHistogram>(), {{"frmSkrynklax", x}, {"fraSkrynklaY", y}}},
        {&Fönster<frmRitaStapeldiagram>(), {{"frmSkrynklax", x}, {"fraSkrynklaY", y}}},
        {&Fönster<frmRitaStolpDiagram>(), {{"frmSkrynklax", x}, {"fraSkrynklaY", y}}},
        {&Fönster<frmRitaLinjeDiagram>(),
         {{"frmSkrynklax", x},
          {"fraSkrynklaY", y},
          {"fraTypVal", QStringLiteral("Text under? eller Skala på X-axeln?")},
          {"fraVågLin", QStringLiteral("Vågrät linjering?")},
          {"fraLodLin", QStringLiteral("Lodrät linjering?")},
          {"fraLinjerMellan", QStringLiteral("Linjer mellan kryssen?")}}},
    };
    int alternativ = 0;
    for (const auto& [f, ramar] : tabell) {
        f->Show();
        QCoreApplication::processEvents();
        for (const auto& [ram, fråga] : ramar) {
            Kontroll* r = nullptr;
            for (Kontroll* k : f->Kontroller())
                if (k->Namn() == QString::fromUtf8(ram)) r = k;
            ASSERT_NE(r, nullptr) << ram;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(r->Widget());
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->text(QAccessible::Name), fråga) << f->Namn().toStdString() << "." << ram;
            for (Kontroll* k : f->Kontroller())
                if (k->Behållare() == r && dynamic_cast<Alternativ*>(k)) {
                    ++alternativ;
                    EXPECT_TRUE(Etikettnamn(QAccessible::queryAccessibleInterface(k->Widget()), true).contains(fråga))
                        << k->Namn().toStdString();
                }
        }
        f->Unload();
        TömBortkastade();
    }
    // The 24 options of these frames (the pie, stem-and-leaf and box-plot
    // tools keep their pairs hidden, without a question).
    EXPECT_EQ(alternativ, 24);
}

// A new caption of a heading renames the cells under it, also where the
// heading first loses its text and then gets one again (the histogram's
// class labels follow the teacher's entries).
TEST_P(Namngivning, NyRubrikDöperOmCellerna) {
    frmRitaHistogram& h = Fönster<frmRitaHistogram>();
    h.Show();
    QWidget* cell = h.txtS(3).Widget();
    h.lblRubKlass(3).SetCaption(QStringLiteral("5->10"));
    EXPECT_EQ(Namn(cell), QStringLiteral("Stapelvärde, stapel 3, 5->10"));
    h.lblRubKlass(3).SetCaption(QString());
    EXPECT_EQ(Namn(cell), QStringLiteral("Stapelvärde, stapel 3"));
    h.lblRubKlass(3).SetCaption(QStringLiteral("10->15"));
    EXPECT_EQ(Namn(cell), QStringLiteral("Stapelvärde, stapel 3, 10->15"));
    h.lblRubKlass(4).SetCaption(QStringLiteral("15->20"));
    EXPECT_EQ(Namn(h.txtS(4).Widget()), QStringLiteral("Stapelvärde, stapel 4, 15->20"));
}

// Saving and loading shows the boxes of a task once it is chosen and a file
// named or clicked, so they are read here as the task's picture shows them:
// each box by the label on its left, each "Ja" and "Avbryt" by the question
// beside it.
TEST_P(Namngivning, SparaHämtaRutornaHeterSomEtiketternaBredvid) {
    frmSparaHämtaTaBortVal& f = Fönster<frmSparaHämtaTaBortVal>();
    f.Show();
    for (const auto& [namn, tabell] : SparaHämtaNamn()) {
        Alternativ* alternativ = nullptr;
        for (Kontroll* c : f.Kontroller())
            if (c->Namn() == QString::fromUtf8(namn)) alternativ = dynamic_cast<Alternativ*>(c);
        ASSERT_NE(alternativ, nullptr) << namn;
        if (alternativ->Enabled()) KlickaVal(*alternativ);
        for (const Förväntat& v : tabell) {
            Kontroll* k = nullptr;
            for (Kontroll* c : f.Kontroller())
                if (c->Namn() == QString::fromUtf8(v.kontroll)) k = c;
            ASSERT_NE(k, nullptr) << v.kontroll;
            EXPECT_EQ(Hörs(k->Widget()).toStdString(), v.namn);
        }
    }
    // The answer buttons, shown with their question once a file is named.
    const std::vector<Förväntat> knappar = {{"cmdSJa", "Ja, Spara filen med filnamnet"},
                                            {"cmdHAv", "Avbryt, Slumpa med mina val i filen"},
                                            {"cmdBNJa", "Ja, Vill du byta namn på"},
                                            {"cmdTBAv", "Avbryt, Vill du ta bort filen"}};
    for (const Förväntat& v : knappar)
        for (Kontroll* c : f.Kontroller())
            if (c->Namn() == QString::fromUtf8(v.kontroll)) {
                EXPECT_EQ(Hörs(c->Widget()).toStdString(), v.namn);
            }
    f.Unload();
}

// Qt's print dialog: its printer list is heard by its label "Namn:" and
// its value, the file-name box by its label "Utdatafil:".
TEST(DialogensNamn, UtskriftsdialogensSkrivarlistaHörsSomNamn) {
    const QLocale förra;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    QString lista, värde, fil;
    bool öppnad = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        öppnad = true;
        for (auto* c : dialog->findChildren<QComboBox*>())
            if (c->objectName() == QLatin1String("printers")) {
                lista = Hörs(c);
                värde = QAccessible::queryAccessibleInterface(c)->text(QAccessible::Value);
                EXPECT_EQ(värde, c->currentText());
            }
        for (auto* e : dialog->findChildren<QLineEdit*>())
            if (e->objectName() == QLatin1String("filename")) fil = Hörs(e);
        static_cast<QDialog*>(dialog)->reject();
    });
    QtSkrivarval val;
    EXPECT_FALSE(val.VäljSkrivare(nullptr));
    QLocale::setDefault(förra);
    ASSERT_TRUE(öppnad);
    EXPECT_EQ(lista, QStringLiteral("Namn:"));
    EXPECT_FALSE(värde.isEmpty());
    EXPECT_EQ(fil, QStringLiteral("Utdatafil:"));
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Namngivning, ::testing::Values(QSize(1280, 1024), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
}  // namespace zok::test
