// The side windows of the page and layout windows: editing an exercise's
// texts, the display colours, window size and placement, and the prepared
// heading window.
#include "output/frmfarger.h"
#include "output/frmredigera.h"
#include "output/frmrubrikforslag.h"
#include "output/frmvisningpaskarmen.h"

#include "core/formelkod.h"
#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "tests/output/utfixtur.h"

namespace zok::test {
namespace {

// ---------------------------------------------------------------- editing

class Redigera : public Utdatatest {
protected:
    // The base fixture has to run first. Slot 3 then gets texts with fraction codes and line
    // breaks, so the round trip through the edit boxes has something to damage. The stored slot
    // number starts at 0, so a later 3 can only come from the number window.
    void SetUp() override {
        Utdatatest::SetUp();
        FalskaPlatser(5);
        Plats(3).Uppgiftstext = Txt("Beräkna ", fk::BråkStart, "1", fk::BråkStreck, "2", fk::BråkSlut, NyRad(), "rad två");
        Plats(3).Lösningstext = Txt("Svar3", NyRad(), "Lösning3");
        RedigeraNummer() = 0;
    }
    static frmRedigera& r() { return Fönster<frmRedigera>(); }
    // Goes the user's way: the number is typed in the number window and confirmed. An accepted
    // number closes that window and opens the edit window. A refused one leaves it open, so the
    // caller has to unload it before the next try.
    static void Välj(const QString& nummer) {
        frmRedigeraNummer& n = Fönster<frmRedigeraNummer>();
        n.Show();
        n.txtNummer.Skriv(nummer);
        n.cmdFortsätt.Klicka();
    }
};

TEST_F(Redigera, RadbrytningarnaSynsSomMärkenOchKommerTillbakaOförändrade) {
    const QString text = Txt("a", NyRad(), "b", QStringLiteral("\r\n"), "c", NyRad());
    // Only the program's own line break is marked: it becomes a blank and ∩, while a plain CR LF
    // passes through as it is. So the text here gets two marks, after a and after c, and the way
    // back can tell the two kinds of break apart.
    EXPECT_EQ(TillRedigering(text), QStringLiteral("a ∩b\r\nc ∩"));
    EXPECT_EQ(FrånRedigering(TillRedigering(text)), text);

    Välj(QStringLiteral("3"));
    EXPECT_FALSE(Fönster<frmRedigeraNummer>().Laddat());
    ASSERT_TRUE(r().Visas());
    EXPECT_EQ(RedigeraNummer(), 3);
    EXPECT_EQ(r().Caption(), QStringLiteral("Redigera uppgift  ZOKX version 2023-08-22"));
    EXPECT_EQ(r().lblRubrik.Caption(), QStringLiteral("Texterna i din uppgift nr 3      (som är uppgift 3 på momentet ") +
                                           Moment().Momentnamn(47) + QStringLiteral(") "));
    EXPECT_TRUE(r().txtUppgiftText.Text().contains(QChar(kRadbrytningsmärke)));
    // These are copies, taken before the button writes to the slot; references would compare the
    // slot with itself.
    const QString fråga = Plats(3).Uppgiftstext, lösning = Plats(3).Lösningstext;
    r().cmdFärdig.Klicka();
    EXPECT_EQ(Plats(3).Uppgiftstext, fråga);   // untouched texts come back byte for byte
    EXPECT_EQ(Plats(3).Lösningstext, lösning);
    EXPECT_FALSE(r().Laddat());
    EXPECT_TRUE(Fönster<frmLayout>().Visas());
}

TEST_F(Redigera, RedigeratKlartSkriverTexternaAvbrytBehållerDem) {
    // A slot number is whole: "2,5" is refused by what was typed.
    dialoger->VäntaMeddelande(
        QStringLiteral("Rutan ´´Ange nummer på uppgiften du vill redigera´´ ska ha ett helt tal, inte ´´2,5´´. "),
        Svar::OK, QStringLiteral("Oj Då !"));
    Välj(QStringLiteral("2,5"));
    EXPECT_FALSE(r().Laddat());
    // The refusal left the number window open, so it is closed by hand here.
    Fönster<frmRedigeraNummer>().Unload();
    // A leading blank is accepted: " 2" is read as slot 2.
    Välj(QStringLiteral(" 2"));
    EXPECT_EQ(RedigeraNummer(), 2);
    r().txtUppgiftText.Skriv(QStringLiteral("Ny fråga ∩andra raden"));
    // This box edits the slot's Lösningstext, in spite of its name; Svarstext is another field and
    // is checked on its own at the end of the test.
    r().txtSvarText.Skriv(QStringLiteral("Nytt svar"));
    r().cmdAvbryt.Klicka();
    // The slot still has the text it was given by FalskaPlatser, although both boxes were changed
    // before Avbryt.
    EXPECT_EQ(Plats(2).Uppgiftstext, QStringLiteral("Fråga2"));
    EXPECT_TRUE(Fönster<frmLayout>().Visas());

    Välj(QStringLiteral("2"));
    r().txtUppgiftText.Skriv(QStringLiteral("Ny fråga ∩andra raden"));
    r().txtSvarText.Skriv(QStringLiteral("Nytt svar"));
    r().cmdFärdig.Klicka();
    // The typed blank and ∩ are turned back together into one line break, so no blank is left
    // after "fråga".
    EXPECT_EQ(Plats(2).Uppgiftstext, Txt("Ny fråga", NyRad(), "andra raden"));
    EXPECT_EQ(Plats(2).Lösningstext, QStringLiteral("Nytt svar"));
    EXPECT_EQ(Plats(2).Svarstext, QStringLiteral("Svar2"));   // the short answer stays
}

TEST_F(Redigera, NummerUtanPlatsVägras) {
    // 121 and -1 are whole numbers without a slot, and the long row of nines is too large for any
    // integer type. All three get the range message. 1e400 is refused earlier, for its form,
    // because a slot number may not be written with an exponent.
    for (const char* nummer : {"121", "-1", "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999", "1e400"}) {
        // The message must be announced before the click that brings it up. Only 1e400 contains an
        // e, which is how the loop picks the text for it.
        dialoger->VäntaMeddelande(
            QString::fromUtf8(nummer).contains(u'e')
                ? QStringLiteral("Rutan ´´Ange nummer på uppgiften du vill redigera´´ ska ha ett helt tal, inte ´´1e400´´. ")
                : kOgiltigtRedigeraNummer,
            Svar::OK, QStringLiteral("Oj Då !"));
        Välj(QString::fromUtf8(nummer));
        EXPECT_TRUE(Fönster<frmRedigeraNummer>().Visas()) << nummer;
        // A refused number must not open the edit window behind the message.
        EXPECT_FALSE(r().Laddat());
        Fönster<frmRedigeraNummer>().Unload();
    }
    Välj(QString());   // nothing readable: the preview's slot 0
    EXPECT_EQ(RedigeraNummer(), 0);
    EXPECT_TRUE(r().Visas());
}

TEST_F(Redigera, Teckenförklaringen) {
    const QString t = Teckenförklaring();
    EXPECT_TRUE(t.startsWith(QStringLiteral("\r\n  Ändra tills du blivit van bara ´´vanlig text´´. \r\n\r\n Som du")));
    EXPECT_TRUE(t.contains(QStringLiteral("återkommande tecken: \r\n\r\n Lodräta strecken = Ny rad (kan endast raderas)\r\n")));
    EXPECT_TRUE(t.contains(Txt("\r\n ", fk::RotStart, " 3", fk::RotSlut, " = roten ur tre \r\n")));
    EXPECT_TRUE(t.contains(Txt("\r\n ", fk::BråkSlut, " = Nämnaren är klar (ALT244) \r\n")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("´´ny rad´´ (kan kopieras från/i uppgiften ")));
    // The count covers the whole legend, including the breaks at its start, so adding or removing
    // a line in the text means changing this number too.
    EXPECT_EQ(t.count(QStringLiteral("\r\n")), 21);
}

// ---------------------------------------------------------------- colours

class Färger : public Utdatatest {
protected:
    static frmFärger& f() { return Fönster<frmFärger>(); }
};

TEST_F(Färger, ÖppnasMedDeLagradeFärgernaMarkerade) {
    f().Show();
    EXPECT_EQ(f().Caption(), QStringLiteral("Välj färger vid visning på duken  ZOKX version 2023-08-22"));
    // The sixteen colour numbers 0 to 15 occur once for the text and once for the background. With
    // the stored start values number 0 is marked for the text and 15 for the background, and no
    // other button in either group.
    for (int i = 0; i <= 15; ++i) {
        EXPECT_EQ(f().Op(i).Value(), i == 0) << i;
        EXPECT_EQ(f().OpBak(i).Value(), i == 15) << i;
        EXPECT_EQ(f().Op(i).Caption(), Txt(i));
        EXPECT_EQ(f().lab(i).Caption(), f().lbl(i).Caption());
    }
    EXPECT_EQ(f().lbl(0).Caption(), QStringLiteral("Svart"));
    EXPECT_EQ(f().lbl(13).Caption(), QStringLiteral("Ljus magenta"));
    EXPECT_EQ(f().lbl(1).ForeColor(), RGB(0, 0, 128));
    EXPECT_EQ(f().lbl(7).ForeColor(), RGB(100, 100, 100));
    EXPECT_EQ(f().lab(8).ForeColor(), RGB(200, 200, 200));
    const double Hf = f().fraTextfärg.Height();
    // The first row's offset and the row step are made whole numbers separately, before the step
    // is multiplied. With a height of 1000 button 2 stands at 60 + 2 * 57 = 174. Rounding the sum
    // instead could give another position at other heights.
    EXPECT_DOUBLE_EQ(f().Op(2).Top(), CLng(0.06 * Hf) + 2 * CLng(0.057 * Hf));

    // Shown again while it exists: not set up again, the marks stay.
    f().Op(3).SetValue(true);
    f().Hide();
    f().Show();
    EXPECT_TRUE(f().Op(3).Value());
    // Closed without confirming: nothing stored.
    f().Unload();
    EXPECT_EQ(Layout().TextFärg, 0);
}

TEST_F(Färger, BekräftaLagrarOchGerFörhandsbildenFärgerna) {
    f().Show();
    // The marks live in the window only. Layout() gets the two numbers when cmdÄndra is clicked,
    // which the check before that click relies on.
    f().Op(4).Klicka();
    f().OpBak(14).Klicka();
    EXPECT_EQ(Layout().TextFärg, 0);   // marking alone changes nothing
    f().cmdÄndra.Klicka();
    EXPECT_EQ(Layout().TextFärg, 4);
    EXPECT_EQ(Layout().BakgrundsFärg, 14);
    frmSidor& s = Fönster<frmSidor>();
    EXPECT_TRUE(s.Laddat());
    EXPECT_FALSE(s.Visas());   // created for this, not shown
    // Ut() now points at the picture in the hidden page window, so the colours read below are
    // those of the preview surface.
    EXPECT_EQ(&Ut(), &s.pctSida.Bild());
    EXPECT_EQ(Ut().ForeColor(), RGB(204, 73, 73));
    EXPECT_EQ(Ut().BackColor(), RGB(254, 253, 166));
    EXPECT_FALSE(f().Laddat());
    EXPECT_TRUE(Fönster<frmLayout>().Visas());

    // The same number for both is accepted.
    f().Show();
    // The window was unloaded by the confirmation, so this showing sets it up anew and the mark on
    // 4 comes from the stored number, not from the earlier click.
    EXPECT_TRUE(f().Op(4).Value());
    f().OpBak(4).Klicka();
    f().cmdÄndra.Klicka();
    EXPECT_EQ(Ut().BackColor(), RGB(204, 73, 73));
}

// ---------------------------------------------------------------- size and place

class Visning : public Utdatatest {
protected:
    static frmVisningPåSkärmen& v() { return Fönster<frmVisningPåSkärmen>(); }
    // Fills all three boxes before the click, so no value from an earlier try is left in one of
    // them. The order is size, right, down.
    static void Prova(const char* procent, const char* höger, const char* ner) {
        v().txtProcent.Skriv(QString::fromUtf8(procent));
        v().txtHöger.Skriv(QString::fromUtf8(höger));
        v().txtNer.Skriv(QString::fromUtf8(ner));
        v().cmdProva.Klicka();
    }
};

TEST_F(Visning, ProvaGerFönstretDenNyaStorlekenOchPlatsen) {
    ÖppnaVisningPåSkärmen();
    EXPECT_EQ(v().Caption(), QStringLiteral("Justera fönstren  ZOKX version 2023-08-22"));
    EXPECT_EQ(v().txtProcent.Text(), QStringLiteral("100"));
    EXPECT_EQ(v().txtHöger.Text(), QStringLiteral("0"));
    EXPECT_EQ(v().txtNer.Text(), QStringLiteral("0"));

    Prova("50", "25", "10");
    ASSERT_TRUE(v().Visas());
    // The full size is 15360 by 11520, so 50 percent gives 7680 by 5760. The moves are percentages
    // of the full size too, not of the shrunken window: 25 percent of 15360 is 3840 and 10 percent
    // of 11520 is 1152.
    EXPECT_DOUBLE_EQ(v().Width(), 7680);
    EXPECT_DOUBLE_EQ(v().Height(), 5760);
    EXPECT_DOUBLE_EQ(v().Left(), 3840);
    EXPECT_DOUBLE_EQ(v().Top(), 1152);
    // The type follows the window: half the length scale gives half of FontMellan.
    EXPECT_FLOAT_EQ(Metrik().FontStandard, Metrik().FontMellan * 0.5f);
    EXPECT_EQ(v().txtProcent.Text(), QStringLiteral("50"));
    EXPECT_EQ(v().txtHöger.Text(), QStringLiteral("25"));

    // Accepted ways of writing: blanks around a number, comma or point as decimal sign, an empty
    // move read as 0, and a negative move. The rows run after each other without a reset, so each
    // must replace all three values of the row before.
    const struct {
        const char* procent;
        const char* höger;
        const char* ner;
        float längdskala;
        Långt högerflytt, nedåtflytt;
    } fall[] = {
        {"50", "12", " 12", 50, 12, 12},
        {"87,5", "14", "", 87.5f, 14, 0},
        {"62.5", " 0 ", "-3", 62.5f, 0, -3},
    };
    for (const auto& f : fall) {
        Prova(f.procent, f.höger, f.ner);
        EXPECT_FLOAT_EQ(Metrik().Längdskala, f.längdskala) << f.procent;
        EXPECT_EQ(Metrik().Högerflytt, f.högerflytt) << f.höger;
        EXPECT_EQ(Metrik().Nedåtflytt, f.nedåtflytt) << f.ner;
    }
    // The last row was typed with a point, but the box is filled in again after the try and shows
    // a comma.
    EXPECT_EQ(v().txtProcent.Text(), QStringLiteral("62,5"));
}

TEST_F(Visning, VärdenUtanAnvändbartFönsterVägras) {
    ÖppnaVisningPåSkärmen();
    // The size must lie from 10 to 200 percent, and an empty box counts as 0, so it falls outside
    // as well. Text that is no usable number, such as 1e400 or x5, gets a message naming its box,
    // while a readable number out of range gets the general text.
    const struct {
        const char* procent;
        const char* höger;
        QString text;
    } fall[] = {
        {"0", "0", LängdskalaUtanförText()},
        {"", "0", LängdskalaUtanförText()},
        {"-50", "0", LängdskalaUtanförText()},
        {"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999", "0", LängdskalaUtanförText()},
        {"1e400", "0", QStringLiteral("Rutan ´´Längdskala i procent av skärmmåtten´´ ska ha ett tal, inte ´´1e400´´. ")},
        {"250", "0", LängdskalaUtanförText()},
        {"50", "150", FlyttUtanförText()},
        {"50", "-1000000000000", FlyttUtanförText()},
        {"50", "x5", QStringLiteral("Rutan ´´Högerflytt i procent av bredden´´ ska ha ett helt tal, inte ´´x5´´. ")},
    };
    for (const auto& f : fall) {
        dialoger->VäntaMeddelande(f.text, Svar::OK, kVisningRubrik);
        Prova(f.procent, f.höger, "0");
        // A refusal must leave the metrics and the window at full size, which also gives the next
        // row the same starting point.
        EXPECT_FLOAT_EQ(Metrik().Längdskala, 100) << f.procent;
        EXPECT_EQ(Metrik().Högerflytt, 0);
        EXPECT_DOUBLE_EQ(v().Width(), 15360);
    }
    EXPECT_EQ(LängdskalaUtanförText(), QStringLiteral("Längdskalan kan vara från 10 till 200 procent av skärmmåtten. "));
}

TEST_F(Visning, TillbakaÖppnarStartmenynIDenNyaStorleken) {
    // As in a run, the drive window has been loaded first (its load sets the
    // start values of the metrics).
    Fönster<frmVäljEnhet>().Load();
    const Enkel standard = Metrik().FontStandard;
    ÖppnaVisningPåSkärmen();
    // cmdProva is not clicked here: cmdBacka itself takes over the typed values. The menu gets 50
    // percent of 15360, which is 7680, and stands 10 percent in, at 1536.
    v().txtProcent.Skriv(QStringLiteral("50"));
    v().txtHöger.Skriv(QStringLiteral("10"));
    v().cmdBacka.Klicka();
    EXPECT_FALSE(v().Laddat());
    frmVälkommen& meny = Fönster<frmVälkommen>();
    ASSERT_TRUE(meny.Visas());
    EXPECT_DOUBLE_EQ(meny.Width(), 7680);
    EXPECT_DOUBLE_EQ(meny.Left(), 1536);
    EXPECT_FLOAT_EQ(Metrik().FontStandard, standard);   // only trying changes the type
}

// ---------------------------------------------------------------- headings

TEST_F(Utdatatest, RubrikförslagetHarIngaHandlingar) {
    frmRubrikförslag& r = Fönster<frmRubrikförslag>();
    r.Show();
    // 5120 is a third of the full width, 15360.
    EXPECT_DOUBLE_EQ(r.Width(), 5120);
    EXPECT_EQ(r.TxtHuvudrubrik.Text(), QStringLiteral("Huvudrubrik"));
    EXPECT_EQ(r.cmdFortsätta.Caption(), QStringLiteral("OK  Fortsätta"));
    // The buttons stand under the subheading's picture, not over it.
    EXPECT_DOUBLE_EQ(r.cmdAvbryt.Top(), r.pctUnderrubrik.Top() + r.pctUnderrubrik.Height() + 60);
    // The second button is placed from the top of the first, so moving cmdAvbryt moves both.
    EXPECT_DOUBLE_EQ(r.cmdFortsätta.Top(), r.cmdAvbryt.Top() + 120);
    // Neither button has an action behind it, so the window is still shown after both clicks.
    r.cmdAvbryt.Klicka();
    r.cmdFortsätta.Klicka();
    EXPECT_TRUE(r.Visas());
}

}  // namespace
}  // namespace zok::test
