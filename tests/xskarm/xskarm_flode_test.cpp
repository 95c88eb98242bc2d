// The flow between windows on a real X server with a window manager, driven
// with real mouse events at the controls' places: a click belongs to the
// window it was aimed at, a page window's captions follow the mode it shows,
// a tool's back takes its window off the screen, and a page looks the same
// whichever way it is reached. What counts is read back from the server.
#include "tests/xskarm/xfixtur.h"

#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <vector>

namespace zok::xtest {
namespace {

class XFlöde : public XSkärm {
protected:
    // Start menu, the demonstration picker, the rows picked in order, and
    // the layout window with them generated.
    bool TillLayoutenMed(const std::vector<QRegularExpression>& rader) {
        const QString väljare = QStringLiteral("frmLärarhjälp");
        if (!TillStartmenyn() || !KlickaPå(QStringLiteral("frmVälkommen"), QStringLiteral("optDemouppgifter"), true) ||
            !VäntaFönster(väljare))
            return false;
        for (size_t i = 0; i < rader.size(); ++i) {
            if (!KlickaRad(väljare, QStringLiteral("lstPoster"), rader[i])) return false;
            const QString antal = QString::number(i + 1);
            if (!s->VäntaPå([&](const Läge& l) { return Text(l, väljare, QStringLiteral("txtAntal")).trimmed() == antal; },
                            10)) {
                ADD_FAILURE() << "raden " << i + 1 << " blev inte vald";
                return false;
            }
        }
        return KlickaPå(väljare, QStringLiteral("cmdValtKlart")) && SvaraDialog({QStringLiteral("Ja"), QStringLiteral("Yes")}) &&
               VäntaFönster(QStringLiteral("frmLayout"));
    }
};

// Choosing the demonstration option opens the picker over the menu; the
// teacher's click on "Fortsätt", made before the picker is on the screen,
// lands where the picker's "Jag har valt klart" now is. It belongs to the
// window it was aimed at: the picker shows no message. A click of the
// teacher's own in the picker afterwards acts there.
TEST_F(XFlöde, DemoväljarenÖppnadMedEttKlickTarInteNästaKlick) {
    ASSERT_TRUE(TillStartmenyn());
    const QString meny = QStringLiteral("frmVälkommen"), väljare = QStringLiteral("frmLärarhjälp");
    const auto val = Plats(meny, QStringLiteral("optDemouppgifter"));
    const auto fortsätt = Plats(meny, QStringLiteral("cmdFortsätta1"));
    ASSERT_TRUE(val && fortsätt);
    // The option, then "Fortsätt" right after it, as one movement of the hand.
    QThread::msleep(700);
    const QPoint a = Markering(*val), b = Mitt(*fortsätt);
    s->KlickSerie({QStringLiteral("mousemove"), QString::number(a.x()), QString::number(a.y()), QStringLiteral("click"),
                   QStringLiteral("1"), QStringLiteral("mousemove"), QString::number(b.x()), QString::number(b.y()),
                   QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(VäntaFönster(väljare));
    // The teacher's own pick in the picker comes after the stray click in
    // the program's events: once it has counted, the stray click has been
    // handled too, and a message of its making would stand (and would have
    // kept the pick from the picker).
    ASSERT_TRUE(KlickaRad(väljare, QStringLiteral("lstPoster"),
                          QRegularExpression(QStringLiteral("^\\s*Avläs analog klocka"))));
    const auto l = s->VäntaPå(
        [&](const Läge& l) { return !l.dialoger.empty() || Text(l, väljare, QStringLiteral("txtAntal")).trimmed() == QLatin1String("1"); },
        30);
    SparaSkärmen(QStringLiteral("demovaljaren"));
    ASSERT_TRUE(l) << "raden blev inte vald";
    EXPECT_TRUE(l->dialoger.empty()) << "meddelandet " << (l->dialoger.empty() ? "" : l->dialoger[0].toStdString())
                                     << " visas i demoväljaren";
    EXPECT_EQ(Text(*l, väljare, QStringLiteral("txtAntal")).trimmed().toStdString(), "1");

    // The picker's own button, clicked by the teacher, still acts.
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdValtKlart")));
    EXPECT_TRUE(s->VäntaPå([](const Läge& l) { return !l.dialoger.empty(); }, 10))
        << "Jag har valt klart gjorde ingenting";
}

// The page window's captions follow the mode of the continue that showed
// it, also when the window was loaded earlier in another mode: open behind
// editing (columns), or loaded by the colour window (one at a time). Back
// then selects the mode shown.
TEST_F(XFlöde, SidfönstretsKnapparFöljerLägetEfterRedigeringOchFärger) {
    ASSERT_TRUE(TillLayoutenMed({QRegularExpression(QStringLiteral("^\\s*Avläs analog klocka"))}));
    const QString layout = QStringLiteral("frmLayout"), sidor = QStringLiteral("frmSidor");
    ASSERT_EQ(Värde(s->Läs(), layout, QStringLiteral("OptEnITaget")), QStringLiteral("1"));
    const auto Fortsätt = [&](const QString& läge, const char* nästa, const char* föreg) {
        ASSERT_TRUE(KlickaPå(layout, läge, true));
        ASSERT_TRUE(s->VäntaPå([&](const Läge& l) { return Värde(l, layout, läge) == QLatin1String("1"); }, 10));
        ASSERT_TRUE(KlickaPå(layout, QStringLiteral("cmdFortsätta4")));
        const auto l = s->VäntaPå(
            [&](const Läge& l) {
                return l.Visas(sidor) && !l.Visas(layout) && l.Kontroll(sidor, QStringLiteral("cmdNästaSida"));
            },
            30);
        ASSERT_TRUE(l);
        EXPECT_EQ(Text(*l, sidor, QStringLiteral("cmdNästaSida")).toStdString(), nästa) << läge.toStdString();
        EXPECT_EQ(Text(*l, sidor, QStringLiteral("cmdFöregåendeSida")).toStdString(), föreg) << läge.toStdString();
    };

    // Editing leaves the page window of the columns open behind the layout
    // window; one at a time is chosen there.
    Fortsätt(QStringLiteral("OptKolumner"), "Visa nästa sida", "Visa föreg. sida");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdRedigera")));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmRedigeraNummer"), QStringLiteral("txtNummer")));
    s->Skriv(QStringLiteral("1"));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmRedigeraNummer"), QStringLiteral("cmdFortsätt")));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmRedigera"), QStringLiteral("cmdFärdig")));
    ASSERT_TRUE(VäntaFönster(layout));
    Fortsätt(QStringLiteral("OptEnITaget"), "Visa nästa uppgift", "Visa föreg. uppgift");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdBacka5")));
    ASSERT_TRUE(VäntaFönster(layout));
    auto l = s->VäntaPå([&](const Läge& l) { return l.Kontroll(layout, QStringLiteral("OptEnITaget")); }, 10);
    ASSERT_TRUE(l);
    EXPECT_EQ(Värde(*l, layout, QStringLiteral("OptEnITaget")).toStdString(), "1") << "tillbaka valde ett annat läge";
    EXPECT_EQ(Värde(*l, layout, QStringLiteral("OptKolumner")).toStdString(), "0");

    // The colour window loads the page window, hidden, in the one-at-a-time
    // mode; the columns are chosen after it.
    ASSERT_TRUE(KlickaPå(layout, QStringLiteral("cmdFarger")));
    ASSERT_TRUE(VäntaFönster(QStringLiteral("frmFärger")));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmFärger"), QStringLiteral("cmdÄndra")));
    ASSERT_TRUE(VäntaFönster(QStringLiteral("frmFärger"), false));
    Fortsätt(QStringLiteral("OptKolumner"), "Visa nästa sida", "Visa föreg. sida");
    SparaSkärmen(QStringLiteral("kolumner_efter_farger"));
}

// The box-plot tool's back, confirmed, leaves no window of the tool mapped
// on the server; chosen again, the tool comes back.
TEST_F(XFlöde, LådagrammetsBakåtTarBortFönstretFrånSkärmen) {
    ASSERT_TRUE(TillStartmenyn());
    const QString meny = QStringLiteral("frmVälkommen"), väljare = QStringLiteral("frmRitaGeometriochDiagram"),
                  låda = QStringLiteral("frmRitaLådagram");
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("optRitaDiagramGeometri"), true));
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("cmdFortsätta1")));
    ASSERT_TRUE(VäntaFönster(väljare));
    QString val;
    for (const Kontrollplats& k : s->Läs().kontroller)
        if (k.fönster == väljare && k.namn.startsWith(QStringLiteral("optVälj(")) && k.text.contains(QStringLiteral("ådagram")))
            val = k.namn;
    ASSERT_FALSE(val.isEmpty()) << "väljaren har inget lådagram";

    const auto Öppna = [&] {
        ASSERT_TRUE(KlickaPå(väljare, val, true));
        ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdFortsätta")));
        ASSERT_TRUE(VäntaFönster(låda));
    };
    Öppna();
    if (HasFatalFailure()) return;
    const QString id = s->Läs().Fönster(låda)->id;
    ASSERT_TRUE(id.startsWith(QLatin1String("0x"))) << id.toStdString();
    const auto Kartlagt = [&] {
        return s->Kör(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).contains(QLatin1String("IsViewable"));
    };
    ASSERT_TRUE(Kartlagt());

    ASSERT_TRUE(KlickaPå(låda, QStringLiteral("cmdBacka")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("OK")}));
    ASSERT_TRUE(VäntaFönster(väljare));
    // Read from the server: the tool's window is not mapped, and none of
    // the viewable windows carries its title.
    EXPECT_TRUE(s->VäntaPå([&](const Läge&) { return !Kartlagt(); }, 10)) << "lådagrammets fönster är kvar på skärmen";
    const QString titel = s->Läs().Fönster(låda) ? s->Läs().Fönster(låda)->titel : QString();
    const QString träd = s->Kör(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    for (const QString& rad : träd.split(QLatin1Char('\n'))) {
        const auto m = QRegularExpression(QStringLiteral("^\\s*(0x[0-9a-f]+) \"(.*)\"")).match(rad);
        if (!m.hasMatch() || titel.isEmpty() || m.captured(2) != titel) continue;
        EXPECT_FALSE(s->Kör(QStringLiteral("xwininfo"), {QStringLiteral("-id"), m.captured(1)})
                         .contains(QLatin1String("IsViewable")))
            << "fönstret " << m.captured(1).toStdString() << " med lådagrammets titel syns";
    }
    SparaSkärmen(QStringLiteral("ladagram_tillbaka"));

    Öppna();
}

// In the three test-sheet layouts, page 3 is the same picture on the screen
// reached forward from page 2 as reached back from page 4. Twelve clocks,
// four to a page, and one exercise without a figure alone on page 4: the
// page before page 3 ends differently each way.
TEST_F(XFlöde, ProvbladetsSida3ÄrDensammaFrånBådaHåll) {
    std::vector<QRegularExpression> rader(12, QRegularExpression(QStringLiteral("^\\s*Avläs analog klocka")));
    rader.emplace_back(QStringLiteral("^\\s*Beräkna\\s+1%"));
    ASSERT_TRUE(TillLayoutenMed(rader));
    const QString layout = QStringLiteral("frmLayout"), sidor = QStringLiteral("frmSidor");
    const QString bild = QStringLiteral("pctSida");
    const std::pair<QString, QString> layouter[] = {{QStringLiteral("OptRutig"), QStringLiteral("rutig")},
                                                    {QStringLiteral("OptRandig"), QStringLiteral("randig")},
                                                    {QStringLiteral("OptOmönstrat"), QStringLiteral("omonstrat")}};
    for (const auto& [blad, namn] : layouter) {
        SCOPED_TRACE(blad.toStdString());
        ASSERT_TRUE(KlickaPå(layout, blad, true));
        ASSERT_TRUE(s->VäntaPå([&](const Läge& l) { return Värde(l, layout, blad) == QLatin1String("1"); }, 10));
        ASSERT_TRUE(KlickaPå(layout, QStringLiteral("cmdFortsätta4")));
        ASSERT_TRUE(VäntaFönster(sidor));
        QString sida = SkärmenVisar(sidor, bild);
        ASSERT_FALSE(sida.isEmpty()) << "skärmen visar inte sidan 1";
        for (int n = 2; n <= 3; ++n) {
            ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdNästaSida")));
            sida = SkärmenVisar(sidor, bild, sida);
            ASSERT_FALSE(sida.isEmpty()) << "skärmen visar inte sidan " << n;
        }
        const QString framåt = sida;
        SparaSkärmen(QStringLiteral("provblad_sida3_framat_") + namn);
        ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdNästaSida")));
        const QString sida4 = SkärmenVisar(sidor, bild, framåt);
        ASSERT_FALSE(sida4.isEmpty()) << "skärmen visar inte sidan 4";
        ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdFöregåendeSida")));
        const QString bakåt = SkärmenVisar(sidor, bild, sida4);
        SparaSkärmen(QStringLiteral("provblad_sida3_bakat_") + namn);
        EXPECT_EQ(bakåt.toStdString(), framåt.toStdString()) << "sidan 3 bakåt från sidan 4 är inte sidan 3 framåt från sidan 2";
        ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdBacka5")));
        ASSERT_TRUE(VäntaFönster(layout));
    }
}

// The demonstration picker's list by the keys: Down and Up move the
// selection through the rows and choose none of them; Enter chooses the
// row selected, as a click does.
TEST_F(XFlöde, DemoväljarensPilarFlyttarOchEnterVäljer) {
    const QString meny = QStringLiteral("frmVälkommen"), väljare = QStringLiteral("frmLärarhjälp");
    const QString lista = QStringLiteral("lstPoster");
    ASSERT_TRUE(TillStartmenyn());
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("optDemouppgifter"), true));
    ASSERT_TRUE(VäntaFönster(väljare));
    // Row 3, " Avläs analog klocka   3908", by a click: chosen.
    ASSERT_TRUE(KlickaRad(väljare, lista, QRegularExpression(QStringLiteral("^ Avläs analog klocka"))));
    const auto Antal = [&](const Läge& l) { return Text(l, väljare, QStringLiteral("txtAntal")).trimmed(); };
    ASSERT_TRUE(s->VäntaPå([&](const Läge& l) { return Antal(l) == QLatin1String("1") &&
                                                        Värde(l, väljare, lista) == QLatin1String("2"); }, 10));
    // The selection moves row by row; the count stays as it was.
    QString antal = QStringLiteral("1");
    const auto Flytta = [&](const QString& tangent, int rad) {
        s->Tangent(tangent);
        const auto l = s->VäntaPå(
            [&](const Läge& l) { return Värde(l, väljare, lista) == QString::number(rad); }, 10);
        if (!l) {
            ADD_FAILURE() << tangent.toStdString() << ": raden " << rad << " blev inte markerad";
            return false;
        }
        EXPECT_EQ(Antal(*l), antal) << tangent.toStdString() << " till rad " << rad;
        return true;
    };
    // The blank row 4 between the clock rows and the next heading takes no
    // focus: the keys pass over it both ways.
    for (int rad : {3, 5, 6, 7}) ASSERT_TRUE(Flytta(QStringLiteral("Down"), rad));
    ASSERT_TRUE(Flytta(QStringLiteral("Up"), 6));
    ASSERT_TRUE(Flytta(QStringLiteral("Up"), 5));
    ASSERT_TRUE(Flytta(QStringLiteral("Up"), 3));
    ASSERT_TRUE(Flytta(QStringLiteral("Down"), 5));
    ASSERT_TRUE(Flytta(QStringLiteral("Down"), 6));   // " Addera två tvåsiffriga tal ...   5230"
    SparaSkärmen(QStringLiteral("demoväljaren_pilar"));
    s->Tangent(QStringLiteral("Return"));
    const auto vald = s->VäntaPå([&](const Läge& l) { return Antal(l) == QLatin1String("2"); }, 10);
    ASSERT_TRUE(vald) << "Enter valde inte raden";
    EXPECT_EQ(Värde(*vald, väljare, lista), QStringLiteral("6"));
    antal = QStringLiteral("2");
    ASSERT_TRUE(Flytta(QStringLiteral("Down"), 7));
}

}  // namespace
}  // namespace zok::xtest
