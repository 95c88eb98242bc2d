// The teacher's main paths on a real X server with a window manager, driven
// with real mouse and key events at the controls' places on the screen; what
// the screen shows and where the windows lie is read back from the server.
#include "platform/testkrok.h"
#include "tests/xskarm/xfixtur.h"

#include <QDir>
#include <QFile>
#include <QTime>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>

namespace zok::xtest {
namespace {


// Topic 28, types 1 to 10 by click, accepted, the default layout: the page
// window shows page 1, then page 2 (exercise 10) and page 1 again, and
// prints both pages to a PDF file.
TEST_F(XSkärm, SidfönstretsNästaOchFöregåendeSidaOchUtskrift) {
    ASSERT_TRUE(TillMoment(28));
    ASSERT_TRUE(VäntaFönster(QStringLiteral("frmUppgifter")));
    const QString u = QStringLiteral("frmUppgifter");
    for (int typ = 1; typ <= 10; ++typ) {
        ASSERT_TRUE(KlickaRad(u, QStringLiteral("lstUppgifter"),
                              QRegularExpression(QStringLiteral("^\\s*%1\\D").arg(typ))));
        ASSERT_TRUE(KlickaPå(u, QStringLiteral("cmdAcceptera")));
        ASSERT_TRUE(s->VäntaPå([&](const Läge& l) {
            return Text(l, u, QStringLiteral("txtTotaltAntal")).trimmed() == QString::number(typ);
        })) << "typ " << typ << " blev inte vald";
    }
    ASSERT_TRUE(KlickaPå(u, QStringLiteral("cmdFortsätta3")));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmLayout"), QStringLiteral("cmdFortsätta4")));
    const QString sidor = QStringLiteral("frmSidor");
    ASSERT_TRUE(VäntaFönster(sidor));

    const QString sida1 = SkärmenVisar(sidor, QStringLiteral("pctSida"));
    ASSERT_FALSE(sida1.isEmpty()) << "skärmen visar inte sidan 1";
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdNästaSida")));
    const QString sida2 = SkärmenVisar(sidor, QStringLiteral("pctSida"), sida1);
    ASSERT_FALSE(sida2.isEmpty()) << "skärmen visar inte sidan 2 efter Visa nästa sida";
    SparaSkärmen(QStringLiteral("sidfonstret_sida2"));
    auto l = s->VäntaPå([&](const Läge& l) {
        const Kontrollplats* nästa = l.Kontroll(sidor, QStringLiteral("cmdNästaSida"));
        return nästa && !nästa->aktiv;
    });
    ASSERT_TRUE(l) << "två sidor: Visa nästa sida ska vara av på den sista";
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdFöregåendeSida")));
    EXPECT_EQ(SkärmenVisar(sidor, QStringLiteral("pctSida"), sida2), sida1) << "Visa föreg. sida visar inte sidan 1";

    // The answer sheet shows on the screen at once, and its next page where
    // it has one; the questions come back as they were.
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdFrågorna")));
    const QString facit1 = SkärmenVisar(sidor, QStringLiteral("pctSida"), sida1);
    ASSERT_FALSE(facit1.isEmpty()) << "skärmen visar inte facit";
    const Läge nu = s->Läs();
    const Kontrollplats* nästa = nu.Kontroll(sidor, QStringLiteral("cmdNästaSida"));
    if (nästa && nästa->aktiv) {
        ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdNästaSida")));
        const QString facit2 = SkärmenVisar(sidor, QStringLiteral("pctSida"), facit1);
        ASSERT_FALSE(facit2.isEmpty()) << "skärmen visar inte facits nästa sida";
        ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdFöregåendeSida")));
        EXPECT_EQ(SkärmenVisar(sidor, QStringLiteral("pctSida"), facit2), facit1);
    }
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdFrågorna")));
    EXPECT_EQ(SkärmenVisar(sidor, QStringLiteral("pctSida"), facit1), sida1);

    // Printed to a file, without answer sheets: both pages, exercise 10 on
    // the second.
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdSkrivUt")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("Nej"), QStringLiteral("No")}));
    ASSERT_TRUE(s->VäntaPå([](const Läge& l) {
        return std::any_of(l.dialoger.begin(), l.dialoger.end(),
                           [](const QString& t) { return t == QLatin1String("Skriv ut"); });
    }));
    // Without a printer the dialog prints to a PDF file; its name is typed
    // into the dialog's file box.
    const Läge dialog = s->Läs();
    const Dialogdel* filruta = nullptr;
    for (const Dialogdel& d : dialog.dialogdelar)
        if (d.slag == QLatin1String("ruta") && d.text.endsWith(QLatin1String(".pdf"))) filruta = &d;
    ASSERT_TRUE(filruta) << "utskriftsdialogen skriver inte till en fil";
    const QString fil = s->Katalog() + QStringLiteral("/sidor.pdf");
    s->Klicka(Mitt(filruta->rekt));
    s->Tangent(QStringLiteral("ctrl+a"));
    s->Skriv(fil);
    ASSERT_TRUE(s->VäntaPå([&](const Läge& l) {
        return std::any_of(l.dialogdelar.begin(), l.dialogdelar.end(),
                           [&](const Dialogdel& d) { return d.slag == QLatin1String("ruta") && d.text == fil; });
    }));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("Print"), QStringLiteral("Skriv ut")}));
    ASSERT_TRUE(s->VäntaPå([&](const Läge& l) {
        const Kontrollplats* skriv = l.Kontroll(sidor, QStringLiteral("cmdSkrivUt"));
        return l.dialoger.empty() && skriv && !skriv->aktiv && QFile::exists(fil);
    })) << "utskriften blev inte klar";
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fil, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QStringList sidtexter = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    ASSERT_GE(sidtexter.size(), 2);
    EXPECT_TRUE(sidtexter[0].contains(QLatin1String("Sid 1")));
    EXPECT_TRUE(sidtexter[1].contains(QLatin1String("Sid 2")));
    const QRegularExpression tionde(QStringLiteral("Uppgift nr 10\\b"));
    EXPECT_TRUE(sidtexter[1].contains(tionde)) << sidtexter[1].toStdString();
    EXPECT_FALSE(sidtexter[0].contains(tionde));
    EXPECT_TRUE(sidtexter[0].contains(QLatin1String("Uppgift nr 9")));
}

// The cuboid tool: a click in the middle of each size box gives it the
// keys typed (the labels beside them take no click), and "Till föregående
// meny", clicked in its middle under the heading, goes back to the chooser;
// the triangle tool's back button too.
TEST_F(XSkärm, RitverktygensRutorOchBakåtknappar) {
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("optRitaDiagramGeometri")));
    const QString väljare = QStringLiteral("frmRitaGeometriochDiagram");
    const auto VäljVerktyg = [&](int nr, const QString& namn, const QString& fönster) {
        const QString val = QStringLiteral("optVälj(%1)").arg(nr);
        ASSERT_TRUE(KlickaPå(väljare, val, true));
        EXPECT_TRUE(Text(s->Läs(), väljare, val).contains(namn));
        ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdFortsätta")));
        ASSERT_TRUE(VäntaFönster(fönster));
    };

    const QString rätblock = QStringLiteral("frmRitaRätblock");
    VäljVerktyg(1, QStringLiteral("Rätblock"), rätblock);
    if (HasFatalFailure()) return;
    for (const QString& ruta : {QStringLiteral("txtBas"), QStringLiteral("txtHöjd"), QStringLiteral("txtDjup"),
                                QStringLiteral("txtStorlek")}) {
        ASSERT_TRUE(KlickaPå(rätblock, ruta));
        s->Tangent(QStringLiteral("ctrl+a"));
        s->Skriv(QStringLiteral("7"));
        EXPECT_TRUE(s->VäntaPå([&](const Läge& l) { return Text(l, rätblock, ruta) == QLatin1String("7"); }, 10))
            << ruta.toStdString() << " fick inte det som skrevs: " << Text(s->Läs(), rätblock, ruta).toStdString();
    }
    SparaSkärmen(QStringLiteral("ratblock"));
    ASSERT_TRUE(KlickaPå(rätblock, QStringLiteral("cmdBacka")));
    // Going back forgets the entries: the tool asks first.
    ASSERT_TRUE(SvaraDialog({QStringLiteral("OK")}));
    ASSERT_TRUE(VäntaFönster(väljare));
    EXPECT_FALSE(s->Läs().Visas(rätblock));

    const QString triangel = QStringLiteral("frmRitaTriangel");
    VäljVerktyg(2, QStringLiteral("Triangel"), triangel);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(KlickaPå(triangel, QStringLiteral("cmdBacka")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("OK")}));
    ASSERT_TRUE(VäntaFönster(väljare));
    EXPECT_FALSE(s->Läs().Visas(triangel));
}

// The help window opened from the start menu, at the menu's top: its whole
// frame, title bar included, is on the screen as the server has it, and
// the close button in the title bar closes it.
// Tab and Shift+Tab pressed on the server move the focus through the
// working-drive window's own order, round to its start and back.
TEST_F(XSkärm, TabbordningenMedTangenterPåSkärmen) {
    const QString enhet = QStringLiteral("frmVäljEnhet");
    ASSERT_TRUE(VäntaFönster(enhet));
    // The window has the focus on its drive list once it is shown.
    ASSERT_TRUE(s->VäntaPå([&](const Läge& l) { return l.Fokus(enhet) == QLatin1String("Drive1"); }, 30))
        << "fokus: " << s->Läs().Fokus(enhet).toStdString();
    const auto Tryck = [&](const QString& tangent, const QString& väntad) {
        s->Tangent(tangent);
        EXPECT_TRUE(s->VäntaPå([&](const Läge& l) { return l.Fokus(enhet) == väntad; }, 10))
            << tangent.toStdString() << " gav fokus till " << s->Läs().Fokus(enhet).toStdString() << ", inte "
            << väntad.toStdString();
    };
    for (const QString& nästa : {QStringLiteral("cmdFortsätta"), QStringLiteral("txtEjGy11"),
                                 QStringLiteral("cmdAvsluta"), QStringLiteral("Drive1")})
        Tryck(QStringLiteral("Tab"), nästa);
    Tryck(QStringLiteral("shift+Tab"), QStringLiteral("cmdAvsluta"));
}

TEST_F(XSkärm, HjälpfönstretsRubrikradPåSkärmenOchStängsMedStängknappen) {
    ASSERT_TRUE(TillStartmenyn());
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmVälkommen"), QStringLiteral("cmdHjälp")));
    const QString hjälp = QStringLiteral("frmHjälp");
    ASSERT_TRUE(VäntaFönster(hjälp));

    // The window as the server has it, with the frame the window manager
    // put round it.
    const auto ramKänd = RamPåServern(hjälp);
    ASSERT_TRUE(ramKänd) << "servern har inget ramat hjälpfönster";
    const QRect ram = *ramKänd;
    const QRect skärm(0, 0, 1280, 1024);
    EXPECT_TRUE(skärm.contains(ram)) << "ramen " << ram.x() << "," << ram.y() << " " << ram.width() << "x"
                                     << ram.height() << " ligger utanför skärmen";
    ASSERT_GE(ram.top(), 0) << "rubrikraden är ovanför skärmen";

    SparaSkärmen(QStringLiteral("hjalpfonstret"));
    // Openbox puts the close button last in the title bar, at its right end.
    const QRect inre = s->Läs().Fönster(hjälp)->inre;
    const int rubrikhöjd = inre.top() - ram.top();
    s->Klicka(QPoint(ram.right() - rubrikhöjd / 2, ram.top() + rubrikhöjd / 2));
    EXPECT_TRUE(VäntaFönster(hjälp, false, 10)) << "stängknappen stängde inte hjälpfönstret";
}

// The mental-arithmetic menu's third way opens the estimation topic's
// exercise window with its five types; its back button comes back to the
// menu.
TEST_F(XSkärm, ÖverslagsmenynOchTillbaka) {
    ASSERT_TRUE(TillMoment(35));
    const QString meny = QStringLiteral("frmVäljHuvudräkning");
    ASSERT_TRUE(VäntaFönster(meny));
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("op3"), true));
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("cmdFortsätt")));
    const QString u = QStringLiteral("frmUppgifter");
    const auto l = s->VäntaPå([&](const Läge& l) {
        return l.Visas(u) && Text(l, u, QStringLiteral("lblMoment")).startsWith(QLatin1String("Nr 64 "));
    });
    ASSERT_TRUE(l) << "övningsfönstret för moment 64 visas inte";
    SparaSkärmen(QStringLiteral("overslag"));
    EXPECT_TRUE(Text(*l, u, QStringLiteral("lblAntalUppgifter")).contains(QLatin1String("Totalt 5 uppgifter")));
    EXPECT_FALSE(l->Visas(meny));
    ASSERT_TRUE(KlickaPå(u, QStringLiteral("cmdBacka3")));
    ASSERT_TRUE(VäntaFönster(meny));
    EXPECT_FALSE(s->Läs().Visas(u));
}

}  // namespace
}  // namespace zok::xtest
