// Clicks on a window just opened, on a real X server with real X input, at
// a person's speed and faster: a click on the shown window acts however
// soon after the window appears it comes, while the click that opened the
// window, and the second click of a double click that opened it, do not act
// in it. The demonstration picker opens at once over the start menu when
// its option is clicked, so the same point of the screen is the option
// before and a row of the picker's list after.
#include "tests/xskarm/xfixtur.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace zok::xtest {
namespace {

const QString kMeny = QStringLiteral("frmVälkommen");
const QString kVäljare = QStringLiteral("frmLärarhjälp");
const QString kLista = QStringLiteral("lstPoster");
const QString kAntal = QStringLiteral("txtAntal");
const QString kVal = QStringLiteral("optDemouppgifter");

class XKlick : public XSkärm {
protected:
    // A click at the point now, as one XTest press and release, without the
    // session's spacing between separate clicks.
    void KlickaNu(QPoint p, int gånger = 1, int mellanMs = 0) {
        QStringList arg{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                        QStringLiteral("click")};
        if (gånger > 1)
            arg << QStringLiteral("--repeat") << QString::number(gånger) << QStringLiteral("--delay")
                << QString::number(mellanMs);
        arg << QStringLiteral("1");
        s->Kör(QStringLiteral("xdotool"), arg);
    }

    // Waits until the window's list is on the screen: the server has the
    // window mapped and the list's rows are drawn (its rectangle holds
    // dark text on a light ground). The rows as the hook has them.
    std::optional<std::vector<Rad>> ListanSyns(const QString& fönster, const QString& lista) {
        std::vector<Rad> rader;
        const auto l = s->VäntaPå(
            [&](const Läge& l) {
                const Fönsterplats* f = l.Fönster(fönster);
                const Kontrollplats* k = l.Kontroll(fönster, lista);
                rader = l.Rader(fönster, lista);
                if (!f || !f->visas || !k || rader.empty()) return false;
                if (!s->Kör(QStringLiteral("xwininfo"), {QStringLiteral("-id"), f->id})
                         .contains(QLatin1String("IsViewable")))
                    return false;
                const QImage bild = s->Skärmbild().copy(k->rekt);
                int mörka = 0, ljusa = 0;
                for (int y = 0; y < bild.height(); y += 2)
                    for (int x = 0; x < bild.width(); x += 2) {
                        const int grå = qGray(bild.pixel(x, y));
                        if (grå < 100) ++mörka;
                        else if (grå > 200) ++ljusa;
                    }
                return mörka > 20 && ljusa > 20;
            },
            30);
        if (!l) return std::nullopt;
        return rader;
    }

    // The picker's count once the hook shows it as the text given.
    bool AntaletBlir(const QString& antal) {
        const bool ok = s->VäntaPå(
                             [&](const Läge& l) { return Text(l, kVäljare, kAntal).trimmed() == antal; }, 10)
                             .has_value();
        EXPECT_TRUE(ok) << "antalet blev inte " << antal.toStdString() << " utan "
                        << Text(s->Läs(), kVäljare, kAntal).toStdString();
        return ok;
    }

    // Back from the picker to the start menu, the option there again.
    bool TillbakaTillMenyn() {
        if (!KlickaPå(kVäljare, QStringLiteral("cmdBacka"))) return false;
        return VäntaFönster(kVäljare, false) && Plats(kMeny, kVal).has_value();
    }
};

// An exercise row of the picker (its text ends in the exercise's code).
bool Uppgiftsrad(const Rad& r) { return QRegularExpression(QStringLiteral("\\d\\s*$")).match(r.text).hasMatch(); }

// The picker opened by a click on the option's mark (left of where the
// list comes); a click on an exercise row 0.15, 0.2 and 0.3 s after the
// server has the picker on the screen (well within the double-click time
// of the opening click) chooses that row, each time the picker opens anew.
// Then the picker opened by a click, and by a double click, on a point of
// the option that a row of the list covers once the picker is there:
// neither the opening click nor the second click of the double click
// chooses the row, and a click of the teacher's own on the same point
// afterwards does, once.
TEST_F(XKlick, EttKlickPåDetNyaFönstretVerkarDetSomÖppnadeDetInte) {
    ASSERT_TRUE(TillStartmenyn());
    const std::optional<QRect> val = Plats(kMeny, kVal);
    ASSERT_TRUE(val);
    // The picker's rows, seen once: an exercise row to click, and where the
    // option and an exercise row meet (near the list's left edge, where the
    // option's caption is).
    s->Klicka(Markering(*val));
    const auto rader = ListanSyns(kVäljare, kLista);
    ASSERT_TRUE(rader) << "demoväljarens lista syns inte";
    const auto rad = std::find_if(rader->begin(), rader->end(), Uppgiftsrad);
    ASSERT_NE(rad, rader->end()) << "ingen uppgiftsrad syns";
    std::optional<QPoint> möte;
    for (const Rad& r : *rader) {
        const QRect gemensam = r.rekt.intersected(*val);
        if (!möte && Uppgiftsrad(r) && gemensam.height() >= 6 && gemensam.width() >= 30)
            möte = QPoint(gemensam.left() + 12, gemensam.center().y());
    }
    ASSERT_TRUE(TillbakaTillMenyn());

    // Whether the server has the picker on the screen.
    const auto VäljarenSyns = [&] {
        return !s->Kör(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                   QStringLiteral("--name"), QStringLiteral("diskussioner")})
                    .trimmed()
                    .isEmpty();
    };
    for (const int ms : {150, 200, 300}) {
        SCOPED_TRACE(ms);
        ASSERT_TRUE(Plats(kMeny, kVal));
        ASSERT_TRUE(s->VäntaPå([&](const Läge&) { return !VäljarenSyns(); }, 10));
        KlickaNu(Markering(*val));
        // The server maps the picker: from then on it is on the screen.
        QElapsedTimer tid;
        tid.start();
        while (!VäljarenSyns()) ASSERT_LT(tid.elapsed(), 30000) << "demoväljaren kom inte upp";
        QThread::msleep(static_cast<unsigned long>(ms));
        KlickaNu(Mitt(rad->rekt));
        ASSERT_TRUE(AntaletBlir(QStringLiteral("1")));
        ASSERT_TRUE(TillbakaTillMenyn());
    }
    ASSERT_TRUE(möte) << "ingen uppgiftsrad ligger där alternativet står";

    for (const int gånger : {1, 2}) {
        SCOPED_TRACE(gånger == 1 ? "ett klick" : "dubbelklick");
        KlickaNu(*möte, gånger, 120);
        const auto rader = ListanSyns(kVäljare, kLista);
        ASSERT_TRUE(rader) << "demoväljaren öppnades inte";
        // The teacher's own click on the same point, after the double-click
        // time, chooses the row there; a click on another row afterwards
        // chooses that one. The list shows a row chosen at the press; once
        // it shows that one chosen and the program has had the release too,
        // every click before it has been handled: two rows chosen, not three.
        QThread::msleep(600);
        KlickaNu(*möte);
        const auto här = std::find_if(rader->begin(), rader->end(), [&](const Rad& r) { return r.rekt.contains(*möte); });
        const auto annan = std::find_if(rader->begin(), rader->end(), [&](const Rad& r) {
            return Uppgiftsrad(r) && !r.rekt.contains(*möte) && (här == rader->end() || r.nr != här->nr);
        });
        ASSERT_NE(annan, rader->end());
        QThread::msleep(600);
        KlickaNu(Mitt(annan->rekt));
        const auto l = s->VäntaPå(
            [&](const Läge& l) { return Värde(l, kVäljare, kLista) == QString::number(annan->nr) && !l.knappNere; },
            10);
        ASSERT_TRUE(l) << "raden " << annan->text.toStdString() << " blev inte vald";
        EXPECT_EQ(Text(*l, kVäljare, kAntal).trimmed().toStdString(), "2")
            << "klicket som öppnade demoväljaren valde en rad där";
        SparaSkärmen(gånger == 1 ? QStringLiteral("klick_oppnade") : QStringLiteral("dubbelklick_oppnade"));
        ASSERT_TRUE(TillbakaTillMenyn());
    }
}

// The page window loaded, hidden, by the colour window while the layout
// window shows the one-at-a-time display; a new run from the start menu to
// the graph tool's picture on paper: the page window shows one picture,
// with neither page buttons nor the worksheet's commands, and back goes to
// the graph tool. Read from the screen.
TEST_F(XKlick, GrafverktygetsSidfönsterEfterFärgerna) {
    const QString väljare = kVäljare, layout = QStringLiteral("frmLayout"), sidor = QStringLiteral("frmSidor");
    ASSERT_TRUE(TillStartmenyn());
    ASSERT_TRUE(KlickaPå(kMeny, kVal, true));
    ASSERT_TRUE(VäntaFönster(väljare));
    ASSERT_TRUE(KlickaRad(väljare, kLista, QRegularExpression(QStringLiteral("^\\s*Avläs analog klocka"))));
    ASSERT_TRUE(AntaletBlir(QStringLiteral("1")));
    ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdValtKlart")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("Ja"), QStringLiteral("Yes")}));
    ASSERT_TRUE(VäntaFönster(layout));
    ASSERT_EQ(Värde(s->Läs(), layout, QStringLiteral("OptEnITaget")), QStringLiteral("1"));
    ASSERT_TRUE(KlickaPå(layout, QStringLiteral("cmdFarger")));
    ASSERT_TRUE(VäntaFönster(QStringLiteral("frmFärger")));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmFärger"), QStringLiteral("cmdÄndra")));
    ASSERT_TRUE(VäntaFönster(QStringLiteral("frmFärger"), false));
    ASSERT_TRUE(VäntaFönster(layout));

    // Back to the start menu: the exercise list, the topic window, the menu.
    ASSERT_TRUE(KlickaPå(layout, QStringLiteral("cmdBacka4")));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmUppgifter"), QStringLiteral("cmdBacka3")));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmMoment"), QStringLiteral("cmdBacka2")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("OK")}));
    ASSERT_TRUE(VäntaFönster(kMeny));
    ASSERT_FALSE(s->Läs().Visas(sidor));

    const QString g = QStringLiteral("frmVäljKurva");
    ASSERT_TRUE(KlickaPå(kMeny, QStringLiteral("OptKurvor"), true));
    ASSERT_TRUE(KlickaPå(kMeny, QStringLiteral("cmdFortsätta1")));
    ASSERT_TRUE(VäntaFönster(g));
    ASSERT_TRUE(KlickaRad(g, QStringLiteral("lstKurvor"), QRegularExpression(QStringLiteral("^\\s*1\\D"))));
    for (const auto& [ruta, värde] : {std::pair{"txtKoeff(1)", "1"}, {"txtKoeff(2)", "0"}, {"txtKoeff(3)", "-2"}}) {
        ASSERT_TRUE(KlickaPå(g, QString::fromUtf8(ruta)));
        s->Skriv(QString::fromUtf8(värde));
    }
    ASSERT_TRUE(KlickaPå(g, QStringLiteral("cmdFortsätta11")));
    ASSERT_TRUE(VäntaFönster(sidor));
    // Once the picture is on the screen the window is laid out: the
    // buttons it shows are those of one picture.
    ASSERT_FALSE(SkärmenVisar(sidor, QStringLiteral("pctSida")).isEmpty());
    SparaSkärmen(QStringLiteral("grafverktyget_efter_farger"));
    const Läge l = s->Läs();
    std::vector<std::string> knappar;
    for (const Kontrollplats& k : l.kontroller)
        if (k.fönster == sidor && k.namn.startsWith(QLatin1String("cmd")) && k.namn != QLatin1String("cmdSkrivUt"))
            knappar.push_back(k.text.toStdString());
    std::sort(knappar.begin(), knappar.end());
    const std::vector<std::string> väntade = {"All hjälp", "Avsluta programmet", "Hjälp här", "Till föregående meny"};
    EXPECT_EQ(knappar, väntade);
    EXPECT_NE(l.Kontroll(sidor, QStringLiteral("cmdSkrivUt")), nullptr) << "utskriftsknappen syns inte";

    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdBacka5")));
    ASSERT_TRUE(VäntaFönster(g));
    EXPECT_TRUE(s->VäntaPå([&](const Läge& l) { return !l.Visas(sidor); }, 10)) << "sidfönstret är kvar";
}

}  // namespace
}  // namespace zok::xtest
