#include "platform/qtdialoger.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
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

}  // namespace
}  // namespace zok
