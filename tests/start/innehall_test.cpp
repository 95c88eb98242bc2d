// The contents printout: the window, its refusals, the listing of a topic
// in both kinds, the layout window it leads to, and the listing mode that
// must not reach the exercises made afterwards.
#include "tests/start/urvalsfixtur.h"

#include "core/layoutinstallningar.h"
#include "output/frmsidor.h"
#include "start/frminnehall.h"
#include "start/frmvalkommen.h"
#include "start/ram.h"

namespace zok::test {
namespace {

// Checks the window that prints the contents of a topic: how the start menu opens it, when it
// refuses, what it puts in the exercise slots, and how the layout window is set up afterwards. A
// topic is chosen, "Fortsätt" fills one slot for each exercise type with a listing row and opens
// the layout window. The listing flags outlive that step, so the last test follows them until the
// exercise window clears them. Topic 14 has nine types and topic 35 has none, which gives one
// topic to list and one to refuse.
class Innehåll : public Urvalstest {
protected:
    void SetUp() override {
        Urvalstest::SetUp();
        // Done after the base set-up and before any window is opened, since the window shows the
        // number of types in its captions.
        Registrera({14, 35});
    }
    static frmInnehåll& Öppna() {
        frmInnehåll& f = Fönster<frmInnehåll>();
        f.Show();
        return f;
    }
};

TEST_F(Innehåll, StartmenynÖppnarFönstretMedSinaAlternativ) {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Show();
    meny.OptInnehåll.Klicka();
    meny.cmdFortsätta1.Klicka();
    frmInnehåll& f = Fönster<frmInnehåll>();
    ASSERT_TRUE(f.Visas());
    EXPECT_TRUE(meny.Laddat());
    EXPECT_FALSE(meny.Visas());
    EXPECT_EQ(f.Caption(), QStringLiteral("Se innehållet i ZOKX  ZOKX version 2023-08-22"));
    EXPECT_TRUE(f.optKort.Value());
    EXPECT_FALSE(f.Optmom(43).Enabled());
    EXPECT_FALSE(f.Optmom(44).Enabled());
    // Topic 35 can be chosen although it has no exercises; it is refused first at "Fortsätt", as
    // the next test shows.
    EXPECT_TRUE(f.Optmom(35).Enabled());
    EXPECT_EQ(f.Optmom(14).Caption(), QStringLiteral("14 ") + Moment().Momentnamn(14) + QStringLiteral(" (9)"));
    EXPECT_EQ(f.Optmom(18).Top(), f.Optmom(1).Top());
    EXPECT_EQ(f.Optmom(1).Widget()->parentWidget(), f.fraVäljMoment.Widget());

    f.cmdBacka.Klicka();
    EXPECT_TRUE(meny.Visas());
    // The menu comes back with its start choice, not with the contents option that led here.
    EXPECT_TRUE(meny.OptUppgifter.Value());
    EXPECT_FALSE(f.Laddat());
}

TEST_F(Innehåll, UtanMomentEllerUtanUppgifterVägras) {
    frmInnehåll& f = Öppna();
    dialoger->VäntaMeddelande(QStringLiteral("Du måste klicka på något momentnummer!  "), Svar::OK);
    f.cmdFortsätta.Klicka();
    // The listing mode is already set although the click was refused, and it locks the answer
    // fields of the layout window.
    EXPECT_TRUE(Layout().FrånInnehåll);
    EXPECT_TRUE(LayoutFörslag().SvarsrutorLåsta);
    EXPECT_FALSE(Fönster<frmLayout>().txtTypstorlekSvar.Enabled());
    f.Optmom(35).Klicka();
    dialoger->VäntaMeddelande(QStringLiteral("Detta är ett moment, som inte fått några uppgifter ännu "), Svar::OK);
    f.cmdFortsätta.Klicka();
    EXPECT_EQ(dialoger->AntalPip(), 2);
    // The topic is noted even when it turns out to be empty, while no slots are counted as chosen.
    EXPECT_EQ(Sidor().AktuelltMoment, 35);
    EXPECT_TRUE(f.Visas());
    EXPECT_EQ(Valda().AntalValda, 0);
}

TEST_F(Innehåll, FörteckningenAvEttMomentIBådaSlagen) {
    for (const bool detaljerad : {false, true}) {
        SCOPED_TRACE(detaljerad);
        LaddaUrAllaFönster();
        TömBortkastade();
        // A marker from an earlier selection. The listing fills slots 1 to 9 but must leave this
        // entry at 21.
        Valda().ValtMoment(1) = 21;
        frmInnehåll& f = Öppna();
        f.Optmom(14).Klicka();
        // The short kind is chosen from the start, so the detailed pass alone needs a click.
        if (detaljerad) f.OptDetalj.Klicka();
        f.cmdFortsätta.Klicka();

        ASSERT_EQ(Valda().AntalValda, 9);
        EXPECT_EQ(Flaggor().KortBeskrivning, !detaljerad);
        EXPECT_EQ(Flaggor().DetaljeradBeskrivning, detaljerad);
        // No full exercise may be generated for a listing: the rows are built from the types'
        // names and descriptions.
        EXPECT_EQ(Provmoment::fullaAnrop, 0);
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(Plats(k).Uppgiftsmoment, 14);
            EXPECT_EQ(Plats(k).Uppgiftsnummer, k);
            // The expected row comes from Listrad itself, so this checks which number, name,
            // description and kind are passed on, not how the row is formatted.
            EXPECT_EQ(Plats(k).Uppgiftstext,
                      Listrad(TillByte(k), Txt(QStringLiteral("Typ "), k), Txt(QStringLiteral("Beskrivning av typ "), k),
                              ListEnkel, detaljerad));
        }
        EXPECT_EQ(Valda().ValtMoment(1), 21);   // the listing writes no selection entries
        EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("Alla uppgifter på ") + Moment().Momentnamn(14).toLower() +
                                            QStringLiteral(" ") + KortDatum() + QStringLiteral(" "));
        const Layoutinställningar& l = Layout();
        // Two columns and size 10 replace the three columns and sizes 12 and 10 that the start
        // menu sets.
        EXPECT_EQ(l.AntalKolumnerFrågor, 2);
        EXPECT_EQ(l.AntalKolumnerSvar, 2);
        EXPECT_EQ(l.TypstorlekFrågor, 10);
        EXPECT_EQ(l.TypstorlekSvar, 10);
        EXPECT_EQ(l.Typsnitt, QStringLiteral("Times New Roman"));
        EXPECT_TRUE(l.KolumnLäge);
        EXPECT_TRUE(l.FrånInnehåll);

        frmLayout& layout = Fönster<frmLayout>();
        ASSERT_TRUE(layout.Visas());
        EXPECT_FALSE(f.Laddat());
        // Numbers are right-aligned to three characters, so 2 gets two leading spaces and 10 gets
        // one.
        EXPECT_EQ(layout.txtAntalKolumnerFrågor.Text(), QStringLiteral("  2"));
        EXPECT_EQ(layout.txtAntalKolumnerSvar.Text(), QStringLiteral("  2"));
        EXPECT_EQ(layout.txtTypStorlekFrågor.Text(), QStringLiteral(" 10"));
        EXPECT_EQ(layout.txtTypstorlekSvar.Text(), QStringLiteral(" 10"));
        EXPECT_EQ(layout.TxtHuvudrubrik.Text(), l.Huvudrubrik);
        EXPECT_EQ(layout.txtUnderRubrik.Text(), QStringLiteral("I pedagogisk ordning"));
        EXPECT_EQ(layout.optPedagogiskt.Caption(), QStringLiteral("I pedagogisk ordning"));
        EXPECT_TRUE(layout.OptKolumner.Value());
        for (Alternativ* a : {&layout.OptEnITaget, &layout.OptRutig, &layout.OptRandig, &layout.OptOmönstrat, &layout.OptOH})
            EXPECT_FALSE(a->Enabled()) << a->Namn().toStdString();
        EXPECT_FALSE(layout.txtAntalKolumnerSvar.Enabled());
        EXPECT_FALSE(Fönster<frmSidor>().cmdRedigera.Visible());
    }
}

// The listing mode stays for the layout and page windows, which generate
// the listing's slots again; the exercise window, the topic window's ways,
// the ready-made selections, the picker and the quick draw make exercises.
TEST_F(Innehåll, FörteckningslägetNårInteSenareUppgifter) {
    frmInnehåll& f = Öppna();
    f.Optmom(14).Klicka();
    f.cmdFortsätta.Klicka();
    // Without the mode being on here, the checks that it is gone later would pass for no reason.
    ASSERT_TRUE(Flaggor().KortBeskrivning);

    // The page window's button for adding exercises leads to the topic
    // window and the exercise window.
    Sidor().AktuelltMoment = 14;
    FyllUppgiftslistan(14);
    frmUppgifter& u = Fönster<frmUppgifter>();
    u.Show();
    EXPECT_FALSE(Flaggor().KortBeskrivning);
    EXPECT_FALSE(Flaggor().DetaljeradBeskrivning);
    // Index 2 is the third type, hence "14:3" in the text. Slot 0 holds the preview, and a
    // question with a solution shows that an exercise was made and not a listing row.
    u.lstUppgifter.SetListIndex(2);
    EXPECT_TRUE(Plats(0).Uppgiftstext.startsWith(QStringLiteral("Fråga 14:3 ")));
    EXPECT_FALSE(Plats(0).Lösningstext.isEmpty());

    // The window cleared the flags after a short listing; here the detailed flag is set by hand
    // and cleared by a direct call.
    Flaggor().DetaljeradBeskrivning = true;
    LämnaInnehållsläget();
    EXPECT_FALSE(Flaggor().DetaljeradBeskrivning);
}

}  // namespace
}  // namespace zok::test
