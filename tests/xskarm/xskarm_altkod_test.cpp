// Alt codes typed on a real X server: Alt held, digits on the numeric keypad,
// Alt released, as the text editor's legend tells the teacher to type the
// markup characters.
#include "tests/xskarm/xfixtur.h"

#include <gtest/gtest.h>

namespace zok::xtest {
namespace {

// Topic 28, type 1 on a page; "Redigera", exercise 1; in the question's box
// Alt 224, Alt 227 and Alt 0128 type "Ó", "Ò" and "€" (the bold markers of
// the legend, and a Windows-1252 code).
TEST_F(XSkärm, AltkoderIRedigeringsfönstret) {
    ASSERT_TRUE(TillMoment(28));
    const QString u = QStringLiteral("frmUppgifter");
    ASSERT_TRUE(VäntaFönster(u));
    ASSERT_TRUE(KlickaRad(u, QStringLiteral("lstUppgifter"), QRegularExpression(QStringLiteral("^\\s*1\\D"))));
    ASSERT_TRUE(KlickaPå(u, QStringLiteral("cmdAcceptera")));
    ASSERT_TRUE(s->VäntaPå(
        [&](const Läge& l) { return Text(l, u, QStringLiteral("txtTotaltAntal")).trimmed() == QLatin1String("1"); }));
    ASSERT_TRUE(KlickaPå(u, QStringLiteral("cmdFortsätta3")));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmLayout"), QStringLiteral("cmdFortsätta4")));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmSidor"), QStringLiteral("cmdRedigera")));

    const QString nr = QStringLiteral("frmRedigeraNummer");
    ASSERT_TRUE(KlickaPå(nr, QStringLiteral("txtNummer")));
    s->Skriv(QStringLiteral("1"));
    ASSERT_TRUE(KlickaPå(nr, QStringLiteral("cmdFortsätt")));

    const QString r = QStringLiteral("frmRedigera");
    ASSERT_TRUE(KlickaPå(r, QStringLiteral("txtUppgiftText")));
    s->Tangent(QStringLiteral("ctrl+a"));
    s->Tangent(QStringLiteral("Delete"));
    ASSERT_TRUE(s->VäntaPå([&](const Läge& l) { return Text(l, r, QStringLiteral("txtUppgiftText")).isEmpty(); }));
    const auto AltKod = [&](const QStringList& siffror) {
        s->Kör(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("Alt_L")});
        for (const QString& siffra : siffror)
            s->Kör(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("KP_") + siffra});
        s->Kör(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("Alt_L")});
    };
    AltKod({QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("4")});
    AltKod({QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("7")});
    AltKod({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("8")});
    const auto l = s->VäntaPå(
        [&](const Läge& l) { return Text(l, r, QStringLiteral("txtUppgiftText")) == QStringLiteral("ÓÒ€"); }, 10);
    EXPECT_TRUE(l.has_value()) << "rutan har " << Text(s->Läs(), r, QStringLiteral("txtUppgiftText")).toStdString();
    SparaSkärmen(QStringLiteral("altkoder_redigera"));
}

}  // namespace
}  // namespace zok::xtest
