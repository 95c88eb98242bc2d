#include "platform/altkoder.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace zok {
namespace {

// The codes of the text editor's legend and the keyboard's rules, as a
// Swedish keyboard types them.
TEST(Altkoder, KodensTecken) {
    const std::pair<const char*, const char*> fall[] = {
        {"224", "Ó"}, {"227", "Ò"}, {"207", "¤"}, {"231", "þ"}, {"249", "¨"}, {"169", "®"},
        {"199", "Ã"}, {"225", "ß"}, {"246", "÷"}, {"244", "¶"},
        {"0211", "Ó"}, {"0210", "Ò"}, {"0128", "€"}, {"0164", "¤"},
        {"65", "A"}, {"065", "A"}, {"148", "ö"}, {"0246", "ö"},
        {"480", "Ó"}, {"1", "☺"}, {"127", "⌂"},
        {"0", ""}, {"00", ""}, {"0009", ""}, {"256", ""}, {"", ""},
    };
    for (const auto& [siffror, tecken] : fall)
        EXPECT_EQ(AltkodensText(QString::fromUtf8(siffror)), QString::fromUtf8(tecken)) << siffror;
}

void Tangent(QWidget* w, QEvent::Type typ, int tangent, Qt::KeyboardModifiers mod, const QString& text = {}) {
    QKeyEvent h(typ, tangent, mod, text);
    QCoreApplication::sendEvent(w, &h);
}

// Alt held, keypad digits (with Num Lock on or off), Alt released.
void AltKod(QWidget* w, const std::vector<int>& tangenter) {
    Tangent(w, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    for (int t : tangenter) {
        Tangent(w, QEvent::KeyPress, t, Qt::AltModifier | Qt::KeypadModifier);
        Tangent(w, QEvent::KeyRelease, t, Qt::AltModifier | Qt::KeypadModifier);
    }
    Tangent(w, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
}

TEST(Altkoder, RutanFårTecknetSomEnSkrivenTangent) {
    QLineEdit ruta;
    GeAltkoder(&ruta);
    int ändringar = 0;
    QObject::connect(&ruta, &QLineEdit::textEdited, [&] { ++ändringar; });
    ruta.setText(QStringLiteral("x"));
    AltKod(&ruta, {Qt::Key_2, Qt::Key_2, Qt::Key_4});
    // Num Lock off: the keypad's arrows and the like are its digits.
    AltKod(&ruta, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Home});
    EXPECT_EQ(ruta.text(), QStringLiteral("xÓÒ"));
    EXPECT_EQ(ändringar, 2);
    // Alt alone, and keypad digits without Alt, are keys as usual.
    Tangent(&ruta, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    Tangent(&ruta, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    Tangent(&ruta, QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7"));
    EXPECT_EQ(ruta.text(), QStringLiteral("xÓÒ7"));
}

TEST(Altkoder, FlerradigRuta) {
    QPlainTextEdit ruta;
    GeAltkoder(&ruta);
    AltKod(&ruta, {Qt::Key_2, Qt::Key_3, Qt::Key_1});
    EXPECT_EQ(ruta.toPlainText(), QStringLiteral("þ"));
}

}  // namespace
}  // namespace zok
