/*
 * Plays a user's mouse and keyboard against live widgets with QTest events. The click, typing and
 * paste helpers fetch their widget through Redo, send it events and then call LåtHändelsernaKöra,
 * so the caller sees the state after the handlers have run. Text entry follows a fixed order:
 * click for focus, select all, then replace the selection.
 */
#include "tests/support/mus.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace zok::test {

namespace {

// The control's widget, shown and enabled, or a test failure.
QWidget* Redo(Kontroll& k) {
    // EXPECT records a failure without stopping, so the widget is returned and the caller still
    // sends its events.
    QWidget* w = k.Widget();
    EXPECT_TRUE(w->isVisible()) << k.Namn().toStdString() << " syns inte";
    EXPECT_TRUE(w->isEnabled()) << k.Namn().toStdString() << " är inte aktiv";
    return w;
}

}  // namespace

void LåtHändelsernaKöra() {
    QCoreApplication::processEvents();
    // processEvents leaves objects marked with deleteLater alone when no event loop is running, so
    // their deletion is sent here; nullptr means for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Klicka(Kontroll& k) {
    QWidget* w = Redo(k);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    LåtHändelsernaKöra();
}

void KlickaVal(Kontroll& k) {
    QWidget* w = Redo(k);
    // The mark sits at the left edge, in the middle of the height.
    const int kant = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) / 2 + 1;
    // With a mark 14 wide, kant is 14 / 2 + 1 = 8, about the middle of the mark.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(kant, w->height() / 2));
    LåtHändelsernaKöra();
}

void KlickaRad(Listruta& lista, int rad) {
    auto* l = static_cast<QListWidget*>(Redo(lista));
    // A failed ASSERT leaves only this function; the caller continues.
    ASSERT_GE(rad, 0);
    ASSERT_LT(rad, l->count());
    QListWidgetItem* post = l->item(rad);
    // Scrolling must come before visualItemRect, whose coordinates follow the scroll position and
    // belong to the viewport, which therefore gets the click.
    l->scrollToItem(post);
    const QPoint mitt = l->visualItemRect(post).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, mitt);
    LåtHändelsernaKöra();
}

bool KlickaRad(Listruta& lista, const QString& början) {
    for (int i = 0; i < lista.ListCount(); ++i) {
        if (lista.List(i).startsWith(början)) {
            KlickaRad(lista, i);
            return true;
        }
    }
    ADD_FAILURE() << "ingen rad börjar med " << början.toStdString();
    return false;
}

void Skriv(Textruta& ruta, const QString& text) {
    QWidget* w = Redo(ruta);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    LåtHändelsernaKöra();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selection, but an empty text types nothing, so Delete has to clear the
    // box.
    if (text.isEmpty()) QTest::keyClick(w, Qt::Key_Delete);
    // An ASCII character by its key; any other as the key of a keyboard
    // layout that types it (a character beyond 16 bits as one key).
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80) {
            QTest::keyClicks(w, QString(text[i]));
            continue;
        }
        // U+1F600 takes two QChars: n is 2, and i += 1 plus the loop's ++i steps past both.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
    LåtHändelsernaKöra();
}

void KlistraIn(Textruta& ruta, const QString& text) {
    QWidget* w = Redo(ruta);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    LåtHändelsernaKöra();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    // This overwrites the clipboard's earlier content.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    LåtHändelsernaKöra();
}

void Tabb(Kontroll& k) {
    QTest::keyClick(k.Widget(), Qt::Key_Tab);
    LåtHändelsernaKöra();
}

}  // namespace zok::test
