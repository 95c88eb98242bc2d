// A sweep over every window of the program at two screen sizes: each
// window is opened as the teacher meets it, a picture of it is kept under
// artefakter/svep/, and its visible controls are measured with the fonts
// they are shown in:
//
//  - every caption (buttons, labels, check boxes, option buttons, frame
//    titles) fits its control: the text, broken into rows as the control
//    breaks it, lies inside the control and inside the control holding it;
//  - a fixed tip text (a multi-row box the program fills) shows whole,
//    with no scrolling;
//  - every row of a list shows whole across it, and so does the chosen row
//    of a drop-down list;
//  - no control in a frame lies over the frame's border, read from the
//    frame's picture;
//  - the window, with a window manager's frame round it, is no larger
//    than the screen, and shows at the size it was laid out for;
//  - no two controls of one container cover each other: the ink of a
//    caption and the box of a check box or option button count, the rest
//    of a label or a check box does not (it is empty), every other control
//    counts whole.
#include "tests/output/utfixtur.h"

#include "core/ritverktygsval.h"

#include "tests/output/tillganglighet_fonster.h"
#include "tests/support/lagerkontroll.h"
#include "tests/support/mus.h"
#include "tests/support/planteradestorlekar.h"

#include "drills/diagnosis/frmdiamant.h"
#include "drills/quick/frmmultiplikationstabellen.h"
#include "drills/tables/frmadditionsubtraktion.h"
#include "help/frmvadarzok.h"
#include "tools/cheatsheets/frmlathundar.h"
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
#include "tools/ritverktyg/frmritageometriochdiagram.h"
#include "tools/ritverktyg/frmritatriangel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace zok::test {
namespace {

class Svepskärm final : public Skärmkälla {
public:
    QSize punkter;
    Skärmmått Mått() const override { return {punkter.width() * 15.0, punkter.height() * 15.0}; }
};

// A teacher's drives with long paths, as a school network gives them.
class Svepenheter final : public Enhetskälla {
public:
    std::vector<Enhet> Enheter() const override {
        return {{QStringLiteral("Hem"), QStringLiteral("/home/anna-karin.lindqvist-bergstrom")},
                {QStringLiteral("USB-MINNE"), QStringLiteral("/media/anna-karin/USB-MINNE")}};
    }
    QString AktuellEnhet() const override { return QStringLiteral("/home/anna-karin.lindqvist-bergstrom"); }
};

// The top line of a frame's border as its picture shows it: the first row
// from the top where the frame's left edge has the colour it has half-way
// down (the title, which may stand at the left end, has another).
int Ramlinje(QGroupBox& g) {
    const QImage bild = g.grab().toImage();
    const QRgb kant = bild.pixel(1, bild.height() / 2);
    for (int y = 0; y < bild.height() / 2; ++y)
        if (bild.pixel(1, y) == kant) return y;
    return -1;
}

// One part of a control that must not be covered, in its container's
// coordinates.
struct Del {
    QRect rekt;
    QString vad;
};

// The rectangle the label's text takes, in the label's coordinates.
QRect Bläck(const QLabel& l) {
    const QFontMetrics fm(l.font());
    const int flaggor = static_cast<int>(l.alignment()) | (l.wordWrap() ? Qt::TextWordWrap : 0);
    QRect inne = l.contentsRect();
    return fm.boundingRect(inne, flaggor, l.text());
}

// The caption label a button or a check box shows its text in, if any.
QLabel* Textetikett(QWidget* w) {
    for (QObject* o : w->children())
        if (auto* l = qobject_cast<QLabel*>(o)) return l;
    return nullptr;
}

class Fönstersvep : public Utdatatest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        Utdatatest::SetUp();
        skärm.punkter = GetParam();
        SättSkärm(&skärm);
        m_förraEnheter = SättEnheter(&enheter);
        // Openbox's frame, as the first window shown on its screen teaches
        // it (the offscreen platform has no window manager to ask).
        SättFönsterram(kRam);
        BeräknaFönstermått();
        BeräknaTypstorlekar();
        BeräknaFontFaktor();
        BeräknaNettomått();
    }

    void TearDown() override {
        SättEnheter(m_förraEnheter);
        SättFönsterram({});
        Utdatatest::TearDown();
    }

    static constexpr QMargins kRam{1, 20, 1, 5};

    QString Storlek() const {
        return QString::number(skärm.punkter.width()) + QLatin1Char('x') + QString::number(skärm.punkter.height());
    }

    // Measures the window as it is shown and keeps its picture.
    void Svep(Formulär& f, const QString& bildnamn = {}) {
        QWidget* fönster = f.Widget();
        ASSERT_TRUE(fönster->isVisible()) << f.Namn().toStdString();
        // As on the screen: the pending layout of the shown controls done.
        QCoreApplication::processEvents();
        const QString mapp = QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("svep"));
        QDir().mkpath(mapp);
        const QString namn = bildnamn.isEmpty() ? f.Namn() : bildnamn;
        m_bild = namn;
        fönster->grab().save(QDir(mapp).filePath(Storlek() + QLatin1Char('_') + namn + QStringLiteral(".png")));
        ++svepta;

        const QSize utlagd(TwipsTillPunkter(f.Width()), TwipsTillPunkter(f.Height()));
        if (fönster->size() != utlagd)
            Fel(QStringLiteral("fönstret visas %1x%2, utlagt för %3x%4")
                    .arg(fönster->width()).arg(fönster->height()).arg(utlagd.width()).arg(utlagd.height()));
        const QSize ram = fönster->size().grownBy(kRam);
        if (ram.width() > skärm.punkter.width() || ram.height() > skärm.punkter.height())
            Fel(QStringLiteral("fönstret med ram är %1x%2, större än skärmen").arg(ram.width()).arg(ram.height()));

        std::map<QWidget*, std::vector<std::pair<Kontroll*, std::vector<Del>>>> perBehållare;
        for (Kontroll* k : f.Kontroller()) {
            QWidget* w = k->Widget();
            if (!w || !w->isVisibleTo(fönster)) continue;
            QWidget* förälder = w->parentWidget();
            const QRect behållare = förälder->rect();
            const QString vem = f.Namn() + QLatin1Char('.') + k->Namn();
            std::vector<Del> delar;
            auto Text = [&](QLabel& l, const QRect& plats) {
                if (l.text().trimmed().isEmpty()) return;
                const QRect bläck = Bläck(l);
                if (!l.contentsRect().adjusted(-1, -1, 1, 1).contains(bläck))
                    Fel(vem + QStringLiteral(": texten får inte plats (") + l.text() + QStringLiteral(")"));
                const QRect iBehållaren = bläck.translated(l.mapTo(förälder, QPoint(0, 0)));
                if (!plats.adjusted(-1, -1, 1, 1).contains(iBehållaren) ||
                    !behållare.adjusted(-1, -1, 1, 1).contains(iBehållaren))
                    Fel(vem + QStringLiteral(": texten skärs av (") + l.text() + QStringLiteral(")"));
                delar.push_back({iBehållaren, QStringLiteral("texten")});
            };
            if (auto* l = qobject_cast<QLabel*>(w)) {
                Text(*l, w->geometry());
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                const QFontMetrics fm(g->font());
                if (fm.horizontalAdvance(g->title()) + 16 > g->width())
                    Fel(vem + QStringLiteral(": rubriken får inte plats (") + g->title() + QStringLiteral(")"));
                const int linje = Ramlinje(*g);
                for (Kontroll* b : f.Kontroller()) {
                    QWidget* barn = b->Behållare() == k ? b->Widget() : nullptr;
                    if (barn && barn->isVisibleTo(fönster) && barn->y() <= linje && barn->geometry().bottom() >= linje)
                        Fel(vem + QStringLiteral(": ") + b->Namn() + QStringLiteral(" ligger över ramens kant"));
                }
                delar.push_back({w->geometry(), QStringLiteral("ramen")});
            } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                auto* b = static_cast<QAbstractButton*>(w);
                QStyleOptionButton val;
                val.initFrom(b);
                val.text = b->text();
                // The box stands level with the caption's row band.
                if (QLabel* l = Textetikett(w); l && l->height() > 0)
                    val.rect = QRect(0, l->y(), w->width(), l->height());
                const bool kryss = qobject_cast<QCheckBox*>(w) != nullptr;
                const QRect ruta = b->style()->subElementRect(
                    kryss ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &val, b);
                const QRect rutaIBehållaren = ruta.translated(w->pos());
                if (!behållare.contains(rutaIBehållaren)) Fel(vem + QStringLiteral(": rutan skärs av"));
                delar.push_back({rutaIBehållaren, QStringLiteral("rutan")});
                if (QLabel* l = Textetikett(w)) {
                    Text(*l, w->geometry());
                } else if (!b->text().trimmed().isEmpty()) {
                    const QRect inne = b->style()->subElementRect(
                        kryss ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &val, b);
                    const QRect bläck =
                        QFontMetrics(b->font()).boundingRect(inne, Qt::AlignLeft | Qt::AlignVCenter, b->text());
                    const QRect iBehållaren = bläck.translated(w->pos());
                    if (!w->rect().contains(bläck) || !behållare.contains(iBehållaren))
                        Fel(vem + QStringLiteral(": texten skärs av (") + b->text() + QStringLiteral(")"));
                    delar.push_back({iBehållaren, QStringLiteral("texten")});
                }
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                if (QLabel* l = Textetikett(b)) {
                    if (!l->text().trimmed().isEmpty()) {
                        const QRect bläck = Bläck(*l);
                        if (!l->contentsRect().adjusted(-1, -1, 1, 1).contains(bläck) ||
                            !b->rect().contains(l->geometry()))
                            Fel(vem + QStringLiteral(": texten får inte plats (") + l->text() + QStringLiteral(")"));
                    }
                }
                delar.push_back({w->geometry(), QStringLiteral("knappen")});
            } else {
                if (auto* l = qobject_cast<QListWidget*>(w)) {
                    // A row's text keeps the item's margins at both ends.
                    const int marginal = 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
                    const QFontMetrics fm(l->font());
                    for (int i = 0; i < l->count(); ++i)
                        if (fm.horizontalAdvance(l->item(i)->text()) + marginal > l->viewport()->width())
                            Fel(vem + QStringLiteral(": raden skärs av (") + l->item(i)->text() + QStringLiteral(")"));
                }
                if (auto* c = qobject_cast<QComboBox*>(w)) {
                    QStyleOptionComboBox val;
                    val.initFrom(c);
                    val.editable = c->isEditable();
                    const QRect fält =
                        c->style()->subControlRect(QStyle::CC_ComboBox, &val, QStyle::SC_ComboBoxEditField, c);
                    if (QFontMetrics(c->font()).horizontalAdvance(c->currentText()) > fält.width())
                        Fel(vem + QStringLiteral(": det valda skärs av (") + c->currentText() + QStringLiteral(")"));
                }
                if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
                    if (t->verticalScrollBar()->maximum() > 0 && !Rullbar(f.Namn(), k->Namn()))
                        Fel(vem + QStringLiteral(": texten får inte plats i rutan"));
                    // The text part of the box.
                    delar.push_back({QRect(t->viewport()->mapTo(förälder, QPoint(0, 0)), t->viewport()->size()),
                                     QStringLiteral("rutan")});
                } else {
                    delar.push_back({w->geometry(), QStringLiteral("rutan")});
                }
            }
            perBehållare[förälder].push_back({k, std::move(delar)});
        }

        for (const auto& [förälder, kontroller] : perBehållare) {
            for (std::size_t i = 0; i < kontroller.size(); ++i)
                for (std::size_t j = i + 1; j < kontroller.size(); ++j) {
                    const auto& [a, delarA] = kontroller[i];
                    const auto& [b, delarB] = kontroller[j];
                    for (const Del& da : delarA)
                        for (const Del& db : delarB)
                            if (da.rekt.intersects(db.rekt))
                                Fel(f.Namn() + QStringLiteral(": ") + a->Namn() + QStringLiteral(" (") + da.vad +
                                    QStringLiteral(") och ") + b->Namn() + QStringLiteral(" (") + db.vad +
                                    QStringLiteral(") täcker varandra"));
                }
        }
    }

    // Boxes whose text is the teacher's or the program's content, which may
    // scroll.
    static bool Rullbar(const QString& fönster, const QString& namn) {
        static const std::set<QString> rullbara = {
            QStringLiteral("frmRedigera.txtUppgiftText"), QStringLiteral("frmRedigera.txtSvarText"),
            QStringLiteral("frmRedigera.txtTeckenförklaring"), QStringLiteral("frmHjälp.txtTextruta"),
            QStringLiteral("frmVadArZOK.txtVadarzok"),
        };
        return rullbara.count(fönster + QLatin1Char('.') + namn) > 0;
    }

    void Fel(const QString& text) { fel << Storlek() + QLatin1Char(' ') + m_bild + QStringLiteral(": ") + text; }

    Svepskärm skärm;
    Svepenheter enheter;
    Enhetskälla* m_förraEnheter = nullptr;
    QStringList fel;
    int svepta = 0;

private:
    QString m_bild;
};

TEST_P(Fönstersvep, VarjeFönsterMedTexterSomFårPlatsOchKontrollerSomInteTäckerVarandra) {
    // The start path.
    frmVäljEnhet& enhet = Fönster<frmVäljEnhet>();
    enhet.Show();
    Svep(enhet);
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Load();
    meny.Show();
    Svep(meny);
    // The news box, and the explanation of the common letters in its place.
    meny.cmdVisaNyttNu.Klicka();
    Svep(meny, QStringLiteral("frmVälkommen_rutor"));
    meny.cmdVisaNyttNu.Klicka();
    meny.Demotext2.SetVisible(true);
    Svep(meny, QStringLiteral("frmVälkommen_förklaring"));
    meny.cmdHjälp.Klicka();
    Svep(Fönster<frmHjälp>());
    Fönster<frmHjälp>().Unload();
    meny.cmdAllHjälp.Klicka();
    Svep(Fönster<frmHjälp>(), QStringLiteral("frmHjälp_alla"));
    Fönster<frmHjälp>().Unload();
    meny.optRitaDiagramGeometri.Klicka();
    meny.cmdFortsätta1.Klicka();
    ASSERT_TRUE(Fönster<frmRitaGeometriochDiagram>().Visas());
    Svep(Fönster<frmRitaGeometriochDiagram>());
    // The triangle tool with the chooser's example, its rows of boxes and
    // option frames close under one another.
    Fönster<frmRitaGeometriochDiagram>().optVälj(2).Klicka();
    Fönster<frmRitaGeometriochDiagram>().cmdFortsätta.Klicka();
    ASSERT_TRUE(Fönster<frmRitaTriangel>().Visas());
    Svep(Fönster<frmRitaTriangel>());
    Fönster<frmRitaTriangel>().Unload();
    Fönster<frmRitaGeometriochDiagram>().Unload();
    meny.Load();
    meny.Show();

    dialoger->VäntaMeddelande(QStringLiteral("Skall variablerna och beteckningar bara vara ´´de vanligaste´´?"),
                              Svar::Ja);
    meny.cmdFortsätta1.Klicka();
    frmMoment& moment = Fönster<frmMoment>();
    ASSERT_TRUE(moment.Visas());
    moment.lstMoment.SetListIndex(46);
    Svep(moment);
    moment.Hide();

    Sidor().AktuelltMoment = 47;
    FyllUppgiftslistan(47);
    frmUppgifter& uppgifter = Fönster<frmUppgifter>();
    uppgifter.Show();
    Svep(uppgifter, QStringLiteral("frmUppgifter_tom"));
    int rad = -1;
    for (int i = 0; i < uppgifter.lstUppgifter.ListCount() && rad < 0; ++i)
        if (uppgifter.lstUppgifter.List(i).startsWith(QStringLiteral("6. "))) rad = i;
    ASSERT_GE(rad, 0);
    uppgifter.lstUppgifter.SetListIndex(rad);
    Svep(uppgifter);
    uppgifter.CmdBegrepp.Klicka();
    Svep(Fönster<frmFormagorna>());
    LaddaUrAllaFönster();
    TömBortkastade();

    for (Formulär* f : std::initializer_list<Formulär*>{&Fönster<frmSnabbslumpning>(), &Fönster<frmInnehåll>(),
                                                        &Fönster<frmVäljHuvudräkning>(),
                                                        &Fönster<frmMultiplikationstabellen>(),
                                                        &Fönster<frmAdditionSubtraktion>(), &Fönster<frmDiamant>(),
                                                        &Fönster<frmLathundar>()}) {
        f->Show();
        Svep(*f);
        f->Unload();
    }
    SkrivDemorader();
    Fönster<frmLärarhjälp>().Show();
    Svep(Fönster<frmLärarhjälp>());
    LaddaUrAllaFönster();
    TömBortkastade();
    ÅterställUppgiftsplatser();

    // The presentation, as the start menu opens it, with each chapter.
    meny.Show();
    meny.cmdOmZOK.Klicka();
    frmVadArZOK& presentation = Fönster<frmVadArZOK>();
    Svep(presentation);
    for (Knapp* k : {&presentation.cmdVisaHurHjalpaMig, &presentation.cmdHjalpaEleverna, &presentation.cmdInnehall}) {
        k->Klicka();
        Svep(presentation, presentation.Namn() + QLatin1Char('_') + k->Namn());
    }
    LaddaUrAllaFönster();
    TömBortkastade();

    // The output path.
    VäljProcent({2, 9, 4, 13, 16, 29, 33, 36, 8, 26, 3, 23});
    frmLayout& layout = ÖppnaLayout(QStringLiteral("Procent - diagnos"));
    Svep(layout);
    layout.cmdFortsätta4.Klicka();
    frmSidor& sidor = Fönster<frmSidor>();
    ASSERT_TRUE(sidor.Visas());
    Svep(sidor);
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Ja);
    sidor.cmdSkrivUt.Klicka();
    Svep(Fönster<frmFacitalternativ>());
    Fönster<frmFacitalternativ>().Unload();

    frmDiverse& diverse = Fönster<frmDiverse>();
    diverse.VisaFlytta();
    Svep(diverse, QStringLiteral("frmDiverse_flytta"));
    diverse.Unload();
    diverse.VisaTaBort();
    Svep(diverse, QStringLiteral("frmDiverse_tabort"));
    diverse.Unload();
    Fönster<frmRedigeraNummer>().Show();
    Svep(Fönster<frmRedigeraNummer>());
    Fönster<frmRedigeraNummer>().txtNummer.SetText(QStringLiteral("3"));
    Fönster<frmRedigeraNummer>().cmdFortsätt.Klicka();
    ASSERT_TRUE(Fönster<frmRedigera>().Visas());
    Svep(Fönster<frmRedigera>());
    Fönster<frmRedigera>().Unload();

    frmSparaHämtaTaBortVal& val = Fönster<frmSparaHämtaTaBortVal>();
    val.Show();
    for (Alternativ* a : {&val.optSpara, &val.optHämta, &val.optBytNamn, &val.optTaBort}) {
        a->Klicka();
        Svep(val, val.Namn() + QLatin1Char('_') + a->Namn());
    }
    val.Unload();
    for (Formulär* f : std::initializer_list<Formulär*>{&Fönster<frmFärger>(), &Fönster<frmVisningPåSkärmen>(),
                                                        &Fönster<frmRubrikförslag>()}) {
        f->Show();
        Svep(*f);
        f->Unload();
    }

    EXPECT_GE(svepta, 20);
    EXPECT_TRUE(fel.isEmpty()) << fel.size() << " fel:\n" << fel.join(QLatin1Char('\n')).toStdString();
}

// The rows a label paints and their widths: its text broken at word
// boundaries within its contents' width.
std::pair<QStringList, std::vector<int>> Målade(const QLabel& l) {
    QStringList rader;
    std::vector<int> bredder;
    const QFontMetrics fm(l.font());
    QTextOption val;
    val.setWrapMode(l.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    for (const QString& stycke : l.text().split(QLatin1Char('\n'))) {
        QTextLayout lager(stycke, l.font());
        lager.setTextOption(val);
        lager.beginLayout();
        for (QTextLine rad = lager.createLine(); rad.isValid(); rad = lager.createLine()) {
            rad.setLineWidth(l.contentsRect().width());
            rader << stycke.mid(rad.textStart(), rad.textLength()).trimmed();
            bredder.push_back(fm.horizontalAdvance(rader.last()));
        }
        lager.endLayout();
    }
    return {rader, bredder};
}

// The kind of control, as the test hook names it.
QString Slag(Kontroll* k) {
    if (dynamic_cast<Etikett*>(k)) return QStringLiteral("etikett");
    if (dynamic_cast<Ram*>(k)) return QStringLiteral("ram");
    if (dynamic_cast<Knapp*>(k)) return QStringLiteral("knapp");
    if (dynamic_cast<Alternativ*>(k)) return QStringLiteral("alternativ");
    if (dynamic_cast<Kryssruta*>(k)) return QStringLiteral("kryssruta");
    return {};
}

// The window's shown controls as the layout check takes them, in the
// window's dots, its captions as shown and its boxes' texts.
void Lägg(Formulär& f, std::vector<Lagd>& kontroller, std::vector<Visad>& rubriker, std::vector<Visad>& rutor) {
    QWidget* fönster = f.Widget();
    for (Kontroll* k : f.Kontroller()) {
        QWidget* w = k->Widget();
        if (!w || !w->isVisibleTo(fönster)) continue;
        const QRect rekt(w->mapTo(fönster, QPoint(0, 0)), w->size());
        const std::optional<Textyta> yta = TextytaFör(k, w);
        const auto MedYta = [&](const QRect& bläck, const QStringList& rader, const std::vector<int>& bredder,
                                const QString& slag) {
            return Visad{k->Namn(), rekt, bläck, rader, bredder, slag, k->FontSize(), yta ? yta->punkter : 0.0,
                         yta ? yta->yta.translated(rekt.topLeft()) : QRect(), yta ? yta->bläck : QSize(),
                         yta ? yta->familj : QString(), yta ? yta->storlek : 0.0, yta ? yta->satt : 0.0, k->FontBold()};
        };
        if ((dynamic_cast<Textruta*>(k) || dynamic_cast<Kombinationsruta*>(k)) && yta) {
            const auto* e = qobject_cast<const QLineEdit*>(w);
            const auto* c = qobject_cast<const QComboBox*>(w);
            rutor.push_back(MedYta({}, {e ? e->text() : c ? c->currentText() : QString()}, {},
                                   e ? QStringLiteral("textruta") : QStringLiteral("kombinationsruta")));
        }
        Lagd lagd{k->Namn(), k->Behållare() ? k->Behållare()->Namn() : QString(), rekt, false, {}};
        QLabel* l = dynamic_cast<Etikett*>(k) ? qobject_cast<QLabel*>(w)
                    : dynamic_cast<Knapp*>(k) || dynamic_cast<Alternativ*>(k) || dynamic_cast<Kryssruta*>(k)
                        ? Textetikett(w)
                        : nullptr;
        if (l && l->isVisibleTo(fönster) && !l->text().trimmed().isEmpty()) {
            const int flaggor = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect bläck = QFontMetrics(l->font())
                                    .boundingRect(l->contentsRect(), flaggor, l->text())
                                    .translated(l->mapTo(fönster, QPoint(0, 0)));
            const auto [rader, bredder] = Målade(*l);
            rubriker.push_back(MedYta(bläck, rader, bredder, Slag(k)));
            if (dynamic_cast<Etikett*>(k)) lagd.bläck = bläck;
        }
        if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().trimmed().isEmpty()) {
            const QFontMetrics fm(g->font());
            const int bredd = fm.horizontalAdvance(g->title());
            rubriker.push_back(MedYta(QRect(rekt.x() + 8, rekt.y(), bredd, fm.height()), {g->title()}, {bredd}, Slag(k)));
        }
        lagd.etikett = dynamic_cast<Etikett*>(k) != nullptr;
        lagd.yta = dynamic_cast<Bildruta*>(k) && rekt.contains(fönster->rect());
        kontroller.push_back(lagd);
    }
}

// What the layout check finds in the window as it is shown, each fault
// headed by the screen and the window.
// The window's picture is kept under artefakter/lager/ as bildnamn.
QStringList Lagerfel(Formulär& f, const QString& vem, const QString& bildnamn = {}) {
    QCoreApplication::processEvents();
    std::vector<Lagd> kontroller;
    std::vector<Visad> rubriker, rutor;
    Lägg(f, kontroller, rubriker, rutor);
    const QImage bild = f.Widget()->grab().toImage();
    if (!bildnamn.isEmpty()) {
        const QString mapp = QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("lager"));
        QDir().mkpath(mapp);
        bild.save(QDir(mapp).filePath(bildnamn + QStringLiteral(".png")));
    }
    QStringList fel;
    for (const QString& e : Överlapp(kontroller)) fel << vem + e;
    for (const Visad& v : rubriker)
        for (const QString& e : Rubrikfel(v)) fel << vem + e;
    for (const QString& e : Storleksfel(rubriker)) fel << vem + e;
    for (const QString& e : Slagfel(rubriker)) fel << vem + e;
    for (const QString& e : Golvfel(rubriker, rutor)) fel << vem + e;
    for (const QString& e : Skärfel(bild, rubriker)) fel << vem + e;
    for (const QString& e : Skärfel(bild, rutor)) fel << vem + e;
    return fel;
}

// Every window of the program as it loads, the drawing tools with their
// examples: no control over another (a frame and what it holds aside),
// every caption whole in well-filled rows and none visibly smaller than
// the others of its kind, and no text cut at its control's border. The X
// server's sweep (tests/xskarm/xskarm_lager_test.cpp) checks the windows as
// the teacher reaches them.
TEST_P(Fönstersvep, VarjeFönsterUtanKontrollerÖverVarandraOchMedHelaTexter) {
    dialoger->TillåtMeddelande(QString());
    // The drawing tools as the chooser opens them (their entries empty
    // first, as a tool's back button leaves them).
    RitVerktygsVal().Töm();
    QStringList allaFel;
    int granskade = 0;
    for (Formulär* f : AllaFönster()) {
        f->Show();
        allaFel << Lagerfel(*f, Storlek() + QLatin1Char(' ') + f->Namn() + QStringLiteral(": "),
                            Storlek() + QLatin1Char('_') + f->Namn());
        ++granskade;
    }
    // The stem-and-leaf tool with each of its demonstration sets in its
    // boxes (negative decimals among them), sorted, with its median's and
    // quartiles' explanations.
    frmStambladsdiagram& stamblad = Fönster<frmStambladsdiagram>();
    stamblad.Show();
    for (int i = 1; i <= 4; ++i) {
        Klicka(stamblad.optDemo(i));
        Klicka(stamblad.cmdTestaDemo);
        for (Knapp* k : {&stamblad.cmdSortera, &stamblad.cmdVisaMedian, &stamblad.cmdNedreKv, &stamblad.cmdVisaÖvreKv})
            Klicka(*k);
        allaFel << Lagerfel(stamblad, Storlek() + QStringLiteral(" frmStambladsdiagram_demo%1: ").arg(i),
                            Storlek() + QStringLiteral("_frmStambladsdiagram_demo%1").arg(i));
        ++granskade;
    }
    stamblad.Unload();
    RitVerktygsVal().Töm();
    EXPECT_GE(granskade, 40);
    EXPECT_TRUE(allaFel.isEmpty()) << allaFel.size() << " fel:\n" << allaFel.join(QLatin1Char('\n')).toStdString();
}

// The check sees a caption set just visibly smaller than the others of its
// kind, and a box's text cut at its border by two dots: in the quick
// selection, the first topic's caption set as large as it can be with its
// small letters painted a dot and 15 % lower than the median topic's; in
// the stem-and-leaf tool, the first value box made two dots narrower than
// the narrowest at which its "-0,023" shows whole, which cuts the minus.
TEST_P(Fönstersvep, KontrollenSerEnMindreRubrikOchEnAvskurenText) {
    frmSnabbslumpning& snabb = Fönster<frmSnabbslumpning>();
    snabb.Show();
    QCoreApplication::processEvents();
    std::vector<double> höjder;
    for (int i = 2; i <= 66; ++i)
        if (const std::optional<Textyta> t = TextytaFör(&snabb.Moment(i), snabb.Moment(i).Widget()))
            höjder.push_back(t->punkter);
    ASSERT_GE(höjder.size(), 20u);
    std::sort(höjder.begin(), höjder.end());
    const double median = höjder[höjder.size() / 2];
    const double mål = std::min(median - 1, std::floor(0.85 * median));
    QLabel* planterad = Textetikett(snabb.Moment(1).Widget());
    ASSERT_NE(planterad, nullptr);
    QFont liten = planterad->font();
    while (TextytaFör(&snabb.Moment(1), snabb.Moment(1).Widget())->punkter > mål && liten.pointSizeF() > 2) {
        liten.setPointSizeF(liten.pointSizeF() - 0.05);
        planterad->setFont(liten);
    }
    QStringList fel = Lagerfel(snabb, QString());
    const QString namn = snabb.Moment(1).Namn();
    EXPECT_EQ(fel.filter(QStringLiteral("små bokstäver")).size(), 1) << fel.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fel.filter(QStringLiteral("små bokstäver")).value(0).startsWith(namn + QStringLiteral(" \"")))
        << fel.join(QLatin1Char('\n')).toStdString();
    snabb.Unload();

    frmStambladsdiagram& stamblad = Fönster<frmStambladsdiagram>();
    stamblad.Show();
    stamblad.Text1(1).SetText(QStringLiteral("-0,023"));
    QCoreApplication::processEvents();
    auto* ruta = qobject_cast<QLineEdit*>(stamblad.Text1(1).Widget());
    ASSERT_NE(ruta, nullptr);
    // Its text as a box wide enough shows it.
    ruta->resize(4 * ruta->width(), ruta->height());
    const QRect hel = TestkrokBläck(ruta->grab().toImage());
    int bredd = ruta->width();
    while (bredd > 10) {
        ruta->resize(bredd - 1, ruta->height());
        if (TestkrokBläck(ruta->grab().toImage()).width() < hel.width()) break;
        --bredd;
    }
    ruta->resize(bredd - 2, ruta->height());
    fel = Lagerfel(stamblad, QString());
    EXPECT_EQ(fel.filter(QStringLiteral("skärs av vid kanten")).size(), 1) << fel.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fel.filter(QStringLiteral("skärs av vid kanten")).value(0).startsWith(stamblad.Text1(1).Namn()))
        << fel.join(QLatin1Char('\n')).toStdString();
}

// The check sees captions of one kind in two sizes and a box's text made
// smaller than the window's smallest caption, each just past its limit
// (tests/support/planteradestorlekar.h): the window-size window's caption
// of the move down 2 % smaller than the two others of its kind, the box of
// the move to the right a step below the smallest label's caption; the box
// of the move down as large as that caption passes.
TEST_P(Fönstersvep, KontrollenSerOlikaStorlekarISlagetOchEnRutaUnderGolvet) {
    frmVisningPåSkärmen& v = Fönster<frmVisningPåSkärmen>();
    v.Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Lagerfel(v, QString()).isEmpty());
    PlanteraTypstorlekar(v);
    const QStringList fel = Lagerfel(v, QString());
    const QStringList slag = fel.filter(QStringLiteral("av samma slag")),
                      golv = fel.filter(QStringLiteral("fönstrets minsta etikett"));
    EXPECT_EQ(fel.size(), 2) << fel.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(slag.size(), 1) << fel.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(slag.front().startsWith(QStringLiteral("lblProcentNer \""))) << slag.front().toStdString();
    ASSERT_EQ(golv.size(), 1) << fel.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(golv.front().startsWith(QStringLiteral("txtHöger \""))) << golv.front().toStdString();
}

// A caption the window itself sets a little smaller than the others of its
// kind (through the control's own type size, as a window sets it) is of
// that kind all the same: the check sees the move down's caption set 1.5 %
// (or 3.5 %) smaller than the two others beside it, or, set 1.5 % larger,
// those two; set as large as they are, it passes.
TEST_P(Fönstersvep, KontrollenSerEnRubrikSomFönstretSätterMindre) {
    frmVisningPåSkärmen& v = Fönster<frmVisningPåSkärmen>();
    v.Show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Lagerfel(v, QString()).isEmpty());
    const double storlek = v.lblProcent.FontSize();
    ASSERT_DOUBLE_EQ(v.lblProcentNer.FontSize(), storlek);
    ASSERT_DOUBLE_EQ(v.lblProcentHöger.FontSize(), storlek);
    const struct {
        double andel;
        QStringList mindre;   // the captions the check finds smaller than their kind
    } fall[] = {{0.985, {QStringLiteral("lblProcentNer")}},
                {0.965, {QStringLiteral("lblProcentNer")}},
                {1.015, {QStringLiteral("lblProcent"), QStringLiteral("lblProcentHöger")}},
                {1.0, {}}};
    for (const auto& f : fall) {
        SCOPED_TRACE(f.andel);
        v.lblProcentNer.SetFontSize(f.andel * storlek);
        QCoreApplication::processEvents();
        const QStringList fel = Lagerfel(v, QString());
        QStringList namn;
        for (const QString& e : fel.filter(QStringLiteral("av samma slag"))) namn << e.section(QLatin1Char(' '), 0, 0);
        namn.sort();
        EXPECT_EQ(namn, f.mindre) << fel.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(fel.size(), f.mindre.size()) << fel.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Fönstersvep, ::testing::Values(QSize(1280, 1024), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
}  // namespace zok::test
