#pragma once
// Review sheets for a person to look at: the topics registered afresh with
// the sheet's titles, and the question and answer sheets of the chosen
// exercises printed to a PDF under artefakter/, its pages kept as PNG images
// too where pdftoppm is at hand.

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "topics/moment.h"
#include "typeset/sidskrivare.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <iostream>

namespace zok::test {

// Empty slots, layout and pages, every topic registered, and the sheet's
// titles.
inline void BörjaGranskningsblad(const QString& underrubrik) {
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    ÅterställSidor();
    Utdata() = Utläge{};
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
    Layout().Huvudrubrik = QStringLiteral("Granskning");
    Layout().Underrubrik = underrubrik;
}

// The chosen exercises' question sheet, then their answer sheet, in
// artefakter/<namn>.pdf, and its pages as <namn>-1.png ...
inline void SkrivGranskningsblad(const QString& namn) {
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    const QString pdf = mapp + QLatin1Char('/') + namn + QStringLiteral(".pdf");
    {
        PdfYta yta(pdf);
        ASSERT_TRUE(yta.Aktiv());
        MedUt med(yta, true);
        SkrivAllaSidor(QStringLiteral("f"), 1, true);
        yta.NewPage();
        SkrivAllaSidor(QStringLiteral("s"), 1, true);
        yta.EndDoc();
    }
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    std::cout << "Granskning: " << QFileInfo(pdf).absoluteFilePath().toStdString() << '\n';
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-png"), pdf, mapp + QLatin1Char('/') + namn});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_TRUE(QFileInfo::exists(mapp + QLatin1Char('/') + namn + QStringLiteral("-1.png")));
    }
}

}  // namespace zok::test
