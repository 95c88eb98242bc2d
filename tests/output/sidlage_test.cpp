// The page window follows the mode of the continue that shows it, also when
// it was loaded before in another mode.
#include "tests/output/utfixtur.h"

#include "output/frmfarger.h"
#include "output/frmredigera.h"
#include "tests/support/mus.h"

namespace zok::test {
namespace {

class Sidläge : public Utdatatest {
protected:
    static frmSidor& s() { return Fönster<frmSidor>(); }

    // The mode chosen by its option, and continue.
    static void Fortsätt(frmLayout& l, Alternativ& läge) {
        KlickaVal(läge);
        ASSERT_TRUE(läge.Value());
        Klicka(l.cmdFortsätta4);
        ASSERT_TRUE(s().Visas());
    }
};

// Loaded hidden by the colour window in one at a time, or left open behind
// editing in columns, the page window then shows the mode of the continue:
// its page buttons' captions, the question sheet, and back selects that
// mode again.
TEST_F(Sidläge, SidfönstretsKnapparOchBakåtFöljerLägetSomVisas) {
    struct Fall {
        const char* väg;
        bool enITaget;   // the mode continued in
        const char* nästa;
        const char* föreg;
    };
    for (const Fall& f : {Fall{"färger", false, "Visa nästa sida", "Visa föreg. sida"},
                          Fall{"redigering", true, "Visa nästa uppgift", "Visa föreg. uppgift"}}) {
        SCOPED_TRACE(f.väg);
        s().Unload();
        FalskaPlatser(2);
        frmLayout& l = ÖppnaLayout();
        if (f.enITaget) {
            // Columns shown, the answer sheet on view, and the text of
            // exercise 1 edited: back in the layout window.
            Fortsätt(l, l.OptKolumner);
            Klicka(s().cmdFrågorna);
            Klicka(s().cmdRedigera);
            frmRedigeraNummer& nr = Fönster<frmRedigeraNummer>();
            Skriv(nr.txtNummer, QStringLiteral("1"));
            Klicka(nr.cmdFortsätt);
            Klicka(Fönster<frmRedigera>().cmdFärdig);
            ASSERT_TRUE(l.Visas());
            ASSERT_TRUE(s().Laddat());
        } else {
            // One at a time: the colour window loads the page window.
            KlickaVal(l.OptEnITaget);
            Klicka(l.cmdFarger);
            Klicka(Fönster<frmFärger>().cmdÄndra);
            ASSERT_TRUE(s().Laddat());
            ASSERT_FALSE(s().Visas());
        }
        Fortsätt(l, f.enITaget ? l.OptEnITaget : l.OptKolumner);
        EXPECT_EQ(s().cmdNästaSida.Caption().toStdString(), f.nästa);
        EXPECT_EQ(s().cmdFöregåendeSida.Caption().toStdString(), f.föreg);
        EXPECT_EQ(s().cmdFrågorna.Caption().toStdString(), "Visa facit");
        EXPECT_EQ(Utdata().Blankett.toStdString(), "f");

        Klicka(s().cmdBacka5);
        frmLayout& tillbaka = Fönster<frmLayout>();
        ASSERT_TRUE(tillbaka.Visas());
        EXPECT_EQ(tillbaka.OptEnITaget.Value(), f.enITaget);
        EXPECT_EQ(tillbaka.OptKolumner.Value(), !f.enITaget);
    }
}

}  // namespace
}  // namespace zok::test
