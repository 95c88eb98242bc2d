// The layout window: its modes and their defaults, the load, the fields and
// the typed values, the random order, clearing, back and continue.
#include "tests/output/utfixtur.h"

#include "output/frmfarger.h"

#include "core/avsnittsrubriker.h"
#include "output/typat.h"
#include "output/utram.h"

#include <optional>

namespace zok::test {
namespace {

// A stand-in window of another part: the controls the layout window writes.
class Målfönster : public Formulär {
public:
    // The tests register the object under this same name, through Namn(), so the layout window's
    // way back to, say, frmDiamant ends at an object whose Visas() can be checked.
    explicit Målfönster(const QString& namn) : Formulär(namn) {}
    Listruta lstUppgifter{*this, QStringLiteral("lstUppgifter")};
    Etikett lblMoment{*this, QStringLiteral("lblMoment")};
    Etikett lblAntalUppgifter{*this, QStringLiteral("lblAntalUppgifter")};
    Textruta txtTotaltAntal{*this, QStringLiteral("txtTotaltAntal")};
};

// Fixture for the layout window with two readers of the same four values in the same order:
// question columns, answer columns, question type size, answer type size. Fälten reads the text on
// screen and Inställningarna the stored numbers. They are kept apart because the window may show a
// mode's defaults while the stored settings stay as they were, and several checks rest on just
// that difference. The index column of the typing test counts in this order too.
class Layoutfönster : public Utdatatest {
protected:
    static frmLayout& f() { return Fönster<frmLayout>(); }
    static QStringList Fälten() {
        return {f().txtAntalKolumnerFrågor.Text(), f().txtAntalKolumnerSvar.Text(), f().txtTypStorlekFrågor.Text(),
                f().txtTypstorlekSvar.Text()};
    }
    static std::vector<int> Inställningarna() {
        const Layoutinställningar& l = Layout();
        return {l.AntalKolumnerFrågor, l.AntalKolumnerSvar, l.TypstorlekFrågor, l.TypstorlekSvar};
    }
};

TEST_F(Layoutfönster, VarjeLägeSätterSinFlaggaOchSinaFörval) {
    // val is a pointer to member, so one loop can click a different option button for each row.
    // sparas tells whether the click stores numbers as well as showing them; provblad is the flag
    // expected afterwards, and färger and tillägg tell whether the colour button and the
    // extra-rows label are enabled.
    struct Fall {
        Alternativ frmLayout::*val;
        int layoutVal;
        QStringList fält;
        bool sparas, färger, tillägg, provblad;
    };
    const Fall fall[] = {
        {&frmLayout::OptRutig, 3, {"3", "3", "10", "9"}, true, false, false, true},
        {&frmLayout::OptKolumner, 1, {"3", "4", "10", "8"}, false, false, true, false},
        {&frmLayout::OptEnITaget, 2, {"1", "1", "15", "15"}, false, true, false, false},
        {&frmLayout::OptRandig, 4, {"3", "3", "10", "9"}, true, false, false, true},
        {&frmLayout::OptOmönstrat, 5, {"3", "3", "10", "9"}, true, false, false, true},
    };
    f().Load();
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.layoutVal);
        Layoutinställningar& l = Layout();
        // The settings start at 2 and 12, values that none of the modes uses, so a stored default
        // cannot be mistaken for an untouched one. After the squared sheet they read 3, 3, 10, 9;
        // after columns they are still 2, 2, 12, 12 although the fields show 3, 4, 10, 8.
        l.AntalKolumnerFrågor = l.AntalKolumnerSvar = 2;
        l.TypstorlekFrågor = l.TypstorlekSvar = 12;
        l.Huvudrubrik = l.Underrubrik = QStringLiteral("rubrik");
        l.OHBild = true;
        (f().*c.val).Klicka();
        EXPECT_EQ(l.LayoutVal, c.layoutVal);
        EXPECT_EQ(l.KolumnLäge, c.layoutVal == 1);
        EXPECT_EQ(l.EnITaget, c.layoutVal == 2);
        EXPECT_EQ(l.Rutig, c.layoutVal == 3);
        EXPECT_EQ(l.Randig, c.layoutVal == 4);
        EXPECT_EQ(l.Omönstrat, c.layoutVal == 5);
        EXPECT_FALSE(l.OHBild);
        EXPECT_EQ(l.Provblad, c.provblad);
        EXPECT_EQ(Fälten(), c.fält);
        if (c.sparas) {
            EXPECT_EQ(Inställningarna(), (std::vector<int>{3, 3, 10, 9}));
        } else
            EXPECT_EQ(Inställningarna(), (std::vector<int>{2, 2, 12, 12}));
        EXPECT_EQ(f().cmdFarger.Enabled(), c.färger);
        EXPECT_EQ(f().lblVäljTillägg.Enabled(), c.tillägg);
        // One at a time empties the headings but not their fields.
        EXPECT_EQ(l.Huvudrubrik.isEmpty(), c.layoutVal == 2);
        EXPECT_EQ(l.Underrubrik.isEmpty(), c.layoutVal == 2);
    }
    // The squared sheet disabled the extra rows; columns again leaves them so.
    EXPECT_FALSE(f().txtTilläggsrader.Enabled());
    f().OptEnITaget.Klicka();
    f().cmdFarger.Klicka();
    EXPECT_TRUE(Fönster<frmFärger>().Visas());
}

TEST_F(Layoutfönster, LaddningenVisarLägetsFörvalOchBehållerInställningarna) {
    Layoutinställningar& l = Layout();
    // The flags are set before Load, which picks its option button from them. KolumnLäge is turned
    // off so that it does not compete with Rutig.
    l.KolumnLäge = false;
    l.Rutig = true;
    l.AntalKolumnerFrågor = 2;
    l.TypstorlekFrågor = 12;
    l.Tilläggsrader = 5;
    l.Huvudrubrik = QStringLiteral("Prov");
    l.Underrubrik = QStringLiteral("Namn");
    FalskaPlatser(1);
    f().Load();
    EXPECT_TRUE(f().OptRutig.Value());
    EXPECT_FALSE(f().OptKolumner.Value());
    EXPECT_EQ(Fälten(), (QStringList{"3", "3", "10", "9"}));
    // Loading only shows the defaults: the fields read 3 and 10 while the stored values stay 2 and
    // 12. A click on the same option would have stored them. The extra rows are the exception, and
    // go from 5 to 0 in setting and field alike.
    EXPECT_EQ(l.AntalKolumnerFrågor, 2);
    EXPECT_EQ(l.TypstorlekFrågor, 12);
    EXPECT_EQ(l.LayoutVal, 3);
    EXPECT_EQ(l.Tilläggsrader, 0);
    EXPECT_EQ(f().txtTilläggsrader.Text(), QStringLiteral("0"));
    EXPECT_EQ(f().TxtHuvudrubrik.Text(), QStringLiteral("Prov"));
    EXPECT_EQ(f().txtUnderRubrik.Text(), QStringLiteral("Namn"));
    EXPECT_EQ(f().txtTotaltAntal.Text(), QStringLiteral("1"));
    EXPECT_EQ(f().lblTotaltAntal2.Caption(), QStringLiteral("uppgift "));
    EXPECT_TRUE(f().cmdTöm.Enabled());
    EXPECT_TRUE(f().optPedagogiskt.Value());
    EXPECT_TRUE(f().optSlumpat.Visible());
    EXPECT_FALSE(f().OptOH.Visible());
    EXPECT_FALSE(f().cmdFarger.Enabled());
    EXPECT_EQ(f().Caption(), QStringLiteral("Välj layout  ZOKX version 2023-08-22"));
    f().Unload();

    // One at a time: the headings are emptied, the main-heading field still
    // shows the old heading; the contents listing hides the random order.
    l.Rutig = false;
    l.EnITaget = true;
    l.FrånInnehåll = true;
    Valda().AntalValda = 0;
    f().Load();
    EXPECT_TRUE(f().OptEnITaget.Value());
    EXPECT_TRUE(l.Huvudrubrik.isEmpty());
    EXPECT_TRUE(l.Underrubrik.isEmpty());
    EXPECT_EQ(f().TxtHuvudrubrik.Text(), QStringLiteral("Prov"));
    EXPECT_TRUE(f().txtUnderRubrik.Text().isEmpty());
    EXPECT_FALSE(f().optSlumpat.Visible());
    EXPECT_TRUE(f().cmdFarger.Enabled());
    EXPECT_FALSE(f().cmdTöm.Enabled());
    EXPECT_EQ(f().lblTotaltAntal2.Caption(), QStringLiteral("uppgifter "));
    f().Unload();

    // The picture on paper is selected only for the graph tool, never shown,
    // and leaves LayoutVal.
    l.EnITaget = false;
    l.OHBild = true;
    f().Load();
    EXPECT_TRUE(f().OptOH.Value());
    EXPECT_FALSE(f().OptOH.Visible());
    EXPECT_EQ(Fälten(), (QStringList{"1", "1", "20", "20"}));
    EXPECT_EQ(l.LayoutVal, 2);
    // Loading deselects the topic window's "one of each".
    Fönster<frmMoment>().optAutomatiskt.SetValue(true);
    f().Unload();
    f().Load();
    EXPECT_FALSE(Fönster<frmMoment>().optAutomatiskt.Value());
}

TEST_F(Layoutfönster, StorleksfältenLäsesSomTalOchVägrarDetSomInteGår) {
    // What cannot be used is named with its field and never replaces the
    // value before: the field shows again what it held before the typing.
    struct Fall {
        Textruta frmLayout::*fält;
        const char* text;
        int index;        // the setting
        int värde;        // its value afterwards
        const char* visas;  // the field's text afterwards, after its blanks
        std::optional<QString> meddelande;
    };
    // Builds the whole refusal from the complaint: the field's name in front and the sentence
    // about the old value behind. slag counts the fields as index does, so a refusal that names
    // the wrong field fails on the text.
    auto Rutan = [](int slag, const char* fel) {
        return Txt("Rutan ´´", StorleksfältetsNamn(slag), "´´ ", QString::fromUtf8(fel), "Det gamla värdet står kvar. ");
    };
    // The rows build on one another, because a refused text must leave what an earlier row stored.
    // The 2 accepted first is what 2,6 and 2.6 and later 10 fall back to, and the 3 typed with
    // blanks comes back with its blanks. Moving or removing an accepted row changes what the
    // refused ones after it must expect. The limits are tried just outside, at 10 columns and
    // sizes 0 and 41, and size 40 is accepted.
    const Fall fall[] = {
        {&frmLayout::txtAntalKolumnerFrågor, "2", 0, 2, "2", {}},
        // Columns and type sizes are whole numbers: a decimal is refused by
        // what was typed, never rounded to a value nobody typed.
        {&frmLayout::txtAntalKolumnerFrågor, "2,6", 0, 2, "2", Rutan(0, "ska ha ett helt tal, inte ´´2,6´´. ")},
        {&frmLayout::txtAntalKolumnerFrågor, "2.6", 0, 2, "2", Rutan(0, "ska ha ett helt tal, inte ´´2.6´´. ")},
        {&frmLayout::txtAntalKolumnerSvar, " 3 ", 1, 3, " 3 ", {}},
        {&frmLayout::txtAntalKolumnerSvar, "2.5", 1, 3, " 3 ", Rutan(1, "ska ha ett helt tal, inte ´´2.5´´. ")},
        {&frmLayout::txtAntalKolumnerSvar, " 3.5 st", 1, 3, " 3 ", Rutan(1, "ska ha ett helt tal, inte ´´3.5 st´´. ")},
        {&frmLayout::txtTypStorlekFrågor, "40", 2, 40, "40", {}},
        {&frmLayout::txtTypStorlekFrågor, "", 2, 40, "40", Rutan(2, "får inte vara tom. ")},
        {&frmLayout::txtTypstorlekSvar, "11", 3, 11, "11", {}},
        {&frmLayout::txtTypstorlekSvar, "abc", 3, 11, "11", Rutan(3, "ska ha ett helt tal, inte ´´abc´´. ")},
        {&frmLayout::txtTypstorlekSvar, "0", 3, 11, "11",
         Rutan(3, "kan inte ha värdet 0. Typstorleken kan vara från 1 till 40. ")},
        {&frmLayout::txtTypstorlekSvar, "10,5", 3, 11, "11", Rutan(3, "ska ha ett helt tal, inte ´´10,5´´. ")},
        {&frmLayout::txtAntalKolumnerFrågor, "10", 0, 2, "2",
         Rutan(0, "kan inte ha värdet 10. Antal kolumner kan vara från 1 till 9. ")},
        {&frmLayout::txtAntalKolumnerSvar, "-3", 1, 3, " 3 ",
         Rutan(1, "kan inte ha värdet -3. Antal kolumner kan vara från 1 till 9. ")},
        {&frmLayout::txtTypStorlekFrågor, "41", 2, 40, "40",
         Rutan(2, "kan inte ha värdet 41. Typstorleken kan vara från 1 till 40. ")},
        {&frmLayout::txtTypstorlekSvar, "99999999999999999999999999", 3, 11, "11",
         Rutan(3, "kan inte ha värdet 99999999999999999999…. Typstorleken kan vara från 1 till 40. ")},
        {&frmLayout::txtTypstorlekSvar, "-1e400", 3, 11, "11", Rutan(3, "ska ha ett helt tal, inte ´´-1e400´´. ")},
    };
    f().Load();
    // Set after the load and in the settings only, so the heading field does not show it by
    // itself. When that field later reads Huvud, the handling of the size field has put it there.
    Layout().Huvudrubrik = QStringLiteral("Huvud");
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.text);
        Textruta& fält = f().*c.fält;
        f().TxtHuvudrubrik.SetText(QStringLiteral("annat"));
        const int pip = dialoger->AntalPip();
        if (c.meddelande) dialoger->VäntaMeddelande(*c.meddelande, Svar::OK, QStringLiteral("Stopp!"));
        // Taking the focus empties the field, and the typed text is judged when the focus goes on
        // to another control, so the message is queued before that.
        fält.SetFocus();
        EXPECT_TRUE(fält.Text().isEmpty());
        fält.Skriv(QString::fromUtf8(c.text));
        f().cmdNamnKlass.SetFocus();
        EXPECT_EQ(Inställningarna()[static_cast<std::size_t>(c.index)], c.värde);
        EXPECT_EQ(dialoger->AntalPip() - pip, c.meddelande ? 1 : 0);
        // The window puts its own blanks in front of the text, two in a column field and one in a
        // type-size field. With 3 typed between blanks the column field therefore ends as three
        // blanks, 3 and a blank.
        const QString blanka = c.index <= 1 ? QStringLiteral("  ") : QStringLiteral(" ");
        EXPECT_EQ(fält.Text(), blanka + QString::fromUtf8(c.visas));
        // The question-page fields put the main heading back in its field.
        EXPECT_EQ(f().TxtHuvudrubrik.Text(),
                  c.index == 0 || c.index == 2 ? QStringLiteral("Huvud") : QStringLiteral("annat"));
    }
}

TEST_F(Layoutfönster, TilläggsraderTypsnittOchRubriker) {
    f().Load();
    // This 2 is what the refused texts below must leave in place, both in the setting and in the
    // field. They are tried at -1 and 26, one step outside the range 0 to 25, and with forms a
    // looser number parser might take, such as 1e30.
    SkrivIFält(f().txtTilläggsrader, QStringLiteral("2"), f().cmdNamnKlass);
    EXPECT_EQ(Layout().Tilläggsrader, 2);
    const std::pair<const char*, const char*> felaktiga[] = {
        {"-1", "kan inte ha värdet -1. Tillägget kan vara från 0 till 25 rader. "},
        {"26", "kan inte ha värdet 26. Tillägget kan vara från 0 till 25 rader. "},
        {"1e30", "ska ha ett helt tal, inte ´´1e30´´. "},
        {"٣", "ska ha ett helt tal, inte ´´٣´´. "},
        {"två", "ska ha ett helt tal, inte ´´två´´. "},
    };
    for (const auto& [text, fel] : felaktiga) {
        SCOPED_TRACE(text);
        dialoger->VäntaMeddelande(
            Txt("Rutan ´´Tilläggsrader´´ ", QString::fromUtf8(fel), "Det gamla värdet står kvar. "), Svar::OK,
            QStringLiteral("Stopp!"));
        SkrivIFält(f().txtTilläggsrader, QString::fromUtf8(text), f().cmdNamnKlass);
        EXPECT_EQ(Layout().Tilläggsrader, 2);
        EXPECT_EQ(f().txtTilläggsrader.Text(), QStringLiteral("2"));
    }
    // Only the four names, exactly as written, change the font.
    const std::pair<const char*, const char*> typsnitt[] = {
        {"arial", "Times New Roman"}, {"Symbol", "Symbol"}, {"Comic Sans MS", "Comic Sans MS"}, {"Courier", "Comic Sans MS"}};
    // The rows run in order and an unknown name keeps the font that was set before: Courier comes
    // after Comic Sans MS and leaves it. In the first row arial, with a small a, leaves Times New
    // Roman.
    for (const auto& [text, väntat] : typsnitt) {
        f().cmbFontval.SetFocus();
        f().cmbFontval.SetText(QString::fromUtf8(text));
        f().cmdNamnKlass.SetFocus();
        EXPECT_EQ(Layout().Typsnitt, QString::fromUtf8(väntat)) << text;
    }
    SkrivIFält(f().TxtHuvudrubrik, QStringLiteral("Diagnos på algebra "), f().txtUnderRubrik);
    EXPECT_EQ(Layout().Huvudrubrik, QStringLiteral("Diagnos på algebra "));
    // An old value tells the two steps apart. The button fills only the field, and the setting
    // still reads förra; it takes the new text when the focus moves on to cmdTöm.
    Layout().Underrubrik = QStringLiteral("förra");
    f().cmdNamnKlass.Klicka();
    EXPECT_EQ(f().txtUnderRubrik.Text(), kNamnKlass);
    EXPECT_EQ(Layout().Underrubrik, QStringLiteral("förra"));
    f().cmdTöm.SetFocus();
    EXPECT_EQ(Layout().Underrubrik, kNamnKlass);
}

TEST_F(Layoutfönster, FortsättVägrarTommaOchFelaktigaFält) {
    FalskaPlatser(2);
    ÖppnaLayout();
    // One extra row, so a single mark and line break are expected after the text of exercise 1. If
    // a refused attempt to continue added it again, the later comparison would show two.
    SkrivIFält(f().txtTilläggsrader, QStringLiteral("1"), f().cmdNamnKlass);
    // A field emptied by code (a typed one always keeps a value).
    f().txtTypstorlekSvar.SetText(QString());
    dialoger->VäntaMeddelande(kIngenAvRutorna, Svar::OK, QStringLiteral("Kan inte fortsätta "));
    f().cmdFortsätta4.Klicka();
    EXPECT_TRUE(f().Visas());
    EXPECT_FALSE(Fönster<frmSidor>().Visas());
    // The extra rows were added before the check, and only once.
    EXPECT_EQ(Plats(1).Uppgiftstext, Txt("Fråga1", "# #", NyRad()));
    EXPECT_EQ(f().txtTilläggsrader.Text(), QStringLiteral("0"));
    EXPECT_EQ(Layout().Tilläggsrader, 0);

    // A number the page writer cannot lay out is refused the same way.
    f().txtTypstorlekSvar.SetText(QStringLiteral("9"));
    // SetText puts 12 in without the check made when a typed field is left, so the continue button
    // must itself catch a column count above 9.
    f().txtAntalKolumnerFrågor.SetText(QStringLiteral("12"));
    dialoger->VäntaMeddelande(KolumnerUtanförText(), Svar::OK, QStringLiteral("Kan inte fortsätta "));
    f().cmdFortsätta4.Klicka();
    EXPECT_TRUE(f().Visas());

    // A mode's defaults are accepted although 0 had been stored.
    f().OptRandig.Klicka();
    f().cmdFortsätta4.Klicka();
    EXPECT_FALSE(f().Visas());
    EXPECT_TRUE(Fönster<frmSidor>().Visas());
    EXPECT_EQ(Plats(1).Uppgiftstext, Txt("Fråga1", "# #", NyRad()));
}

TEST_F(Layoutfönster, TilläggsraderLäggsBaraTillIKolumnlägetOchEnGång) {
    struct Fall {
        Alternativ frmLayout::*val;
        bool diamant;
        bool läggsTill;
    };
    // Rows are added only with the columns option, and only when FrånDiamant is off. The last row
    // has the same option as the first, so the flag alone makes the difference between them.
    const Fall fall[] = {{&frmLayout::OptKolumner, false, true},
                         {&frmLayout::OptRandig, false, false},
                         {&frmLayout::OptEnITaget, false, false},
                         {&frmLayout::OptKolumner, true, false}};
    for (const Fall& c : fall) {
        FalskaPlatser(3);
        Layout().FrånDiamant = c.diamant;
        ÖppnaLayout();
        (f().*c.val).SetValue(true);
        SkrivIFält(f().txtTilläggsrader, QStringLiteral("2"), f().cmdNamnKlass);
        f().cmdFortsätta4.Klicka();
        const QString rader = Txt("# #", NyRad(), "# #", NyRad());
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Plats(i).Uppgiftstext, Txt("Fråga", i, c.läggsTill ? rader : QString()));
        // The count goes back to 0 even when no rows were added. That zero is what lets the
        // teacher go back and continue again without the rows doubling.
        EXPECT_EQ(Layout().Tilläggsrader, 0);
        // Back and on again adds nothing.
        Fönster<frmSidor>().cmdBacka5.Klicka();
        ASSERT_TRUE(f().Visas());
        f().cmdFortsätta4.Klicka();
        EXPECT_EQ(Plats(1).Uppgiftstext, Txt("Fråga1", c.läggsTill ? rader : QString()));
        Fönster<frmSidor>().Unload();
        f().Unload();
    }
}

TEST_F(Layoutfönster, SlumpadOrdningFlyttarUppgifternaMedDerasVal) {
    FalskaPlatser(5);
    // The slots get two kinds of marks. Skrivrader and HarFigur belong to the exercise and must
    // follow it, while UppgiftVersion and Sökmärken belong to the slot and must stay. If exercise
    // 4 lands in slot 1, that slot should have Skrivrader 4 but still version 101 and märke1.
    for (int i = 1; i <= 5; ++i) {
        Plats(i).UppgiftVersion = 100 + i;
        Plats(i).Sökmärken = Txt("märke", i);
        Plats(i).Skrivrader = static_cast<Byte>(i);
        Plats(i).HarFigur = i == 2;
    }
    ÖppnaLayout();
    const QString fråga = QStringLiteral("Säkert att du vill slumpa ordningen?");
    const QString rubrik = QStringLiteral("Ordningen går inte att få tillbaka utan att du gör om allt !");
    // Cancel is tried first, while the order is still known: the options must swing back to
    // optPedagogiskt and the texts stay 1 to 5.
    dialoger->VäntaMeddelande(fråga, Svar::Avbryt, rubrik);
    f().optSlumpat.Klicka();
    EXPECT_TRUE(f().optPedagogiskt.Value());
    EXPECT_FALSE(f().optSlumpat.Value());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Plats(i).Uppgiftstext, Txt("Fråga", i));

    dialoger->VäntaMeddelande(fråga, Svar::OK, rubrik);
    f().optSlumpat.Klicka();
    EXPECT_TRUE(f().optSlumpat.Value());
    // Six places, so that numbers 1 to 5 index it directly and place 0 lies unused. Five slots,
    // numbers within 1 to 5 and no number seen twice together prove that no exercise was lost or
    // doubled. The ASSERTs come before the first indexing, because a number out of range would
    // reach outside the vector.
    std::vector<bool> sedd(6, false);
    bool flyttad = false;
    for (int h = 1; h <= 5; ++h) {
        const Uppgiftsplats& p = Plats(h);
        const int från = p.Uppgiftsnummer;
        ASSERT_GE(från, 1);
        ASSERT_LE(från, 5);
        EXPECT_FALSE(sedd[static_cast<std::size_t>(från)]);
        sedd[static_cast<std::size_t>(från)] = true;
        flyttad = flyttad || från != h;
        // Everything of the exercise moves with it ...
        EXPECT_EQ(p.Uppgiftstext, Txt("Fråga", från));
        EXPECT_EQ(p.Svarstext, Txt("Svar", från));
        EXPECT_EQ(p.Skrivrader, från);
        EXPECT_EQ(p.HarFigur, från == 2);
        EXPECT_EQ(Valda().ValtNummer(h), från);
        EXPECT_EQ(Valda().ValtMoment(h), 47);
        // ... the header fields stay with the slot.
        EXPECT_EQ(p.UppgiftVersion, 100 + h);
        EXPECT_EQ(p.Sökmärken, Txt("märke", h));
    }
    EXPECT_TRUE(flyttad);
}

TEST_F(Layoutfönster, TömTarBortValenEfterEnFråga) {
    FalskaPlatser(3);
    Urvalet().Kompletterar = true;
    Layout().Underrubrik = QStringLiteral("under");
    ÖppnaLayout();
    Fönster<frmMoment>().txtTotaltAntal.SetText(QStringLiteral("3"));
    dialoger->VäntaMeddelande(kFrågaTaBortVal, Svar::Nej);
    f().cmdTöm.Klicka();
    EXPECT_EQ(Valda().AntalValda, 3);
    dialoger->VäntaMeddelande(kFrågaTaBortVal, Svar::Ja);
    f().cmdTöm.Klicka();
    EXPECT_EQ(Valda().AntalValda, 0);
    // Clearing empties the question, the solution and the number, but the topic 47 and the answer
    // text remain in the slot. AntalValda, now 0, is therefore what tells that a slot is unused,
    // not its contents.
    EXPECT_TRUE(Plats(2).Uppgiftstext.isEmpty());
    EXPECT_TRUE(Plats(2).Lösningstext.isEmpty());
    EXPECT_EQ(Plats(2).Uppgiftsnummer, 0);
    EXPECT_EQ(Plats(2).Uppgiftsmoment, 47);
    EXPECT_EQ(Plats(2).Svarstext, QStringLiteral("Svar2"));
    EXPECT_TRUE(Layout().Underrubrik.isEmpty());
    EXPECT_FALSE(Urvalet().Kompletterar);
    EXPECT_FALSE(f().cmdTöm.Enabled());
    EXPECT_EQ(f().txtTotaltAntal.Text(), QStringLiteral("0"));
    EXPECT_EQ(Fönster<frmMoment>().txtTotaltAntal.Text(), QStringLiteral("0"));
}

TEST_F(Layoutfönster, BakåtGårDitUrsprungsflaggornaSäger) {
    Målfönster diamant(QStringLiteral("frmDiamant")), innehåll(QStringLiteral("frmInnehåll")),
        snabb(QStringLiteral("frmSnabbslumpning")), multi(QStringLiteral("frmMultiplikationstabellen")),
        addsub(QStringLiteral("frmAdditionSubtraktion"));
    RegistreraFalskt(diamant.Namn(), diamant);
    RegistreraFalskt(innehåll.Namn(), innehåll);
    RegistreraFalskt(snabb.Namn(), snabb);
    RegistreraFalskt(multi.Namn(), multi);
    RegistreraFalskt(addsub.Namn(), addsub);
    // The quick random selection comes back with the choices made there.
    int medSparadeVal = 0;
    Urvalskopplingen().VisaSnabbslumpningen = [&] {
        ++medSparadeVal;
        snabb.Show();
    };
    struct Fall {
        // The flags set together, with the one that should win first. With FrånDiamant and
        // FrånInnehåll both set, the way back leads to diamant, and only FrånDiamant, named in
        // släckt, is cleared; the other stays set.
        std::vector<bool Layoutinställningar::*> flaggor;
        Formulär* fönster;
        bool Layoutinställningar::*släckt;
    };
    using L = Layoutinställningar;
    const Fall fall[] = {
        {{&L::FrånDiamant, &L::FrånInnehåll}, &diamant, &L::FrånDiamant},
        {{&L::FrånSparadeVal, &L::FrånSnabbslumpning}, &Fönster<frmMoment>(), &L::FrånSparadeVal},
        {{&L::FrånInnehåll, &L::FrånSnabbslumpning}, &innehåll, &L::FrånInnehåll},
        {{&L::FrånMultiplikationstabellen, &L::FrånAdditionSubtraktion, &L::FrånSnabbslumpning}, &multi,
         &L::FrånMultiplikationstabellen},
        {{&L::FrånAdditionSubtraktion, &L::FrånSnabbslumpning}, &addsub, &L::FrånAdditionSubtraktion},
        {{&L::FrånSnabbslumpning}, &snabb, &L::FrånSnabbslumpning},
    };
    for (const Fall& c : fall) {
        // Only one flag is cleared on the way back, so without this reset those left from one row
        // would steer the next.
        ÅterställLayout();
        for (auto fl : c.flaggor) Layout().*fl = true;
        ÖppnaLayout();
        f().txtAntalKolumnerSvar.SetEnabled(false);
        f().cmdBacka4.Klicka();
        EXPECT_TRUE(c.fönster->Visas()) << c.fönster->Namn().toStdString();
        EXPECT_FALSE(f().Laddat());
        for (auto fl : c.flaggor) EXPECT_EQ(Layout().*fl, fl != c.släckt);
        c.fönster->Unload();
    }
    // Four other rows set FrånSnabbslumpning too, but a flag before it won there, so the hook ran
    // only for the last row.
    EXPECT_EQ(medSparadeVal, 1);
    // A window not in this version: the teacher is told and stays.
    RegistreraFönster(multi.Namn(), {});
    ÅterställLayout();
    Layout().FrånMultiplikationstabellen = true;
    ÖppnaLayout();
    dialoger->VäntaMeddelande(EjKlartFönsterText(QStringLiteral("frmMultiplikationstabellen")), Svar::OK,
                              kSaknadDelRubrik);
    f().cmdBacka4.Klicka();
    EXPECT_TRUE(f().Visas());
    EXPECT_TRUE(f().txtAntalKolumnerSvar.Enabled());
    EXPECT_TRUE(Layout().FrånMultiplikationstabellen);
}

TEST_F(Layoutfönster, BakåtUtanUrsprungListarDetAktuellaMomentet) {
    Målfönster uppgifter(QStringLiteral("frmUppgifter"));
    RegistreraFalskt(uppgifter.Namn(), uppgifter);
    std::vector<int> listade;
    // The hook takes the place of the filling of the exercise list and notes the topic it is asked
    // for, so the 47 set just below has to come out in listade.
    Urvalskopplingen().FyllUppgiftslistan = [&listade](Byte t) { listade.push_back(t); };
    Sidor().AktuelltMoment = 47;
    FalskaPlatser(2);
    ÖppnaLayout();
    f().cmdBacka4.Klicka();
    ASSERT_TRUE(uppgifter.Visas());
    EXPECT_FALSE(f().Laddat());
    // The exercise window's own list filling runs for the current topic.
    EXPECT_EQ(listade, std::vector<int>{47});
    // The chosen exercises themselves stay.
    EXPECT_EQ(Valda().AntalValda, 2);
    EXPECT_EQ(Plats(2).Uppgiftstext, QStringLiteral("Fråga2"));
    // The hook refers to listade, a local of this test, and must be emptied before that vector
    // goes away.
    Urvalskopplingen().FyllUppgiftslistan = {};
    uppgifter.Unload();
}

TEST_F(Layoutfönster, DispatchernLäserAlternativenOchSkaparFönstretIgen) {
    Layout().KolumnLäge = false;
    Layout().Randig = true;
    // The window must start unloaded, or the test would not show that VäljProcent loads it. It
    // ends up loaded but not shown, and the option it picks from Randig is what LayoutKnappar then
    // reports.
    ASSERT_FALSE(f().Laddat());
    VäljProcent({2});
    EXPECT_TRUE(f().Laddat());
    EXPECT_FALSE(f().Visas());
    EXPECT_TRUE(f().OptRandig.Value());
    EXPECT_TRUE(LayoutKnappar().OptRandig);
    EXPECT_FALSE(LayoutKnappar().OptKolumner);
    EXPECT_TRUE(Layout().Provblad);
    // Shown by an opener afterwards, it counts the selection as it is now.
    EXPECT_EQ(f().txtTotaltAntal.Text(), QStringLiteral("0"));
    // The count was read at the load, before the exercise was chosen, and so shows 0; showing the
    // window reads it again and gives 1.
    f().Show();
    EXPECT_EQ(f().txtTotaltAntal.Text(), QStringLiteral("1"));
    EXPECT_TRUE(f().cmdTöm.Enabled());
    // The teacher's choice reaches the next generation.
    f().OptKolumner.Klicka();
    Layout().Provblad = true;
    VäljProcent({2});
    EXPECT_TRUE(Layout().KolumnLäge);
    EXPECT_FALSE(Layout().Randig);
    EXPECT_TRUE(Layout().Provblad);   // never cleared by the dispatcher
}

TEST_F(Layoutfönster, HjälpOchAvslut) {
    ÖppnaLayout();
    f().cmdHjälp.Klicka();
    frmHjälp& h = Fönster<frmHjälp>();
    EXPECT_TRUE(h.Visas());
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("4£5£20£21£24£"));
    EXPECT_DOUBLE_EQ(h.Left(), f().Left() + 0.0548 * Metrik().FönsterBredd);
    EXPECT_DOUBLE_EQ(h.Width(), 0.395 * Metrik().FönsterBredd);
    f().cmdAllHjälp.Klicka();
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("A"));
    EXPECT_TRUE(f().Visas());
    // No must leave avslut at 0; only Yes may raise it to 1.
    dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Nej);
    f().cmdAvsluta4.Klicka();
    EXPECT_EQ(avslut, 0);
    dialoger->VäntaMeddelande(kFrågaAvsluta, Svar::Ja);
    f().cmdAvsluta4.Klicka();
    EXPECT_EQ(avslut, 1);
}

}  // namespace
}  // namespace zok::test
