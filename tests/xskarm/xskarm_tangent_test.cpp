// What the teacher sees and what the keys do, on a real X server with real
// XTest input and the screen read back from the server: labels standing on
// the graph tool's picture show, a Tab round through a window and back
// leaves every box as it was, and a disabled button's caption is grey.
#include "tests/xskarm/xfixtur.h"

#include <QColor>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

namespace zok::xtest {
namespace {

class Tangentbord : public XSkärm {
protected:
    // The texts of the window's boxes and lists (what the hook reports as
    // "-" valued controls with a text), by name.
    static std::map<QString, QString> Texter(const Läge& l, const QString& fönster) {
        std::map<QString, QString> t;
        for (const Kontrollplats& k : l.kontroller)
            if (k.fönster == fönster && k.värde == QLatin1String("-")) t[k.namn] = k.text;
        return t;
    }

    // Presses the key until the focus has come round to where it started
    // (at most 120 presses), each press waited for; the controls it stopped
    // on, in order.
    QStringList Varv(const QString& fönster, const QString& tangent) {
        const QString start = s->Läs().Fokus(fönster);
        QStringList stopp;
        QString nu = start;
        for (int i = 0; i < 120; ++i) {
            s->Tangent(tangent);
            const QString förra = nu;
            const auto l = s->VäntaPå(
                [&](const Läge& l) { return l.Fokus(fönster) != förra || !l.dialoger.empty(); }, 5);
            if (!l) {
                ADD_FAILURE() << tangent.toStdString() << " flyttade inte fokus från " << förra.toStdString();
                break;
            }
            if (!l->dialoger.empty()) {
                ADD_FAILURE() << tangent.toStdString() << " från " << förra.toStdString() << " gav ett meddelande";
                break;
            }
            nu = l->Fokus(fönster);
            stopp << nu;
            if (nu == start) break;
        }
        EXPECT_EQ(nu, start) << tangent.toStdString() << " kom inte tillbaka: " << stopp.join(u' ').toStdString();
        return stopp;
    }

    // Tab round the window, then Shift+Tab round it: every box and list
    // shows what it showed before, no message came, and the focus went
    // through every box that can be typed in.
    QStringList TabbVarv(const QString& fönster, const QStringList& skrivbara) {
        if (!s->VäntaPå([&](const Läge& l) { return !l.Fokus(fönster).isEmpty(); }, 30)) {
            ADD_FAILURE() << fönster.toStdString() << " har inget fokus";
            return {};
        }
        const auto före = Texter(s->Läs(), fönster);
        const QStringList framåt = Varv(fönster, QStringLiteral("Tab"));
        const QStringList bakåt = Varv(fönster, QStringLiteral("shift+Tab"));
        for (const QString& namn : skrivbara) {
            EXPECT_TRUE(framåt.contains(namn)) << "Tab når inte " << namn.toStdString();
            EXPECT_TRUE(bakåt.contains(namn)) << "Shift+Tab når inte " << namn.toStdString();
        }
        // The same stops, the other way round.
        QStringList omvänd = bakåt;
        std::reverse(omvänd.begin(), omvänd.end());
        if (!omvänd.isEmpty()) omvänd.move(0, omvänd.size() - 1);
        EXPECT_EQ(omvänd, framåt);
        const Läge efter = s->Läs();
        EXPECT_TRUE(efter.dialoger.empty()) << "ett meddelande visas";
        const auto nu = Texter(efter, fönster);
        for (const auto& [namn, text] : före) {
            const auto it = nu.find(namn);
            EXPECT_TRUE(it != nu.end() && it->second == text)
                << namn.toStdString() << " ändrades av Tab: " << text.toStdString() << " blev "
                << (it != nu.end() ? it->second.toStdString() : std::string("(borta)"));
        }
        return framåt;
    }
};

// The graph tool's labels stand on the window's picture: where each stands
// the screen shows its ink, not the picture's empty background.
TEST_F(Tangentbord, GrafverktygetsEtiketterSynsPåBilden) {
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("OptKurvor")));
    const QString graf = QStringLiteral("frmVäljKurva");
    ASSERT_TRUE(VäntaFönster(graf));
    ASSERT_TRUE(s->VäntaPå([&](const Läge& l) {
        const Bildplats* b = l.Bild(graf, QStringLiteral("pctYta"));
        return b && !b->rekt.isEmpty();
    }));
    // The window painted.
    s->VäntaPå([](const Läge&) { return false; }, 2);
    SparaSkärmen(QStringLiteral("grafverktyget"));
    const QImage skärm = s->Skärmbild();
    const Läge nu = s->Läs();
    const QRect bild = nu.Bild(graf, QStringLiteral("pctYta"))->rekt;
    // The picture's background: its commonest colour.
    std::map<QRgb, int> antal;
    for (int y = bild.top(); y <= bild.bottom(); y += 7)
        for (int x = bild.left(); x <= bild.right(); x += 7) ++antal[skärm.pixel(x, y)];
    const QRgb bakgrund =
        std::max_element(antal.begin(), antal.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    for (const QString& namn :
         {QStringLiteral("lblRubrik3"), QStringLiteral("lblRubrikKoord"), QStringLiteral("lblKoeffNamn(1)"),
          QStringLiteral("lblTangent(1)"), QStringLiteral("lblKoord(1)"), QStringLiteral("lblBildStorlek"),
          QStringLiteral("lblÅtHöger"), QStringLiteral("lblNedåt"), QStringLiteral("Lblmmhöger")}) {
        const Kontrollplats* k = nu.Kontroll(graf, namn);
        ASSERT_TRUE(k) << namn.toStdString();
        ASSERT_FALSE(k->text.trimmed().isEmpty()) << namn.toStdString();
        int bläck = 0;
        const QRect r = k->rekt.intersected(skärm.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (skärm.pixel(x, y) != bakgrund) ++bläck;
        EXPECT_GE(bläck, 15) << namn.toStdString() << " (" << k->text.toStdString() << ") syns inte på skärmen";
    }
}

// One Tab round the triangle tool and back with Shift+Tab: the boxes empty
// as they get the focus and get their values back as it goes on.
TEST_F(Tangentbord, TabGenomTriangelverktygetBehållerRutornasVärden) {
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("optRitaDiagramGeometri")));
    const QString väljare = QStringLiteral("frmRitaGeometriochDiagram");
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("optVälj(2)"), true));
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdFortsätta")));
    const QString triangel = QStringLiteral("frmRitaTriangel");
    ASSERT_TRUE(VäntaFönster(triangel));
    TabbVarv(triangel, {QStringLiteral("txtStorlek"), QStringLiteral("txtHöger")});
}

// The layout window: Tab round and back keeps the sizes and gives no
// "Stopp!"; every editable box, the font box too, is a stop and no hint box
// is.
TEST_F(Tangentbord, TabGenomLayoutfönstretBehållerStorlekarnaUtanMeddelande) {
    ASSERT_TRUE(TillLayoutfönstret());
    const QString layout = QStringLiteral("frmLayout");
    const QStringList stopp =
        TabbVarv(layout, {QStringLiteral("txtAntalKolumnerFrågor"), QStringLiteral("txtAntalKolumnerSvar"),
                          QStringLiteral("txtTypStorlekFrågor"), QStringLiteral("txtTypstorlekSvar"),
                          QStringLiteral("cmbFontval"), QStringLiteral("TxtHuvudrubrik"),
                          QStringLiteral("txtUnderRubrik")});
    SparaSkärmen(QStringLiteral("layoutfonstret_efter_tabb"));
    // The read-only boxes (the two hints, the count) are no stops.
    for (const QString& låst :
         {QStringLiteral("Demotext1"), QStringLiteral("Demotext2"), QStringLiteral("txtTotaltAntal")})
        EXPECT_FALSE(stopp.contains(låst)) << "Tab stannar på " << låst.toStdString();
    std::cerr << "Tab i layoutfönstret: " << stopp.join(u' ').toStdString() << "\n";
}

// The page window with one page: "Visa nästa sida" is disabled and its
// caption is drawn grey, not black.
TEST_F(Tangentbord, AvstängdKnappHarGråText) {
    ASSERT_TRUE(TillLayoutfönstret());
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmLayout"), QStringLiteral("cmdFortsätta4")));
    const QString sidor = QStringLiteral("frmSidor");
    ASSERT_TRUE(VäntaFönster(sidor));
    const auto l = s->VäntaPå([&](const Läge& l) {
        const Kontrollplats* k = l.Kontroll(sidor, QStringLiteral("cmdNästaSida"));
        return k && !k->aktiv && !k->rekt.isEmpty();
    });
    ASSERT_TRUE(l) << "Visa nästa sida är inte avstängd med en sida";
    s->VäntaPå([](const Läge&) { return false; }, 1);
    SparaSkärmen(QStringLiteral("sidfonstret_avstangd_knapp"));
    const QImage skärm = s->Skärmbild();
    // Inside the button's border: the caption's ink is what is clearly
    // darker than the face.
    const QRect knapp = s->Läs().Kontroll(sidor, QStringLiteral("cmdNästaSida"))->rekt.adjusted(4, 4, -4, -4);
    int ljusast = 0, mörkast = 255, bläck = 0;
    for (int y = knapp.top(); y <= knapp.bottom(); ++y)
        for (int x = knapp.left(); x <= knapp.right(); ++x) ljusast = std::max(ljusast, qGray(skärm.pixel(x, y)));
    for (int y = knapp.top(); y <= knapp.bottom(); ++y)
        for (int x = knapp.left(); x <= knapp.right(); ++x) {
            const int g = qGray(skärm.pixel(x, y));
            if (g < ljusast - 25) ++bläck;
            mörkast = std::min(mörkast, g);
        }
    EXPECT_GE(bläck, 20) << "knappens text syns inte";
    EXPECT_GT(mörkast, 110) << "den avstängda knappens text är svart, inte grå (mörkast " << mörkast << ")";
}

}  // namespace
}  // namespace zok::xtest
