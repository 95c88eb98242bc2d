// The formula editor driven by mouse and keys: the window as it opens, the
// buttons that build the code line, the balance check and its refusals, the
// twelve demonstrations through check and preview, equation systems, limits
// numbered over the formula, printing at the typed place, export as "#"
// units, and random code lines through every path.
#include "tests/start/fixtur.h"
#include "tests/support/mus.h"

#include "core/formelkontroll.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "output/frmredigera.h"
#include "output/utskrift.h"
#include "platform/fonstermatt.h"
#include "platform/inspelningsyta.h"
#include "platform/teckensnitt.h"
#include "start/frmvaljenhet.h"
#include "start/registrering.h"
#include "tools/formula/formelrader.h"
#include "tools/formula/frmskrivmatematikuttryck.h"
#include "typeset/grans.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <QTemporaryDir>

#include <random>

namespace zok::test {
namespace {

// Each test gets a freshly shown editor window and drives it as a teacher would, through clicks
// and typed text, then reads the code line, the shared limits and the dialog recorder. The
// equation system is global, so it is emptied both before the window loads and after the test;
// otherwise rows from one test would reach the next. Most tests follow one path: a code line is
// typed or built by buttons, checked, and then drawn, printed or exported.
class Formelredigeraren : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        RegistreraStartfönstren();
        // The program's first window works out the screen metrics.
        Fönster<frmVäljEnhet>().Load();
        // Has to follow the load above, which works out the screen measures, and come before the
        // editor loads.
        BeräknaNettomått();
        EkvSys() = Ekvationssystem{};
        f().Load();
        f().Show();
    }
    void TearDown() override {
        EkvSys() = Ekvationssystem{};
        Fönstertest::TearDown();
    }
    static frmSkrivMatematikUttryck& f() { return Fönster<frmSkrivMatematikUttryck>(); }
    QString Kod() { return f().Text1.Text(); }
    // Puts a code line through the check button. An empty kod skips the typing, so the check then
    // runs on the line that was just cleared.
    void Granska(const QString& kod) {
        Klicka(f().cmdSuddaKoden);
        if (!kod.isEmpty()) Skriv(f().Text1, kod);
        Klicka(f().cmdGranska);
    }
};

TEST_F(Formelredigeraren, FönstretSomDetÖppnas) {
    EXPECT_EQ(f().Caption(), QStringLiteral("Skriv Matematikuttryck m.m. ZOKX version 2023-08-22"));
    EXPECT_FALSE(f().cmdPrinter.Enabled());
    EXPECT_FALSE(f().cmdExportera.Enabled());
    EXPECT_EQ(Gränser().LimGräns(1), QStringLiteral("Ø"));
    // Holding a value is not the same as waiting for one: limit 1 already holds "Ø", yet no limit
    // button has been pressed.
    EXPECT_FALSE(f().LimVäntarGräns(1));
    EXPECT_TRUE(f().cmdIntegral(1).Visible());
    EXPECT_FALSE(f().cmdIntegral(2).Visible());
    EXPECT_FALSE(f().txtKlammerN(3).Visible());
    EXPECT_EQ(f().cmdSummaTecken(2).Caption(), QStringLiteral("Σ 2"));
    EXPECT_EQ(f().cmdGrek(8).Caption(), TeckenFörTypsnitt(QStringLiteral("Symbol"), QStringLiteral("J")));
    EXPECT_EQ(f().cmdGrek(1).Caption(), QStringLiteral("α"));
    EXPECT_EQ(Metrik().FönsterBredd, static_cast<Långt>(SkärmBredd()));
    // Compares addresses: the shared drawing target must be the editor's own preview picture, not
    // merely one like it.
    EXPECT_EQ(&Ut(), &f().pctRuta.Bild());
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    Klicka(f().cmdEx(5));
    Klicka(f().cmdGranska);
    // The picture is kept for a person to look at; no expectation depends on it.
    f().Widget()->grab().save(QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("formelredigerare.png")));
}

TEST_F(Formelredigeraren, KnapparnaByggerKodraden) {
    Skriv(f().Text1, QStringLiteral("x"));
    Klicka(f().Command5);
    // Skriv replaces the whole box, so the earlier code is put in front of the new character. The
    // line grows from "x" to "x^", "x^2" and, with the closing mark, "x^2»".
    Skriv(f().Text1, Kod() + QStringLiteral("2"));
    Klicka(f().Command14);
    EXPECT_EQ(Kod(), QStringLiteral("x^2»"));
    Klicka(f().cmdSuddaKoden);
    Klicka(f().cmdRotenUr);
    // With no root index typed, a blank takes the index's place, so the root sign adds two
    // characters. The erase button below must take both away in one click.
    EXPECT_EQ(Kod(), QStringLiteral("® "));
    Klicka(f().cmdSuddaSenaste);
    EXPECT_EQ(Kod(), QString());
    // The root index is one character.
    Skriv(f().txtRotDim, QStringLiteral("10"));
    Klicka(f().cmdRotenUr);
    EXPECT_EQ(Kod(), QStringLiteral("®1"));
    Klicka(f().cmdSuddaKoden);
    Klicka(f().cmdGrek(8));
    Klicka(f().cmdTecken(1));
    Klicka(f().cmdTecken(20));
    Klicka(f().cmdTecken(16));   // no limit waits: infinity on the code line
    EXPECT_EQ(Kod(), QStringLiteral("ï·þØ"));
    // Pressing a limit button makes limit 2 wait for its value. The same infinity button that just
    // wrote "Ø" on the code line now fills the limit instead, so the code line gains only "Á".
    Klicka(f().cmdlim(2));
    Klicka(f().cmdTecken(16));
    EXPECT_EQ(Kod(), QStringLiteral("ï·þØÁ"));
    EXPECT_EQ(f().txtlimgräns(2).Text(), QStringLiteral("Ø"));
    // The box and the shared limits must agree, since drawing reads the shared ones.
    EXPECT_EQ(Gränser().LimGräns(2), QStringLiteral("Ø"));
    // Full code line: the buttons beep and append nothing.
    Skriv(f().Text1, QString(kKodradMax, QLatin1Char('a')));
    Klicka(f().Command7);
    EXPECT_EQ(Kod().size(), kKodradMax);
    // The beep count runs through the whole test: 1 here, and 2 after the refused row break below.
    EXPECT_EQ(dialoger->AntalPip(), 1);
    // A sixth row has no place.
    Skriv(f().Text1, QStringLiteral("a§b§c§d§e"));
    Klicka(f().cmdBytRad);
    EXPECT_EQ(Kod(), QStringLiteral("a§b§c§d§e"));
    EXPECT_EQ(dialoger->AntalPip(), 2);
}

TEST_F(Formelredigeraren, KontrollensMeddelanden) {
    // Each line has one mark missing or one too many. A fraction needs all three of ß, ÷ and ¶:
    // "ßa÷b" lacks the end, "ßab¶" the middle, and "a÷b¶" the start, which is reported as a ÷ too
    // many.
    const std::pair<const char*, const char*> fall[] = {
        {"®x", "RotSluttecken saknas"},
        {"x¤", "För många RotSluttecken"},
        {"®x^2", "UpphöjtSluttecken saknas"},
        {"x»", "För många UpphöjtSluttecken"},
        {"¿x", "IndexSluttecken saknas"},
        {"x«", "För många IndexSluttecken"},
        {"ßa÷b", "NämnareSluttecken saknas"},
        {"ßab¶", "NämnareBörjartecken saknas"},
        {"a÷b¶", "För många NämnareBörjartecken"},
        {"ßa÷b¶¶", "För många NämnareSlutteckentecken"},
    };
    for (const auto& [kod, meddelande] : fall) {
        SCOPED_TRACE(kod);
        // The answer is arranged before the click because the message box opens while the click is
        // being handled.
        dialoger->VäntaMeddelande(QString::fromUtf8(meddelande), Svar::OK);
        Granska(QString::fromUtf8(kod));
    }
    EXPECT_FALSE(f().cmdPrinter.Enabled());
    // Counted alike but out of order: refused all the same.
    dialoger->TillåtMeddelande(QString());
    Granska(QStringLiteral("»x^"));
    // Ten messages from the table and one for the wrong order. The counts below build on this one:
    // 12 after "#", still 12 after the empty line, 13 after the refused export.
    EXPECT_EQ(dialoger->Visade().size(), 11);
    EXPECT_FALSE(f().cmdPrinter.Enabled());
    // "#" marks the start and end of a unit in exported code, so it cannot stand inside a code
    // line.
    Granska(QStringLiteral("a#b"));
    EXPECT_EQ(dialoger->Visade().size(), 12);
    // An empty code line passes without a message and turns on both printing and export.
    Granska(QString());
    EXPECT_EQ(dialoger->Visade().size(), 12);
    EXPECT_TRUE(f().cmdPrinter.Enabled());
    EXPECT_TRUE(f().cmdExportera.Enabled());
    // Printing checks again: a faulty code line after a good check is refused.
    Skriv(f().Text1, QStringLiteral("®x"));
    Klicka(f().cmdExportera);
    EXPECT_EQ(dialoger->Visade().size(), 13);
    // The receiving box is still empty, so the refusal came before anything was handed over.
    EXPECT_EQ(Fönster<frmRedigera>().txtKodFrånSkrivUttryck.Text(), QString());
}

TEST_F(Formelredigeraren, DemonstrationernaGranskas) {
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        Klicka(f().cmdEx(i));
        const QString kod = Kod();
        // The check function is asked directly first, so a faulty demonstration is told apart from
        // a fault in the button's path.
        EXPECT_EQ(Formelfel(kod), std::nullopt);
        Klicka(f().cmdGranska);
        InspelningsYta yta;
        yta.SetFontSize(20);
        RitaFormel(yta, kod, 0, 0);
        EXPECT_FALSE(yta.Texter().isEmpty());
    }
    EXPECT_TRUE(dialoger->Visade().isEmpty());
    // The system demonstrations emptied the bracket's limits; a new load
    // brings the starting ones back.
    f().Unload();
    f().Load();
    f().Show();
    Klicka(f().cmdEx(9));
    // Limits are written straight after their sign, parted by £ and ended by @: "-2£3@" is the
    // pair -2 and 3. The integral and the bracket each carry their own pair.
    EXPECT_TRUE(Kod().startsWith(QStringLiteral("È-2£3@")));
    EXPECT_TRUE(Kod().contains(QStringLiteral("]-2£3@")));
}

TEST_F(Formelredigeraren, RaderOchEkvationssystem) {
    InspelningsYta yta;
    yta.SetFontSize(20);
    RitaFormel(yta, QStringLiteral("a§b§§c"), 100, 50);
    QList<double> y;
    for (const Ritning& r : yta.Logg())
        if (r.slag == Ritslag::Text) y << r.y1;
    // The empty third row draws no text, so four rows give three positions.
    ASSERT_EQ(y.size(), 3);
    EXPECT_DOUBLE_EQ(y[1] - y[0], 460);
    // The empty row still takes up its height: "c" stands on row four, three steps of 460 below
    // "a", which is 1380.
    EXPECT_DOUBLE_EQ(y[2] - y[0], 3 * 460);

    Klicka(f().cmdEx(11));
    InspelningsYta sys;
    sys.SetFontSize(20);
    RitaFormel(sys, Kod(), 0, 0);
    bool andra = false;
    // Each matching text overwrites the flag, so the last one decides. The bound 440 lies just
    // below the row step of 460 measured above at the same size, so a solution text left on the
    // first row fails.
    for (const Ritning& r : sys.Logg())
        if (r.slag == Ritslag::Text && r.text.contains(QStringLiteral("lösning"))) andra = r.y1 >= 440;
    EXPECT_TRUE(andra);
    // Demonstrations set no system flag: a row break is still allowed.
    Klicka(f().cmdEx(12));
    Klicka(f().cmdBytRad);
    EXPECT_TRUE(Kod().endsWith(QStringLiteral("§")));
    // Moving to the two-row system asks before the three rows go.
    dialoger->VäntaMeddelande(QStringLiteral("Andra ekvationssystemets ekvationer är inte ´´tomma´´. \r\nDe raderas om "
                                             "du fortsätter.    Vill du fortsätta i ändå ? "),
                              Svar::OK, QStringLiteral("Andra ekvationssystemet raderas !"));
    // Unlike the demonstration, this button puts the editor in a real system. That is why the row
    // break below is answered with a message instead of adding "§".
    Klicka(f().cmdEkSys2);
    EXPECT_EQ(Kod(), QStringLiteral("ðy = -2x - 1            [lösning (-2,3) och (1,-3)]"));
    EXPECT_TRUE(EkvSys().Rader(4).isEmpty());
    dialoger->VäntaMeddelande(QStringLiteral("Det sköter programmet! "), Svar::OK,
                              QStringLiteral("Inga radbyten i Ekvationssystemet"));
    Klicka(f().cmdBytRad);
    // Clearing everything empties all five rows.
    Klicka(f().cmdEx(12));
    Klicka(f().cmdRensa);
    for (int r = 1; r <= 5; ++r) EXPECT_TRUE(EkvSys().Rader(r).isEmpty());
    EXPECT_EQ(Kod(), QString());
}

TEST_F(Formelredigeraren, GränsernaRäknasÖverHelaFormeln) {
    // The two limit signs stand on different rows. Were the numbering restarted on each row, the
    // second sign would also take limit 1, and neither "t" nor "7" would be drawn.
    Gränser().LimVariabel(1) = QStringLiteral("x");
    Gränser().LimGräns(1) = QStringLiteral("1");
    Gränser().LimVariabel(2) = QStringLiteral("t");
    Gränser().LimGräns(2) = QStringLiteral("7");
    InspelningsYta yta;
    yta.SetFontSize(20);
    RitaFormel(yta, QStringLiteral("Áa§Áb"), 0, 0);
    // The texts are joined because a formula is drawn in pieces, and which piece holds a character
    // does not matter here.
    const QString allt = yta.Texter().join(QString());
    EXPECT_TRUE(allt.contains(QLatin1Char('t')));
    EXPECT_TRUE(allt.contains(QLatin1Char('7')));
    // Drawing may only read the limits; limit 1 must still be what was set above.
    EXPECT_EQ(Gränser().LimVariabel(1), QStringLiteral("x"));
}

TEST_F(Formelredigeraren, UtskriftOchExport) {
    // The printed text starts at the typed place: 30 mm is 1695 twips.
    InspelningsYta yta;
    yta.SetFontSize(22);
    RitaFormel(yta, QStringLiteral("a§b"), 30 * 56.5, 30 * 56.5);
    ASSERT_FALSE(yta.Logg().empty());
    // The first thing drawn stands exactly at the given point, with no margin added.
    EXPECT_DOUBLE_EQ(yta.Logg().front().x1, 1695);
    EXPECT_DOUBLE_EQ(yta.Logg().front().y1, 1695);

    QTemporaryDir mapp;
    PdfSkrivarval pdf(mapp.path());
    Skrivarval* förra = SättUtskrivare(&pdf);
    Klicka(f().cmdEx(9));
    Klicka(f().cmdGranska);
    dialoger->VäntaMeddelande(QStringLiteral("Har du valt teckenstorlek och placering vid utskrift ?  "), Svar::OK,
                              QStringLiteral("Bara lite påminnelse "));
    Klicka(f().cmdPrinter);
    // The earlier printer is put back before the first ASSERT, which leaves the test when it
    // fails. The local pdf would then be destroyed while still set as the printer.
    SättUtskrivare(förra);
    ASSERT_EQ(pdf.Filer().size(), 1);
    EXPECT_GT(QFileInfo(pdf.Filer().front()).size(), 0);
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
    QFile::remove(QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("formelredigerare_utskrift.pdf")));
    QFile::copy(pdf.Filer().front(),
                QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("formelredigerare_utskrift.pdf")));
    // Printing borrows the shared drawing target, and the preview must have it back afterwards.
    EXPECT_EQ(&Ut(), &f().pctRuta.Bild());

    // Off the sheet: refused.
    Skriv(f().txtAvståndVänsterkant, QStringLiteral("580"));
    dialoger->VäntaMeddelande(QStringLiteral("Har du valt teckenstorlek och placering vid utskrift ?  "), Svar::OK,
                              QStringLiteral("Bara lite påminnelse "));
    dialoger->TillåtMeddelande(QStringLiteral("Placeringen"));
    Klicka(f().cmdPrinter);
    EXPECT_EQ(pdf.Filer().size(), 1);

    // Export: each row one unit, the integral's limits written in.
    Klicka(f().cmdEx(2));
    Klicka(f().cmdExportera);
    EXPECT_EQ(Fönster<frmRedigera>().txtKodFrånSkrivUttryck.Text(),
              QStringLiteral("#®4ß6÷3¶ · ® 64¤¤ = ®42 · 8¤ = ®416¤ = 2ß÷¶ #"));
    Skriv(f().Text1, QStringLiteral("Èxdx§y"));
    Klicka(f().cmdExportera);
    // The row mark is gone: "Èxdx§y" becomes two units on separate lines, with the limits written
    // in only after the integral sign. The previous export is replaced, not added to.
    EXPECT_EQ(Fönster<frmRedigera>().txtKodFrånSkrivUttryck.Text(),
              QStringLiteral("#È-2£3@xdx#") + NyRad() + QStringLiteral("#y#"));
    // A size outside the range is refused (the box emptied, kept empty).
    dialoger->TillåtMeddelande(QStringLiteral("Skriv en teckenstorlek"));
    Skriv(f().txtTeckenStorlek, QString());
    Klicka(f().cmdGranska);
    EXPECT_GE(dialoger->AntalPip(), 2);
}

// The label beside the size box reads "Storlek på utskriften (minst 10)":
// the preview takes 10 and more, and refuses a smaller size by the range.
TEST_F(Formelredigeraren, StorlekenSomEtikettenSägerDen) {
    f().Show();
    EXPECT_EQ(f().lblUtskriftStorlek.Caption(), QStringLiteral("Storlek på utskriften (minst 10)"));
    const QString utanför = QStringLiteral("Skriv en teckenstorlek från 10 till 100.");
    const struct {
        const char* text;
        bool godtas;
    } fall[] = {{"9", false}, {"9,5", false}, {"4", false}, {"101", false}, {"10", true}, {"12,5", true},
                {"100", true}};
    // Both ends of the range are accepted: 9,5 is refused and 10 taken, 100 taken and 101 refused.
    // The refused sizes come first, while export is still off from the window's opening.
    for (const auto& c : fall) {
        SCOPED_TRACE(c.text);
        Skriv(f().Text1, QStringLiteral("x"));
        Skriv(f().txtTeckenStorlek, QString::fromUtf8(c.text));
        if (!c.godtas) dialoger->VäntaMeddelande(utanför, Svar::OK, QStringLiteral("Kan inte fortsätta"));
        Klicka(f().cmdGranska);
        // Called inside the loop, so a message that never came is reported under the size that
        // should have caused it.
        dialoger->KontrolleraFörbrukade();
        EXPECT_EQ(f().cmdExportera.Enabled(), c.godtas);
    }
}

TEST_F(Formelredigeraren, SlumpadeKodrader) {
    // Holds marks, plain characters and the limit signs £ and @, but not "#", which the check
    // refuses outright.
    const QString tecken = QStringLiteral("®¤^»¿«ß÷¶¯ãÁÈÉ][ƒðÇ©¢·æÆÃ¥×±¹²³¼½¾ÛØ|þ°ÂÐ~üª¸éâïÜÕ§ abxy0123£@");
    // A fixed seed, with modulo on the raw engine values, gives the same 3000 lines in each run
    // and with each standard library. The std distributions do not promise that.
    std::mt19937 slump(99);
    int godkända = 0;
    for (int n = 0; n < 3000; ++n) {
        QString kod;
        const int längd = static_cast<int>(slump() % 40);
        for (int i = 0; i < längd; ++i) kod += tecken[static_cast<qsizetype>(slump() % tecken.size())];
        SCOPED_TRACE(kod.toStdString());
        // Each line starts from an empty system, so its outcome does not depend on the lines
        // before it.
        EkvSys() = Ekvationssystem{};
        const auto fel = Formelfel(kod);
        if (!fel) {
            ++godkända;
            // What the editor accepts must also be valid as exported units, so each row gets its
            // limits written in and "#" around it before the unit check.
            for (const QString& rad : Formelrader(kod))
                EXPECT_EQ(FormelkodFel(QLatin1Char('#') + MedGränser(rad) + QLatin1Char('#')), std::nullopt);
        }
        InspelningsYta yta;
        yta.SetFontSize(22);
        // Refused lines are drawn and exported too: faulty code may give an odd picture but must
        // not throw.
        EXPECT_NO_THROW(RitaFormel(yta, kod, 0, 0));
        EXPECT_NO_THROW(Exportkod(kod));
    }
    // Without enough accepted lines the unit check above would hardly have run, and the test would
    // pass while showing little.
    EXPECT_GT(godkända, 100);
}

}  // namespace
}  // namespace zok::test
