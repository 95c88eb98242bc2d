// Every window's layout on the X server, at 1280 x 1024 and 1920 x 1080: each
// window reached as the teacher reaches it (those no click opens by the test
// program, fonsterprov.cpp), and in it, as the program's test hook reports
// the shown controls, no control's rectangle over another's (a label counts
// by its caption's ink, a frame and what it holds are left aside), every
// caption whole inside its control, in rows none of which holds one short
// word between two others, captions of one kind in one size and no one-row
// box's text made smaller than the window's smallest label caption (see
// tests/support/lagerkontroll.h). Pictures of every window checked are kept
// under artefakter/xskarm/lager_*.png.
#include "core/ritverktygsval.h"
#include "tests/support/lagerkontroll.h"
#include "tests/xskarm/xfixtur.h"

#include <cctype>
#include <set>
#include <string>
#include <tuple>

namespace zok::xtest {
namespace {

using test::Lagd;
using test::Visad;

// The window's controls as the check takes them, from the hook's record.
void Lägg(const Läge& l, const QString& fönster, std::vector<Lagd>& kontroller, std::vector<Visad>& rubriker,
          std::vector<Visad>& rutor) {
    const Fönsterplats* f = l.Fönster(fönster);
    const QRect inre = f ? f->inre : QRect();
    for (const Kontrollplats& k : l.kontroller) {
        if (k.fönster != fönster) continue;
        Lagd lagd{k.namn, k.behållare == QLatin1String("-") ? QString() : k.behållare, k.rekt,
                  k.slag == QLatin1String("etikett"), {},
                  k.slag == QLatin1String("bild") && !inre.isEmpty() && k.rekt.contains(inre)};
        for (const Rubrikplats& r : l.rubriker)
            if (r.fönster == fönster && r.namn == k.namn) {
                if (lagd.etikett) lagd.bläck = r.bläck;
                rubriker.push_back({k.namn, k.rekt, r.bläck, r.rader, r.bredder, k.slag, r.satt, r.punkter, r.yta, r.fri,
                                    r.familj, r.storlek});
            }
        for (const Rutetext& r : l.rutetexter)
            if (r.fönster == fönster && r.namn == k.namn)
                rutor.push_back({k.namn, k.rekt, {}, {k.text}, {}, k.slag, 0, 0, r.yta, r.fri, {}, r.storlek, r.satt});
        kontroller.push_back(lagd);
    }
}

// What the hook reports of the window's controls and captions, to see it
// stand still.
QString Avtryck(const Läge& l, const QString& fönster) {
    QString a;
    for (const Kontrollplats& k : l.kontroller)
        if (k.fönster == fönster)
            a += k.namn + QStringLiteral("%1,%2,%3,%4;").arg(k.rekt.x()).arg(k.rekt.y()).arg(k.rekt.width()).arg(k.rekt.height());
    for (const Rubrikplats& r : l.rubriker)
        if (r.fönster == fönster) a += r.namn + r.rader.join(QLatin1Char('/')) + QString::number(r.bläck.width());
    return a;
}

class XLager : public XSkärm {
protected:
    void TearDown() override {
        if (m_igång && !HasFatalFailure()) {
            EXPECT_GE(m_granskade, m_minst) << "för få fönster granskade";
            EXPECT_TRUE(m_fel.isEmpty()) << m_fel.size() << " fel:\n" << m_fel.join(QLatin1Char('\n')).toStdString();
        }
        XSkärm::TearDown();
    }

    QString Storlek() const { return QStringLiteral("%1x%2").arg(m_skärm.width()).arg(m_skärm.height()); }

    // The window, once it is shown and what the hook reports of it stands
    // still (two readings alike), checked; a picture of the screen kept.
    // Gives the faults found (also kept for the test's end).
    QStringList Granska(const QString& fönster, const QString& bild = {}) {
        QString förra;
        const auto l = s->VäntaPå([&](const Läge& l) {
            if (!l.Visas(fönster)) return false;
            const QString nu = Avtryck(l, fönster);
            const bool stilla = !nu.isEmpty() && nu == förra;
            förra = nu;
            return stilla;
        });
        if (!l) {
            ADD_FAILURE() << fönster.toStdString() << " visas inte eller står inte still";
            return {};
        }
        // The screen as the hook's record stands, read for the texts' ink.
        const QImage skärmen = s->Skärmbild();
        const QString mapp = QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/xskarm");
        QDir().mkpath(mapp);
        skärmen.save(mapp + QStringLiteral("/lager_") + (bild.isEmpty() ? fönster : bild) + QLatin1Char('_') + Storlek() +
                     QStringLiteral(".png"));
        ++m_granskade;
        std::vector<Lagd> kontroller;
        std::vector<Visad> rubriker, rutor;
        Lägg(*l, fönster, kontroller, rubriker, rutor);
        QStringList fel;
        const QString vem = Storlek() + QLatin1Char(' ') + (bild.isEmpty() ? fönster : bild) + QStringLiteral(": ");
        for (const QString& e : test::Överlapp(kontroller)) fel << vem + e;
        for (const Visad& v : rubriker)
            for (const QString& e : test::Rubrikfel(v)) fel << vem + e;
        for (const QString& e : test::Storleksfel(rubriker)) fel << vem + e;
        for (const QString& e : test::Slagfel(rubriker)) fel << vem + e;
        for (const QString& e : test::Golvfel(rubriker, rutor)) fel << vem + e;
        for (const QString& e : test::Skärfel(skärmen, rubriker)) fel << vem + e;
        for (const QString& e : test::Skärfel(skärmen, rutor)) fel << vem + e;
        std::cerr << (vem + QStringLiteral("%1 kontroller, %2 texter, %3 fel\n")
                               .arg(kontroller.size())
                               .arg(rubriker.size())
                               .arg(fel.size()))
                         .toStdString();
        m_fel << fel;
        return fel;
    }

    // Waits until the control is shown (visa) or hidden in the window.
    bool VäntaKontroll(const QString& fönster, const QString& kontroll, bool visa = true) {
        const bool ok = s->VäntaPå([&](const Läge& l) { return (l.Kontroll(fönster, kontroll) != nullptr) == visa; })
                            .has_value();
        EXPECT_TRUE(ok) << (fönster + QLatin1Char('.') + kontroll).toStdString()
                        << (visa ? " visas inte" : " visas fortfarande");
        return ok;
    }

    QStringList m_fel;
    int m_granskade = 0, m_minst = 1;
};

class XLagerSkärmar : public XLager, public ::testing::WithParamInterface<QSize> {
protected:
    QSize Skärm() const override { return GetParam(); }
};

// The first window, the start menu with and without its news box, and the
// windows the start menu opens directly, each left by its back button;
// the coefficient service with a kind of task chosen, the saved selections
// with each task, the presentation and the help window.
TEST_P(XLagerSkärmar, StartmenynsFönster) {
    m_minst = 18;
    Granska(QStringLiteral("frmVäljEnhet"));
    ASSERT_TRUE(TillStartmenyn());
    const QString meny = QStringLiteral("frmVälkommen");
    Granska(meny);
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("cmdVisaNyttNu")));
    ASSERT_TRUE(VäntaKontroll(meny, QStringLiteral("txtNyttNu")));
    Granska(meny, QStringLiteral("frmVälkommen_nytt"));
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("cmdVisaNyttNu")));
    ASSERT_TRUE(VäntaKontroll(meny, QStringLiteral("txtNyttNu"), false));
    GenomStartmenynsFönster([&](const QString& fönster) {
        Granska(fönster);
        if (fönster == QLatin1String("frmKoefficientservice")) {
            ASSERT_TRUE(KlickaPå(fönster, QStringLiteral("optFunktion"), true));
            ASSERT_TRUE(KlickaPå(fönster, QStringLiteral("optEF(1)"), true));
            ASSERT_TRUE(s->VäntaPå(
                [&](const Läge& l) { return Värde(l, fönster, QStringLiteral("optEF(1)")) == QLatin1String("1"); }));
            Granska(fönster, QStringLiteral("frmKoefficientservice_funktion"));
            ASSERT_TRUE(KlickaPå(fönster, QStringLiteral("optEkvation"), true));
            ASSERT_TRUE(s->VäntaPå(
                [&](const Läge& l) { return Värde(l, fönster, QStringLiteral("optEkvation")) == QLatin1String("1"); }));
            Granska(fönster, QStringLiteral("frmKoefficientservice_ekvation"));
        }
        if (fönster == QStringLiteral("frmSparaHämtaTaBortVal"))
            // Saving stands greyed from the start menu; the page window's
            // test saves.
            for (const char* val : {"optHämta", "optBytNamn", "optTaBort"}) {
                ASSERT_TRUE(KlickaPå(fönster, QString::fromUtf8(val), true));
                ASSERT_TRUE(s->VäntaPå(
                    [&](const Läge& l) { return Värde(l, fönster, QString::fromUtf8(val)) == QLatin1String("1"); }));
                Granska(fönster, fönster + QLatin1Char('_') + QString::fromUtf8(val));
            }
    });
    if (HasFatalFailure()) return;
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("cmdOmZOK")));
    ASSERT_TRUE(VäntaFönster(QStringLiteral("frmVadArZOK")));
    Granska(QStringLiteral("frmVadArZOK"));
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmVadArZOK"), QStringLiteral("cmdBacka")));
    ASSERT_TRUE(VäntaFönster(meny));
    ASSERT_TRUE(KlickaPå(meny, QStringLiteral("cmdHjälp")));
    ASSERT_TRUE(VäntaFönster(QStringLiteral("frmHjälp")));
    Granska(QStringLiteral("frmHjälp"));
}

// The drawing-tool chooser and each of its tools with its example; the
// histogram emptied too, the line chart with each of its column kinds, the
// stem-and-leaf tool with a demonstration set's explanations, and the
// histogram's figure on the page window, which offers printing only.
TEST_P(XLagerSkärmar, Ritverktygen) {
    m_minst = kRitVerktygAntal + 6;
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("optRitaDiagramGeometri")));
    const QString väljare = QStringLiteral("frmRitaGeometriochDiagram");
    ASSERT_TRUE(VäntaFönster(väljare));
    Granska(väljare);
    for (int n = 1; n <= kRitVerktygAntal; ++n) {
        const QString verktyg = RitverktygFönster(n);
        SCOPED_TRACE(verktyg.toStdString());
        ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("optVälj(%1)").arg(n), true));
        ASSERT_TRUE(KlickaPå(väljare, QStringLiteral("cmdFortsätta")));
        ASSERT_TRUE(VäntaFönster(verktyg));
        Granska(verktyg, verktyg + QStringLiteral("_%1").arg(n));
        if (verktyg == QLatin1String("frmRitaHistogram")) {
            // Its figure on the page window: the print button alone, with
            // no count of variants beside it.
            ASSERT_TRUE(KlickaPå(verktyg, QStringLiteral("cmdFörhandsgranska")));
            ASSERT_TRUE(KlickaPå(verktyg, QStringLiteral("cmdFortsätta")));
            const QString sidor = QStringLiteral("frmSidor");
            ASSERT_TRUE(VäntaFönster(sidor));
            Granska(sidor, QStringLiteral("frmSidor_ritverktyg"));
            const Läge nu = s->Läs();
            EXPECT_EQ(Text(nu, sidor, QStringLiteral("cmdSkrivUt")).toStdString(), "Skriv ut ");
            EXPECT_EQ(nu.Kontroll(sidor, QStringLiteral("txtAntalVarianter")), nullptr);
            ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdBacka5")));
            ASSERT_TRUE(VäntaFönster(verktyg));
            ASSERT_TRUE(KlickaPå(verktyg, QStringLiteral("cmdRensa")));
            ASSERT_TRUE(s->VäntaPå([&](const Läge& l) {
                const Kontrollplats* k = l.Kontroll(verktyg, QStringLiteral("txtS(1)"));
                return k && k->text.isEmpty();
            }));
            Granska(verktyg, QStringLiteral("frmRitaHistogram_tomt"));
        }
        if (verktyg == QLatin1String("frmStambladsdiagram")) {
            // The third demonstration set (negative decimals) sorted, with
            // its median's and quartiles' explanations.
            ASSERT_TRUE(KlickaPå(verktyg, QStringLiteral("optDemo(3)"), true));
            ASSERT_TRUE(s->VäntaPå(
                [&](const Läge& l) { return Värde(l, verktyg, QStringLiteral("optDemo(3)")) == QLatin1String("1"); }));
            ASSERT_TRUE(KlickaPå(verktyg, QStringLiteral("cmdTestaDemo")));
            ASSERT_TRUE(s->VäntaPå([&](const Läge& l) { return !Text(l, verktyg, QStringLiteral("Text1(1)")).isEmpty(); }));
            for (const char* knapp : {"cmdSortera", "cmdVisaMedian", "cmdNedreKv", "cmdVisaÖvreKv"})
                ASSERT_TRUE(KlickaPå(verktyg, QString::fromUtf8(knapp)));
            ASSERT_TRUE(s->VäntaPå([&](const Läge& l) { return !Text(l, verktyg, QStringLiteral("lblÖvrekv4")).isEmpty(); }));
            Granska(verktyg, QStringLiteral("frmStambladsdiagram_förklaringar"));
        }
        if (verktyg == QLatin1String("frmRitaLinjeDiagram") && n == 6)
            for (const char* val : {"optText", "optSkala"}) {
                ASSERT_TRUE(KlickaPå(verktyg, QString::fromLatin1(val), true));
                ASSERT_TRUE(s->VäntaPå(
                    [&](const Läge& l) { return Värde(l, verktyg, QString::fromLatin1(val)) == QLatin1String("1"); }));
                Granska(verktyg, verktyg + QLatin1Char('_') + QString::fromLatin1(val));
            }
        ASSERT_TRUE(KlickaPå(verktyg, QStringLiteral("cmdBacka")));
        ASSERT_TRUE(SvaraDialog({QStringLiteral("OK")}));
        ASSERT_TRUE(VäntaFönster(väljare));
    }
}

// The teacher's path from the topic window through the exercise window (and
// a capability's window), the layout window and its colours to the page
// window and the editing of an exercise.
TEST_P(XLagerSkärmar, VägenTillSidfönstret) {
    m_minst = 8;
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("OptUppgifter")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("Ja"), QStringLiteral("Yes")}));
    const QString moment = QStringLiteral("frmMoment");
    ASSERT_TRUE(VäntaFönster(moment));
    Granska(moment);
    ASSERT_TRUE(KlickaRad(moment, QStringLiteral("lstMoment"), QRegularExpression(QStringLiteral("^\\s*28\\D"))));
    if (Värde(s->Läs(), moment, QStringLiteral("OptVäljSjälv")) != QLatin1String("1")) {
        ASSERT_TRUE(KlickaPå(moment, QStringLiteral("OptVäljSjälv"), true));
    }
    ASSERT_TRUE(KlickaPå(moment, QStringLiteral("cmdFortsätta2")));
    const QString u = QStringLiteral("frmUppgifter");
    ASSERT_TRUE(VäntaFönster(u));
    ASSERT_TRUE(KlickaRad(u, QStringLiteral("lstUppgifter"), QRegularExpression(QStringLiteral("^\\s*1\\D"))));
    ASSERT_TRUE(KlickaPå(u, QStringLiteral("cmdAcceptera")));
    ASSERT_TRUE(s->VäntaPå(
        [&](const Läge& l) { return Text(l, u, QStringLiteral("txtTotaltAntal")).trimmed() == QLatin1String("1"); }));
    Granska(u);
    ASSERT_TRUE(KlickaPå(u, QStringLiteral("CmdBegrepp")));
    const QString förmåga = QStringLiteral("frmFormagorna");
    ASSERT_TRUE(VäntaFönster(förmåga));
    Granska(förmåga);
    s->Tangent(QStringLiteral("Escape"));
    ASSERT_TRUE(VäntaFönster(förmåga, false));
    ASSERT_TRUE(KlickaPå(u, QStringLiteral("cmdFortsätta3")));
    const QString layout = QStringLiteral("frmLayout");
    ASSERT_TRUE(VäntaFönster(layout));
    Granska(layout);
    ASSERT_TRUE(KlickaPå(layout, QStringLiteral("OptEnITaget"), true));
    ASSERT_TRUE(KlickaPå(layout, QStringLiteral("cmdFarger")));
    const QString färger = QStringLiteral("frmFärger");
    ASSERT_TRUE(VäntaFönster(färger));
    Granska(färger);
    ASSERT_TRUE(KlickaPå(färger, QStringLiteral("cmdÄndra")));
    ASSERT_TRUE(KlickaPå(layout, QStringLiteral("OptKolumner"), true));
    ASSERT_TRUE(KlickaPå(layout, QStringLiteral("cmdFortsätta4")));
    const QString sidor = QStringLiteral("frmSidor");
    ASSERT_TRUE(VäntaFönster(sidor));
    Granska(sidor);
    // A worksheet prints as many variants as the box beside the button asks.
    const Läge nu = s->Läs();
    EXPECT_NE(nu.Kontroll(sidor, QStringLiteral("txtAntalVarianter")), nullptr);
    EXPECT_TRUE(Text(nu, sidor, QStringLiteral("cmdSkrivUt")).contains(QStringLiteral("(önskat antal varianter)")));
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdRedigera")));
    const QString nummer = QStringLiteral("frmRedigeraNummer");
    ASSERT_TRUE(VäntaFönster(nummer));
    Granska(nummer);
    ASSERT_TRUE(KlickaPå(nummer, QStringLiteral("txtNummer")));
    s->Skriv(QStringLiteral("1"));
    ASSERT_TRUE(KlickaPå(nummer, QStringLiteral("cmdFortsätt")));
    ASSERT_TRUE(VäntaFönster(QStringLiteral("frmRedigera")));
    Granska(QStringLiteral("frmRedigera"));
}

// The page window's small windows: moving and removing exercises, the
// answer-sheet choice its printing opens (left by Esc) and saving the
// selection.
TEST_P(XLagerSkärmar, SidfönstretsSmåFönster) {
    m_minst = 4;
    ASSERT_TRUE(TillLayoutfönstret());
    ASSERT_TRUE(KlickaPå(QStringLiteral("frmLayout"), QStringLiteral("cmdFortsätta4")));
    const QString sidor = QStringLiteral("frmSidor"), diverse = QStringLiteral("frmDiverse");
    ASSERT_TRUE(VäntaFönster(sidor));
    const struct {
        const char *knapp, *ruta, *avbryt;
    } former[] = {{"cmdBytPlatsUppgift", "txtNyttNummer", "cmdAvbrytBytNummer"},
                  {"cmdTaBort", "txt1", "cmdAvbrytTaBort"}};
    for (const auto& f : former) {
        SCOPED_TRACE(f.knapp);
        ASSERT_TRUE(KlickaPå(sidor, QString::fromUtf8(f.knapp)));
        ASSERT_TRUE(VäntaFönster(diverse));
        ASSERT_TRUE(VäntaKontroll(diverse, QString::fromUtf8(f.ruta)));
        Granska(diverse, diverse + QLatin1Char('_') + QString::fromUtf8(f.knapp));
        ASSERT_TRUE(KlickaPå(diverse, QString::fromUtf8(f.avbryt)));
        ASSERT_TRUE(VäntaFönster(diverse, false));
    }
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdSkrivUt")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("Ja"), QStringLiteral("Yes")}));
    const QString facit = QStringLiteral("frmFacitalternativ");
    ASSERT_TRUE(VäntaFönster(facit));
    Granska(facit);
    s->Tangent(QStringLiteral("Escape"));
    ASSERT_TRUE(VäntaFönster(facit, false));
    ASSERT_TRUE(VäntaFönster(sidor));
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdSparaValen")));
    const QString spara = QStringLiteral("frmSparaHämtaTaBortVal");
    ASSERT_TRUE(VäntaFönster(spara));
    ASSERT_TRUE(KlickaPå(spara, QStringLiteral("optSpara"), true));
    ASSERT_TRUE(VäntaKontroll(spara, QStringLiteral("txtFilS")));
    Granska(spara, QStringLiteral("frmSparaHämtaTaBortVal_optSpara"));
}

// The mental-arithmetic menu from topic 35, its two drills and the diamond
// diagnoses.
TEST_P(XLagerSkärmar, Huvudräkningen) {
    m_minst = 4;
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("OptUppgifter")));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("Ja"), QStringLiteral("Yes")}));
    const QString moment = QStringLiteral("frmMoment");
    ASSERT_TRUE(VäntaFönster(moment));
    ASSERT_TRUE(KlickaRad(moment, QStringLiteral("lstMoment"), QRegularExpression(QStringLiteral("^\\s*35\\D"))));
    if (Värde(s->Läs(), moment, QStringLiteral("OptVäljSjälv")) != QLatin1String("1")) {
        ASSERT_TRUE(KlickaPå(moment, QStringLiteral("OptVäljSjälv"), true));
    }
    ASSERT_TRUE(KlickaPå(moment, QStringLiteral("cmdFortsätta2")));
    const QString meny = QStringLiteral("frmVäljHuvudräkning");
    ASSERT_TRUE(VäntaFönster(meny));
    Granska(meny);
    const struct {
        const char *val, *knapp, *fönster, *tillbaka;
    } vägar[] = {{"Op1", "cmdFortsätt", "frmAdditionSubtraktion", "frmVäljHuvudräkning"},
                 {"Op2", "cmdFortsätt", "frmMultiplikationstabellen", "frmVäljHuvudräkning"},
                 {nullptr, "cmdDiagnos", "frmDiamant", "frmMoment"}};
    for (const auto& v : vägar) {
        const QString fönster = QString::fromUtf8(v.fönster);
        SCOPED_TRACE(v.fönster);
        if (v.val) {
            ASSERT_TRUE(KlickaPå(meny, QString::fromUtf8(v.val), true));
        }
        ASSERT_TRUE(KlickaPå(meny, QString::fromUtf8(v.knapp)));
        ASSERT_TRUE(VäntaFönster(fönster));
        Granska(fönster);
        ASSERT_TRUE(KlickaPå(fönster, QStringLiteral("cmdBacka")));
        ASSERT_TRUE(VäntaFönster(QString::fromUtf8(v.tillbaka)));
    }
}

// The graph tool with a curve, its picture on the page window (which offers
// printing only: "Skriv ut " and no count of variants), and the tool again.
TEST_P(XLagerSkärmar, GrafverktygetOchDessSidfönster) {
    m_minst = 3;
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("OptKurvor")));
    const QString g = QStringLiteral("frmVäljKurva");
    ASSERT_TRUE(VäntaFönster(g));
    ASSERT_TRUE(KlickaRad(g, QStringLiteral("lstKurvor"), QRegularExpression(QStringLiteral("^\\s*1\\D"))));
    for (const auto& [ruta, värde] : {std::pair{"txtKoeff(1)", "-1"}, {"txtKoeff(2)", "-4"}, {"txtKoeff(3)", "0"}}) {
        ASSERT_TRUE(KlickaPå(g, QString::fromUtf8(ruta)));
        s->Skriv(QString::fromUtf8(värde));
    }
    ASSERT_TRUE(KlickaPå(g, QStringLiteral("cmdVisaMedKoeff")));
    Granska(g, QStringLiteral("frmVäljKurva_kurva"));
    ASSERT_TRUE(KlickaPå(g, QStringLiteral("cmdFortsätta11")));
    const QString sidor = QStringLiteral("frmSidor");
    ASSERT_TRUE(VäntaFönster(sidor));
    Granska(sidor, QStringLiteral("frmSidor_graf"));
    const Läge nu = s->Läs();
    EXPECT_EQ(Text(nu, sidor, QStringLiteral("cmdSkrivUt")).toStdString(), "Skriv ut ");
    EXPECT_EQ(nu.Kontroll(sidor, QStringLiteral("txtAntalVarianter")), nullptr);
    ASSERT_TRUE(KlickaPå(sidor, QStringLiteral("cmdBacka5")));
    ASSERT_TRUE(VäntaFönster(g));
    Granska(g, QStringLiteral("frmVäljKurva_igen"));
}

INSTANTIATE_TEST_SUITE_P(Skärmar, XLagerSkärmar, ::testing::Values(QSize(1280, 1024), QSize(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// The windows no teacher's click opens, each opened first by the test
// program as its opener would, on both screens.
class XLagerUtanVäg : public XLager, public ::testing::WithParamInterface<std::tuple<const char*, QSize>> {
protected:
    QString Fönstret() const { return QString::fromUtf8(std::get<0>(GetParam())); }
    QSize Skärm() const override { return std::get<1>(GetParam()); }
    QString FörstaFönstret() const override { return Fönstret(); }
    QProcessEnvironment Bussmiljö() const override {
        QProcessEnvironment m;
        m.insert(QStringLiteral("ZOK_XTEST_PROGRAMFIL"), QStringLiteral(ZOK_FONSTERPROV));
        m.insert(QStringLiteral("ZOK_XTEST_FONSTER"), Fönstret());
        return m;
    }
};

TEST_P(XLagerUtanVäg, UtanKontrollerÖverVarandraOchMedHelaTexter) { Granska(Fönstret()); }

INSTANTIATE_TEST_SUITE_P(
    Fönster, XLagerUtanVäg,
    ::testing::Combine(::testing::Values("frmUtDiagram", "frmUTGeometri", "frmUtKoordinatsystem", "frmUTLikformighet",
                                         "frmUTVolymKroppar", "frmTestaOutPut", "frmTestaModule3", "frmRubrikförslag",
                                         "frmVisningPåSkärmen"),
                       ::testing::Values(QSize(1280, 1024), QSize(1920, 1080))),
    [](const auto& info) {
        // Test names are ASCII: the window's name without its å, ä, ö.
        std::string namn;
        for (const char c : std::string(std::get<0>(info.param)))
            if (std::isalnum(static_cast<unsigned char>(c))) namn += c;
        return namn + "_" + std::to_string(std::get<1>(info.param).width()) + "x" +
               std::to_string(std::get<1>(info.param).height());
    });

// The check on the server catches a control laid over another: the test
// program moves the window-size window's box for the move to the right
// onto the box of the size, half a box down, and the check names that pair.
// The window-size window in the test program with the fault the variable
// fel names planted.
class XLagerMedFel : public XLager {
protected:
    explicit XLagerMedFel(const char* fel) : m_felvariabel(QString::fromLatin1(fel)) {}
    QString FörstaFönstret() const override { return QStringLiteral("frmVisningPåSkärmen"); }
    QProcessEnvironment Bussmiljö() const override {
        QProcessEnvironment m;
        m.insert(QStringLiteral("ZOK_XTEST_PROGRAMFIL"), QStringLiteral(ZOK_FONSTERPROV));
        m.insert(QStringLiteral("ZOK_XTEST_FONSTER"), QStringLiteral("frmVisningPåSkärmen"));
        m.insert(m_felvariabel, QStringLiteral("1"));
        return m;
    }

private:
    QString m_felvariabel;
};

class XLagerPlanterat : public XLagerMedFel {
protected:
    XLagerPlanterat() : XLagerMedFel("ZOK_XTEST_OVERLAPP") {}
};

TEST_F(XLagerPlanterat, KontrollenSerEnRutaÖverEnAnnan) {
    const QStringList fel = Granska(QStringLiteral("frmVisningPåSkärmen"), QStringLiteral("planterat"));
    ASSERT_EQ(fel.size(), 1) << fel.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fel.front().contains(QStringLiteral("txtHöger (")) && fel.front().contains(QStringLiteral("txtProcent (")))
        << fel.front().toStdString();
    // The fault found is the planted one: the test itself passes.
    m_fel.clear();
}

// The check on the server sees a caption just visibly smaller than the
// others of its kind and a box's text cut at its border by two dots: the
// test program sets the window-size window's test button's caption as large
// as it can be with small letters a dot and 15 % lower than the other
// buttons', and makes the box of the size two dots narrower than the
// narrowest that shows its "-0,023" whole.
class XLagerSmalt : public XLagerMedFel {
protected:
    XLagerSmalt() : XLagerMedFel("ZOK_XTEST_SMAL") {}
};

TEST_F(XLagerSmalt, KontrollenSerEnMindreRubrikOchEnAvskurenText) {
    // The planted state stands once the box holds its text.
    ASSERT_TRUE(s->VäntaPå([](const Läge& l) {
        const Kontrollplats* k = l.Kontroll(QStringLiteral("frmVisningPåSkärmen"), QStringLiteral("txtProcent"));
        return k && k->text == QLatin1String("-0,023");
    }));
    const QStringList fel = Granska(QStringLiteral("frmVisningPåSkärmen"), QStringLiteral("planterat_smalt"));
    const QStringList mindre = fel.filter(QStringLiteral("små bokstäver")), skurna = fel.filter(QStringLiteral("skärs av vid kanten"));
    ASSERT_EQ(mindre.size(), 1) << fel.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(mindre.front().contains(QStringLiteral(": cmdProva \""))) << mindre.front().toStdString();
    ASSERT_EQ(skurna.size(), 1) << fel.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(skurna.front().contains(QStringLiteral(": txtProcent \""))) << skurna.front().toStdString();
    // The faults found are the planted ones: the test itself passes.
    m_fel.clear();
}

// The check on the server sees captions of one kind in two sizes and a
// box's text made smaller than the window's smallest caption, each just
// past its limit: the test program sets the window-size window's caption of
// the move down 2 % smaller than the two others of its kind and the box of
// the move to the right a step below the smallest label's caption, and the
// box of the move down as large as that caption, which passes.
class XLagerStorlekar : public XLagerMedFel {
protected:
    XLagerStorlekar() : XLagerMedFel("ZOK_XTEST_STORLEKAR") {}
};

TEST_F(XLagerStorlekar, KontrollenSerOlikaStorlekarISlagetOchEnRutaUnderGolvet) {
    const QString fönster = QStringLiteral("frmVisningPåSkärmen");
    // The planted state stands once the hook reports the box of the move to
    // the right smaller than the smallest caption.
    ASSERT_TRUE(s->VäntaPå([&](const Läge& l) {
        double ner = 0, höger = 0;
        for (const Rubrikplats& r : l.rubriker)
            if (r.fönster == fönster && r.namn == QLatin1String("lblProcentNer")) ner = r.storlek;
        for (const Rutetext& r : l.rutetexter)
            if (r.fönster == fönster && r.namn == QStringLiteral("txtHöger")) höger = r.storlek;
        return ner > 0 && höger > 0 && höger < ner;
    }));
    const QStringList fel = Granska(fönster, QStringLiteral("planterat_storlekar"));
    const QStringList slag = fel.filter(QStringLiteral("av samma slag")),
                      golv = fel.filter(QStringLiteral("fönstrets minsta etikett"));
    EXPECT_EQ(fel.size(), 2) << fel.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(slag.size(), 1) << fel.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(slag.front().contains(QStringLiteral(": lblProcentNer \""))) << slag.front().toStdString();
    ASSERT_EQ(golv.size(), 1) << fel.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(golv.front().contains(QStringLiteral(": txtHöger \""))) << golv.front().toStdString();
    // The faults found are the planted ones: the test itself passes.
    m_fel.clear();
}

}  // namespace
}  // namespace zok::xtest
