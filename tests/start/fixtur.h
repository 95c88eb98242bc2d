#pragma once
// The common ground of the window tests: a screen of 15360 x 11520 twips (a
// FontFaktor of 1), two working drives in temporary folders, scripted
// dialogs that fail the test on any prompt not expected, an ending of the
// program that is only counted, and every window unloaded and every shared
// value back at its program-start value before each test.

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "help/frmhjalp.h"
#include "help/hjalpavsnitt.h"
#include "platform/fonster.h"
#include "platform/fonstermatt.h"
#include "platform/skarm.h"
#include "start/arbetsenhet.h"
#include "start/frmmoment.h"
#include "core/korvarden.h"
#include "start/urval.h"
#include "tests/core/qt_utskrift.h"
#include "tests/support/skriptadedialoger.h"
#include "typeset/grans.h"
#include "typeset/sidskrivare.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace zok::test {

class FastSkärm final : public Skärmkälla {
public:
    double bredd = 15360, höjd = 11520;
    Skärmmått Mått() const override { return {bredd, höjd}; }
};

class FastaEnheter final : public Enhetskälla {
public:
    std::vector<Enhet> enheter;
    QString aktuell;
    std::vector<Enhet> Enheter() const override { return enheter; }
    QString AktuellEnhet() const override { return aktuell; }
};

inline void TömBortkastade() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class Fönstertest : public ::testing::Test {
protected:
    void SetUp() override {
        ÅterställAllt();
        m_förraSkärm = SättSkärm(&skärm);
        enheter.enheter = {{QStringLiteral("Hem"), hem.path()}, {QStringLiteral("USB-minne"), usb.path()}};
        enheter.aktuell = hem.path();
        m_förraEnheter = SättEnheter(&enheter);
        SättProgramslut([this] { ++avslut; });
        dialoger = std::make_unique<SkriptadeDialoger>();
    }
    void TearDown() override {
        dialoger->KontrolleraFörbrukade();
        ÅterställAllt();
        dialoger.reset();
        SättProgramslut(nullptr);
        SättSkärm(m_förraSkärm);
        SättEnheter(m_förraEnheter);
    }
    static void ÅterställAllt() {
        LaddaUrAllaFönster();
        TömBortkastade();
        SättUt(nullptr);
        ÅterställUppgiftsplatser();
        ÅterställLayout();
        ÅterställMetrik();
        ÅterställUrvalsminne();
        ÅterställKörvärden();
        ÅterställEnhetsval();
        ÅterställGränser();
        ÅterställSidor();
        HjälpAvsnitt().clear();
        Fönster<frmHjälp>().Återställ();
        frmMoment& m = Fönster<frmMoment>();
        m.Sättfras.clear();
        m.Momentfras.clear();
        AvregistreraAllaMoment();
        TömMomenttabell();
        FyllMomenttabell();
    }

    FastSkärm skärm;
    FastaEnheter enheter;
    QTemporaryDir hem, usb;
    std::unique_ptr<SkriptadeDialoger> dialoger;
    int avslut = 0;

private:
    Skärmkälla* m_förraSkärm = nullptr;
    Enhetskälla* m_förraEnheter = nullptr;
};

}  // namespace zok::test
