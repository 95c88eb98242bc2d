// Every window of the program at two screen sizes, opened as the teacher
// meets it, checked for what the teacher reaches with the mouse and keys:
//
//  - the widget under the centre of every visible, enabled control that takes
//    input (buttons, boxes, lists, check boxes, option buttons) is that
//    control or a part of it, so a click in its middle reaches it;
//  - the window's frame lies inside the screen;
//  - a locked text box refuses typing;
//  - captions keep one proportion to their controls at both sizes.
//
// Beside it: the tab order of the windows that have one of their own, Esc
// in the dialogs and Enter in a one-row box of a window with a default
// button.
#include "tests/output/utfixtur.h"
#include "tests/support/mus.h"

#include "core/ritverktygsval.h"
#include "devtools/bench/frmtestamodule3.h"
#include "devtools/output/frmtestaoutput.h"
#include "drills/diagnosis/frmdiamant.h"
#include "drills/quick/frmmultiplikationstabellen.h"
#include "drills/tables/frmadditionsubtraktion.h"
#include "help/frmvadarzok.h"
#include "output/frmdiverse.h"
#include "output/frmfarger.h"
#include "output/frmredigera.h"
#include "output/frmrubrikforslag.h"
#include "output/frmsparahamtatabortval.h"
#include "output/frmvisningpaskarmen.h"
#include "start/frmformagorna.h"
#include "start/frminnehall.h"
#include "start/frmlararhjalp.h"
#include "start/frmsnabbslumpning.h"
#include "start/frmuppgifter.h"
#include "start/frmvaljenhet.h"
#include "start/frmvaljhuvudrakning.h"
#include "start/frmvalkommen.h"
#include "tools/cheatsheets/frmlathundar.h"
#include "tools/coefficients/frmkoefficientservice.h"
#include "tools/formula/frmskrivmatematikuttryck.h"
#include "tools/graph/frmvaljkurva.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <map>
#include <set>

namespace zok::test {
namespace {

class Provskärm final : public Skärmkälla {
public:
    QSize punkter{1280, 1024};
    Skärmmått Mått() const override { return {punkter.width() * 15.0, punkter.height() * 15.0}; }
};

// Whether the frame f of a window lies on the screen s: wholly, or, for a
// window whose inner area is itself as wide (high) as the screen, from the
// screen's left (top) edge, title bar and left border on the screen; only the
// far borders can then reach beyond it.
bool RamenPåSkärmen(const QRect& f, const QRect& inre, const QRect& s) {
    const bool breddOk = (f.left() >= s.left() && f.right() <= s.right()) ||
                         (inre.width() >= s.width() && f.left() == s.left());
    const bool höjdOk = (f.top() >= s.top() && f.bottom() <= s.bottom()) ||
                        (inre.height() + (inre.top() - f.top()) > s.height() && f.top() == s.top());
    return breddOk && höjdOk;
}

// How a window is reached, from a fresh start of the program.
struct Väg {
    QString namn;
    std::function<Formulär*()> öppna;
};

class Åtkomstfixtur : public Utdatatest {
protected:
    void SetUp() override {
        Utdatatest::SetUp();
        SättSkärm(&provskärm);
    }

    // The way to the window of the name.
    Formulär* Öppna(const QString& namn) {
        for (const Väg& v : Vägar())
            if (v.namn == namn) {
                Förbered();
                return v.öppna();
            }
        ADD_FAILURE() << "ingen väg till " << namn.toStdString();
        return nullptr;
    }

    // The controls the focus visits from the one that has it when the window
    // shows, Tab by Tab, until it comes back or after antal steps.
    static QStringList Tabba(Formulär& f, int antal) {
        QWidget* fönster = f.Widget();
        fönster->activateWindow();
        QApplication::setActiveWindow(fönster);
        QCoreApplication::processEvents();
        QStringList besökta;
        for (int i = 0; i < antal; ++i) {
            QWidget* fokus = fönster->focusWidget();
            if (!fokus) break;
            Kontroll* k = Ägare(f, fokus);
            besökta << (k ? k->Namn() : QString::fromLatin1(fokus->metaObject()->className()));
            QTest::keyClick(fokus, Qt::Key_Tab);
        }
        return besökta;
    }

    // A fresh program at the screen size: every window unloaded, the
    // metrics of the working-drive window.
    void Förbered() {
        ÅterställAllt();
        RegistreraMomentgeneratorer();
        RegistreraStartfönstren();
        BeräknaFönstermått();
        BeräknaTypstorlekar();
        BeräknaFontFaktor();
        BeräknaNettomått();
        Fönster<frmVäljEnhet>().Load();
    }

    static frmVälkommen& Meny() {
        frmVälkommen& m = Fönster<frmVälkommen>();
        m.Load();
        m.Show();
        return m;
    }

    // The start menu's path of the option.
    static Formulär* MenyVal(Alternativ frmVälkommen::*val, Formulär& mål) {
        frmVälkommen& m = Meny();
        (m.*val).Klicka();
        m.cmdFortsätta1.Klicka();
        return &mål;
    }

    // The page window over four percent exercises.
    static frmSidor& Sidorna() {
        VäljProcent({2, 9, 4, 13});
        return TillSidorna();
    }

    template <class F>
    static Formulär* Visa() {
        F& f = Fönster<F>();
        f.Load();
        f.Show();
        return &f;
    }

    std::vector<Väg> Vägar() {
        std::vector<Väg> v = {
            {QStringLiteral("frmVäljEnhet"), [] { return Visa<frmVäljEnhet>(); }},
            {QStringLiteral("frmVälkommen"), [] { return &Meny(); }},
            {QStringLiteral("frmHjälp"),
             [] {
                 Meny().cmdHjälp.Klicka();
                 return &Fönster<frmHjälp>();
             }},
            {QStringLiteral("frmVadArZOK"),
             [] {
                 Meny().cmdOmZOK.Klicka();
                 return &Fönster<frmVadArZOK>();
             }},
            {QStringLiteral("frmMoment"), [] { return Visa<frmMoment>(); }},
            {QStringLiteral("frmUppgifter"),
             [] {
                 Sidor().AktuelltMoment = 47;
                 FyllUppgiftslistan(47);
                 return Visa<frmUppgifter>();
             }},
            {QStringLiteral("frmFormagorna"),
             [] {
                 Sidor().AktuelltMoment = 47;
                 FyllUppgiftslistan(47);
                 Visa<frmUppgifter>();
                 Fönster<frmUppgifter>().CmdBegrepp.Klicka();
                 return &Fönster<frmFormagorna>();
             }},
            {QStringLiteral("frmSnabbslumpning"), [] { return Visa<frmSnabbslumpning>(); }},
            {QStringLiteral("frmInnehåll"), [] { return Visa<frmInnehåll>(); }},
            {QStringLiteral("frmLärarhjälp"),
             [] {
                 SkrivDemorader();
                 return Visa<frmLärarhjälp>();
             }},
            {QStringLiteral("frmVäljHuvudräkning"), [] { return Visa<frmVäljHuvudräkning>(); }},
            {QStringLiteral("frmMultiplikationstabellen"), [] { return Visa<frmMultiplikationstabellen>(); }},
            {QStringLiteral("frmAdditionSubtraktion"), [] { return Visa<frmAdditionSubtraktion>(); }},
            {QStringLiteral("frmDiamant"), [] { return Visa<frmDiamant>(); }},
            {QStringLiteral("frmLathundar"),
             [] { return MenyVal(&frmVälkommen::OptLathundar, Fönster<frmLathundar>()); }},
            {QStringLiteral("frmKoefficientservice"),
             [] { return MenyVal(&frmVälkommen::optKoefficienter, Fönster<frmKoefficientservice>()); }},
            {QStringLiteral("frmVäljKurva"), [] { return MenyVal(&frmVälkommen::OptKurvor, Fönster<frmVäljKurva>()); }},
            {QStringLiteral("frmSkrivMatematikUttryck"),
             [] { return MenyVal(&frmVälkommen::OptUttryck, Fönster<frmSkrivMatematikUttryck>()); }},
            {QStringLiteral("frmRitaGeometriochDiagram"),
             [] {
                 return MenyVal(&frmVälkommen::optRitaDiagramGeometri, Fönster<frmRitaGeometriochDiagram>());
             }},
            {QStringLiteral("frmLayout"),
             [] {
                 VäljProcent({2, 9, 4, 13});
                 return &ÖppnaLayout();
             }},
            {QStringLiteral("frmSidor"), [] { return &Sidorna(); }},
            {QStringLiteral("frmFacitalternativ"), [] { return Visa<frmFacitalternativ>(); }},
            {QStringLiteral("frmDiverse_flytta"),
             [] {
                 Sidorna();
                 Fönster<frmDiverse>().VisaFlytta();
                 return &Fönster<frmDiverse>();
             }},
            {QStringLiteral("frmDiverse_tabort"),
             [] {
                 Sidorna();
                 Fönster<frmDiverse>().VisaTaBort();
                 return &Fönster<frmDiverse>();
             }},
            {QStringLiteral("frmRedigeraNummer"),
             [] {
                 Sidorna();
                 return Visa<frmRedigeraNummer>();
             }},
            {QStringLiteral("frmRedigera"),
             [] {
                 Sidorna();
                 frmRedigeraNummer& n = *static_cast<frmRedigeraNummer*>(Visa<frmRedigeraNummer>());
                 n.txtNummer.SetText(QStringLiteral("2"));
                 n.cmdFortsätt.Klicka();
                 return &Fönster<frmRedigera>();
             }},
            {QStringLiteral("frmSparaHämtaTaBortVal"), [] { return Visa<frmSparaHämtaTaBortVal>(); }},
            {QStringLiteral("frmFärger"), [] { return Visa<frmFärger>(); }},
            {QStringLiteral("frmVisningPåSkärmen"), [] { return Visa<frmVisningPåSkärmen>(); }},
            {QStringLiteral("frmRubrikförslag"), [] { return Visa<frmRubrikförslag>(); }},
            {QStringLiteral("frmTestaOutPut"), [] { return Visa<frmTestaOutPut>(); }},
            {QStringLiteral("frmTestaModule3"), [] { return Visa<frmTestaModule3>(); }},
        };
        // The drawing tools, each through the chooser.
        for (int i = 1; i <= kRitVerktygAntal; ++i)
            v.push_back({RitverktygFönster(i), [i] {
                             MenyVal(&frmVälkommen::optRitaDiagramGeometri, Fönster<frmRitaGeometriochDiagram>());
                             frmRitaGeometriochDiagram& väljare = Fönster<frmRitaGeometriochDiagram>();
                             väljare.optVälj(i).Klicka();
                             väljare.cmdFortsätta.Klicka();
                             return FönsterMedNamn(RitverktygFönster(i));
                         }});
        return v;
    }

    // The control whose widget is w or holds it.
    static Kontroll* Ägare(Formulär& f, QWidget* w) {
        Kontroll* bäst = nullptr;
        for (Kontroll* k : f.Kontroller()) {
            QWidget* kw = k->Widget();
            if (kw && (kw == w || kw->isAncestorOf(w)) && (!bäst || bäst->Widget()->isAncestorOf(kw))) bäst = k;
        }
        return bäst;
    }

    // The middle of what the teacher sees of the control: of a check box or
    // an option button its box and caption, of the others the whole control.
    static QPoint Mitten(QWidget* w) {
        auto* val = qobject_cast<QAbstractButton*>(w);
        if (!val || !(qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) return w->rect().center();
        const int ruta = w->style()->pixelMetric(qobject_cast<QCheckBox*>(w) ? QStyle::PM_IndicatorWidth
                                                                             : QStyle::PM_ExclusiveIndicatorWidth);
        QRect sett(0, 0, ruta, w->height());
        for (QObject* o : w->children())
            if (auto* l = qobject_cast<QLabel*>(o); l && !l->text().trimmed().isEmpty()) {
                const int flaggor = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
                const QRect bläck = QFontMetrics(l->font()).boundingRect(l->contentsRect(), flaggor, l->text());
                sett = QRect(QPoint(0, bläck.top() + l->y()), bläck.translated(l->pos()).bottomRight());
            }
        return sett.center();
    }

    static bool TarInmatning(Kontroll* k) {
        return !dynamic_cast<Etikett*>(k) && !dynamic_cast<Ram*>(k) && !dynamic_cast<Bildruta*>(k);
    }

    void Kontrollera(Formulär& f, const QString& vem) {
        QWidget* fönster = f.Widget();
        if (!fönster->isVisible()) {
            fel << vem + QStringLiteral(": visas inte");
            return;
        }
        QCoreApplication::processEvents();
        // The picture, for a person to look at.
        const QDir mapp(QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("atkomst")));
        QDir().mkpath(mapp.path());
        fönster->grab().save(mapp.filePath(QStringLiteral("%1x%2_%3.png")
                                               .arg(provskärm.punkter.width())
                                               .arg(provskärm.punkter.height())
                                               .arg(vem)));
        const QRect skärmen(QPoint(0, 0), provskärm.punkter);
        if (!RamenPåSkärmen(fönster->frameGeometry(), fönster->geometry(), skärmen))
            fel << vem + QStringLiteral(": ramen utanför skärmen (%1, %2, %3 x %4)")
                             .arg(fönster->frameGeometry().x())
                             .arg(fönster->frameGeometry().y())
                             .arg(fönster->frameGeometry().width())
                             .arg(fönster->frameGeometry().height());
        for (Kontroll* k : f.Kontroller()) {
            QWidget* w = k->Widget();
            if (!w || !w->isVisibleTo(fönster) || !w->isEnabledTo(fönster) || !TarInmatning(k)) continue;
            const QString namn = f.Namn() + QLatin1Char('.') + k->Namn();
            QWidget* träff = fönster->childAt(w->mapTo(fönster, Mitten(w)));
            if (träff != w && !w->isAncestorOf(träff)) {
                Kontroll* över = träff ? Ägare(f, träff) : nullptr;
                fel << vem + QStringLiteral(": mitten av ") + k->Namn() + QStringLiteral(" når ") +
                           (över ? över->Namn() : träff ? QString::fromLatin1(träff->metaObject()->className())
                                                        : QStringLiteral("inget"));
            }
            if (auto* t = dynamic_cast<Textruta*>(k); t && t->Locked()) {
                const QString före = t->Text();
                QTest::keyClicks(w, QStringLiteral("xyz"));
                QTest::keyClick(w, Qt::Key_Backspace);
                if (t->Text() != före) fel << vem + QLatin1Char(':') + k->Namn() + QStringLiteral(" tar emot skrift");
            }
        }
    }

    Provskärm provskärm;
    QStringList fel;
};

class Fönsteråtkomst : public Åtkomstfixtur, public ::testing::WithParamInterface<QSize> {};

TEST_P(Fönsteråtkomst, VarjeKontrollNåsIMittenOchFönstretLiggerPåSkärmen) {
    provskärm.punkter = GetParam();
    int sedda = 0;
    for (const Väg& väg : Vägar()) {
        SCOPED_TRACE(väg.namn.toStdString());
        Förbered();
        Formulär* f = väg.öppna();
        if (!f) {
            fel << väg.namn + QStringLiteral(": öppnas inte");
            continue;
        }
        Kontrollera(*f, väg.namn);
        ++sedda;
    }
    Förbered();
    EXPECT_GE(sedda, 40);
    EXPECT_TRUE(fel.isEmpty()) << fel.size() << " fel:\n" << fel.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Fönsteråtkomst, ::testing::Values(QSize(1280, 1024), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

// Captions keep one proportion to their controls on a 5 : 4 and a 16 : 9
// screen. For every control with a caption whose height follows the
// screen's height: the type size set grows as the control does, and the
// size shown (after fitting the caption in) is smaller on the wide screen
// only where the caption keeps to one row there (down to 80 %).
TEST_F(Åtkomstfixtur, TexternasProportionTillKontrollernaPåBådaSkärmarna) {
    const QStringList fönster = {
        QStringLiteral("frmMultiplikationstabellen"), QStringLiteral("frmAdditionSubtraktion"),
        QStringLiteral("frmDiamant"), QStringLiteral("frmVäljHuvudräkning"), QStringLiteral("frmVäljKurva"),
        QStringLiteral("frmKoefficientservice"), QStringLiteral("frmLathundar"),
        QStringLiteral("frmSkrivMatematikUttryck"), QStringLiteral("frmVadArZOK"), QStringLiteral("frmDiverse_flytta"),
        QStringLiteral("frmRubrikförslag"), QStringLiteral("frmVälkommen"), QStringLiteral("frmRitaStapeldiagram"),
    };
    struct Mått {
        double höjd, satt, visad;
    };
    std::map<QString, Mått> mått[2];
    const QSize skärmar[2] = {QSize(1280, 1024), QSize(1920, 1080)};
    for (int s = 0; s < 2; ++s) {
        provskärm.punkter = skärmar[s];
        for (const QString& namn : fönster) {
            Formulär* f = Öppna(namn);
            ASSERT_NE(f, nullptr) << namn.toStdString();
            for (Kontroll* k : f->Kontroller()) {
                const bool text = [&] {
                    if (auto* e = dynamic_cast<Etikett*>(k)) return !e->Caption().trimmed().isEmpty();
                    if (auto* b = dynamic_cast<Knapp*>(k)) return !b->Caption().trimmed().isEmpty();
                    if (auto* c = dynamic_cast<Kryssruta*>(k)) return !c->Caption().trimmed().isEmpty();
                    if (auto* a = dynamic_cast<Alternativ*>(k)) return !a->Caption().trimmed().isEmpty();
                    return false;
                }();
                if (text && k->Visible() && k->Height() > 0)
                    mått[s][namn + QLatin1Char('.') + k->Namn()] = {k->Height(), k->FontSize(), k->VisadTypstorlek()};
            }
        }
    }
    Förbered();
    const double höjdkvot = 1080.0 / 1024.0;
    QStringList avvikande;
    int jämförda = 0;
    for (const auto& [namn, a] : mått[0]) {
        const auto it = mått[1].find(namn);
        if (it == mått[1].end()) continue;
        const Mått& b = it->second;
        if (std::abs(b.höjd / a.höjd / höjdkvot - 1) > 0.02) continue;
        ++jämförda;
        const double satt = (b.satt / b.höjd) / (a.satt / a.höjd), visad = (b.visad / b.höjd) / (a.visad / a.höjd);
        if (satt < 0.93 || satt > 1.08 || visad < 0.78)
            avvikande << namn + QStringLiteral(" satt %1 visad %2").arg(satt, 0, 'f', 2).arg(visad, 0, 'f', 2);
    }
    EXPECT_GE(jämförda, 100);
    EXPECT_TRUE(avvikande.isEmpty()) << avvikande.size() << " texter:\n"
                                     << avvikande.join(QLatin1Char('\n')).toStdString();
}

class Tangenter : public Åtkomstfixtur {};

// The windows with a tab order of their own, from the control that has the
// focus when the window shows; the others go column by column.
TEST_F(Tangenter, TabFöljerFönstretsOrdning) {
    const auto Rad = [](const QString& namn, int från, int till) {
        QStringList l;
        for (int i = från; i <= till; ++i) l << namn + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
        return l;
    };
    QStringList stapel{QStringLiteral("cmdHjälp")};
    for (int k = 1; k <= 3; ++k)
        stapel << QStringLiteral("txtT(%1)").arg(k) << QStringLiteral("txtV(%1)").arg(k)
               << QStringLiteral("txtM(%1)").arg(k);
    const struct {
        QString fönster;
        QStringList ordning;
    } fall[] = {
        {QStringLiteral("frmVäljEnhet"),
         {QStringLiteral("Drive1"), QStringLiteral("cmdFortsätta"), QStringLiteral("txtEjGy11"),
          QStringLiteral("cmdAvsluta"), QStringLiteral("Drive1")}},
        {QStringLiteral("frmFacitalternativ"),
         {QStringLiteral("optLösningAlla"), QStringLiteral("optLösningFörsta"), QStringLiteral("optEndastSvar"),
          QStringLiteral("cmdFortsätt"), QStringLiteral("optLösningAlla")}},
        {QStringLiteral("frmVadArZOK"),
         {QStringLiteral("txtVadarzok"), QStringLiteral("cmdBacka"), QStringLiteral("cmdAvsluta"),
          QStringLiteral("cmdVisaHurHjalpaMig"), QStringLiteral("cmdHjalpaEleverna"), QStringLiteral("cmdVadArZok"),
          QStringLiteral("cmdInnehall"), QStringLiteral("txtVadarzok")}},
        {QStringLiteral("frmRitaGeometriochDiagram"),
         // "Fortsätta" waits, disabled, for a tool to be chosen.
         QStringList{QStringLiteral("cmdAvsluta"), QStringLiteral("cmdBacka")} + Rad(QStringLiteral("optVälj"), 1, 11)},
        {QStringLiteral("frmLathundar"), {QStringLiteral("cmdBacka")}},
        {QStringLiteral("frmSkrivMatematikUttryck"),
         {QStringLiteral("cmdAvsluta"), QStringLiteral("cmdBacka"), QStringLiteral("txtKontrollera"),
          QStringLiteral("Text1"), QStringLiteral("cmdSuddaSenaste"), QStringLiteral("cmdSuddaKoden"),
          QStringLiteral("txtRotDim"), QStringLiteral("Command13")}},
        {QStringLiteral("frmRitaRätblock"),
         {QStringLiteral("cmdVisaAktuell"), QStringLiteral("txtBas"), QStringLiteral("txtHöjd"),
          QStringLiteral("txtDjup"), QStringLiteral("cmdFortsätta"), QStringLiteral("txtStorlek")}},
        {QStringLiteral("frmRitaCirkelDiagram"),
         QStringList{QStringLiteral("cmdAvsluta"), QStringLiteral("cmdBacka"), QStringLiteral("cmdFortsätta"),
                     QStringLiteral("cmdFörhandsgranska"), QStringLiteral("txtStorlek"),
                     QStringLiteral("txtUppifrån"), QStringLiteral("txtHöger"), QStringLiteral("cmdRensaAllt")} +
             Rad(QStringLiteral("txtT"), 1, 12) + Rad(QStringLiteral("txtTSektorn"), 1, 3)},
        {QStringLiteral("frmRitaStapeldiagram"), stapel},
        {QStringLiteral("frmRitaTriangel"),
         {QStringLiteral("cmdAvsluta"), QStringLiteral("cmdBacka"), QStringLiteral("cmdFortsätta"),
          QStringLiteral("cmdFörhandsgranska"), QStringLiteral("txtStorlek"), QStringLiteral("txtUppifrån"),
          QStringLiteral("txtHöger"), QStringLiteral("optHöjd1"), QStringLiteral("optHöjd2"), QStringLiteral("optHöjd3"),
          QStringLiteral("txtVinkelBeteckning1")}},
        {QStringLiteral("frmStambladsdiagram"), {QStringLiteral("cmdAllHjälp")}},
        {QStringLiteral("frmEnhetscirkeln"), {QStringLiteral("cmdHjälp")}},
        // No order of its own: the ten ways of the menu's frame, from the
        // top, before the buttons beside it.
        {QStringLiteral("frmVälkommen"),
         {QStringLiteral("OptUppgifter"), QStringLiteral("OptHämtaTidigareVal"), QStringLiteral("optKoefficienter"),
          QStringLiteral("OptKurvor"), QStringLiteral("optRitaDiagramGeometri"), QStringLiteral("optSnabbval"),
          QStringLiteral("OptUttryck"), QStringLiteral("OptInnehåll"), QStringLiteral("optDemouppgifter"),
          QStringLiteral("OptLathundar")}},
        // No order of its own: the choices on the left, row by row (the
        // row of check boxes whole), then the column of buttons on the right
        // with the count box that stands in it.
        {QStringLiteral("frmMultiplikationstabellen"),
         QStringList{QStringLiteral("chkAlla")} + Rad(QStringLiteral("chkA"), 1, 4) + Rad(QStringLiteral("opt1"), 1, 5) +
             QStringList{QStringLiteral("cmdHjälp"), QStringLiteral("cmdAllHjälp"), QStringLiteral("cmdAvsluta"),
                         QStringLiteral("cmdBacka"), QStringLiteral("txtAntal"), QStringLiteral("cmdFortsätt"),
                         QStringLiteral("chkAlla")}},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.fönster.toStdString());
        Formulär* f = Öppna(c.fönster);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Tabba(*f, static_cast<int>(c.ordning.size())).join(u' ').toStdString(),
                  c.ordning.join(u' ').toStdString());
    }
    // Shift+Tab goes back: from the drive list to the exit button.
    auto& enhet = *static_cast<frmVäljEnhet*>(Öppna(QStringLiteral("frmVäljEnhet")));
    QTest::keyClick(enhet.Widget()->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(enhet.Widget()->focusWidget(), enhet.cmdAvsluta.Widget());
    Förbered();
}

// Esc cancels a dialog or closes it as its close box does, and leaves a main
// window alone; Enter in a one-row box clicks the window's default button.
TEST_F(Tangenter, EscOchEnter) {
    // Enter in the number box continues to the editing window.
    auto& nummer = *static_cast<frmRedigeraNummer*>(Öppna(QStringLiteral("frmRedigeraNummer")));
    Skriv(nummer.txtNummer, QStringLiteral("2"));
    QTest::keyClick(nummer.txtNummer.Widget(), Qt::Key_Return);
    EXPECT_TRUE(Fönster<frmRedigera>().Visas());
    EXPECT_FALSE(nummer.Laddat());

    // Esc cancels: the number box and the move and removal dialogs go.
    Öppna(QStringLiteral("frmRedigeraNummer"));
    QTest::keyClick(nummer.txtNummer.Widget(), Qt::Key_Escape);
    EXPECT_FALSE(nummer.Laddat());
    EXPECT_TRUE(Fönster<frmSidor>().Visas());
    for (const QString& namn : {QStringLiteral("frmDiverse_flytta"), QStringLiteral("frmDiverse_tabort")}) {
        SCOPED_TRACE(namn.toStdString());
        Formulär* d = Öppna(namn);
        QTest::keyClick(d->Widget(), Qt::Key_Escape);
        EXPECT_FALSE(d->Laddat());
        EXPECT_EQ(Valda().AntalValda, 4);
    }
    // A number typed and Enter removes the exercise, as the button does.
    auto& diverse = *static_cast<frmDiverse*>(Öppna(QStringLiteral("frmDiverse_tabort")));
    Skriv(diverse.txt1, QStringLiteral("3"));
    QTest::keyClick(diverse.txt1.Widget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Valda().AntalValda, 3);

    // Help, the abilities and the answer-sheet choice close with Esc.
    for (const QString& namn :
         {QStringLiteral("frmHjälp"), QStringLiteral("frmFormagorna"), QStringLiteral("frmFacitalternativ")}) {
        SCOPED_TRACE(namn.toStdString());
        Formulär* d = Öppna(namn);
        ASSERT_TRUE(d->Visas());
        QTest::keyClick(d->Widget(), Qt::Key_Escape);
        EXPECT_FALSE(d->Laddat());
    }
    // A main window stays.
    Formulär* meny = Öppna(QStringLiteral("frmVälkommen"));
    QTest::keyClick(meny->Widget(), Qt::Key_Escape);
    EXPECT_TRUE(meny->Visas());
    EXPECT_EQ(avslut, 0);
    Förbered();
}

// The presentation's chapters and the formula editor's instructions are to
// read and copy: locked, selectable, deaf to typing.
TEST_F(Tangenter, TexterAttLäsaTarInteEmotSkrift) {
    auto& p = *static_cast<frmVadArZOK*>(Öppna(QStringLiteral("frmVadArZOK")));
    auto& u = Fönster<frmSkrivMatematikUttryck>();
    u.Load();
    for (Textruta* t : {&p.txtVadarzok, &u.txtKontrollera, &u.txtDemoText4}) {
        SCOPED_TRACE(t->Namn().toStdString());
        EXPECT_TRUE(t->Locked());
        const QString före = t->Text();
        auto* w = static_cast<QPlainTextEdit*>(t->Widget());
        EXPECT_TRUE(w->textInteractionFlags() & Qt::TextSelectableByMouse);
        QTest::keyClicks(w, QStringLiteral("abc"));
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_EQ(t->Text(), före);
        w->selectAll();
        EXPECT_FALSE(w->textCursor().selectedText().isEmpty());
    }
    Förbered();
}

}  // namespace
}  // namespace zok::test
