// A real worksheet from the percent generator: exercise types 1-40 generated
// into the selection, written as question and answer sheets to a PDF file.

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "tests/sidskrivare/procentblad.h"
#include "tests/support/skriptadedialoger.h"
#include "topics/moment.h"
#include "typeset/sidskrivare.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QDir>
#include <gtest/gtest.h>

using namespace zok;

namespace {

QString PdfText(const QString& fil) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), fil,
                                          QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The first plain word of five letters or more in a marked-up text.
QString Nyckelord(const QString& text) {
    static const QRegularExpression ord(QStringLiteral("^[A-Za-zÅÄÖåäö]{5,}$"));
    for (const QString& w : text.split(QRegularExpression(QStringLiteral("[ \\n#]")), Qt::SkipEmptyParts))
        if (ord.match(w).hasMatch()) return w;
    return {};
}

}  // namespace

TEST(ProcentArbetsblad, TypernaEttTillFyrtioBlirFrågorOchFacitIEnPdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext saknas";
    test::FyllProcentblad();

    // Kept beside the other pictures of the build for a reviewer to look at.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER)));
    const QString fil = QStringLiteral(ZOK_ARTEFAKTER "/procent_arbetsblad.pdf");
    test::SkriptadeDialoger dialoger;  // any message (too wide, too many rows) fails the test
    int frågor = 0, svar = 0;
    {
        PdfYta pdf(fil);
        ASSERT_TRUE(pdf.Aktiv());
        MedUt med(pdf, true);
        Utdata().Blankett = QStringLiteral("f");
        frågor = SkrivAllaSidor(QStringLiteral("f"), 1, true);
        pdf.NewPage();
        Utdata().Blankett = QStringLiteral("s");
        svar = SkrivAllaSidor(QStringLiteral("s"), 1, true);
        pdf.EndDoc();
    }
    dialoger.KontrolleraFörbrukade();
    EXPECT_GE(frågor, 2);
    EXPECT_GE(svar, 2);

    const QString text = PdfText(fil);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("Facit - Procent")));
    EXPECT_TRUE(text.contains(QStringLiteral("Hundradelar, bråk och decimalform")));
    int kontrollerade = 0;
    for (int nr = 1; nr <= 40; ++nr) {
        const QString ord = Nyckelord(Plats(nr).Uppgiftstext);
        if (ord.isEmpty()) continue;
        ++kontrollerade;
        EXPECT_TRUE(text.contains(ord)) << "uppgift " << nr << ": «" << ord.toStdString() << "» saknas i pdf:en";
    }
    EXPECT_GE(kontrollerade, 30);
    EXPECT_TRUE(text.contains(QStringLiteral("Svar:")));
    AvregistreraAllaMoment();
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    ÅterställSidor();
    Utdata() = Utläge{};
}
