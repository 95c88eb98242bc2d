#include "platform/qtdialoger.h"

#include "tests/support/meddelanderader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace zok {
namespace {

// Waits for the modal dialog, notes its title and buttons and presses the
// button with the given text (or closes the dialog when there is none).
struct Tryckare {
    QString knapp;
    QString inmatning;
    QString titel;
    QStringList knappar;

    void Starta() {
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            QWidget* ruta = QApplication::activeModalWidget();
            if (!ruta) return;
            timer->stop();
            timer->deleteLater();
            titel = ruta->windowTitle();
            if (auto* fält = ruta->findChild<QLineEdit*>(); fält && !inmatning.isNull()) fält->setText(inmatning);
            QAbstractButton* träff = nullptr;
            for (QAbstractButton* b : ruta->findChildren<QAbstractButton*>()) {
                if (!b->isVisible()) continue;
                knappar << b->text().remove(QLatin1Char('&'));
                if (b->text().remove(QLatin1Char('&')) == knapp) träff = b;
            }
            if (träff)
                träff->click();
            else
                ruta->close();
        });
        timer->start();
    }
};

TEST(QtDialoger, SvenskaKnapparOchRättSvar) {
    QtDialoger d;
    struct Fall {
        Knappar knappar;
        const char* tryck;
        Svar svar;
        int antal;
    };
    const Fall fall[] = {
        {Knappar::OK, "OK", Svar::OK, 1},
        {Knappar::OKAvbryt, "Avbryt", Svar::Avbryt, 2},
        {Knappar::JaNej, "Nej", Svar::Nej, 2},
        {Knappar::JaNejAvbryt, "Ja", Svar::Ja, 3},
        {Knappar::JaNejAvbryt, "Nej", Svar::Nej, 3},
    };
    for (const Fall& f : fall) {
        Tryckare t{QString::fromUtf8(f.tryck), {}, {}, {}};
        t.Starta();
        EXPECT_EQ(d.Meddelande(QStringLiteral("Vill du spara?"), f.knappar), f.svar) << f.tryck;
        EXPECT_EQ(t.titel, QStringLiteral("ZOK"));
        EXPECT_EQ(t.knappar.size(), f.antal) << t.knappar.join(QLatin1Char(',')).toStdString();
    }
    Tryckare t{QStringLiteral("OK"), {}, {}, {}};
    t.Starta();
    d.Meddelande(QStringLiteral("Klart"), Knappar::OK, QStringLiteral("Utskrift"));
    EXPECT_EQ(t.titel, QStringLiteral("Utskrift"));
}

TEST(QtDialoger, InmatningGerTextenEllerIngenting) {
    QtDialoger d;
    Tryckare ok{QStringLiteral("OK"), QStringLiteral("Blad 7"), {}, {}};
    ok.Starta();
    EXPECT_EQ(d.Inmatning(QStringLiteral("Namn?"), {}, QStringLiteral("Blad 1")), QStringLiteral("Blad 7"));
    EXPECT_EQ(ok.titel, QStringLiteral("ZOK"));

    Tryckare avbryt{QStringLiteral("Avbryt"), {}, {}, {}};
    avbryt.Starta();
    EXPECT_EQ(d.Inmatning(QStringLiteral("Namn?")), std::nullopt);
}

// The message's rows break where the text may break: the blanks that hold
// a number together are no-break spaces, a closing quote is joined to its
// word by a word joiner, and a part the box cannot hold on one row keeps
// its blanks.
TEST(QtDialoger, MeddelandetBryterInteITalet) {
    const QString nbsp(QChar(0x00A0)), wj(QChar(0x2060));
    const struct {
        QString text, visad;
    } fall[] = {
        {QStringLiteral("inte ´´1 000´´. Det"), QStringLiteral("inte ´´1") + nbsp + QStringLiteral("000") + wj +
                                                   QStringLiteral("´´. Det")},
        {QStringLiteral("är 41 % av 12 kr"),
         QStringLiteral("är 41") + nbsp + QStringLiteral("% av 12") + nbsp + QStringLiteral("kr")},
        {QStringLiteral("ab cd  ef"), QStringLiteral("ab cd  ef")},
    };
    for (const auto& f : fall) EXPECT_EQ(Meddelandetext(f.text), f.visad) << f.text.toStdString();
    const auto högst8 = [](const QString& del) { return del.size() <= 8; };
    EXPECT_EQ(Meddelandetext(QStringLiteral("ett ´´1 000 000´´. 5 kr"), högst8),
              QStringLiteral("ett ´´1 000 000´´. 5") + nbsp + QStringLiteral("kr"));
}

// A quoted value stays whole on one row wherever the message's words
// leave it, also in the scripts whose rows Qt breaks between any two
// characters (Myanmar's digits) and beside a full-width letter.
TEST(QtDialoger, VärdetStårPåEnRad) {
    for (const QString& värde : {QStringLiteral("´´1 000 000´´."), QStringLiteral("´´၀၁၂၃၄၅၆၇၈၉´´."),
                                 QStringLiteral("´´꧰꧱꧲꧳꧴꧵꧶꧷꧸꧹´´."), QStringLiteral("´´1,5Ｅ3´´.")})
        for (int k = 0; k < 60; ++k) {
            const QString text = QStringLiteral("Rutan ´´") + QString(k, QLatin1Char('x')) +
                                 QStringLiteral("´´ ska ha ett tal, inte ") + värde + QStringLiteral(" Slut.");
            QMessageBox ruta;
            FormaMeddelanderuta(ruta, text, Knappar::OK, {});
            ruta.show();
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
            int rader = 0;
            for (const test::Meddelanderad& r : test::Meddelanderader(ruta))
                rader += QString(r.text).replace(QChar(0x00A0), QLatin1Char(' ')).remove(QChar(0x2060)).contains(värde);
            EXPECT_EQ(rader, 1) << text.toStdString();
        }
}

// A number wider than the box is broken all the same: no row of the box
// runs past its text's width, and the rows show the whole text.
TEST(QtDialoger, TalBredareÄnRutanBryts) {
    const QString text = QStringLiteral("Rutan ´´x´´ ska ha ett tal, inte ´´1") +
                         QStringLiteral(" 000").repeated(80) + QStringLiteral("´´. ");
    QMessageBox ruta;
    FormaMeddelanderuta(ruta, text, Knappar::OK, {});
    ruta.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QString visat;
    for (const test::Meddelanderad& r : test::Meddelanderader(ruta)) {
        EXPECT_LE(r.bredd, test::Meddelandebredd(ruta) + 0.5) << r.text.toStdString();
        visat += r.text;
    }
    EXPECT_EQ(visat.replace(QChar(0x00A0), QLatin1Char(' ')).remove(QChar(0x2060)), text);
}

}  // namespace
}  // namespace zok
