// Alt codes typed on a real X server: Alt held, digits on the numeric keypad,
// Alt released, as the text editor's legend tells the teacher to type the
// markup characters.
#include "tests/xskarm/xfixtur.h"

#include <gtest/gtest.h>

namespace zok::xtest {
namespace {

// Alt held, the keypad keys by their X names, Alt released.
void AltKod(Session& s, const QStringList& tangenter) {
    s.Kör(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("Alt_L")});
    for (const QString& t : tangenter) s.Kör(QStringLiteral("xdotool"), {QStringLiteral("key"), t});
    s.Kör(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("Alt_L")});
}

QStringList Siffror(const char* kod) {
    QStringList t;
    for (const char* c = kod; *c; ++c) t << QStringLiteral("KP_") + QLatin1Char(*c);
    return t;
}

// Topic 28, type 1 on a page; "Redigera", exercise 1; in the question's box
// Alt 224, Alt 227 and Alt 0128 type "Ó", "Ò" and "€" (the bold markers of
// the legend, and a Windows-1252 code).
TEST_F(XSkärm, AltkoderIRedigeringsfönstret) {
    ASSERT_TRUE(TillLayoutfönstret());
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
    for (const char* kod : {"224", "227", "0128"}) AltKod(*s, Siffror(kod));
    const auto l = s->VäntaPå(
        [&](const Läge& l) { return Text(l, r, QStringLiteral("txtUppgiftText")) == QStringLiteral("ÓÒ€"); }, 10);
    EXPECT_TRUE(l.has_value()) << "rutan har " << Text(s->Läs(), r, QStringLiteral("txtUppgiftText")).toStdString();
    SparaSkärmen(QStringLiteral("altkoder_redigera"));
}

// The layout window's heading (a one-row box) and its editable font list
// take the codes as the teacher types them. Codes that name no character
// (0129 and the other unassigned ones, 0127 delete) type nothing, so the
// next code's character follows at once. In the font list, with Num Lock
// off the keypad's paging keys are the digits 3 3 1 (Alt 331 is Alt 75,
// "K"), and the list does not page.
TEST_F(XSkärm, AltkoderILayoutfönstret) {
    ASSERT_TRUE(TillLayoutfönstret());
    const QString f = QStringLiteral("frmLayout");

    const auto Töm = [&](const QString& namn) {
        if (!KlickaPå(f, namn)) return false;
        s->Tangent(QStringLiteral("ctrl+a"));
        s->Tangent(QStringLiteral("Delete"));
        return s->VäntaPå([&](const Läge& l) { return Text(l, f, namn).isEmpty(); }, 10).has_value();
    };
    const auto Visar = [&](const QString& namn, const QString& väntat) {
        const auto l = s->VäntaPå([&](const Läge& l) { return Text(l, f, namn) == väntat; }, 10);
        EXPECT_TRUE(l.has_value()) << namn.toStdString() << " har " << Text(s->Läs(), f, namn).toStdString();
    };

    ASSERT_TRUE(Töm(QStringLiteral("TxtHuvudrubrik")));
    for (const char* kod : {"224", "0129", "0127", "0128"}) AltKod(*s, Siffror(kod));
    Visar(QStringLiteral("TxtHuvudrubrik"), QStringLiteral("Ó€"));

    ASSERT_TRUE(Töm(QStringLiteral("cmbFontval")));
    AltKod(*s, Siffror("224"));
    AltKod(*s, {QStringLiteral("KP_Next"), QStringLiteral("KP_Next"), QStringLiteral("KP_End")});
    for (const char* kod : {"0144", "0157", "0141", "0143"}) AltKod(*s, Siffror(kod));
    AltKod(*s, Siffror("0211"));
    Visar(QStringLiteral("cmbFontval"), QStringLiteral("ÓKÓ"));
    SparaSkärmen(QStringLiteral("altkoder_layout"));
}

// The input box of the line factor, asked when a drawing tool's picture
// goes to the printer, takes the codes too: Alt 224 after the "1" it offers
// is "1Ó" (no factor), never the digits 224 (a factor the picture would
// silently print at).
TEST_F(XSkärm, AltkoderIInmatningsrutan) {
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("optRitaDiagramGeometri")));
    const QString väljare = QStringLiteral("frmRitaGeometriochDiagram");
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("optVälj(5)"), true));
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdFortsätta")));
    const QString stolpar = QStringLiteral("frmRitaStolpDiagram");
    ASSERT_TRUE(KlickaPå(stolpar, QStringLiteral("cmdFortsätta")));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmSidor"), QStringLiteral("cmdSkrivUt")));
    const auto Rutan = [](const Läge& l) -> const Dialogdel* {
        for (const Dialogdel& d : l.dialogdelar)
            if (d.slag == QLatin1String("ruta")) return &d;
        return nullptr;
    };
    const auto förval = s->VäntaPå([&](const Läge& l) {
        const Dialogdel* d = Rutan(l);
        return d && d->text == QLatin1String("1");
    });
    ASSERT_TRUE(förval) << "ingen inmatningsruta med 1";
    s->Klicka(Mitt(Rutan(*förval)->rekt));
    s->Tangent(QStringLiteral("End"));
    AltKod(*s, Siffror("0129"));
    AltKod(*s, Siffror("224"));
    const auto l = s->VäntaPå([&](const Läge& l) {
        const Dialogdel* d = Rutan(l);
        return d && d->text == QStringLiteral("1Ó");
    }, 10);
    EXPECT_TRUE(l.has_value()) << "rutan har " << (Rutan(s->Läs()) ? Rutan(s->Läs())->text.toStdString() : "");
    SparaSkärmen(QStringLiteral("altkoder_inmatning"));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("Avbryt"), QStringLiteral("Cancel")}));
}

}  // namespace
}  // namespace zok::xtest
