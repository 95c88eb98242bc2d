// Qt's own dialogs that printing shows speak Swedish: the print dialog with
// its options opened, the properties dialog with the page set-up, and the
// file dialog of printing to a file. Every text a widget shows is read
// (labels, buttons, group and tab titles, list rows, column heads) and none
// may hold an English word of the dialogs.
#include "output/utskrift.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace zok::test {
namespace {

// Every text the visible widgets of a dialog show, its title first.
QStringList SynligaTexter(QWidget* dialog) {
    QStringList texter{dialog->windowTitle()};
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) texter << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texter << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texter << g->title();
        if (auto* e = qobject_cast<QLineEdit*>(w)) texter << e->placeholderText();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) texter << c->itemText(i);
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) texter << t->tabText(i);
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
            for (int i = 0; i < v->model()->columnCount(); ++i)
                texter << v->model()->headerData(i, Qt::Horizontal).toString();
    }
    return texter;
}

QAbstractButton* Knapp(QWidget* dialog, const QString& objektnamn) {
    for (auto* b : dialog->findChildren<QAbstractButton*>())
        if (b->objectName() == objektnamn) return b;
    return nullptr;
}

// The modal dialog over the print dialog, read and closed, once the event
// loop runs it.
void LäsNästaDialog(QWidget* utskrift, QStringList& texter, QString& titel) {
    QTimer::singleShot(0, [utskrift, &texter, &titel] {
        QWidget* över = QApplication::activeModalWidget();
        if (!över || över == utskrift) return;
        titel = över->windowTitle();
        texter << SynligaTexter(över);
        över->close();
    });
}

TEST(SvenskaDialoger, UtskriftsdialogenMedAlternativEgenskaperOchFildialogHarIngaEngelskaOrd) {
    const QLocale förra;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    QStringList texter;
    QString egenskaper, fil;
    bool öppnad = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        öppnad = true;
        texter << SynligaTexter(dialog);
        // The options part, opened with its button.
        for (auto* b : dialog->findChildren<QPushButton*>())
            if (b->text().contains(QStringLiteral(">>"))) b->click();
        texter << SynligaTexter(dialog);
        // Properties: paper, orientation, margins, pages per sheet.
        if (QAbstractButton* b = Knapp(dialog, QStringLiteral("properties")); b && b->isEnabled()) {
            LäsNästaDialog(dialog, texter, egenskaper);
            b->click();
        }
        // The file to print to.
        if (QAbstractButton* b = Knapp(dialog, QStringLiteral("fileBrowser")); b && b->isEnabled()) {
            LäsNästaDialog(dialog, texter, fil);
            b->click();
        }
        static_cast<QDialog*>(dialog)->reject();
    });
    QtSkrivarval val;
    EXPECT_FALSE(val.VäljSkrivare(nullptr));
    QLocale::setDefault(förra);

    ASSERT_TRUE(öppnad);
    EXPECT_EQ(egenskaper, QStringLiteral("Skrivaregenskaper"));
    EXPECT_EQ(fil, QStringLiteral("Skriv ut till fil ..."));
    for (const QString& väntad : {QStringLiteral("Skriv ut"), QStringLiteral("&Namn:"), QStringLiteral("Kopior"),
                                  QStringLiteral("Sortera"), QStringLiteral("Stående"), QStringLiteral("Marginaler"),
                                  QStringLiteral("Fil&namn:")})
        EXPECT_TRUE(texter.contains(väntad)) << väntad.toStdString();

    static const QRegularExpression engelska(
        QStringLiteral("\\b(Name|Properties|Location|Type|Output|Options|Print|Cancel|File|Local|Write|Copies|"
                       "Pages|Collate|Orientation|Portrait|Landscape|Paper|Margins|Color|Duplex)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList kvar;
    for (QString t : texter) {
        t.remove(QLatin1Char('&'));
        if (engelska.match(t).hasMatch()) kvar << t;
    }
    EXPECT_TRUE(kvar.isEmpty()) << kvar.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
}  // namespace zok::test
