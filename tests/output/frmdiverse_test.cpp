// Moving and removing exercises beside the page window: the new order of
// the generated slots, the selection and its codes following them, the
// refusals of numbers that name no exercise, and the redrawn preview.
#include "output/frmdiverse.h"

#include "tests/output/utfixtur.h"

namespace zok::test {
namespace {

// Drives the window for moving and removing exercises through its own fields and buttons, and
// checks what that leaves in the slots, the selection, its codes and the page window. A case fills
// the slots and shows the page window with Fem, opens the window for one of its two tasks, types,
// and clicks. Ordning and Koder then turn the outcome into a list of numbers and a code string to
// compare. SetUp notes preview pages in ritade, which Fem empties last, so the list holds only
// what came after.
class Diverse : public Utdatatest {
protected:
    void SetUp() override {
        Utdatatest::SetUp();
        SättSidritare([this](long sida, double, bool påSkrivare) {
            if (!påSkrivare) ritade.push_back(sida);
        });
    }
    // Five made-up exercises beside a loaded page window.
    void Fem(int antal = 5) {
        FalskaPlatser(antal);
        // The mark carries the slot's number, not the exercise's. After a move, slot 1 must still
        // hold märke1 whatever exercise it now has, and that is how the tests tell a slot's own
        // fields from those that travel.
        for (int i = 1; i <= antal; ++i) Plats(i).Sökmärken = Txt("märke", i);
        Fönster<frmSidor>().Load();
        Fönster<frmSidor>().Show();
        // Pages drawn while the window loads and shows are dropped here; a clear placed earlier
        // would let them count as redraws by the action under test.
        ritade.clear();
    }
    // The made-up numbers of slots 1..AntalValda, read from their texts.
    static std::vector<int> Ordning() {
        std::vector<int> ut;
        for (int i = 1; i <= Valda().AntalValda; ++i) {
            // The made-up text is the five letters Fråga and then the number, so mid(5) of Fråga3
            // gives 3. The checks below use EXPECT because ASSERT returns without a value and does
            // not compile in a function that returns a vector.
            const int n = Plats(i).Uppgiftstext.mid(5).toInt();
            EXPECT_EQ(Plats(i).Svarstext, Txt("Svar", n));
            EXPECT_EQ(Plats(i).Uppgiftsnummer, n);
            EXPECT_EQ(Valda().ValtNummer(i), n);
            EXPECT_EQ(Valda().ValtMoment(i), 47);
            ut.push_back(n);
        }
        return ut;
    }
    static QString Koder(const std::vector<int>& ordning) {
        QString k;
        // A code is topic 47 and a two-digit number, here made by putting 470 before one digit:
        // the order 3, 1 gives 47034701. This holds for exercise numbers 1 to 9 only.
        for (int n : ordning) k += Txt("470", n);
        return k;
    }
    static frmDiverse& d() { return Fönster<frmDiverse>(); }

    std::vector<long> ritade;
};

TEST_F(Diverse, FlyttaEnUppgift) {
    // nu is where the exercise stands and nytt where it goes; those between close up by one. From
    // 5 to 2, exercises 2, 3 and 4 step back to slots 3, 4 and 5; from 2 to 5, exercises 3, 4 and
    // 5 step forward. Moving 3 to 3 changes nothing but is still confirmed and redrawn.
    const struct {
        const char* nu;
        const char* nytt;
        std::vector<int> ordning;
        int a, b;
    } fall[] = {
        {"5", "2", {1, 5, 2, 3, 4}, 5, 2},
        {"2", "5", {1, 3, 4, 5, 2}, 2, 5},
        {"3", "4", {1, 2, 4, 3, 5}, 3, 4},
        {"3", "3", {1, 2, 3, 4, 5}, 3, 3},
        {" 3", "1 ", {3, 1, 2, 4, 5}, 3, 1},     // blanks round the number
        {"+4", "1", {4, 1, 2, 3, 5}, 4, 1},
    };
    for (const auto& f : fall) {
        Fem();
        d().VisaFlytta();
        EXPECT_EQ(d().Caption(), QStringLiteral("Byt plats på en uppgift "));
        EXPECT_TRUE(d().txtNummerNu.Visible());
        EXPECT_FALSE(d().txt1.Visible());
        d().txtNummerNu.Skriv(QString::fromUtf8(f.nu));
        d().txtNyttNummer.Skriv(QString::fromUtf8(f.nytt));
        dialoger->VäntaMeddelande(FlyttenKlarText(f.a, f.b), Svar::OK, kFlyttenKlar);
        d().cmdOKBytNummer.Klicka();
        EXPECT_EQ(Ordning(), f.ordning) << f.nu << " -> " << f.nytt;
        EXPECT_EQ(Urvalet().ValdaKoder, Koder(f.ordning));
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Plats(i).Sökmärken, Txt("märke", i));   // the header stays
        EXPECT_FALSE(d().Laddat());
        EXPECT_EQ(&Ut(), &Fönster<frmSidor>().pctSida.Bild());
        EXPECT_EQ(Utdata().Blankett, QStringLiteral("f"));
        EXPECT_EQ(ritade, std::vector<long>{1});
    }
    EXPECT_EQ(FlyttenKlarText(5, 2), QStringLiteral("Uppgift 5 är nu uppgift 2. "));
}

TEST_F(Diverse, NummerUtanUppgiftVägras) {
    // The 4 is the number of exercises that Fem(4) sets up below. The same text also answers -1
    // and a number of hundreds of digits, so neither may be cut or wrapped into a valid slot.
    const QString förHögt = QStringLiteral("Ingen av uppgifterna kan ha högre nummer än 4 ! ");
    const struct {
        const char* nu;
        const char* nytt;
        QString text;
        QString titel;
    } fall[] = {
        {"7", "", förHögt, kOjDå},   // too high comes first, also with the other field empty
        {"", "", kBådaNumren, kSkärpning},
        {"0", "2", kBådaNumren, kSkärpning},
        {"abc", "1", QStringLiteral("Rutan ´´Flytta uppgift nummer´´ ska ha ett helt tal, inte ´´abc´´. "), kOjDå},
        {"1", "2 st", QStringLiteral("Rutan ´´Uppgiftens nya nummer´´ ska ha ett helt tal, inte ´´2 st´´. "), kOjDå},
        // Exercise numbers are whole: a decimal is refused by what was typed.
        {"-0.4", "1", QStringLiteral("Rutan ´´Flytta uppgift nummer´´ ska ha ett helt tal, inte ´´-0.4´´. "), kOjDå},
        {"2,9", "1", QStringLiteral("Rutan ´´Flytta uppgift nummer´´ ska ha ett helt tal, inte ´´2,9´´. "), kOjDå},
        {"-1", "2", förHögt, kOjDå},
        {"2", "40000", förHögt, kOjDå},
        {"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999", "1", förHögt, kOjDå},
        {"4.6", "1", QStringLiteral("Rutan ´´Flytta uppgift nummer´´ ska ha ett helt tal, inte ´´4.6´´. "), kOjDå},
    };
    // A refusal changes nothing: the order, the typed text and the preview stay, and the window
    // remains open after one beep. It is then unloaded by hand, so that the next case does not
    // start in the window this one left open.
    for (const auto& f : fall) {
        Fem(4);
        d().VisaFlytta();
        d().txtNummerNu.Skriv(QString::fromUtf8(f.nu));
        d().txtNyttNummer.Skriv(QString::fromUtf8(f.nytt));
        dialoger->VäntaMeddelande(f.text, Svar::OK, f.titel);
        const int pip = dialoger->AntalPip();
        d().cmdOKBytNummer.Klicka();
        EXPECT_EQ(dialoger->AntalPip(), pip + 1);
        EXPECT_EQ(Ordning(), (std::vector<int>{1, 2, 3, 4})) << f.nu << " -> " << f.nytt;
        EXPECT_TRUE(d().Visas());
        EXPECT_EQ(d().txtNummerNu.Text(), QString::fromUtf8(f.nu));
        EXPECT_TRUE(ritade.empty());
        d().Unload();
    }
    EXPECT_THROW(FlyttaUppgift(0, 2), IndexFel);
    EXPECT_THROW(FlyttaUppgift(1, 5), IndexFel);
}

TEST_F(Diverse, TaBortUppgifter) {
    // A 2 given twice removes exercise 2 once, and not also the exercise that moves up into slot
    // 2. A blank does not separate numbers, only a comma does. Numbers that name no exercise, such
    // as 0, 6 and 101, are passed over and no message is expected.
    const struct {
        const char* lista;
        std::vector<int> kvar;
    } fall[] = {
        {"3,1", {2, 4, 5}},
        {"1 3", {1, 2, 3, 4, 5}},          // one number, 13
        {"2,,2,", {1, 3, 4, 5}},
        {"2,x4", {1, 3, 5}},               // letters are skipped
        {"-2", {1, 3, 4, 5}},              // so is a minus sign
        {"0,6,101,99999999999999999999", {1, 2, 3, 4, 5}},
        {"", {1, 2, 3, 4, 5}},
        {"5,4,3,2,1", {}},
    };
    for (const auto& f : fall) {
        Fem();
        d().VisaTaBort();
        EXPECT_EQ(d().Caption(), QStringLiteral("Ta bort uppgift / uppgifter"));
        EXPECT_FALSE(d().txtNummerNu.Visible());
        EXPECT_DOUBLE_EQ(d().txt1.Left(), 0.1 * d().Width());
        d().txt1.Skriv(QString::fromUtf8(f.lista));
        d().cmdTaBortUppgift.Klicka();
        EXPECT_EQ(Ordning(), f.kvar) << f.lista;
        EXPECT_EQ(Urvalet().ValdaKoder, Koder(f.kvar));
        EXPECT_FALSE(d().Laddat());
        frmSidor& s = Fönster<frmSidor>();
        EXPECT_EQ(s.cmdTöm.Enabled(), !f.kvar.empty());
        EXPECT_EQ(s.cmdTaBort.Enabled(), !f.kvar.empty());
        EXPECT_EQ(&Ut(), &s.pctSida.Bild());
        EXPECT_FALSE(Utdata().UtPåSkrivare);
        EXPECT_EQ(Utdata().Blankett, QStringLiteral("f"));
        EXPECT_EQ(Layout().AktuellSida, 1);
        EXPECT_DOUBLE_EQ(s.pctSida.Left(), -1190);   // a screen narrower than the design
        EXPECT_DOUBLE_EQ(s.pctSida.Width(), 10300);
        EXPECT_EQ(ritade, std::vector<long>{1});
    }
}

// With the program's page writer: a move redraws the generated exercises,
// and removing every exercise leaves an empty page, without an error.
TEST_F(Utdatatest, FlyttaOchTaBortAllaMedSidskrivaren) {
    VäljProcent({2, 9, 4});
    const QString tredje = Plats(3).Uppgiftstext;
    frmSidor& s = TillSidorna();
    Fönster<frmDiverse>().VisaFlytta();
    Fönster<frmDiverse>().txtNummerNu.Skriv(QStringLiteral("3"));
    Fönster<frmDiverse>().txtNyttNummer.Skriv(QStringLiteral("1"));
    dialoger->VäntaMeddelande(FlyttenKlarText(3, 1), Svar::OK, kFlyttenKlar);
    Fönster<frmDiverse>().cmdOKBytNummer.Klicka();
    EXPECT_EQ(Plats(1).Uppgiftstext, tredje);   // not generated again
    EXPECT_EQ(Urvalet().ValdaKoder, QStringLiteral("470447024709"));
    EXPECT_TRUE(s.cmdSkrivUt.Enabled());

    Fönster<frmDiverse>().VisaTaBort();
    Fönster<frmDiverse>().txt1.Skriv(QStringLiteral("1,2,3"));
    Fönster<frmDiverse>().cmdTaBortUppgift.Klicka();
    EXPECT_EQ(Valda().AntalValda, 0);
    EXPECT_EQ(Urvalet().ValdaKoder, QString());
    EXPECT_FALSE(s.cmdTöm.Enabled());
    EXPECT_TRUE(s.Visas());
}

// Both tasks are filled in with numbers that would change the order if accepted, so an unchanged
// order and an empty ritade show that the cancel buttons drop what was typed.
TEST_F(Diverse, AvbrytÄndrarIngenting) {
    Fem();
    d().VisaFlytta();
    d().txtNummerNu.Skriv(QStringLiteral("5"));
    d().txtNyttNummer.Skriv(QStringLiteral("1"));
    d().cmdAvbrytBytNummer.Klicka();
    d().VisaTaBort();
    d().txt1.Skriv(QStringLiteral("1,2"));
    d().cmdAvbrytTaBort.Klicka();
    EXPECT_FALSE(d().Laddat());
    EXPECT_EQ(Ordning(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(ritade.empty());
}

}  // namespace
}  // namespace zok::test
