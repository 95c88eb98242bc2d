// The help against the running program, step by step: each test does what a
// section tells the teacher to do, through the windows' own controls, and
// checks that what the section says then happens is what the program does.
#include "tests/output/utfixtur.h"

#include "core/figurskala.h"
#include "core/markup.h"
#include "core/momenttabell.h"
#include "help/frmhjalp.h"
#include "typeset/sidskrivare.h"
#include "help/hjalpavsnitt.h"
#include "output/frmdiverse.h"
#include "output/frmfarger.h"
#include "output/frmlayout.h"
#include "output/frmsidor.h"
#include "start/frminnehall.h"
#include "start/frmsnabbslumpning.h"
#include "start/frmuppgifter.h"
#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "tests/support/mus.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"
#include "tools/ritverktyg/frmritastolpdiagram.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace zok::test {
namespace {

QString Råtext(int q) { return Hjälpavsnittet(q)->text; }

// The paragraph (row) of section q that contains the text.
QString Stycket(int q, const QString& text) {
    for (const QString& rad : Råtext(q).split(QStringLiteral("\r\n")))
        if (rad.contains(text)) return rad;
    ADD_FAILURE() << "avsnitt " << q << " saknar " << text.toStdString();
    return {};
}

// The font box of the layout window as the teacher uses it: a click in its
// text, everything selected, the name typed, and Tab to leave it.
void VäljTypsnitt(frmLayout& layout, const QString& namn) {
    auto* ruta = static_cast<QComboBox*>(layout.cmbFontval.Widget());
    ASSERT_TRUE(ruta->isVisible() && ruta->isEnabled());
    QLineEdit* text = ruta->lineEdit();
    ASSERT_TRUE(text);
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, text->rect().center());
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(text, namn);
    QTest::keyClick(text, Qt::Key_Tab);
    LåtHändelsernaKöra();
}

// The fonts of a PDF file's text by type size: for every text object of the
// content streams, the size its Tf operator sets and the base font of the
// resource it names (Qt names a font resource /F and its object number).
std::map<double, std::set<QString>> PdfTypsnittEfterStorlek(const QString& fil) {
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = f.readAll();
    std::map<QByteArray, QString> basTypsnitt;
    static const QRegularExpression typsnitt(
        QStringLiteral("(\\d+) 0 obj\\s*<<\\s*/Type /Font\\s*/Subtype /Type0\\s*/BaseFont /([^\\s/]+)"));
    const QString latin = QString::fromLatin1(pdf);
    for (auto i = typsnitt.globalMatch(latin); i.hasNext();) {
        const auto m = i.next();
        basTypsnitt["F" + m.captured(1).toLatin1()] = m.captured(2);
    }
    std::map<double, std::set<QString>> ut;
    static const QRegularExpression tf(QStringLiteral("/(F\\d+) ([\\d.]+) Tf"));
    for (qsizetype start = pdf.indexOf("stream\n"); start >= 0; start = pdf.indexOf("stream\n", start + 1)) {
        const qsizetype början = start + 7;
        const qsizetype slut = pdf.indexOf("\nendstream", början);
        if (slut < 0) break;
        const QByteArray packad = pdf.mid(början, slut - början);
        // Only zlib streams (the content streams) are read.
        if (packad.isEmpty() || static_cast<unsigned char>(packad[0]) != 0x78) {
            start = slut;
            continue;
        }
        QByteArray längd(4, '\0');
        const quint32 gissning = static_cast<quint32>(packad.size()) * 20u;
        for (int b = 0; b < 4; ++b) längd[b] = static_cast<char>((gissning >> (8 * (3 - b))) & 0xff);
        const QString innehåll = QString::fromLatin1(qUncompress(längd + packad));
        for (auto i = tf.globalMatch(innehåll); i.hasNext();) {
            const auto m = i.next();
            ut[m.captured(2).toDouble()].insert(basTypsnitt[m.captured(1).toLatin1()]);
        }
        start = slut;
    }
    return ut;
}

// The colour the teacher sees at a point of a control (its widget grabbed).
QColor Färgen(Kontroll& k, QPoint p) { return k.Widget()->grab().toImage().pixelColor(p); }

class Hjälpsanning2 : public Utdatatest {
protected:
    // The page window after "Fortsätt" in the layout window.
    static frmSidor& Fortsätt(frmLayout& layout) {
        Klicka(layout.cmdFortsätta4);
        frmSidor& sidor = Fönster<frmSidor>();
        EXPECT_TRUE(sidor.Visas());
        return sidor;
    }
    // The question sheet printed without answers; the PDF file.
    QString SkrivUt(frmSidor& sidor) {
        const auto före = skrivare->Filer().size();
        dialoger->VäntaMeddelande(kFrågaFacit, Svar::Nej);
        Klicka(sidor.cmdSkrivUt);
        EXPECT_EQ(skrivare->Filer().size(), före + 1);
        return skrivare->Filer().value(skrivare->Filer().size() - 1);
    }
};

// Section 9: "Ta bort uppgift(er)", the numbers, "Ta bort". The section names
// the window the teacher is in afterwards, and the page shown is the first,
// without the removed exercises.
TEST_F(Hjälpsanning2, TaBortStannarISkrivutmenynPåSidaEtt) {
    std::vector<int> typer;
    for (int t = 1; t <= 30; ++t) typer.push_back(t);
    VäljProcent(typer);
    frmSidor& sidor = Fortsätt(ÖppnaLayout());
    // On page 2 when removing.
    Klicka(sidor.cmdNästaSida);
    ASSERT_EQ(Layout().AktuellSida, 2);
    Klicka(sidor.cmdTaBort);
    frmDiverse& panel = Fönster<frmDiverse>();
    ASSERT_TRUE(panel.Visas());
    Skriv(panel.txt1, QStringLiteral("2,4"));
    Klicka(panel.cmdTaBortUppgift);

    EXPECT_FALSE(panel.Visas());
    EXPECT_TRUE(sidor.Visas());
    EXPECT_FALSE(Fönster<frmLayout>().Visas());
    EXPECT_EQ(Layout().AktuellSida, 1);
    ASSERT_EQ(Valda().AntalValda, 28);
    EXPECT_EQ(Valda().ValtNummer(1), 1);
    EXPECT_EQ(Valda().ValtNummer(2), 3);
    EXPECT_EQ(Valda().ValtNummer(3), 5);

    const QString steget = Stycket(9, QStringLiteral("Ta bort uppgift(er)"));
    const QString efter = steget.mid(steget.lastIndexOf(QStringLiteral("Ta bort")));
    EXPECT_TRUE(efter.contains(QStringLiteral("Skrivutmenyn"))) << efter.toStdString();
    EXPECT_FALSE(efter.contains(QStringLiteral("layoutmenyn"))) << efter.toStdString();
    EXPECT_TRUE(efter.contains(QStringLiteral("sida 1"))) << efter.toStdString();
}

// Section 20: the font choice is the exercise text's; the main heading is
// printed in the font the program uses for "Comic Sans MS" whatever the box
// says. Each choice is printed and the PDF read back: the heading is the
// largest type on the page, the exercises are at the chosen type size.
TEST_F(Hjälpsanning2, RubrikenSkrivsMedComicSansVadTypsnittetÄnÄr) {
    std::map<QString, std::set<QString>> text, rubrik;
    for (const char* namn : {"Times New Roman", "Arial", "Comic Sans MS"}) {
        SCOPED_TRACE(namn);
        LaddaUrAllaFönster();
        TömBortkastade();
        VäljProcent({2, 9});
        frmLayout& layout = ÖppnaLayout(QStringLiteral("Rubrikprov"));
        VäljTypsnitt(layout, QString::fromUtf8(namn));
        frmSidor& sidor = Fortsätt(layout);
        const auto typsnitt = PdfTypsnittEfterStorlek(SkrivUt(sidor));
        ASSERT_FALSE(typsnitt.empty());
        const double brödtext = 20.0 * Layout().TypstorlekFrågor;
        ASSERT_TRUE(typsnitt.count(brödtext));
        ASSERT_GT(typsnitt.rbegin()->first, brödtext);
        for (const QString& t : typsnitt.at(brödtext))
            if (!t.contains(QStringLiteral("Bold"))) text[QString::fromUtf8(namn)].insert(t);
        rubrik[QString::fromUtf8(namn)] = typsnitt.rbegin()->second;
    }
    const std::set<QString> comic = text.at(QStringLiteral("Comic Sans MS"));
    ASSERT_EQ(comic.size(), 1u);
    EXPECT_NE(text.at(QStringLiteral("Arial")), comic);
    EXPECT_NE(text.at(QStringLiteral("Times New Roman")), comic);
    EXPECT_NE(text.at(QStringLiteral("Arial")), text.at(QStringLiteral("Times New Roman")));
    for (const auto& [namn, r] : rubrik) EXPECT_EQ(r, comic) << namn.toStdString();

    const QString stycket = Stycket(20, QStringLiteral("Times New Roman föreslås"));
    EXPECT_FALSE(stycket.contains(QStringLiteral("gäller rubrikerna")));
    EXPECT_TRUE(stycket.contains(QStringLiteral("Huvudrubriken, underrubriken och sidnumret skrivs alltid med Comic Sans MS")))
        << stycket.toStdString();
}

// Section 20: on a test sheet the program suggests the sizes, and the type
// sizes, the font and the answer-sheet columns stay the teacher's to change;
// what is typed is what the sheet is printed with.
TEST_F(Hjälpsanning2, ProvbladetLåterTypstorlekTypsnittOchFacitkolumnerÄndras) {
    VäljProcent({2, 9});
    frmLayout& layout = ÖppnaLayout();
    KlickaVal(layout.OptRutig);
    const struct {
        Textruta* fält;
        int förslag;
    } förslag[] = {{&layout.txtAntalKolumnerSvar, 3}, {&layout.txtTypStorlekFrågor, 10}, {&layout.txtTypstorlekSvar, 9}};
    for (const auto& f : förslag) {
        EXPECT_EQ(f.fält->Text().trimmed().toInt(), f.förslag) << f.fält->Namn().toStdString();
        EXPECT_TRUE(f.fält->Enabled()) << f.fält->Namn().toStdString();
    }
    Skriv(layout.txtTypStorlekFrågor, QStringLiteral("14"));
    Skriv(layout.txtTypstorlekSvar, QStringLiteral("11"));
    Skriv(layout.txtAntalKolumnerSvar, QStringLiteral("2"));
    VäljTypsnitt(layout, QStringLiteral("Arial"));
    frmSidor& sidor = Fortsätt(layout);
    EXPECT_TRUE(Layout().Provblad);
    EXPECT_EQ(Layout().TypstorlekFrågor, 14);
    EXPECT_EQ(Layout().TypstorlekSvar, 11);
    EXPECT_EQ(Layout().AntalKolumnerSvar, 2);
    EXPECT_EQ(Layout().Typsnitt, QStringLiteral("Arial"));
    // The printed sheet has its exercises at 14 points.
    const auto typsnitt = PdfTypsnittEfterStorlek(SkrivUt(sidor));
    EXPECT_TRUE(typsnitt.count(20.0 * 14));

    const QString stycket = Stycket(20, QStringLiteral("provbladen"));
    EXPECT_FALSE(stycket.contains(QStringLiteral("kan bara huvudrubrik och underrubrik väljas")));
    for (const char* ord : {"typstorlek 10", "typstorlek 9", "3 kolumner", "Typstorlekarna, typsnittet och facits antal kolumner kan du ändra"})
        EXPECT_TRUE(stycket.contains(QString::fromUtf8(ord))) << ord;
}

// Section 20: colours chosen for the one-at-a-time display stay for the
// ordinary preview too, until the start menu loads again.
TEST_F(Hjälpsanning2, FärgernaGällerTillsStartmenynLaddas) {
    VäljProcent({2, 9});
    frmLayout& layout = ÖppnaLayout();
    KlickaVal(layout.OptEnITaget);
    Klicka(layout.cmdFarger);
    frmFärger& färger = Fönster<frmFärger>();
    ASSERT_TRUE(färger.Visas());
    KlickaVal(färger.Op(15));     // "Vit" text
    KlickaVal(färger.OpBak(0));   // on "Svart"
    Klicka(färger.cmdÄndra);
    ASSERT_TRUE(layout.Visas());
    const QPoint hörn(3, 3);
    frmSidor& sidor = Fortsätt(layout);
    EXPECT_EQ(Färgen(sidor.pctSida, hörn), QColor(0, 0, 0));

    // Back, the columns layout, on: the worksheet preview is black too.
    Klicka(sidor.cmdBacka5);
    ASSERT_TRUE(layout.Visas());
    KlickaVal(layout.OptKolumner);
    frmSidor& blad = Fortsätt(layout);
    EXPECT_EQ(Färgen(blad.pctSida, hörn), QColor(0, 0, 0));

    // The start menu loads: black on white again.
    LaddaUrAllaFönster();
    TömBortkastade();
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Load();
    meny.Show();
    meny.Unload();
    VäljProcent({2, 9});
    frmSidor& nytt = Fortsätt(ÖppnaLayout());
    EXPECT_EQ(Färgen(nytt.pctSida, hörn), QColor(255, 255, 255));

    const QString stycket = Stycket(20, QStringLiteral("Visningen börjar svart på vitt"));
    EXPECT_FALSE(stycket.contains(QStringLiteral("efter varje visning")));
    EXPECT_TRUE(stycket.contains(QStringLiteral("tills du går tillbaka till startmenyn")));
    EXPECT_TRUE(stycket.contains(QStringLiteral("även vanliga blad")));
}

// Section 25: "bland de nära N": the number of exercise types the contents
// window shows for the 66 topics together is just under N.
TEST_F(Hjälpsanning2, AntaletUppgifterÄrMomenttabellens) {
    frmInnehåll& innehåll = Fönster<frmInnehåll>();
    innehåll.Show();
    static const QRegularExpression antal(QStringLiteral("\\((\\d+)\\)\\s*$"));
    int summa = 0;
    for (int i = 1; i <= 66; ++i) summa += antal.match(innehåll.Optmom(i).Caption()).captured(1).toInt();
    EXPECT_GT(summa, 1700);
    const auto m = QRegularExpression(QStringLiteral("bland de (\\S+) (\\d+)\\.")).match(Råtext(25));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1), QStringLiteral("nära"));
    const int sagt = m.captured(2).toInt();
    EXPECT_GE(sagt, summa);
    EXPECT_LT(sagt - summa, 50) << summa;
}

// Section 1: "Hjälp här" in the start menu shows the sections of the option
// marked, for every option, also at the start of a run when no help has
// been asked for yet; the working-drive window, which the section leaves
// out, has no help buttons.
TEST_F(Hjälpsanning2, HjälpHärIStartmenynVisarAvsnittFörVarjeVal) {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    const std::pair<Alternativ frmVälkommen::*, int> val[] = {
        {&frmVälkommen::OptUppgifter, 1},       {&frmVälkommen::OptHämtaTidigareVal, 6},
        {&frmVälkommen::optKoefficienter, 26},  {&frmVälkommen::optRitaDiagramGeometri, 31},
        {&frmVälkommen::OptKurvor, 29},         {&frmVälkommen::OptUttryck, 43},
        {&frmVälkommen::optSnabbval, 15},       {&frmVälkommen::OptInnehåll, 8},
        {&frmVälkommen::OptLathundar, 1},       {&frmVälkommen::optDemouppgifter, 25},
    };
    for (const auto& [alternativ, visat] : val) {
        SCOPED_TRACE((meny.*alternativ).Caption().toStdString());
        LaddaUrAllaFönster();
        TömBortkastade();
        HjälpAvsnitt().clear();
        Fönster<frmHjälp>().Återställ();
        meny.Load();
        meny.Show();
        KlickaVal(meny.*alternativ);
        meny.Show();
        Klicka(meny.cmdHjälp);
        frmHjälp& h = Fönster<frmHjälp>();
        ASSERT_TRUE(h.Visas());
        EXPECT_GT(h.lstLista.ListCount(), 0);
        EXPECT_EQ(h.txtTextruta.Text(), CitatTecken(Råtext(visat)));
        if (alternativ == &frmVälkommen::OptLathundar) {
            EXPECT_TRUE(Råtext(visat).contains(QStringLiteral("ÓLathundar och TabellerÒ markerat")));
        }
    }
    LaddaUrAllaFönster();
    frmVäljEnhet& enhet = Fönster<frmVäljEnhet>();
    enhet.Load();
    EXPECT_FALSE(enhet.KontrollMedNamn(QStringLiteral("cmdHjälp")));
    EXPECT_FALSE(enhet.KontrollMedNamn(QStringLiteral("cmdAllHjälp")));
    EXPECT_TRUE(Stycket(1, QStringLiteral("All hjälp")).contains(QStringLiteral("utom i det första fönstret, där du väljer enhet")));
}

// Section 8: the contents printout, through the start menu and the
// contents window, prints a line for every exercise type of the topic:
// its number and the first word of its title as the exercise window lists
// it. Topic 40 has number-line types 7 to 24 among them. The page counts
// the section gives for the short and the detailed listing are the
// printed ones.
TEST_F(Hjälpsanning2, InnehålletSkriverEnRadFörVarjeUppgift) {
    auto Innehållet = [this](int moment, bool detaljerad) {
        LaddaUrAllaFönster();
        TömBortkastade();
        frmVälkommen& meny = Fönster<frmVälkommen>();
        meny.Load();
        meny.Show();
        KlickaVal(meny.OptInnehåll);
        Klicka(meny.cmdFortsätta1);
        frmInnehåll& innehåll = Fönster<frmInnehåll>();
        EXPECT_TRUE(innehåll.Visas());
        KlickaVal(innehåll.Optmom(moment));
        KlickaVal(detaljerad ? innehåll.OptDetalj : innehåll.optKort);
        Klicka(innehåll.cmdFortsätta);
        frmLayout& layout = Fönster<frmLayout>();
        EXPECT_TRUE(layout.Visas());
        frmSidor& sidor = Fortsätt(layout);
        const auto före = skrivare->Filer().size();
        Klicka(sidor.cmdSkrivUt);
        EXPECT_EQ(skrivare->Filer().size(), före + 1);
        return skrivare->Filer().value(skrivare->Filer().size() - 1);
    };
    const QString pdf = Innehållet(40, false);
    const QString text = PdfSidtexter(pdf).join(QLatin1Char(' '));
    LaddaUrAllaFönster();
    TömBortkastade();
    FyllUppgiftslistan(40);
    frmUppgifter& uppgifter = Fönster<frmUppgifter>();
    // The list's rows of exercise types (the group headings carry no number).
    static const QRegularExpression rad(QStringLiteral("^\\s*(\\d+)\\.?\\s+(\\S+)"));
    int typer = 0;
    for (int i = 0; i < uppgifter.lstUppgifter.ListCount(); ++i) {
        const auto m = rad.match(uppgifter.lstUppgifter.List(i));
        if (!m.hasMatch()) continue;
        ++typer;
        EXPECT_EQ(m.captured(1).toInt(), typer);
        EXPECT_TRUE(text.contains(Txt(typer, ". ", m.captured(2)))) << uppgifter.lstUppgifter.List(i).toStdString();
    }
    EXPECT_EQ(typer, 27);

    // "Den korta beskrivningen ryms oftast på en eller två sidor ... för
    // moment 23 ... fem sidor".
    EXPECT_LE(PdfSidor(Innehållet(23, false)), 2);
    EXPECT_EQ(PdfSidor(Innehållet(23, true)), 5);
    const QString stycket = Stycket(8, QStringLiteral("allt som momentet erbjuder"));
    EXPECT_TRUE(stycket.contains(QStringLiteral("en rad för varje uppgift")));
    EXPECT_TRUE(stycket.contains(QStringLiteral("moment 23 med 95 uppgifter fem sidor")));
}

// Section 15: "Sök matchande uppgifter" and "Slumpa uppgifterna" with "Nej":
// the exercises come in the order the section gives, by topic number, so the
// estimation topic (64) comes before topics 65 and 66.
TEST_F(Hjälpsanning2, SnabbslumpningenMedNejGerMomentensNummerordning) {
    frmSnabbslumpning& s = Fönster<frmSnabbslumpning>();
    s.Show();
    KlickaVal(s.OptMiniBada);
    Klicka(s.chkNivå(0));
    Klicka(s.chkSvårAlla);
    Klicka(s.chkTyp(0));
    for (int m : {66, 1, 65, 64}) Klicka(s.Moment(m));
    Klicka(s.cmdSökMatchande);
    const int träffar = s.AntalMatchande;
    ASSERT_GT(träffar, 0);
    Skriv(s.txtÖnskatAntal, QString::number(träffar));
    dialoger->VäntaMeddelande(QStringLiteral("Skall även ordningen mellan de slumpade uppgifterna slumpas? "), Svar::Nej);
    Klicka(s.cmdSlumpaUppgifterna);
    ASSERT_EQ(Valda().AntalValda, träffar);
    std::vector<std::pair<int, int>> ordning;
    for (int i = 1; i <= träffar; ++i) ordning.emplace_back(Valda().ValtMoment(i), Valda().ValtNummer(i));
    EXPECT_TRUE(std::is_sorted(ordning.begin(), ordning.end()));
    EXPECT_EQ(ordning.front().first, 1);
    EXPECT_EQ(ordning.back().first, 66);
    EXPECT_TRUE(std::any_of(ordning.begin(), ordning.end(), [](const auto& o) { return o.first == 64; }));

    EXPECT_TRUE(Stycket(15, QStringLiteral("Sök matchande uppgifter")).contains(QStringLiteral("nummerordning")));
    const QString nej = Stycket(15, QStringLiteral("Slumpa uppgifterna"));
    EXPECT_FALSE(nej.contains(QStringLiteral("överslagsuppgifterna sist")));
    EXPECT_TRUE(nej.contains(QStringLiteral("från det lägsta numret till det högsta"))) << nej.toStdString();
}

// Section 13: the difficulty of an exercise is set for each level on its
// own. The example the section gives is what the exercise window shows when
// the exercise is clicked.
TEST_F(Hjälpsanning2, SvårighetsgradernaÄrUppgiftmenyns) {
    const auto m = QRegularExpression(QStringLiteral("moment (\\d+) uppgift (\\d+) har till exempel (\\d) i (\\S+), "
                                                     "(\\d) i (\\S+) och (\\d) i kurs (\\S+)\\."))
                       .match(Råtext(13));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_FALSE(Råtext(13).contains(QStringLiteral("Nivån över får ett steg lägre")));
    // The topic as the topic window's click leaves it, then its exercise list.
    Sidor().AktuelltMoment = TillByte(m.captured(1).toInt());
    FyllUppgiftslistan(Sidor().AktuelltMoment);
    frmUppgifter& u = Fönster<frmUppgifter>();
    u.Show();
    ASSERT_TRUE(KlickaRad(u.lstUppgifter, m.captured(2) + QStringLiteral(".")));
    std::map<QString, QString> visat;
    for (int i = 1; i <= 11; ++i) visat[u.lblSG(i).Caption().trimmed()] = u.txtsg(i).Text().trimmed();
    for (int k = 3; k <= 7; k += 2) {
        const QString nivå = m.captured(k + 1);
        const auto it = std::find_if(visat.begin(), visat.end(), [&](const auto& v) { return v.first.endsWith(nivå); });
        ASSERT_NE(it, visat.end()) << nivå.toStdString();
        EXPECT_EQ(it->second, m.captured(k)) << nivå.toStdString();
    }
}

// The help texts: one row break, then the first paragraph (no second empty
// row before it).
TEST_F(Hjälpsanning2, TextenBörjarMedEnRadbrytning) {
    for (int q = 1; q <= 44; ++q) {
        const QString t = Råtext(q);
        EXPECT_TRUE(t.startsWith(QStringLiteral("\r\n"))) << q;
        EXPECT_FALSE(t.startsWith(QStringLiteral("\r\n\r\n"))) << q;
        EXPECT_FALSE(t.mid(2).split(QStringLiteral("\r\n")).value(0).trimmed().isEmpty()) << q;
    }
}

// The stick-diagram tool's own touches on the chart-tool frame: the
// instruction's leading blank, the print-size heading at design size 24, the
// x-axis options at 20.
TEST_F(Hjälpsanning2, StolpverktygetsEgnaDetaljer) {
    frmRitaGeometriochDiagram& väljare = Fönster<frmRitaGeometriochDiagram>();
    väljare.Show();
    KlickaVal(väljare.optVälj(5));
    Klicka(väljare.cmdFortsätta);
    frmRitaStolpDiagram& stolp = Fönster<frmRitaStolpDiagram>();
    ASSERT_TRUE(stolp.Visas());
    EXPECT_EQ(stolp.txtInstruktion.Text(), QStringLiteral(" Klicka på förhandsgranska. Experimentera  en stund så "
                                                          "förstår du strax hur allt fungerar. "));
    const double ff = Metrik().FontFaktor;
    EXPECT_DOUBLE_EQ(stolp.lblRubrikMåttUtskrift.FontSize(), Fontstorlek(24) * ff);
    EXPECT_DOUBLE_EQ(stolp.optxJa.FontSize(), Fontstorlek(20) * ff);
    EXPECT_DOUBLE_EQ(stolp.optXNej.FontSize(), Fontstorlek(20) * ff);
    EXPECT_NE(stolp.optYJa.FontSize(), Fontstorlek(20) * ff);
}

}  // namespace
}  // namespace zok::test
