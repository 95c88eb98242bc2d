// The presentation window: opened from the start menu over the whole screen,
// its four chapters, the way back to a freshly reset start menu, the exit
// question and the close box.
#include "tests/start/fixtur.h"

#include "core/figurskala.h"
#include "help/frmvadarzok.h"
#include "platform/fonsterram.h"
#include "start/frmvalkommen.h"
#include "tests/support/mus.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace zok::test {
namespace {

const QString kRad = QStringLiteral("\r\n");

class Presentation : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        RegistreraFönster(QStringLiteral("frmVälkommen"), []() -> Formulär& { return Fönster<frmVälkommen>(); });
    }

    static frmVälkommen& meny() { return Fönster<frmVälkommen>(); }
    static frmVadArZOK& p() { return Fönster<frmVadArZOK>(); }

    // The teacher opens the presentation from the start menu.
    static frmVadArZOK& Öppna() {
        meny().Show();
        Klicka(meny().cmdOmZOK);
        return p();
    }
    static QScrollBar* Rullning() {
        return static_cast<QPlainTextEdit*>(p().txtVadarzok.Widget())->verticalScrollBar();
    }
    // The teacher goes to the end of the text with Ctrl+End.
    static void TillSlutet() {
        QTest::keyClick(p().txtVadarzok.Widget(), Qt::Key_End, Qt::ControlModifier);
        LåtHändelsernaKöra();
    }
    static void Spara(const QString& namn) {
        QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
        EXPECT_TRUE(p().Widget()->grab().save(QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(namn)));
    }
    // Nothing of the window is left: not loaded, its screen window gone.
    static void Borta(QPointer<QWidget> fönster) {
        EXPECT_FALSE(p().Laddat());
        TömBortkastade();
        EXPECT_TRUE(fönster.isNull());
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->windowTitle().startsWith(QStringLiteral("Vad är ZOK?")));
    }
};

TEST_F(Presentation, StartmenynGerDenHelaSkärmenMedanKontrollernaFårDeMindreMåtten) {
    skärm.bredd = 19200;
    skärm.höjd = 10800;
    meny().Show();
    // Whatever the metrics held before, the window's load computes them anew.
    Skärmmetrik& m = Metrik();
    m.Längdskala = 80;
    m.Skalfaktor = 3;
    m.FönsterHöjd = m.FönsterBredd = 1;
    m.FontFaktor = 9;
    m.FontStandard = 11;
    Klicka(meny().cmdOmZOK);

    EXPECT_FLOAT_EQ(m.Skalfaktor, 0.8f);
    EXPECT_EQ(m.FönsterHöjd, 8640);
    EXPECT_EQ(m.FönsterBredd, 15360);
    // Type sizes follow the height on a screen wider than 4 : 3.
    EXPECT_FLOAT_EQ(m.FontFaktor, 0.75f);
    // The menu is gone, not hidden: a way back loads it anew.
    EXPECT_FALSE(meny().Laddat());

    frmVadArZOK& f = p();
    ASSERT_TRUE(f.Visas());
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), 0);
    EXPECT_EQ(f.Width(), 19200);
    EXPECT_EQ(f.Height(), 10800);
    EXPECT_EQ(f.Caption(), QStringLiteral("Vad är ZOK?  ZOKX version 2023-08-22"));

    const double FB = 15360, FH = 8640;
    const struct {
        Kontroll& k;
        double vänster, topp, bredd, höjd;
        QString text;
    } fall[] = {
        {f.lblRubrik, 0.08 * FB, 0.08 * FH, 0.78 * FB, 0.10 * FH, {}},
        {f.txtVadarzok, 0.10 * FB, 0.15 * FH, 0.65 * FB, 0.75 * FH, {}},
        {f.cmdAvsluta, 0.80 * FB, 0.05 * FH, 0.15 * FB, 0.08 * FH, QStringLiteral("Avsluta programmet")},
        {f.cmdBacka, 0.80 * FB, 0.15 * FH, 0.15 * FB, 0.08 * FH, QStringLiteral("Till föregående meny")},
        {f.cmdVadArZok, 0.80 * FB, 0.30 * FH, 0.15 * FB, 0.08 * FH, QStringLiteral("Vad är ZOK? ")},
        {f.cmdVisaHurHjalpaMig, 0.80 * FB, 0.40 * FH, 0.15 * FB, 0.08 * FH,
         QStringLiteral("Hur kan ZOK hjälpa mig?")},
        {f.cmdHjalpaEleverna, 0.80 * FB, 0.50 * FH, 0.15 * FB, 0.08 * FH,
         QStringLiteral("Hur kan jag med ZOK hjälpa eleverna?")},
        {f.cmdInnehall, 0.80 * FB, 0.60 * FH, 0.15 * FB, 0.08 * FH, QStringLiteral("Typuppgifterna i ZOK")},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.k.Namn().toStdString());
        EXPECT_DOUBLE_EQ(c.k.Left(), c.vänster);
        EXPECT_DOUBLE_EQ(c.k.Top(), c.topp);
        EXPECT_DOUBLE_EQ(c.k.Width(), c.bredd);
        EXPECT_DOUBLE_EQ(c.k.Height(), c.höjd);
        if (auto* k = dynamic_cast<Knapp*>(&c.k)) {
            EXPECT_EQ(k->Caption(), c.text);
            EXPECT_EQ(k->FontName(), QStringLiteral("Arial"));
            EXPECT_FLOAT_EQ(static_cast<float>(k->FontSize()), 11.0f);
        }
    }
    EXPECT_EQ(f.lblRubrik.Caption(),
              QStringLiteral("  Ej uppdaterad sedan 17-01-10 - Ersätts nästan helt av hjälpen i programmet (även på nätet). "));
    EXPECT_EQ(f.lblRubrik.FontName(), QStringLiteral("Arial"));
    EXPECT_NEAR(f.lblRubrik.FontSize(), static_cast<double>(Fontstorlek(22)) * 0.75, 1e-6);
    EXPECT_EQ(f.lblRubrik.ForeColor(), RGB(0, 0, 255));
    EXPECT_EQ(f.txtVadarzok.FontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(f.txtVadarzok.FontSize(), 12);

    // It opens on "Vad är ZOK? " from the first line, the text box holding the focus.
    EXPECT_EQ(f.txtVadarzok.Text(), VadÄrZokText());
    EXPECT_EQ(Rullning()->value(), 0);
    EXPECT_EQ(f.Widget()->focusWidget(), f.txtVadarzok.Widget());

    // The tab order: the box, back, exit, then the chapters as the window lists them.
    std::vector<QWidget*> ordning;
    QWidget* w = f.txtVadarzok.Widget();
    do {
        for (Kontroll* k : f.Kontroller())
            if (k->Widget() == w && (w->focusPolicy() & Qt::TabFocus)) ordning.push_back(w);
        w = w->nextInFocusChain();
    } while (w != f.txtVadarzok.Widget());
    const std::vector<QWidget*> väntad = {
        f.txtVadarzok.Widget(),       f.cmdBacka.Widget(),          f.cmdAvsluta.Widget(),
        f.cmdVisaHurHjalpaMig.Widget(), f.cmdHjalpaEleverna.Widget(), f.cmdVadArZok.Widget(),
        f.cmdInnehall.Widget()};
    EXPECT_EQ(ordning, väntad);

    // The box and the buttons lie above the label where they overlap.
    const QObjectList barn = f.Widget()->children();
    const auto Plats = [&](Kontroll& k) { return barn.indexOf(k.Widget()); };
    EXPECT_LT(Plats(f.lblRubrik), Plats(f.txtVadarzok));
    EXPECT_LT(Plats(f.lblRubrik), Plats(f.cmdAvsluta));
    EXPECT_LT(Plats(f.lblRubrik), Plats(f.cmdBacka));
}

// The form of the four chapters, read line by line.
TEST_F(Presentation, KapitlensForm) {
    const struct {
        QString namn, text;
        int tommaFöre, blanka;
        QString rubrik;
        int stycken, punkter, tommaEfter;
    } fall[] = {
        {QStringLiteral("VadÄrText"), VadÄrZokText(), 2, 45, QStringLiteral("VAD ÄR ZOK ? "), 14, 6, 2},
        {QStringLiteral("HjälpaMigText"), HjälpaMigZokText(), 3, 10,
         QStringLiteral("HUR ZOK KAN HJÄLPA LÄRARENS DAGLIGA ARBETE"), 8, 4, 2},
        {QStringLiteral("HjälpaEleverText"), HjälpaEleverZokText(), 3, 10,
         QStringLiteral("HUR LÄRAREN KAN HJÄLPA ELEVERNA MED HJÄLP AV ZOK "), 8, 0, 0},
        {QStringLiteral("InnehållText"), InnehållZokText(), 3, 10,
         QStringLiteral("INNEHÅLLET I ZOK (Antalet uppgifter på momentet inom parentes)"), 64, 0, 0},
    };
    int totalt = 0;
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn.toStdString());
        const QString& t = c.text;
        totalt += static_cast<int>(t.size());
        for (const QChar förbjudet : {QChar(u'"'), QChar(u'Ó'), QChar(u'Ò')}) EXPECT_FALSE(t.contains(förbjudet));
        // Every line ends with a carriage return and a line feed.
        ASSERT_TRUE(t.endsWith(kRad));
        EXPECT_EQ(t.count(QLatin1Char('\r')), t.count(kRad));
        EXPECT_EQ(t.count(QLatin1Char('\n')), t.count(kRad));
        QStringList rader = t.split(kRad);
        rader.removeLast();

        int i = 0;
        for (; i < c.tommaFöre; ++i) EXPECT_EQ(rader.value(i), QString()) << i;
        EXPECT_EQ(rader.value(i++), QString(c.blanka, u' ') + c.rubrik);
        EXPECT_EQ(rader.value(i++), QString());
        int stycken = 0, punkter = 0;
        while (i < rader.size() && !rader[i].isEmpty()) {
            // A paragraph, its items indented five blanks, one empty line.
            EXPECT_FALSE(rader[i].startsWith(u' ')) << rader[i].toStdString();
            ++stycken;
            ++i;
            while (i < rader.size() && rader[i].startsWith(u' ')) {
                EXPECT_TRUE(rader[i].startsWith(QStringLiteral("     ")) && !rader[i].startsWith(QStringLiteral("      ")))
                    << rader[i].toStdString();
                ++punkter;
                ++i;
            }
            ASSERT_LT(i, rader.size());
            EXPECT_EQ(rader[i++], QString());
        }
        EXPECT_EQ(stycken, c.stycken);
        EXPECT_EQ(punkter, c.punkter);
        EXPECT_EQ(rader.size() - i, c.tommaEfter);
        for (; i < rader.size(); ++i) EXPECT_EQ(rader[i], QString());
    }
    EXPECT_GT(totalt, 16000);
}

// The catalogue: 64 entries in the order of the text, the counts of that
// text (1425 in all), seven placeholders within parentheses, the table
// drills without a count.
TEST_F(Presentation, InnehålletsPoster) {
    QStringList rader = InnehållZokText().split(kRad);
    QStringList poster;
    for (int i = 5; i < rader.size(); i += 2) poster << rader[i];
    poster.removeAll(QString());
    ASSERT_EQ(poster.size(), 64);

    const QRegularExpression antalet(QStringLiteral("\\((\\d+)\\)$"));
    int summa = 0, förberedda = 0;
    QStringList namn;
    for (const QString& post : poster) {
        SCOPED_TRACE(post.toStdString());
        const bool inomParentes = post.startsWith(u'(') && post.endsWith(u')');
        const QString inne = inomParentes ? post.mid(1, post.size() - 2) : post;
        const qsizetype kolon = inne.indexOf(QStringLiteral(": "));
        ASSERT_GT(kolon, 0);
        const QString huvud = inne.left(kolon);
        namn << huvud;
        EXPECT_GT(inne.size() - kolon, 12) << "innehållet saknas";
        const QRegularExpressionMatch m = antalet.match(huvud);
        if (huvud == QStringLiteral("MULTIPLIKATIONSTABELLEN")) {
            EXPECT_FALSE(m.hasMatch());
            EXPECT_TRUE(inne.contains(QStringLiteral("(-20)·(-20) till 20·20")));
            continue;
        }
        ASSERT_TRUE(m.hasMatch());
        const int antal = m.captured(1).toInt();
        summa += antal;
        EXPECT_EQ(antal == 0, inomParentes);
        if (inomParentes) ++förberedda;
        if (huvud != QStringLiteral("ppm (7)") && huvud != QStringLiteral("LOGARITMER NATURLIGA (talet e) (8)")) {
            EXPECT_EQ(huvud, huvud.toUpper());
        }
    }
    EXPECT_EQ(summa, 1425);
    EXPECT_EQ(förberedda, 7);
    EXPECT_EQ(namn.value(0), QStringLiteral("ALGEBRA UTAN EXPONENTER (31)"));
    EXPECT_EQ(namn.value(6), QStringLiteral("DERIVATA (87)"));
    EXPECT_EQ(namn.value(17), QStringLiteral("ENHETER ÖVRIGT (0)"));
    EXPECT_EQ(namn.value(32), QStringLiteral("GEOMETRI PYTHAGORAS` SATS (7)"));
    EXPECT_EQ(namn.value(43), QStringLiteral("MULTIPLIKATIONSTABELLEN"));
    EXPECT_EQ(namn.value(48), QStringLiteral("ppm (7)"));
    EXPECT_EQ(namn.value(56), QStringLiteral("TAL I TIO / GRUND- POTENSFORM (28)"));
    EXPECT_EQ(namn.value(63), QStringLiteral("ÖVERSLAGSBERÄKNING (5)"));
    // The derivatives entry: secants to the tangent's equation.
    EXPECT_TRUE(poster[6].contains(QStringLiteral("sekanter")));
    EXPECT_TRUE(poster[6].contains(QStringLiteral("tangentens ekvation")));
}

TEST_F(Presentation, KapitelknapparnaVisarVarsittKapitelFrånBörjan) {
    frmVadArZOK& f = Öppna();
    const QString rubrik = f.lblRubrik.Caption(), titel = f.Caption();
    Spara(QStringLiteral("presentation_vad_ar_zok.png"));

    const struct {
        Knapp& knapp;
        QString text;
    } kapitel[] = {
        {f.cmdInnehall, InnehållZokText()},
        {f.cmdVadArZok, VadÄrZokText()},
        {f.cmdHjalpaEleverna, HjälpaEleverZokText()},
        {f.cmdHjalpaEleverna, HjälpaEleverZokText()},
        {f.cmdVisaHurHjalpaMig, HjälpaMigZokText()},
        {f.cmdInnehall, InnehållZokText()},
        {f.cmdVadArZok, VadÄrZokText()},
    };
    int rullade = 0;
    for (const auto& k : kapitel) {
        SCOPED_TRACE(k.knapp.Namn().toStdString());
        // Scrolled to the end of the chapter shown first (the box shows a
        // short chapter smaller rather than scroll it; the catalogue scrolls).
        TillSlutet();
        if (Rullning()->maximum() > 0) {
            EXPECT_GE(Rullning()->value(), Rullning()->maximum() - 1);
            ++rullade;
        }
        Klicka(k.knapp);
        EXPECT_EQ(f.txtVadarzok.Text(), k.text);
        EXPECT_EQ(Rullning()->value(), 0);
        EXPECT_EQ(f.lblRubrik.Caption(), rubrik);
        EXPECT_EQ(f.Caption(), titel);
    }
    EXPECT_GE(rullade, 2);
    Klicka(f.cmdHjalpaEleverna);
    Spara(QStringLiteral("presentation_hjalpa_eleverna.png"));
    Klicka(f.cmdVisaHurHjalpaMig);
    Spara(QStringLiteral("presentation_hjalpa_mig.png"));
    Klicka(f.cmdInnehall);
    Spara(QStringLiteral("presentation_innehall.png"));
    TillSlutet();
    Spara(QStringLiteral("presentation_innehall_slut.png"));

    // The chapters are to read: typing changes nothing.
    QTest::keyClicks(f.txtVadarzok.Widget(), QStringLiteral("Egen text"));
    EXPECT_EQ(f.txtVadarzok.Text(), InnehållZokText());
    EXPECT_TRUE(f.txtVadarzok.Locked());
}

TEST_F(Presentation, TillbakaLaddarStartmenynPåNyttMedKörningenÅterställd) {
    frmVadArZOK& f = Öppna();
    // A selection made after the menu was left; the menu's reset empties it.
    Valda().AntalValda = 3;
    Valda().ValtMoment(1) = 47;
    Valda().ValtNummer(1) = 2;
    Layout().Huvudrubrik = QStringLiteral("Procent");
    const QPointer<QWidget> fönster = f.Widget();
    Klicka(f.cmdBacka);

    EXPECT_TRUE(meny().Visas());
    EXPECT_EQ(Valda().AntalValda, 0);
    EXPECT_EQ(Valda().ValtMoment(1), 0);
    EXPECT_EQ(Layout().Huvudrubrik, QString());
    EXPECT_TRUE(meny().OptUppgifter.Value());
    EXPECT_FALSE(meny().optKoefficienter.Value());
    Borta(fönster);

    // Opened again, it builds its chapters anew and opens on the first.
    Klicka(meny().cmdOmZOK);
    Klicka(p().cmdInnehall);
    Klicka(p().cmdBacka);
    Klicka(meny().cmdOmZOK);
    EXPECT_EQ(p().txtVadarzok.Text(), VadÄrZokText());
}

TEST_F(Presentation, AvslutaFrågarOchStängningsrutanLaddarUr) {
    frmVadArZOK& f = Öppna();
    Klicka(f.cmdHjalpaEleverna);
    dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Nej);
    Klicka(f.cmdAvsluta);
    EXPECT_EQ(avslut, 0);
    EXPECT_TRUE(f.Visas());
    EXPECT_EQ(f.txtVadarzok.Text(), HjälpaEleverZokText());

    // Yes ends the program, which unloads every window.
    SättProgramslut([this] {
        ++avslut;
        LaddaUrAllaFönster();
    });
    QPointer<QWidget> fönster = f.Widget();
    dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Ja);
    Klicka(f.cmdAvsluta);
    EXPECT_EQ(avslut, 1);
    Borta(fönster);

    // The close box unloads it like the other main windows.
    Öppna();
    fönster = p().Widget();
    fönster->close();
    LåtHändelsernaKöra();
    Borta(fönster);
}

}  // namespace
}  // namespace zok::test
