// The layout window's number fields by mouse and keys: a number too large
// for any reading is refused with a message that names what was typed (cut
// to a readable length), never a value the teacher did not type, and the
// setting before stays.
#include "tests/output/utfixtur.h"
#include "tests/support/mus.h"

#include "core/txt.h"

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
        {QStringLiteral("1e309"), "1e309"},
        {QStringLiteral("-1e309"), "-1e309"},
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
            if (tal.skrivet.size() > 100) KlistraIn(ruta, tal.skrivet);
            else Skriv(ruta, tal.skrivet);
            ASSERT_EQ(ruta.Text(), tal.skrivet);
            dialoger->VäntaMeddelande(Txt("Rutan ´´", QString::fromUtf8(fält.namn), "´´ kan inte ha värdet ",
                                          QString::fromUtf8(tal.iMeddelandet), ". ", QString::fromUtf8(fält.gränser),
                                          ". Det gamla värdet står kvar. "),
                                      Svar::OK, QStringLiteral("Stopp!"));
            Klicka(f.TxtHuvudrubrik);   // leaves the field
            EXPECT_EQ(ruta.Text().trimmed(), Txt(inställningar[i]));   // the setting again
        }
    }
    EXPECT_EQ((std::vector<int>{l.AntalKolumnerFrågor, l.AntalKolumnerSvar, l.TypstorlekFrågor, l.TypstorlekSvar,
                                l.Tilläggsrader}),
              inställningar);
}

// A long text that is no number is cut in its message as well.
TEST_F(Layoutfälten, LångTextUtanTalKortasIMeddelandet) {
    frmLayout& f = Fönster<frmLayout>();
    f.Load();
    f.Show();
    KlistraIn(f.txtTypStorlekFrågor, QString(5000, QLatin1Char('x')));
    dialoger->VäntaMeddelande(
        QStringLiteral("Rutan ´´Typstorlek på frågeblanketten´´ ska ha ett tal, inte ´´xxxxxxxxxxxxxxxxxxxx…´´. "
                       "Det gamla värdet står kvar. "),
        Svar::OK, QStringLiteral("Stopp!"));
    Klicka(f.TxtHuvudrubrik);
}

}  // namespace
}  // namespace zok::test
