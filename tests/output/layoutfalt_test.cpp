// The layout window's number fields by mouse and keys: a number too large
// for any reading is refused with a message that names what was typed (cut
// to a readable length), never a value the teacher did not type, and the
// box keeps what it held.
#include "tests/output/utfixtur.h"
#include "tests/support/mus.h"

#include "core/txt.h"
#include "output/frmredigera.h"

#include <QLineEdit>

#include <vector>

namespace zok::test {
namespace {

class Layoutfälten : public Utdatatest {};

TEST_F(Layoutfälten, FörStoraTalNämnsSomDeSkrevs) {
    frmLayout& f = Fönster<frmLayout>();
    f.Load();
    f.Show();
    KlickaVal(f.OptKolumner);   // the extra-rows field is open in the columns layout
    const struct {
        Textruta frmLayout::*fält;
        const char* namn;
        const char* gränser;
    } fälten[] = {
        {&frmLayout::txtAntalKolumnerFrågor, "Antal kolumner på frågeblanketten", "Antal kolumner kan vara från 1 till 9"},
        {&frmLayout::txtAntalKolumnerSvar, "Antal kolumner på facitblanketten", "Antal kolumner kan vara från 1 till 9"},
        {&frmLayout::txtTypStorlekFrågor, "Typstorlek på frågeblanketten", "Typstorleken kan vara från 1 till 40"},
        {&frmLayout::txtTypstorlekSvar, "Typstorlek på facitblanketten", "Typstorleken kan vara från 1 till 40"},
        {&frmLayout::txtTilläggsrader, "Tilläggsrader", "Tillägget kan vara från 0 till 25 rader"},
    };
    const Layoutinställningar& l = Layout();
    const std::vector<int> inställningar{l.AntalKolumnerFrågor, l.AntalKolumnerSvar, l.TypstorlekFrågor,
                                         l.TypstorlekSvar, l.Tilläggsrader};
    const QString nior(10000, QLatin1Char('9'));
    const struct {
        QString skrivet;
        const char* iMeddelandet;
    } talen[] = {
        {QStringLiteral("1") + QString(309, QLatin1Char('0')), "10000000000000000000…"},
        {QStringLiteral("-1") + QString(309, QLatin1Char('0')), "-1000000000000000000…"},
        {QStringLiteral("2147483648"), "2147483648"},
        {QStringLiteral("1234567890123456789012345678901234567890"), "12345678901234567890…"},
        {nior, "99999999999999999999…"},
        {QStringLiteral("  1000000 "), "1000000"},
        {QStringLiteral("99"), "99"},   // an ordinary number out of range: as read
    };
    for (std::size_t i = 0; i < std::size(fälten); ++i) {
        const auto& fält = fälten[i];
        Textruta& ruta = f.*fält.fält;
        SCOPED_TRACE(fält.namn);
        for (const auto& tal : talen) {
            SCOPED_TRACE(tal.skrivet.left(20).toStdString());
            const QString före = ruta.Text();
            if (tal.skrivet.size() > 100) KlistraIn(ruta, tal.skrivet);
            else Skriv(ruta, tal.skrivet);
            ASSERT_EQ(ruta.Text(), tal.skrivet);
            dialoger->VäntaMeddelande(Txt("Rutan ´´", QString::fromUtf8(fält.namn), "´´ kan inte ha värdet ",
                                          QString::fromUtf8(tal.iMeddelandet), ". ", QString::fromUtf8(fält.gränser),
                                          ". Det gamla värdet står kvar. "),
                                      Svar::OK, QStringLiteral("Stopp!"));
            Klicka(f.TxtHuvudrubrik);   // leaves the field
            EXPECT_EQ(ruta.Text(), före);   // what the box held
        }
    }
    EXPECT_EQ((std::vector<int>{l.AntalKolumnerFrågor, l.AntalKolumnerSvar, l.TypstorlekFrågor, l.TypstorlekSvar,
                                l.Tilläggsrader}),
              inställningar);
}

// Every box that refuses a value shows again exactly what it held before the
// typing: after the columns mode the boxes hold that mode's values, which
// are not yet the settings (12 points, 2 columns), and a refusal must not put
// the settings in their place.
TEST_F(Layoutfälten, VägratVärdeLämnarDetRutanHade) {
    Layoutinställningar& l = Layout();
    l.KolumnLäge = true;
    l.EnITaget = l.Rutig = l.Randig = l.Omönstrat = l.OHBild = false;
    l.AntalKolumnerFrågor = l.AntalKolumnerSvar = 2;
    l.TypstorlekFrågor = l.TypstorlekSvar = 12;
    frmLayout& f = Fönster<frmLayout>();
    f.Load();
    f.Show();
    KlickaVal(f.OptKolumner);
    Skriv(f.txtTilläggsrader, QStringLiteral("2"));
    Klicka(f.TxtHuvudrubrik);
    // The window as the teacher sees it now.
    const struct {
        Textruta frmLayout::*fält;
        const char* visas;
        std::vector<const char*> vägras;
    } fälten[] = {
        {&frmLayout::txtAntalKolumnerFrågor, "3", {" ", "x", "0", "-3", "10", "1e309"}},
        {&frmLayout::txtAntalKolumnerSvar, "4", {" ", "x", "0", "-3", "10", "1e309"}},
        {&frmLayout::txtTypStorlekFrågor, "10", {" ", "x", "0", "-3", "50", "1e309"}},
        {&frmLayout::txtTypstorlekSvar, "8", {" ", "x", "0", "-3", "50", "1e309"}},
        {&frmLayout::txtTilläggsrader, "2", {"x", "-1", "26", "1e309"}},
    };
    dialoger->TillåtMeddelande(QStringLiteral("Rutan ´´"));
    for (const auto& fält : fälten) {
        Textruta& ruta = f.*fält.fält;
        // Tab has taken the focus into the next box, emptied for typing: a
        // click elsewhere gives it back its text.
        Klicka(f.TxtHuvudrubrik);
        ASSERT_EQ(ruta.Text().trimmed(), QString::fromUtf8(fält.visas));
        const QString före = ruta.Text();
        for (const char* text : fält.vägras) {
            SCOPED_TRACE(text);
            const int visade = static_cast<int>(dialoger->Visade().size());
            Skriv(ruta, QString::fromUtf8(text));
            Tabb(ruta);
            ASSERT_EQ(dialoger->Visade().size(), visade + 1);
            EXPECT_TRUE(dialoger->Visade().back().endsWith(QStringLiteral("Det gamla värdet står kvar. ")));
            EXPECT_EQ(static_cast<QLineEdit*>(ruta.Widget())->text(), före);
        }
    }
    EXPECT_EQ((std::vector<int>{l.AntalKolumnerFrågor, l.AntalKolumnerSvar, l.TypstorlekFrågor, l.TypstorlekSvar,
                                l.Tilläggsrader}),
              (std::vector<int>{2, 2, 12, 12, 2}));
    // An accepted value is what a later refusal keeps.
    Skriv(f.txtTypStorlekFrågor, QStringLiteral("14"));
    Tabb(f.txtTypStorlekFrågor);
    const QString godtagen = static_cast<QLineEdit*>(f.txtTypStorlekFrågor.Widget())->text();
    EXPECT_EQ(godtagen.trimmed(), QStringLiteral("14"));
    Skriv(f.txtTypStorlekFrågor, QStringLiteral("99"));
    Tabb(f.txtTypStorlekFrågor);
    EXPECT_EQ(static_cast<QLineEdit*>(f.txtTypStorlekFrågor.Widget())->text(), godtagen);
    EXPECT_EQ(l.TypstorlekFrågor, 14);
}

// A control character pasted into the heading or into an exercise's text is
// not stored, as no key types it; the rest of the paste is, row breaks of
// the exercise text included.
TEST_F(Layoutfälten, InklistradeStyrteckenSparasInte) {
    QString inklistrat = QStringLiteral("Diagnos");
    inklistrat += QChar(char16_t(0x81));
    inklistrat += QChar(char16_t(0));
    inklistrat += QStringLiteral(" på algebra");
    VäljProcent({2, 9});
    frmLayout& f = Fönster<frmLayout>();
    ÖppnaLayout();
    KlistraIn(f.TxtHuvudrubrik, inklistrat);
    Klicka(f.txtUnderRubrik);
    EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("Diagnos på algebra"));
    EXPECT_EQ(f.TxtHuvudrubrik.Text(), QStringLiteral("Diagnos på algebra"));

    RedigeraNummer() = 1;
    frmRedigera& r = Fönster<frmRedigera>();
    r.Show();
    KlistraIn(r.txtUppgiftText, inklistrat + QStringLiteral("\nRad 2") + QChar(char16_t(0x9D)));
    Klicka(r.cmdFärdig);
    const QString text = Plats(1).Uppgiftstext;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Diagnos på algebra"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rad 2")));
    for (const QChar c : text) {
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            EXPECT_NE(c.category(), QChar::Other_Control) << int(c.unicode());
        }
    }
}

// A long text that is no number is cut in its message as well.
TEST_F(Layoutfälten, LångTextUtanTalKortasIMeddelandet) {
    frmLayout& f = Fönster<frmLayout>();
    f.Load();
    f.Show();
    KlistraIn(f.txtTypStorlekFrågor, QString(5000, QLatin1Char('x')));
    dialoger->VäntaMeddelande(
        QStringLiteral("Rutan ´´Typstorlek på frågeblanketten´´ ska ha ett helt tal, inte ´´xxxxxxxxxxxxxxxxxxxx…´´. "
                       "Det gamla värdet står kvar. "),
        Svar::OK, QStringLiteral("Stopp!"));
    Klicka(f.TxtHuvudrubrik);
}

}  // namespace
}  // namespace zok::test
