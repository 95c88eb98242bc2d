// The saved-choices window: save and load through the panels (a round trip
// that generates the same types in the same order), the file list, rename
// and delete, and every refusal leaving the selection and the files as they
// were.
#include "output/frmsparahamtatabortval.h"

#include "output/valfil.h"
#include "start/frmvalkommen.h"
#include "tests/output/utfixtur.h"
#include "tests/support/mus.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

namespace zok::test {
namespace {

class SparadeValFönster : public Utdatatest {
protected:
    // Sends everything the window stores to ZOKX/DinaVal in a temporary folder that disappears
    // with the fixture. The folder DinaVal is not made here: opening the window or calling Lägg
    // does that, and one test depends on seeing the window do it.
    void SetUp() override {
        Utdatatest::SetUp();
        ASSERT_TRUE(rot.isValid());
        // The function keeps a pointer to this fixture, so it must not be called once the fixture
        // is gone.
        SättArbetsenhetskälla([this] { return rot.path(); });
        dinaVal = rot.filePath(QStringLiteral("ZOKX/DinaVal"));
    }
    void TearDown() override {
        Utdatatest::TearDown();
        ÅterställSparadeVal();
    }
    static frmSparaHämtaTaBortVal& f() { return Fönster<frmSparaHämtaTaBortVal>(); }
    QString Fil(const QString& namn) const { return dinaVal + QLatin1Char('/') + namn; }
    // A file that cannot be opened gives the text (saknas), so a missing file is not mistaken for
    // an empty one in a comparison.
    QByteArray Läs(const QString& namn) const {
        QFile fil(Fil(namn));
        return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray("(saknas)");
    }
    // Puts a file in place as if saved earlier. It makes the folder itself because the tests call
    // it before the window is opened. The bytes are written unchanged, so the CR LF must be part
    // of innehåll, and a file with the same name is replaced.
    void Lägg(const QString& namn, const QByteArray& innehåll) const {
        QDir().mkpath(dinaVal);
        QFile fil(Fil(namn));
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(innehåll);
    }
    // Reads the names from the control, not from the disk, so a list that was not refreshed after
    // a change is noticed.
    static QStringList Listan() {
        QStringList rader;
        for (int i = 0; i < f().filLista.ListCount(); ++i) rader << f().filLista.List(i);
        return rader;
    }
    // The window as after opening or a rebuild: no option, no panel, empty boxes.
    static void Grundläge() {
        frmSparaHämtaTaBortVal& w = f();
        EXPECT_TRUE(w.Visas());
        for (Alternativ* a : {&w.optSpara, &w.optHämta, &w.optBytNamn, &w.optTaBort}) EXPECT_FALSE(a->Value());
        for (Textruta* t : {&w.txtFilS, &w.txtFilH, &w.txtFilBN1, &w.txtFilBN2, &w.txtFilTB}) {
            EXPECT_FALSE(t->Visible());
            EXPECT_TRUE(t->Text().isEmpty());
        }
        for (Knapp* k : {&w.cmdSJa, &w.cmdHJa, &w.cmdBNJa, &w.cmdTBJa}) EXPECT_FALSE(k->Visible());
    }
    // Finds the row by its exact name, so the tests do not depend on how the list is sorted. A
    // name that is not listed gives -1.
    int Rad(const QString& namn) const { return static_cast<int>(Listan().indexOf(namn)); }

    QTemporaryDir rot;
    QString dinaVal;
};

TEST_F(SparadeValFönster, SparaOchHämtaGerSammaTyperISammaOrdning) {
    // Type 5 is chosen twice on purpose: the file must keep repeats and order, not just the set of
    // types.
    VäljProcent({5, 12, 1, 5});
    QStringList rubriker;
    // The headings are collected now because the slots are reset before the file is loaded.
    for (int i = 1; i <= 4; ++i) rubriker << Plats(i).Uppgiftsrubrik;

    ÖppnaSparadeVal(SparadeValLäge::Spara);
    frmSparaHämtaTaBortVal& w = f();
    EXPECT_EQ(w.Caption(), QStringLiteral("Spara - Hämta  ZOKX version 2023-08-22"));
    EXPECT_EQ(w.RubrikSparadeFiler.Caption(), QStringLiteral("Dina sparade filer på ") + QDir::toNativeSeparators(dinaVal));
    EXPECT_TRUE(QFileInfo(dinaVal).isDir());   // made on opening
    EXPECT_TRUE(w.optSpara.Value());
    EXPECT_TRUE(w.txtFilS.Visible());
    // The button stays hidden until something has been typed in the name box.
    EXPECT_FALSE(w.cmdSJa.Visible());
    w.txtFilS.Skriv(QStringLiteral("Prov 7B"));
    EXPECT_TRUE(w.cmdSJa.Visible());
    EXPECT_EQ(w.lblFilS.Caption(), QStringLiteral("Prov 7B"));
    w.cmdSJa.Klicka();

    // Each exercise is stored as four digits, two for the moment and two for the type with a
    // leading zero. Moment 47 with types 5, 12, 1 and 5 gives 4705 4712 4701 4705, written without
    // separators on one quoted line.
    EXPECT_EQ(Läs(QStringLiteral("Prov 7B")), QByteArray("\"4705471247014705\"\r\n"));
    EXPECT_EQ(Urvalet().ValdaKoder, QStringLiteral("4705471247014705"));
    Grundläge();
    EXPECT_EQ(Listan(), QStringList{QStringLiteral("Prov 7B")});

    // Another run: nothing chosen, other texts in the slots.
    ÅterställUppgiftsplatser();
    Urvalet().ValdaKoder.clear();
    // The loading has to write over these texts; the loop further down checks that "gammal" is
    // gone from each of the four slots.
    for (int i = 1; i <= 4; ++i) Plats(i).Uppgiftstext = QStringLiteral("gammal");
    ÖppnaSparadeVal(SparadeValLäge::Hämta);
    EXPECT_FALSE(w.optSpara.Enabled());   // nothing to save
    EXPECT_TRUE(w.optHämta.Value());
    w.filLista.SetListIndex(Rad(QStringLiteral("Prov 7B")));
    EXPECT_EQ(w.txtFilH.Text(), QStringLiteral("Prov 7B"));
    EXPECT_EQ(w.lblFilH.Caption(), QStringLiteral("Prov 7B"));
    dialoger->VäntaMeddelande(kFortsättaTillLayout, Svar::OK, kNyOmgångRubrik);
    // Counted right before the click, so that the one beep can be tied to the loading.
    const int pip = dialoger->AntalPip();
    w.cmdHJa.Klicka();

    EXPECT_EQ(dialoger->AntalPip(), pip + 1);
    ASSERT_EQ(Valda().AntalValda, 4);
    const int typer[] = {5, 12, 1, 5};
    // Slots and choices are numbered from 1, the array from 0, hence i - 1.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Valda().ValtMoment(i), 47);
        EXPECT_EQ(Valda().ValtNummer(i), typer[i - 1]);
        EXPECT_EQ(Plats(i).Uppgiftsmoment, 47);
        EXPECT_EQ(Plats(i).Uppgiftsnummer, typer[i - 1]);
        EXPECT_EQ(Plats(i).Uppgiftsrubrik, rubriker[i - 1]) << i;
        EXPECT_NE(Plats(i).Uppgiftstext, QStringLiteral("gammal")) << i;
    }
    EXPECT_EQ(Urvalet().ValdaKoder, QStringLiteral("4705471247014705"));
    // The main heading is proposed from the file name and today's date, with a blank at the end
    // that belongs to the text.
    const QString rubrik =
        QStringLiteral("Prov 7B ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" ");
    EXPECT_EQ(Layout().Huvudrubrik, rubrik);
    EXPECT_TRUE(Layout().FrånSparadeVal);
    EXPECT_FALSE(w.Laddat());
    ASSERT_TRUE(Fönster<frmLayout>().Visas());
    EXPECT_EQ(Fönster<frmLayout>().TxtHuvudrubrik.Text(), rubrik);
}

TEST_F(SparadeValFönster, EnTrasigFilLämnarUrvaletOrört) {
    VäljProcent({3, 4});
    // Whole slots are copied, since a reference would follow any change the loading made and the
    // comparison below would prove nothing.
    const Uppgiftsplats förra1 = Plats(1), förra2 = Plats(2);
    Urvalet().ValdaKoder = QStringLiteral("47034704");
    // Eleven digits: 4703 and 4704 are complete, and 470 is left over, one digit short of a code.
    Lägg(QStringLiteral("trasig"), "\"47034704470\"\r\n");
    // The first code is valid and the second is not. The whole file must be checked before the
    // first exercise is put in its slot, otherwise slot 1 would already have changed when the
    // refusal comes.
    Lägg(QStringLiteral("främmande"), "\"4703\"\r\n\"9999\"\r\n");

    ÖppnaSparadeVal(SparadeValLäge::Hämta);
    frmSparaHämtaTaBortVal& w = f();
    // An empty reason stands for the third case, where no file was ever made. That case has a
    // message of its own, with the folder in it, while the other two share one sentence around the
    // reason.
    for (const auto& [namn, skäl] :
         {std::pair{QStringLiteral("trasig"), QStringLiteral("den innehåller en ofullständig uppgiftskod")},
          std::pair{QStringLiteral("främmande"), QStringLiteral("koden 9999 hör inte till någon uppgift i ZOK")},
          std::pair{QStringLiteral("saknas"), QString()}}) {
        w.txtFilH.Skriv(namn);
        const QString text =
            skäl.isEmpty() ? QStringLiteral("Det finns ingen fil som heter \"saknas\" i mappen ") +
                                 QDir::toNativeSeparators(dinaVal) + QStringLiteral(". ")
                           : QStringLiteral("Filen \"") + namn + QStringLiteral("\" kan inte hämtas: ") + skäl +
                                 QStringLiteral(". ");
        dialoger->VäntaMeddelande(text, Svar::OK, kSparadeValRubrik);
        w.cmdHJa.Klicka();
        EXPECT_TRUE(w.Visas());
        EXPECT_TRUE(w.cmdHJa.Visible());   // the teacher can pick another file
    }
    // Checked after all three refusals together: the count, the types, the texts and the stored
    // codes are still those of types 3 and 4.
    EXPECT_EQ(Valda().AntalValda, 2);
    EXPECT_EQ(Valda().ValtNummer(1), 3);
    EXPECT_EQ(Valda().ValtNummer(2), 4);
    EXPECT_EQ(Plats(1).Uppgiftstext, förra1.Uppgiftstext);
    EXPECT_EQ(Plats(2).Uppgiftstext, förra2.Uppgiftstext);
    EXPECT_EQ(Urvalet().ValdaKoder, QStringLiteral("47034704"));
    EXPECT_FALSE(Fönster<frmLayout>().Visas());
    // Loading only reads: the damaged file is neither repaired nor removed.
    EXPECT_EQ(Läs(QStringLiteral("trasig")), QByteArray("\"47034704470\"\r\n"));
}

TEST_F(SparadeValFönster, AvbrytEfterHämtningBehållerDeNyaUppgifterna) {
    Lägg(QStringLiteral("tom"), "\"\"\r\n");
    Lägg(QStringLiteral("två"), "\"47094702\"\r\n");
    ÖppnaSparadeVal(SparadeValLäge::Hämta);
    frmSparaHämtaTaBortVal& w = f();
    w.filLista.SetListIndex(Rad(QStringLiteral("två")));
    // The question comes when the exercises are already in their slots. Avbryt therefore only
    // stops the step to the layout window; it does not bring the earlier selection back.
    dialoger->VäntaMeddelande(kFortsättaTillLayout, Svar::Avbryt, kNyOmgångRubrik);
    w.cmdHJa.Klicka();
    EXPECT_EQ(Valda().AntalValda, 2);
    EXPECT_EQ(Plats(2).Uppgiftsnummer, 2);
    EXPECT_TRUE(w.Visas());
    EXPECT_TRUE(w.cmdHJa.Visible());
    EXPECT_TRUE(w.optSpara.Enabled());   // now there is something to save
    // The mark that the layout comes from a saved choice is set only when the user goes on, so
    // Avbryt leaves it off.
    EXPECT_FALSE(Layout().FrånSparadeVal);

    // A file without codes loads as no exercises and still goes on.
    w.filLista.SetListIndex(Rad(QStringLiteral("tom")));
    dialoger->VäntaMeddelande(kFortsättaTillLayout, Svar::OK, kNyOmgångRubrik);
    w.cmdHJa.Klicka();
    // The two exercises from the previous file are gone, so loading replaces the selection and
    // does not add to it.
    EXPECT_EQ(Valda().AntalValda, 0);
    EXPECT_TRUE(Fönster<frmLayout>().Visas());
}

TEST_F(SparadeValFönster, SparaErsätterEnFilBaraEfterFrågaOchBaraMedEttVal) {
    Lägg(QStringLiteral("Prov"), "\"4701\"\r\n");
    ÖppnaSparadeVal(SparadeValLäge::Hämta);
    frmSparaHämtaTaBortVal& w = f();
    EXPECT_FALSE(w.optSpara.Enabled());
    // Even when the save panel is forced open, an empty selection is not written.
    w.optSpara.SetValue(true);
    w.txtFilS.Skriv(QStringLiteral("Prov"));
    // A file named Prov exists, yet no question about replacing it is expected: the empty
    // selection is refused before that.
    dialoger->VäntaMeddelande(kIngetAttSpara, Svar::OK, kSparadeValRubrik);
    w.cmdSJa.Klicka();
    EXPECT_EQ(Läs(QStringLiteral("Prov")), QByteArray("\"4701\"\r\n"));

    VäljProcent({2});
    ÖppnaSparadeVal(SparadeValLäge::Spara);
    w.txtFilS.Skriv(QStringLiteral("Prov"));
    // Nej keeps both the old file and the open panel, so the same name can be tried again at once,
    // as the next click does.
    dialoger->VäntaMeddelande(ErsättFrågaText(QStringLiteral("Prov")), Svar::Nej, kSparadeValRubrik);
    w.cmdSJa.Klicka();
    EXPECT_EQ(Läs(QStringLiteral("Prov")), QByteArray("\"4701\"\r\n"));
    EXPECT_TRUE(w.cmdSJa.Visible());
    dialoger->VäntaMeddelande(ErsättFrågaText(QStringLiteral("Prov")), Svar::Ja, kSparadeValRubrik);
    w.cmdSJa.Klicka();
    // The file now has only the new code, 4702 for type 2; nothing of the old 4701 is left.
    EXPECT_EQ(Läs(QStringLiteral("Prov")), QByteArray("\"4702\"\r\n"));
    Grundläge();

    // A name that would leave the folder is refused before anything is written.
    w.optSpara.SetValue(true);
    // From DinaVal this name would lead to ZOKX/Prov, the path that is looked up at the end of the
    // test.
    w.txtFilS.Skriv(QStringLiteral("../Prov"));
    dialoger->VäntaMeddelande(QStringLiteral("Filnamnet får inte innehålla / eller \\ . "), Svar::OK,
                              kOtillåtetNamnRubrik);
    w.cmdSJa.Klicka();
    EXPECT_FALSE(QFile::exists(rot.filePath(QStringLiteral("ZOKX/Prov"))));
}

// Writes beyond this many bytes fail, for every user (root included).
class Filgräns {
public:
    // The signal is ignored before the limit is lowered, because a write past the limit would
    // otherwise end the whole test program instead of returning an error. Only the soft limit is
    // changed; with the hard limit left alone, the old value can be set again without special
    // rights.
    explicit Filgräns(rlim_t byte) {
        getrlimit(RLIMIT_FSIZE, &m_förra);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_förra;
        r.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    // Reverse order: the limit is lifted before the old signal handling returns, so no write can
    // meet the low limit while the signal is active again.
    ~Filgräns() {
        setrlimit(RLIMIT_FSIZE, &m_förra);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would restore the old limit when it was destroyed, while the original still counted
    // on the low one.
    Filgräns(const Filgräns&) = delete;
    Filgräns& operator=(const Filgräns&) = delete;

private:
    rlimit m_förra{};
    void (*m_signal)(int) = nullptr;
};

TEST_F(SparadeValFönster, EnMappSomInteTarEmotFilerGerMeddelandeOchBehållerDenGamlaFilen) {
    Lägg(QStringLiteral("Prov"), "\"4701\"\r\n");
    VäljProcent({2, 3, 4});
    ÖppnaSparadeVal(SparadeValLäge::Spara);
    frmSparaHämtaTaBortVal& w = f();
    w.txtFilS.Skriv(QStringLiteral("Prov"));
    // The messages are listed in the order they appear: first the question about replacing, then,
    // after Ja, the failed write.
    dialoger->VäntaMeddelande(ErsättFrågaText(QStringLiteral("Prov")), Svar::Ja, kSparadeValRubrik);
    dialoger->VäntaMeddelande(QStringLiteral("Filen \"Prov\" kunde inte sparas i mappen ") +
                                  QDir::toNativeSeparators(dinaVal) +
                                  QStringLiteral(". Den tidigare filen med det namnet finns kvar oförändrad. "),
                              Svar::OK, kSparadeValRubrik);
    {
        // Three codes with quotes and CR LF need 16 bytes, so the write fails after 4. The inner
        // block ends the limit straight after the click, since it holds for the whole process and
        // would also stop other files the test program writes.
        const Filgräns gräns(4);
        w.cmdSJa.Klicka();
    }
    // This holds only if the new content is not written straight into the old file: opening that
    // for writing would have emptied it before the error came.
    EXPECT_EQ(Läs(QStringLiteral("Prov")), QByteArray("\"4701\"\r\n"));
    // No half-written helper file may show up in the list either.
    EXPECT_EQ(Listan(), QStringList{QStringLiteral("Prov")});
    EXPECT_TRUE(w.cmdSJa.Visible());

    // The folder gone and a file in its place: a message on opening and on saving.
    ASSERT_TRUE(QDir(dinaVal).removeRecursively());
    // A plain file with the folder's name keeps the folder from being made, whatever rights the
    // user running the tests has.
    QFile platt(dinaVal);
    ASSERT_TRUE(platt.open(QIODevice::WriteOnly));
    platt.close();
    const QString kanInteSkapas = QStringLiteral("Mappen ") + QDir::toNativeSeparators(dinaVal) +
                                  QStringLiteral(" för dina sparade val kunde inte skapas. ");
    dialoger->VäntaMeddelande(kanInteSkapas, Svar::OK, kSparadeValRubrik);
    ÖppnaSparadeVal(SparadeValLäge::Spara);
    EXPECT_TRUE(Listan().isEmpty());
    w.txtFilS.Skriv(QStringLiteral("Prov"));
    // Saving tries to make the folder once more, so the same message comes a second time.
    dialoger->VäntaMeddelande(kanInteSkapas, Svar::OK, kSparadeValRubrik);
    w.cmdSJa.Klicka();
    EXPECT_TRUE(w.Visas());
}

TEST_F(SparadeValFönster, BytNamnTillEttSomFinnsBehållerBådaFilerna) {
    Lägg(QStringLiteral("7A"), "\"4701\"\r\n");
    Lägg(QStringLiteral("7B"), "\"4702\"\r\n");
    ÖppnaSparadeVal(SparadeValLäge::Hämta);
    frmSparaHämtaTaBortVal& w = f();
    w.optBytNamn.SetValue(true);
    EXPECT_TRUE(w.txtFilBN1.Visible());
    // The box for the new name appears only when there is an old name to change.
    EXPECT_FALSE(w.txtFilBN2.Visible());
    w.filLista.SetListIndex(Rad(QStringLiteral("7A")));
    EXPECT_TRUE(w.txtFilBN2.Visible());
    w.txtFilBN2.Skriv(QStringLiteral("7B"));
    EXPECT_EQ(w.lblFilBN1.Caption(), QStringLiteral("7A"));
    EXPECT_EQ(w.lblFilBN2.Caption(), QStringLiteral("7B"));
    // Unlike saving, renaming never offers to replace: a name already in use is simply refused.
    dialoger->VäntaMeddelande(FinnsRedanText(QStringLiteral("7B")), Svar::OK, kSparadeValRubrik);
    w.cmdBNJa.Klicka();
    EXPECT_EQ(Läs(QStringLiteral("7A")), QByteArray("\"4701\"\r\n"));
    EXPECT_EQ(Läs(QStringLiteral("7B")), QByteArray("\"4702\"\r\n"));
    EXPECT_TRUE(w.cmdBNJa.Visible());

    // The first box still has 7A after the refusal, so only the new name is typed. It has blanks
    // and an å, which must reach the file system unchanged.
    w.txtFilBN2.Skriv(QStringLiteral("Prov åk 7"));
    w.cmdBNJa.Klicka();
    Grundläge();
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(Listan(), (QStringList{QStringLiteral("7B"), QStringLiteral("Prov åk 7")}));
    EXPECT_EQ(Läs(QStringLiteral("Prov åk 7")), QByteArray("\"4701\"\r\n"));
}

TEST_F(SparadeValFönster, TaBortFrågarFörstOchListanVisarÄndringen) {
    Lägg(QStringLiteral("7A"), "\"4701\"\r\n");
    Lägg(QStringLiteral("7B"), "\"4702\"\r\n");
    ÖppnaSparadeVal(SparadeValLäge::Hämta);
    frmSparaHämtaTaBortVal& w = f();
    w.optTaBort.SetValue(true);
    w.filLista.SetListIndex(Rad(QStringLiteral("7A")));
    EXPECT_EQ(w.lblFilTB.Caption(), QStringLiteral("7A"));
    // Avbryt must leave the file on the disk, and the panel keeps the chosen name, so the next
    // click asks about 7A again.
    dialoger->VäntaMeddelande(TaBortFilFråga(QStringLiteral("7A")), Svar::Avbryt, kTaBortFilRubrik);
    w.cmdTBJa.Klicka();
    EXPECT_TRUE(QFile::exists(Fil(QStringLiteral("7A"))));
    // The question is spelled out here, while the first time it was built by TaBortFilFråga; this
    // pins its wording.
    dialoger->VäntaMeddelande(QStringLiteral("Är det säkert att du vill Ta bort filen 7A? "), Svar::OK,
                              kTaBortFilRubrik);
    w.cmdTBJa.Klicka();
    EXPECT_FALSE(QFile::exists(Fil(QStringLiteral("7A"))));
    Grundläge();
    EXPECT_EQ(Listan(), QStringList{QStringLiteral("7B")});

    // After the rebuild no option is chosen: a click in the list says so.
    dialoger->VäntaMeddelande(kVäljAlternativFörst, Svar::OK, kVäljAlternativFörstRubrik);
    // Setting the row counts as a click in the list. With no option chosen there is no box to
    // fill, so the message is the only result and the boxes stay empty.
    w.filLista.SetListIndex(0);
    Grundläge();
}

TEST_F(SparadeValFönster, PanelernaOchAvbrytknapparna) {
    Lägg(QStringLiteral("7A"), "\"4701\"\r\n");
    VäljProcent({2});
    ÖppnaSparadeVal(SparadeValLäge::Spara);
    frmSparaHämtaTaBortVal& w = f();
    w.txtFilS.Skriv(QStringLiteral("nytt"));
    // With the save option a click in the list leaves the typed name.
    w.filLista.SetListIndex(0);
    EXPECT_EQ(w.txtFilS.Text(), QStringLiteral("nytt"));
    // Avbryt in the save panel empties the box and hides the button again, but the panel itself
    // stays open.
    w.cmdSAv.Klicka();
    EXPECT_TRUE(w.txtFilS.Text().isEmpty());
    EXPECT_TRUE(w.txtFilS.Visible());
    EXPECT_FALSE(w.cmdSJa.Visible());

    // Another option and back: the box keeps its text, the buttons wait for a change.
    w.txtFilS.Skriv(QStringLiteral("igen"));
    w.optHämta.SetValue(true);
    EXPECT_FALSE(w.txtFilS.Visible());
    EXPECT_TRUE(w.txtFilH.Visible());
    w.optSpara.SetValue(true);
    EXPECT_EQ(w.txtFilS.Text(), QStringLiteral("igen"));
    EXPECT_FALSE(w.cmdSJa.Visible());

    w.optBytNamn.SetValue(true);
    w.txtFilBN1.Skriv(QStringLiteral("7A"));
    w.txtFilBN2.Skriv(QStringLiteral("7C"));
    // In the rename panel Avbryt goes back to the first step: the first box stays, emptied, and
    // the new name, the labels and the buttons are hidden.
    w.cmdBNAv.Klicka();
    EXPECT_TRUE(w.txtFilBN1.Visible());
    EXPECT_TRUE(w.txtFilBN1.Text().isEmpty());
    // The list type is written out because the addresses are of different control classes, and the
    // compiler cannot find a common type for them by itself.
    for (Kontroll* k : std::initializer_list<Kontroll*>{&w.txtFilBN2, &w.lblSkrivBN, &w.lblFilBN1, &w.cmdBNJa,
                                                        &w.cmdBNAv})
        EXPECT_FALSE(k->Visible()) << k->Namn().toStdString();
}

// An empty name typed by mouse and keys is answered with a message in every
// panel, and nothing changes.
TEST_F(SparadeValFönster, EttTomtNamnGerBeskedIVarjePanel) {
    Lägg(QStringLiteral("7A"), "\"4701\"\r\n");
    VäljProcent({2});
    ÖppnaSparadeVal(SparadeValLäge::Spara);
    frmSparaHämtaTaBortVal& w = f();
    const QString tomt = QStringLiteral("Skriv vad filen skall heta. ");
    // One row for each option: its button, the boxes to touch, the confirming button and the
    // expected message heading. The references and pointers lead to controls in w, so the table is
    // only valid while that window exists.
    struct Panel {
        Alternativ& val;
        std::vector<Textruta*> rutor;
        Knapp& ja;
        QString rubrik;
    };
    // The text is the same in the four panels, but the heading differs: saving and deleting use
    // one, loading and renaming the other. Renaming is the only option with two boxes, and the
    // second appears after the first is filled in.
    const Panel paneler[] = {{w.optSpara, {&w.txtFilS}, w.cmdSJa, kOtillåtetNamnRubrik},
                             {w.optHämta, {&w.txtFilH}, w.cmdHJa, kSparadeValRubrik},
                             {w.optBytNamn, {&w.txtFilBN1, &w.txtFilBN2}, w.cmdBNJa, kSparadeValRubrik},
                             {w.optTaBort, {&w.txtFilTB}, w.cmdTBJa, kOtillåtetNamnRubrik}};
    for (const Panel& p : paneler) {
        SCOPED_TRACE(p.val.Namn().toStdString());
        KlickaVal(p.val);
        for (Textruta* t : p.rutor) {
            // One character is typed and removed again, because the button is shown only after a
            // change. A box that was never touched would leave nothing to click.
            Skriv(*t, QStringLiteral("x"));
            Skriv(*t, QString());
        }
        ASSERT_TRUE(p.ja.Visible());
        dialoger->VäntaMeddelande(tomt, Svar::OK, p.rubrik);
        Klicka(p.ja);
        // Checked inside the loop, so a message that did not come is reported under the name of
        // the panel it belongs to.
        dialoger->KontrolleraFörbrukade();
    }
    EXPECT_EQ(Listan(), QStringList{QStringLiteral("7A")});
    // The selection still has its one exercise: the empty name in the load panel was refused
    // before anything was replaced.
    EXPECT_EQ(Valda().AntalValda, 1);
}

TEST_F(SparadeValFönster, TillbakaÖppnarStartmenyn) {
    ÖppnaSparadeVal(SparadeValLäge::Hämta);
    f().cmdBacka.Klicka();
    EXPECT_FALSE(f().Laddat());
    frmVälkommen& meny = Fönster<frmVälkommen>();
    ASSERT_TRUE(meny.Visas());
    // The menu opens with the choice for exercises marked and the one for coefficients not.
    EXPECT_TRUE(meny.OptUppgifter.Value());
    EXPECT_FALSE(meny.optKoefficienter.Value());
}

}  // namespace
}  // namespace zok::test
