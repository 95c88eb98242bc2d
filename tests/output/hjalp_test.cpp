// The 44 help sections and every help button of the program: headings,
// the markup of the texts, phrases that must or must not stand in them, what
// the help window shows and how it scrolls, and a sweep that presses both
// help buttons of every window with the mouse and chooses every row.
#include "tests/output/utfixtur.h"

#include "core/formelkod.h"
#include "core/markup.h"
#include "output/frmfarger.h"
#include "output/frmredigera.h"
#include "output/frmsparahamtatabortval.h"
#include "output/valfil.h"
#include "start/frminnehall.h"
#include "start/frmlararhjalp.h"
#include "start/frmsnabbslumpning.h"
#include "start/frmuppgifter.h"
#include "start/frmvaljhuvudrakning.h"
#include "start/frmvalkommen.h"
#include "tests/support/mus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <vector>

namespace zok::test {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The headings as the help lists them (blanks at the ends belong to them).
const char16_t* const kRubriker[44] = {
    u"OM HJÄLPEN I ZOK",
    u"GÖR MÅNGA UPPGIFTER AV SAMMA TYP ",
    u"GÖR DIAGNOS / LÄXUPPGIFTER / LÄXFÖRHÖR / TEST / PROV / ... ",
    u"DINA VALDA UPPGIFTER KAN SKRIVAS UT PÅ MÅNGA OLIKA SÄTT",
    u"FACIT KAN SKRIVAS UT PÅ MÅNGA OLIKA SÄTT",
    u"SPARA / HÄMTA DINA EGNA GJORDA VAL AV UPPGIFTER ",
    u"GÖR B-, C-, ...VERSIONER / OMPROV TILL DINA PROV ",
    u"UPPGIFTERNA I ZOK - OLIKA SÄTT ATT VÄLJA UT ",
    u"ÄNDRA DINA GJORDA VAL AV UPPGIFTER",
    u"ÄNDRA TEXT I EN UPPGIFT / GÖR EGEN UPPGIFT",
    u"SKICKA  ZOK-MATERIAL TILL FRÅNVARANDE ELEVER",
    u"UPPGIFTERNA HAR OSYNLIGA SÖKMÄRKEN",
    u"UPPGIFTERNAS SVÅRIGHETSGRAD BETYGSNIVÅ ? ",
    u"MATEMATISKA FÖRMÅGORNA ENLIGT SKOLVERKET",
    u"SNABBSLUMPNINGEN I ZOK",
    u"HJÄLP ELEVER MED BRISTER I FÖRKUNSKAPERNA ",
    u"EN ELEV HAR MISSAT ETT HELT MOMENT",
    u"ELEV SOM HATAR MATTE",
    u"UNDERSTIMULERADE ELEVER ",
    u"MER OM LAYOUTMENYN INFÖR UTSKRIFT  /  VISNING ",
    u"VISA ZOKMATERIAL MED PROJEKTOR ",
    u"INTRODUCERA  / SAMMANFATTA ETT MOMENT ",
    u"´´16 SNABBA´´FÖR REPETITION, VARIATION, ... ",
    u"DEMONSTRATIONER / AVLÄSNINGAR I KLASSRUMMET",
    u"SNABBHJÄLP VID AKUTA FRÅGOR I KLASSRUMMET",
    u"VISA GRAFER MED KÄNDA KOEFFICIENTER",
    u"BEGÄR KOEFFICIENTER TILL ÖNSKADE GRAFER",
    u"MÅNGA GRAFER I SAMMA KOORDINATSYSTEM",
    u"VISA GRAFERNA / RITA DEM PÅ PAPPER",
    u"BEGÄR KOEFFICIENTER TILL EKVATIONER MED ÖNSKADE LÖSNINGAR",
    u"VISA / RITA TREDIMENSIONELLT RÄTBLOCK MED ´´TILLBEHÖR´´",
    u"VISA / RITA TRIANGEL MED ´´TILLBEHÖR´´",
    u"VISA / RITA STAPELDIAGRAM ÖVER DINA ÖNSKADE DATA",
    u"VISA / RITA STOLPDIAGRAM ÖVER DINA ÖNSKADE DATA",
    u"VISA / RITA HISTOGRAM ÖVER DINA ÖNSKADE DATA",
    u"VISA / RITA LINJEDIAGRAM ÖVER DINA ÖNSKADE DATA",
    u"VISA / RITA PLOTTNINGSDIAGRAM ÖVER DINA ÖNSKADE DATA",
    u"VISA / RITA CIRKELDIAGRAM ÖVER DINA ÖNSKADE DATA",
    u"VISA / RITA STAMBLADSDIAGRAM MED ´´TILLBEHÖR´´",
    u"VISA / RITA LÅDAGRAM MED ´´TILLBEHÖR´´",
    u"VISA / RITA ENHETSCIRKEL MED ´´TILLBEHÖR´´",
    u"HUVUDRÄKNING ELLER MED PAPPER OCH PENNA ALLA NIVÅER",
    u"SKRIV UTTRYCK MA, FY, KE, TK, ...  ",
    u"FORTBILDNING FÖR  LÄRARE  ",
};

QString Rubrik(int q) { return QString::fromUtf16(kRubriker[q - 1]); }
QString Rad(int q) { return Txt(q, q <= 10 ? "  " : " ", Rubrik(q)); }
QString Råtext(int q) { return Hjälpavsnittet(q)->text; }

class Hjälp : public Utdatatest {
protected:
    static frmHjälp& h() { return Fönster<frmHjälp>(); }
    static std::vector<int> Radnummer() {
        std::vector<int> n;
        for (int i = 0; i < h().lstLista.ListCount(); ++i)
            n.push_back(h().lstLista.List(i).section(QLatin1Char(' '), 0, 0).toInt());
        return n;
    }
    static QPlainTextEdit* Textruta() { return static_cast<QPlainTextEdit*>(h().txtTextruta.Widget()); }
    static QListWidget* Lista() { return static_cast<QListWidget*>(h().lstLista.Widget()); }

    // A press of a window's help button: the rows of the list's sections,
    // the first one's text, then every row chosen with the mouse, then "All
    // hjälp". visat 0: the first request of the run, no rows and no text;
    // kFörraBegäran: the button keeps the request before it, which was "All
    // hjälp": every row, and the text stays.
    static constexpr int kFörraBegäran = -1;
    void Tryck(Knapp& hjälp, Knapp& allHjälp, std::vector<int> rader, int visat) {
        const QString förra = Fönster<frmHjälp>().Laddat() ? h().txtTextruta.Text() : QString();
        Klicka(hjälp);
        ASSERT_TRUE(h().Visas());
        if (visat == kFörraBegäran)
            for (int q = 1; q <= 44; ++q) rader.push_back(q);
        EXPECT_EQ(Radnummer(), rader);
        for (std::size_t i = 0; i < rader.size(); ++i) EXPECT_EQ(h().lstLista.List(static_cast<int>(i)), Rad(rader[i]));
        if (visat == kFörraBegäran) {
            EXPECT_EQ(h().txtTextruta.Text(), förra);
        } else if (visat == 0) {
            EXPECT_EQ(h().txtTextruta.Text(), QString());
        } else {
            EXPECT_EQ(h().txtTextruta.Text(), CitatTecken(Råtext(visat)));
            EXPECT_GT(h().txtTextruta.Text().trimmed().size(), 40);
        }
        for (std::size_t i = 0; i < rader.size(); ++i) {
            KlickaRad(h().lstLista, static_cast<int>(i));
            const int q = rader[i];
            EXPECT_EQ(h().txtTextruta.Text(), Txt(q, ".  ", Rubrik(q), kCrLf, CitatTecken(Råtext(q))));
        }
        const QString förut = h().txtTextruta.Text();
        Klicka(allHjälp);
        ASSERT_EQ(h().lstLista.ListCount(), 44);
        EXPECT_EQ(h().lstLista.List(43), Rad(44));
        EXPECT_EQ(h().txtTextruta.Text(), förut);
        ++tryck;
    }
    int tryck = 0;
};

TEST_F(Hjälp, RubrikerRaderOchHjälpRubriker) {
    HjälpAvsnitt() = QStringLiteral("A");
    h().LäsInRubriker();
    ASSERT_EQ(h().lstLista.ListCount(), 44);
    for (int q = 1; q <= 44; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(h().lstLista.List(q - 1), Rad(q));
        EXPECT_EQ(h().HjälpRubriker(q), Rubrik(q));
    }
    EXPECT_EQ(h().lstLista.List(9), QStringLiteral("10  ÄNDRA TEXT I EN UPPGIFT / GÖR EGEN UPPGIFT"));
    EXPECT_EQ(h().lstLista.List(10), QStringLiteral("11 SKICKA  ZOK-MATERIAL TILL FRÅNVARANDE ELEVER"));
    EXPECT_FALSE(Hjälpavsnittet(0));
    EXPECT_FALSE(Hjälpavsnittet(45));
}

// Every text: an empty first row, CR LF rows only, emphasis marks that
// alternate and close in their row and are all gone after CitatTecken; the
// same text whatever was built before.
TEST_F(Hjälp, TexternasMärkning) {
    for (int q = 1; q <= 44; ++q) {
        SCOPED_TRACE(q);
        const QString t = Råtext(q);
        EXPECT_TRUE(t.startsWith(kCrLf));
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == u'\r') {
                EXPECT_TRUE(i + 1 < t.size() && t[i + 1] == u'\n') << "ensamt CR vid " << i;
            }
            if (t[i] == u'\n') {
                EXPECT_TRUE(i > 0 && t[i - 1] == u'\r') << "ensamt LF vid " << i;
            }
        }
        for (const QString& rad : t.split(kCrLf)) {
            bool öppen = false;
            for (const QChar c : rad) {
                if (c == fk::FetPå) {
                    EXPECT_FALSE(öppen) << rad.toStdString();
                    öppen = true;
                } else if (c == fk::FetAv) {
                    EXPECT_TRUE(öppen) << rad.toStdString();
                    öppen = false;
                }
            }
            EXPECT_FALSE(öppen) << rad.toStdString();
        }
        const QString visad = CitatTecken(t);
        EXPECT_FALSE(visad.contains(fk::FetPå) || visad.contains(fk::FetAv));
        Hjälpavsnittet(q == 1 ? 44 : q - 1);
        EXPECT_EQ(Råtext(q), t);
    }
    EXPECT_TRUE(Råtext(1).endsWith(QStringLiteral("\r\n  ")));
    EXPECT_TRUE(Råtext(6).endsWith(QStringLiteral("\r\n\r\n\r\n")));
    EXPECT_TRUE(Råtext(30).contains(QStringLiteral("x^4 − 13x² + 36 = 0")));
}

// What this program is: no Windows drive letters, editors, control panels
// or printer installs anywhere; the saved selections, the hand-written
// file and the PDF printout as they work here.
TEST_F(Hjälp, TexternaStämmerFörDettaProgram) {
    const QStringList förbjudna = {QStringLiteral(":\\"), QStringLiteral("Anteckningar"), QStringLiteral("kontrollpanel"),
                                   QStringLiteral("installera"), QStringLiteral("Windows"),
                                   QStringLiteral("Jag vill välja uppgift(er) till visning")};
    for (int q = 1; q <= 44; ++q)
        for (const QString& f : förbjudna)
            EXPECT_FALSE(Råtext(q).contains(f, Qt::CaseInsensitive)) << q << ": " << f.toStdString();

    ASSERT_TRUE(QDir::fromNativeSeparators(ValfilsmappPå(QStringLiteral("/hem"))).endsWith(QStringLiteral("/ZOKX/DinaVal")));
    const struct {
        int q;
        std::vector<QString> fraser;
    } måste[] = {
        {6, {QStringLiteral("ZOKX/DinaVal"), QStringLiteral("Välj enhet"), QStringLiteral("hemmapp"),
             QStringLiteral("textredigerare"), QStringLiteral("\"13070308\"")}},
        {8, {QStringLiteral("ZOKX/DinaVal"), QStringLiteral("textredigerare"), QStringLiteral("en rad")}},
        {11, {QStringLiteral("PDF"), QStringLiteral("ÓSkriv utÒ"), QStringLiteral("utskriftsdialogen"),
              QFileInfo(JobbFil(QStringLiteral("prov.pdf"), 2)).fileName(),
              QFileInfo(JobbFil(QStringLiteral("prov.pdf"), 3)).fileName()}},
        {10, {QStringLiteral("OBSERVERA"), QStringLiteral("Inget går sönder")}},
        {20, {QStringLiteral("bryter rader och sidor")}},
        {25, {QStringLiteral("Jag vill snabbt nå viss(a) uppgift(er) i ZOK "), QStringLiteral("startmenyn")}},
    };
    for (const auto& m : måste)
        for (const QString& f : m.fraser) EXPECT_TRUE(Råtext(m.q).contains(f)) << m.q << ": " << f.toStdString();
}

// The typefaces the texts name are the ones the layout window offers.
TEST_F(Hjälp, TypsnittenÄrLayoutfönstretsLista) {
    frmLayout& l = ÖppnaLayout();
    QStringList lista;
    for (int i = 0; i < l.cmbFontval.ListCount(); ++i) lista << l.cmbFontval.List(i);
    ASSERT_FALSE(lista.isEmpty());
    const QStringList andra = {QStringLiteral("Liberation"), QStringLiteral("Comic Neue"), QStringLiteral("DejaVu"),
                               QStringLiteral("Helvetica"), QStringLiteral("Courier"), QStringLiteral("Verdana")};
    for (const int q : {4, 20}) {
        for (const QString& namn : lista) EXPECT_TRUE(Råtext(q).contains(namn)) << q << ": " << namn.toStdString();
        for (const QString& namn : andra) EXPECT_FALSE(Råtext(q).contains(namn)) << q << ": " << namn.toStdString();
    }
}

// Section 8's hand-made file: the codes of its example on one row between
// quotes, saved by an editor that ends the file with a line feed, in
// ZOKX/DinaVal on the working drive; the teacher fetches it as section 6
// says, from the start menu, and gets both exercises.
TEST_F(Hjälp, AvsnittÅttasFilHämtas) {
    const QString t = Råtext(8);
    const qsizetype a = t.indexOf(u'"');
    ASSERT_GE(a, 0);
    const QString rad = t.mid(a, t.indexOf(u'"', a + 1) - a + 1);
    EXPECT_EQ(rad, QStringLiteral("\"13070308\""));
    EXPECT_TRUE(Råtext(6).contains(rad));

    QTemporaryDir enhet;
    SättArbetsenhetskälla([&enhet] { return enhet.path(); });
    const QString ordner = enhet.filePath(QStringLiteral("ZOKX/DinaVal"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    QFile fil(QDir(ordner).filePath(QStringLiteral("egen")));
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write((rad + QLatin1Char('\n')).toUtf8());
    fil.close();

    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Load();
    meny.Show();
    KlickaVal(meny.OptHämtaTidigareVal);
    dialoger->VäntaMeddelande(QStringLiteral("Skall variablerna och beteckningar bara vara ´´de vanligaste´´?"),
                              Svar::Ja);
    Klicka(meny.cmdFortsätta1);
    frmSparaHämtaTaBortVal& val = Fönster<frmSparaHämtaTaBortVal>();
    ASSERT_TRUE(val.Visas());
    EXPECT_TRUE(val.optHämta.Value());
    ASSERT_TRUE(KlickaRad(val.filLista, QStringLiteral("egen")));
    dialoger->VäntaMeddelande(kFortsättaTillLayout, Svar::OK, kNyOmgångRubrik);
    Klicka(val.cmdHJa);
    ASSERT_EQ(Valda().AntalValda, 2);
    EXPECT_EQ(Valda().ValtMoment(1), 13);
    EXPECT_EQ(Valda().ValtNummer(1), 7);
    EXPECT_EQ(Valda().ValtMoment(2), 3);
    EXPECT_EQ(Valda().ValtNummer(2), 8);
    EXPECT_TRUE(Fönster<frmLayout>().Visas());
    LaddaUrAllaFönster();
    SättArbetsenhetskälla({});
    ÅterställSparadeVal();
}

// At Längdskala 60 the longest text scrolls to its last row without a
// horizontal bar, and the list scrolls to row 44. Review pictures of
// sections 6, 23, 30 and 42 scrolled to their end.
TEST_F(Hjälp, LångaTexterRullarTillSistaRaden) {
    Metrik().Längdskala = 60;
    BeräknaFönstermått();
    BeräknaFontFaktor();
    frmLayout& l = ÖppnaLayout();
    Klicka(l.cmdAllHjälp);
    ASSERT_TRUE(h().Visas());
    EXPECT_NEAR(h().txtTextruta.FontSize(), 11 * 0.6, 1e-4);

    int längst = 1;
    for (int q = 2; q <= 44; ++q)
        if (Råtext(q).size() > Råtext(längst).size()) längst = q;
    const QString ut = QStringLiteral(ZOK_ARTEFAKTER "/hjalp");
    QDir().mkpath(ut);
    std::vector<int> avsnitt = {6, 23, 30, 42};
    if (std::find(avsnitt.begin(), avsnitt.end(), längst) == avsnitt.end()) avsnitt.push_back(längst);
    for (const int q : avsnitt) {
        SCOPED_TRACE(q);
        KlickaRad(h().lstLista, q - 1);
        QPlainTextEdit* t = Textruta();
        LåtHändelsernaKöra();
        EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0);
        EXPECT_FALSE(t->horizontalScrollBar()->isVisible());
        if (q == längst) {
            EXPECT_GT(t->verticalScrollBar()->maximum(), 0);
        }
        t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
        LåtHändelsernaKöra();
        // The last row lies inside the box.
        QTextCursor slut(t->document());
        slut.movePosition(QTextCursor::End);
        const QRect sista = t->cursorRect(slut);
        EXPECT_TRUE(t->viewport()->rect().contains(sista)) << sista.y() << " " << t->viewport()->height();
        h().Widget()->grab().save(Txt(ut, "/avsnitt", q, ".png"));
    }
    KlickaRad(h().lstLista, 43);
    const QRect rad44 = Lista()->visualItemRect(Lista()->item(43));
    EXPECT_TRUE(Lista()->viewport()->rect().contains(rad44));
    EXPECT_EQ(h().lstLista.ListIndex(), 43);
    h().Widget()->grab().save(ut + QStringLiteral("/vald_rad_44.png"));
}

// Both help buttons of every window, by the mouse: each list of the windows
// (typed here as the windows' tables give them) lists its rows, shows its
// first section, and every row chosen shows its heading and text.
TEST_F(Hjälp, SvepÖverAllaHjälpknappar) {
    // The topic window first, with no way chosen: nothing has been asked for
    // yet in the run, so the help has no rows and no text.
    frmMoment& moment = Fönster<frmMoment>();
    moment.Show();
    Tryck(moment.cmdHjälp, moment.cmdAllHjälp, {}, 0);
    const struct {
        Alternativ frmMoment::*sätt;
        std::vector<int> rader;
        int visat;
    } sätt[] = {
        {&frmMoment::OptVäljSjälv, {2, 3, 8, 24, 42}, 2},
        {&frmMoment::optAutomatiskt, {17}, 17},
        {&frmMoment::OptUrval, {16, 18, 21, 22, 24}, 16},
        {&frmMoment::optSnabbFrågor, {23}, 23},
    };
    for (const auto& s : sätt) {
        SCOPED_TRACE(s.visat);
        KlickaVal(moment.*s.sätt);
        Tryck(moment.cmdHjälp, moment.cmdAllHjälp, s.rader, s.visat);
    }
    moment.Unload();
    // Again with no way chosen, later in the run.
    moment.Show();
    Tryck(moment.cmdHjälp, moment.cmdAllHjälp, {}, kFörraBegäran);
    moment.Unload();

    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Load();
    meny.Show();
    const struct {
        Alternativ frmVälkommen::*val;
        std::vector<int> rader;
        int visat;
    } val[] = {
        {&frmVälkommen::OptUppgifter, {1, 2, 15, 19, 20, 42}, 1},
        {&frmVälkommen::OptHämtaTidigareVal, {6, 8}, 6},
        {&frmVälkommen::optKoefficienter, {26, 27, 28, 30}, 26},
        {&frmVälkommen::OptKurvor, {26, 28, 29}, 29},
        {&frmVälkommen::OptUttryck, {43}, 43},
        {&frmVälkommen::optRitaDiagramGeometri, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}, 31},
        {&frmVälkommen::optSnabbval, {13, 15, 17}, 15},
        {&frmVälkommen::OptLathundar, {1}, 1},
        {&frmVälkommen::OptInnehåll, {8}, 8},
        {&frmVälkommen::optDemouppgifter, {25}, 25},
    };
    for (const auto& v : val) {
        SCOPED_TRACE((meny.*v.val).Namn().toStdString());
        KlickaVal(meny.*v.val);
        Tryck(meny.cmdHjälp, meny.cmdAllHjälp, v.rader, v.visat);
    }
    LaddaUrAllaFönster();
    TömBortkastade();

    const struct {
        Formulär* fönster;
        Knapp* hjälp;
        Knapp* allHjälp;
        std::vector<int> rader;
        int visat;
    } fönster[] = {
        {&Fönster<frmUppgifter>(), &Fönster<frmUppgifter>().cmdHjälp, &Fönster<frmUppgifter>().cmdAllHjälp,
         {2, 3, 8, 12, 13, 14, 16, 19}, 2},
        {&Fönster<frmSnabbslumpning>(), &Fönster<frmSnabbslumpning>().cmdHjälp,
         &Fönster<frmSnabbslumpning>().cmdAllHjälp, {12, 13, 14, 15, 16, 17, 18}, 12},
        {&Fönster<frmInnehåll>(), &Fönster<frmInnehåll>().cmdHjälp, &Fönster<frmInnehåll>().cmdAllHjälp, {8}, 8},
        {&Fönster<frmVäljHuvudräkning>(), &Fönster<frmVäljHuvudräkning>().cmdHjälp,
         &Fönster<frmVäljHuvudräkning>().cmdAllHjälp, {42}, 42},
        {&Fönster<frmLärarhjälp>(), &Fönster<frmLärarhjälp>().cmdHjälp, &Fönster<frmLärarhjälp>().cmdAllHjälp,
         {21, 24, 25}, 21},
    };
    for (const auto& f : fönster) {
        SCOPED_TRACE(f.fönster->Namn().toStdString());
        if (f.fönster == &Fönster<frmLärarhjälp>()) SkrivDemorader();
        f.fönster->Show();
        Tryck(*f.hjälp, *f.allHjälp, f.rader, f.visat);
        f.fönster->Unload();
    }
    LaddaUrAllaFönster();
    TömBortkastade();
    ÅterställUppgiftsplatser();

    // The output path.
    VäljProcent({2, 9, 4, 13});
    frmLayout& layout = ÖppnaLayout();
    Tryck(layout.cmdHjälp, layout.cmdAllHjälp, {4, 5, 20, 21, 24}, 4);
    frmFärger& färger = Fönster<frmFärger>();
    färger.Show();
    Tryck(färger.cmdHjälp, färger.cmdAllHjälp, {20, 21}, 20);
    färger.Unload();
    Klicka(layout.cmdFortsätta4);
    frmSidor& sidor = Fönster<frmSidor>();
    ASSERT_TRUE(sidor.Visas());
    Tryck(sidor.cmdHjälp, sidor.cmdAllHjälp, {5, 6, 7, 9, 10, 11}, 5);
    frmSparaHämtaTaBortVal& spara = Fönster<frmSparaHämtaTaBortVal>();
    spara.Show();
    Tryck(spara.cmdHjälp, spara.cmdAllHjälp, {6, 9, 10}, 6);
    spara.Unload();
    Fönster<frmRedigeraNummer>().Show();
    Fönster<frmRedigeraNummer>().txtNummer.SetText(QStringLiteral("3"));
    Klicka(Fönster<frmRedigeraNummer>().cmdFortsätt);
    frmRedigera& redigera = Fönster<frmRedigera>();
    ASSERT_TRUE(redigera.Visas());
    Tryck(redigera.cmdHjälp, redigera.cmdAllHjälp, {10}, 10);
    EXPECT_EQ(tryck, 6 + 10 + 5 + 5);
}

// The lists of the windows still to come, read as their buttons will pass
// them.
TEST_F(Hjälp, ListornaFörKommandeFönster) {
    const struct {
        const char* lista;
        std::vector<int> rader;
        int visat;
    } fall[] = {
        {"29£26£27£28£", {26, 27, 28, 29}, 29},
        {"27£26£28£29£", {26, 27, 28, 29}, 27},
        {"30£", {30}, 30},
        {"31£32£33£34£35£36£37£38£39£40£41£", {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}, 31},
        {"31£", {31}, 31}, {"32£", {32}, 32}, {"33£", {33}, 33}, {"34£", {34}, 34}, {"35£", {35}, 35},
        {"36£", {36}, 36}, {"37£", {37}, 37}, {"38£", {38}, 38}, {"39£", {39}, 39}, {"40£", {40}, 40},
        {"41£", {41}, 41}, {"16£42£", {16, 42}, 16}, {"43£", {43}, 43},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.lista);
        HjälpAvsnitt() = QString::fromUtf8(f.lista);
        h().LäsInRubriker();
        EXPECT_EQ(Radnummer(), f.rader);
        EXPECT_EQ(h().txtTextruta.Text(), CitatTecken(Råtext(f.visat)));
    }
}

}  // namespace
}  // namespace zok::test
