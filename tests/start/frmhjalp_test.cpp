// The help window: reading a section list, the rows, the texts shown.
#include "tests/start/fixtur.h"

#include "core/markup.h"
#include "core/txt.h"
#include "start/frmvaljenhet.h"
#include "tests/support/mus.h"

#include <QStringList>

namespace zok::test {
namespace {

// Each test drives LäsInRubriker through Läs() and checks the rows and the text box. The frmHjälp
// object is the same one throughout, so what it kept from one Läs() is there at the next within a
// test.
class Hjälpfönster : public Fönstertest {
protected:
    // The base SetUp unloads every window, so the working-drive window has to be loaded after it.
    void SetUp() override {
        Fönstertest::SetUp();
        Fönster<frmVäljEnhet>().Load();
    }
    // The text box's text for section q as the window shows it on opening.
    static QString Text(int q) { return CitatTecken(Hjälpavsnittet(q)->text); }
    static frmHjälp& h() { return Fönster<frmHjälp>(); }
    static QStringList Rader() {
        QStringList r;
        for (int i = 0; i < h().lstLista.ListCount(); ++i) r << h().lstLista.List(i);
        return r;
    }
    // Works on its own copy of the rows and cuts each at its first space, so "10  ÄNDRA TEXT ..."
    // becomes "10".
    static QStringList Nummer(QStringList rader) {
        for (QString& r : rader) r = r.section(QLatin1Char(' '), 0, 0);
        return rader;
    }
    // The list is handed over in the shared HjälpAvsnitt(), so it must be set before
    // LäsInRubriker() runs.
    static void Läs(const QString& lista) {
        HjälpAvsnitt() = lista;
        h().LäsInRubriker();
    }
};

// Rows come in rising order with duplicates dropped, but the text is that of the section named
// first: "29£26£27£28£" lists 26 to 29 and shows 29. A missing last £, an empty part, a part that
// is no number and a number above 44 are all tolerated.
TEST_F(Hjälpfönster, ListanGerRaderIStigandeOrdningOchVisarDetFörstaAvsnittet) {
    const struct {
        const char* lista;
        QStringList nummer;
        int visat;
    } fall[] = {
        {"1£2£15£19£20£42£", {"1", "2", "15", "19", "20", "42"}, 1},
        {"29£26£27£28£", {"26", "27", "28", "29"}, 29},
        {"12£13£14£17£13£14£15£18£16£", {"12", "13", "14", "15", "16", "17", "18"}, 12},
        {"3£8", {"3", "8"}, 3},
        {"3££8£", {"3", "8"}, 3},
        {"0£5£", {"5"}, 5},  // no section 0: the text built last, section 5's
        {"5£x£99£45£", {"5"}, 5},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.lista);
        Läs(QString::fromUtf8(f.lista));
        EXPECT_EQ(Nummer(Rader()), f.nummer);
        EXPECT_EQ(h().txtTextruta.Text(), Text(f.visat));
        // Filling the list selects no row, so the text box is filled without any click.
        EXPECT_EQ(h().lstLista.ListIndex(), -1);
    }
    Läs(QStringLiteral("1£10£11£"));
    EXPECT_EQ(Rader(), QStringList({QStringLiteral("1  OM HJÄLPEN I ZOK"),
                                    QStringLiteral("10  ÄNDRA TEXT I EN UPPGIFT / GÖR EGEN UPPGIFT"),
                                    QStringLiteral("11 SKICKA  ZOK-MATERIAL TILL FRÅNVARANDE ELEVER")}));
}

// "A" lists all 44 sections but shows the text from before it: empty at first, section 8's after
// "8£". It still leaves section 44 as the one built last, and the empty list at the end shows
// that.
TEST_F(Hjälpfönster, AllaAvsnittBehållerTextenOchEnTomListaVisarDetSenastByggda) {
    Läs(QStringLiteral("A"));
    ASSERT_EQ(h().lstLista.ListCount(), 44);
    EXPECT_EQ(h().lstLista.List(43), QStringLiteral("44 FORTBILDNING FÖR  LÄRARE  "));
    EXPECT_EQ(h().txtTextruta.Text(), QString());
    Läs(QStringLiteral("8£"));
    Läs(QStringLiteral("A"));
    EXPECT_EQ(h().txtTextruta.Text(), Text(8));
    Läs(QString());
    EXPECT_EQ(h().lstLista.ListCount(), 0);
    EXPECT_EQ(h().txtTextruta.Text(), Text(44));
}

TEST_F(Hjälpfönster, EnValdRadVisarRubrikradenFöreTexten) {
    Läs(QStringLiteral("2£"));
    EXPECT_TRUE(h().txtTextruta.Text().contains(QStringLiteral("´´Fortsätt´´ (till Momentmenyn).")));
    // One row break, then the first paragraph.
    EXPECT_TRUE(h().txtTextruta.Text().startsWith(QStringLiteral("\r\nUppgifterna i ZOK")));
    // Rows count from 0, so row 1 of "5£10£" is section 10. The heading put before the text has a
    // full stop after the number, which the row itself lacks.
    Läs(QStringLiteral("5£10£"));
    h().Show();
    KlickaRad(h().lstLista, 1);
    EXPECT_EQ(h().txtTextruta.Text(),
              QStringLiteral("10.  ÄNDRA TEXT I EN UPPGIFT / GÖR EGEN UPPGIFT\r\n") + Text(10));
}

// On this screen B is 6144 and H is 5760 twips, so the list is 5775.36 wide and the text box
// begins at 1728.
TEST_F(Hjälpfönster, FönstretSkapasIgenMedSinStorlekOchKontrollernaFlyttasInteMed) {
    frmHjälp& f = h();
    f.Load();
    const double B = 0.4 * 15360, H = 0.5 * 11520;
    EXPECT_EQ(f.Caption(), QStringLiteral("Vad vill du ha hjälp med ?  (Peka här - flytta vid behov)"));
    EXPECT_DOUBLE_EQ(f.Left(), 100);
    EXPECT_DOUBLE_EQ(f.Width(), B);
    EXPECT_DOUBLE_EQ(f.lstLista.Width(), 0.94 * B);
    EXPECT_DOUBLE_EQ(f.txtTextruta.Top(), 0.30 * H);
    EXPECT_DOUBLE_EQ(f.txtTextruta.FontSize(), 11);
    EXPECT_EQ(f.lstLista.BackColor(), RGB(230, 254, 254));
    f.Move(5000, 0, 2000, 2000);
    EXPECT_DOUBLE_EQ(f.lstLista.Width(), 0.94 * B);
    Läs(QStringLiteral("3£"));
    f.Show();
    f.Widget()->close();  // the close box
    EXPECT_FALSE(f.Laddat());
    // Hjälptext is the window's own variable and survives the unloading. The text box does not:
    // reading it below loads the window anew, with an empty box.
    EXPECT_EQ(f.Hjälptext, Text(3));
    EXPECT_DOUBLE_EQ(f.Width(), B);
    EXPECT_EQ(f.txtTextruta.Text(), QString());
}

}  // namespace
}  // namespace zok::test
