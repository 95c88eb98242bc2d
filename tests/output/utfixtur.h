#pragma once
// The common ground of the layout, page-window and printing tests: a screen
// of 15360 x 11520 twips (a FontFaktor of 1), scripted dialogs that fail the
// test on any prompt not expected, printouts to PDF files of a temporary
// folder, the start windows and the percent topic registered, every window
// unloaded and every shared value at its program-start value before each
// test. The PDF files are read back with pdfinfo and pdftotext.

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "help/frmhjalp.h"
#include "help/hjalpavsnitt.h"
#include "output/frmfacitalternativ.h"
#include "output/frmlayout.h"
#include "output/frmsidor.h"
#include "output/urvalskoppling.h"
#include "output/utskrift.h"
#include "platform/fonster.h"
#include "platform/fonstermatt.h"
#include "platform/skarm.h"
#include "start/frmmoment.h"
#include "start/registrering.h"
#include "start/urval.h"
#include "tests/core/qt_utskrift.h"
#include "tests/support/skriptadedialoger.h"
#include "topics/moment.h"
#include "typeset/grans.h"
#include "typeset/radbrytning.h"
#include "typeset/sidskrivare.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zok::test {

class FastSkärm final : public Skärmkälla {
public:
    Skärmmått Mått() const override { return {15360, 11520}; }
};

inline void TömBortkastade() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The number of pages of a PDF file (pdfinfo), -1 when it cannot be read.
inline int PdfSidor(const QString& fil) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {fil});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return -1;
    for (const QString& rad : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (rad.startsWith(QLatin1String("Pages:"))) return rad.mid(6).trimmed().toInt();
    return -1;
}

// The text of one page (1..) of a PDF file (pdftotext), blanks and row
// breaks each made one blank.
inline QString PdfText(const QString& fil, int sida) {
    QProcess p;
    const QString nr = QString::number(sida);
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), nr, QStringLiteral("-l"), nr, fil, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Every page's text.
inline QStringList PdfSidtexter(const QString& fil) {
    QStringList sidor;
    const int n = PdfSidor(fil);
    for (int s = 1; s <= n; ++s) sidor << PdfText(fil, s);
    return sidor;
}

// Printouts to PDF files that also note, as each job starts, which
// exercises the slots hold then (the variants draw them anew before each).
class Provskrivare final : public Skrivarval {
public:
    explicit Provskrivare(const QString& mapp) : m_pdf(mapp) {}
    bool VäljSkrivare(QWidget* förälder) override {
        ++val;
        return !avbryt && m_pdf.VäljSkrivare(förälder);
    }
    std::unique_ptr<QtYta> NyttJobb(int nr) override {
        std::vector<Uppgiftsplats> platser;
        for (int i = 1; i <= Valda().AntalValda; ++i) platser.push_back(Plats(i));
        slotar.push_back(platser);
        provblad.push_back(Layout().Provblad);
        return m_pdf.NyttJobb(nr);
    }
    const QStringList& Filer() const { return m_pdf.Filer(); }
    QStringList FilerIOmgången() const override { return m_pdf.FilerIOmgången(); }

    int val = 0;          // printer choices asked for
    bool avbryt = false;  // the teacher cancels the print dialog
    std::vector<std::vector<Uppgiftsplats>> slotar;
    std::vector<bool> provblad;   // a test-sheet layout as each job started

private:
    PdfSkrivarval m_pdf;
};

class Utdatatest : public ::testing::Test {
protected:
    void SetUp() override {
        ÅterställAllt();
        m_förraSkärm = SättSkärm(&skärm);
        BeräknaFönstermått();
        BeräknaTypstorlekar();
        BeräknaFontFaktor();
        BeräknaNettomått();
        SättProgramslut([this] { ++avslut; });
        dialoger = std::make_unique<SkriptadeDialoger>();
        ASSERT_TRUE(mapp.isValid());
        skrivare = std::make_unique<Provskrivare>(mapp.path());
        SättUtskrivare(skrivare.get());
        RegistreraMomentgeneratorer();
        RegistreraStartfönstren();
        StandardSlump().Frö(4711);
    }
    void TearDown() override {
        dialoger->KontrolleraFörbrukade();
        ÅterställAllt();
        SättUtskrivare(nullptr);
        SättSidritare({});
        for (const QString& n : m_falska) RegistreraFönster(n, {});
        dialoger.reset();
        SättProgramslut(nullptr);
        SättSkärm(m_förraSkärm);
    }
    static void ÅterställAllt() {
        LaddaUrAllaFönster();
        TömBortkastade();
        SättUt(nullptr);
        Utdata() = Utläge{};
        ÅterställUppgiftsplatser();
        ÅterställLayout();
        ÅterställMetrik();
        ÅterställSidor();
        ÅterställUrvalsminne();
        ÅterställGränser();
        Radbrytning().UttryckFörBrett = false;
        HjälpAvsnitt().clear();
        Fönster<frmHjälp>().Återställ();
        Urvalskopplingen() = Urvalskoppling{};
        SättLayoutKnappLäsare({});
        AvregistreraAllaMoment();
        TömMomenttabell();
        FyllMomenttabell();
    }

    // Percent exercises of the given types become the selection, in order.
    static void VäljProcent(const std::vector<int>& typer) {
        int i = 0;
        for (const int typ : typer) {
            ++i;
            const Byte nr = TillByte(typ);
            KörUppgift(47, nr, TillByte(i), false);
            Plats(i).Uppgiftsmoment = 47;
            Plats(i).Uppgiftsnummer = nr;
            Valda().ValtMoment(i) = 47;
            Valda().ValtNummer(i) = nr;
        }
        Valda().AntalValda = TillByte(i);
    }

    // Made-up exercises with marker words: "FrågaN", "SvarN" as the short
    // answer, "SvarN" + row break + "LösningN" as the answer-sheet text.
    static void FalskaPlatser(int antal, Byte moment = 47) {
        for (int i = 1; i <= antal; ++i) {
            Uppgiftsplats& p = Plats(i);
            p.Uppgiftstext = Txt("Fråga", i);
            p.Svarstext = Txt("Svar", i);
            p.Lösningstext = Txt("Svar", i, NyRad(), "Lösning", i);
            p.Uppgiftsmoment = moment;
            p.Uppgiftsnummer = static_cast<Byte>(i);
            Valda().ValtMoment(i) = moment;
            Valda().ValtNummer(i) = static_cast<Byte>(i);
        }
        Valda().AntalValda = static_cast<Byte>(antal);
    }

    // The layout window as an opener leaves it: loaded, a heading, shown.
    static frmLayout& ÖppnaLayout(const QString& rubrik = QStringLiteral("Procent")) {
        frmLayout& l = Fönster<frmLayout>();
        l.Load();
        l.TxtHuvudrubrik.SetText(rubrik);
        l.Show();
        return l;
    }

    // Through the layout window to the page window with page 1 drawn.
    static frmSidor& TillSidorna(const QString& rubrik = QStringLiteral("Procent")) {
        frmLayout& l = ÖppnaLayout(rubrik);
        l.cmdFortsätta4.Klicka();
        return Fönster<frmSidor>();
    }

    // The teacher types into a field and leaves it for another control.
    static void SkrivIFält(Textruta& fält, const QString& text, Kontroll& sedan) {
        fält.SetFocus();
        fält.Skriv(text);
        sedan.SetFocus();
    }

    // A window registered under a name for the test only.
    void RegistreraFalskt(const QString& namn, Formulär& f) {
        RegistreraFönster(namn, [&f]() -> Formulär& { return f; });
        m_falska << namn;
    }

    FastSkärm skärm;
    std::unique_ptr<SkriptadeDialoger> dialoger;
    QTemporaryDir mapp;
    std::unique_ptr<Provskrivare> skrivare;
    int avslut = 0;

private:
    Skärmkälla* m_förraSkärm = nullptr;
    QStringList m_falska;
};

}  // namespace zok::test
