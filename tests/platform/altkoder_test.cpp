#include "platform/altkoder.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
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
        // Windows-1252's delete and its five unassigned codes; wrapped round too.
        {"0127", ""}, {"0129", ""}, {"0141", ""}, {"0143", ""}, {"0144", ""}, {"0157", ""}, {"0385", ""},
        {"0130", "‚"}, {"0156", "œ"}, {"0159", "Ÿ"}, {"0160", "\u00A0"},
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

// The codes that type nothing leave the box as it was, character for
// character, in a one-row and a multi-row box alike.
TEST(Altkoder, KoderUtanTeckenSkriverIngenting) {
    QLineEdit rad;
    GeAltkoder(&rad);
    QPlainTextEdit flera;
    GeAltkoder(&flera);
    int ändringar = 0;
    QObject::connect(&rad, &QLineEdit::textEdited, [&] { ++ändringar; });
    const std::vector<std::vector<int>> koder = {
        {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_7}, {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_9},
        {Qt::Key_0, Qt::Key_1, Qt::Key_4, Qt::Key_1}, {Qt::Key_0, Qt::Key_1, Qt::Key_4, Qt::Key_3},
        {Qt::Key_0, Qt::Key_1, Qt::Key_4, Qt::Key_4}, {Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_7},
        {Qt::Key_0, Qt::Key_0, Qt::Key_0, Qt::Key_9}, {Qt::Key_0},
    };
    for (const auto& kod : koder) {
        AltKod(&rad, kod);
        AltKod(&flera, kod);
    }
    EXPECT_EQ(rad.text(), QString());
    EXPECT_EQ(flera.toPlainText(), QString());
    EXPECT_EQ(ändringar, 0);
}

// Pasted into a one-row box, control characters are dropped as a key never
// types them; the cursor stays after the pasted text.
TEST(Altkoder, InklistradeStyrteckenFörsvinner) {
    QLineEdit rad;
    GeAltkoder(&rad);
    QString senast;
    QObject::connect(&rad, &QLineEdit::textEdited, [&] { senast = rad.text(); });
    QString inklistrat = QStringLiteral("x");
    inklistrat += QChar(char16_t(0x81));
    inklistrat += QChar(char16_t(0));
    inklistrat += QStringLiteral("y\tz");
    rad.setText(QStringLiteral("ab"));
    rad.setCursorPosition(1);
    QKeyEvent klistra(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(inklistrat);
    QCoreApplication::sendEvent(&rad, &klistra);
    EXPECT_EQ(rad.text(), QStringLiteral("axyzb"));
    EXPECT_EQ(senast, QStringLiteral("axyzb"));
    EXPECT_EQ(rad.cursorPosition(), 4);
    QString rader = QStringLiteral("a\r\nb");
    rader += QChar(char16_t(0x9D));
    rader += QStringLiteral("\nc");
    EXPECT_EQ(UtanStyrtecken(rader, true), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(UtanStyrtecken(rader, false), QStringLiteral("abc"));
}

// Format characters and noncharacters show nothing, so a box that kept them
// would hold another text than it shows: a paste, a typed key and an Alt
// code drop them as they drop control characters; the letters and signs
// round them stay.
TEST(Altkoder, FormatteckenOchIcketeckenFörsvinner) {
    const struct {
        const char16_t* in;
        const char16_t* ut;
    } fall[] = {
        {u"\u202E12", u"12"},        // right-to-left override
        {u"1\u200B2", u"12"},        // zero-width space
        {u"\uFEFF3", u"3"},          // byte-order mark
        {u"4\uFFFE", u"4"},          // noncharacter
        {u"5\uFDD0", u"5"},          // noncharacter
        {u"6\u00AD7", u"67"},        // soft hyphen
        {u"a\U0001D11Eb", u"a\U0001D11Eb"},   // a character beyond 16 bits stays
        {u"a\U000E0001b", u"ab"},    // language tag, a format character beyond 16 bits
        {u"a\U0001FFFEb", u"ab"},    // noncharacter beyond 16 bits
        {u"½ ´´x´´ £@#", u"½ ´´x´´ £@#"},
    };
    for (const auto& f : fall) {
        const QString in = QString::fromUtf16(f.in), ut = QString::fromUtf16(f.ut);
        EXPECT_EQ(UtanStyrtecken(in, false), ut) << in.toStdString();

        QLineEdit klistrad;
        GeAltkoder(&klistrad);
        QGuiApplication::clipboard()->setText(in);
        QKeyEvent klistra(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(&klistrad, &klistra);
        EXPECT_EQ(klistrad.text(), ut) << in.toStdString();

        QLineEdit skriven;
        GeAltkoder(&skriven);
        for (qsizetype i = 0; i < in.size(); ++i) {
            const qsizetype n = in[i].isHighSurrogate() ? 2 : 1;
            Tangent(&skriven, QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, in.mid(i, n));
            i += n - 1;
        }
        EXPECT_EQ(skriven.text(), ut) << in.toStdString();
    }
    // Alt 0173 and Alt 240 are the soft hyphen.
    EXPECT_EQ(AltkodensText(QStringLiteral("0173")), QString());
    EXPECT_EQ(AltkodensText(QStringLiteral("240")), QString());
    QLineEdit rad;
    GeAltkoder(&rad);
    AltKod(&rad, {Qt::Key_0, Qt::Key_1, Qt::Key_7, Qt::Key_3});
    AltKod(&rad, {Qt::Key_2, Qt::Key_4, Qt::Key_0});
    EXPECT_EQ(rad.text(), QString());
}

}  // namespace
}  // namespace zok
