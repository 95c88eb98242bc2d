// Captions fitted to their controls: the text is shown smaller where it does
// not fit, never larger than set, gives way to the controls lying over it,
// and the control keeps its place, size and design type size. A click on a
// check box's caption ticks it as a click on its box does.
#include "tests/start/fixtur.h"

#include "platform/kontroller.h"
#include "platform/textpassning.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QApplication>
#include <QMouseEvent>
#include <QTextLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace zok::test {
namespace {

// Places a control with its caption in Arial.
template <class K>
void Forma(K& k, double vänster, double topp, double bredd, double höjd, double storlek, const QString& text) {
    k.Move(vänster, topp, bredd, höjd);
    k.SetFont(QStringLiteral("Arial"), storlek);
    k.SetCaption(text);
}

class frmTexter : public Formulär {
public:
    frmTexter() : Formulär(QStringLiteral("frmTexter")) {}

    Etikett lblKort{*this, QStringLiteral("lblKort")};
    Etikett lblLång{*this, QStringLiteral("lblLång")};
    Etikett lblUnder{*this, QStringLiteral("lblUnder")};
    Kryssruta chkVänster{*this, QStringLiteral("chkVänster")};
    Kryssruta chkHöger{*this, QStringLiteral("chkHöger")};
    Knapp cmdÖver{*this, QStringLiteral("cmdÖver")};
    Alternativ opt{*this, QStringLiteral("opt")};
    Textruta txtTips{*this, QStringLiteral("txtTips"), nullptr, true};

protected:
    void Form_Load() override {
        Move(0, 0, 12000, 9000);
        Forma(lblKort, 0, 0, 3000, 600, 12, QStringLiteral("Kort"));
        Forma(lblLång, 0, 1000, 1500, 300, 12, QStringLiteral("En alldeles för lång text"));
        // A label whose box reaches under the button: its text keeps left of it.
        Forma(lblUnder, 0, 2000, 6000, 400, 12, QStringLiteral("Här väljer du uppgifter"));
        Forma(cmdÖver, 2000, 1900, 2000, 600, 10, QStringLiteral("Knapp"));
        // Two check boxes in a row, the left one reaching under the right.
        Forma(chkVänster, 0, 3000, 3000, 300, 8, QStringLiteral("35 (Huvud-) Räkna utan miniräknare LMHGy"));
        Forma(chkHöger, 2000, 3000, 3000, 300, 8, QStringLiteral("52 Tal Naturliga"));
        // An option with room for two rows breaks its caption.
        Forma(opt, 0, 4000, 3000, 700, 10,
              QStringLiteral("Lösning bara till första om flera efter från samma typuppgift"));
        txtTips.Move(0, 5000, 3000, 800);
        txtTips.SetFont(QStringLiteral("Arial"), 10);
        txtTips.SetText(QStringLiteral("Varje gång du klickar på en typuppgift slumpas och visas till vänster en "
                                       "uppgift av den typ du klickar på. Acceptera den visade uppgiften."));
    }
};

class Textpassning : public Fönstertest {};

// A click of the left mouse button at a point of the widget.
void Klicka(QWidget* w, QPoint punkt) {
    const QPointF global = w->mapToGlobal(QPointF(punkt));
    QMouseEvent ned(QEvent::MouseButtonPress, QPointF(punkt), global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &ned);
    QMouseEvent upp(QEvent::MouseButtonRelease, QPointF(punkt), global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &upp);
}

// The label's text: the font it is shown in and the room left to it.
QSizeF Bläck(const QLabel& l) {
    return QFontMetricsF(l.font())
        .boundingRect(QRectF(l.contentsRect()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, l.text())
        .size();
}

TEST_F(Textpassning, EnTextSomInteFårPlatsVisasMindreOchKontrollenBehållerMåttOchStorlek) {
    frmTexter& f = Fönster<frmTexter>();
    f.Show();
    EXPECT_DOUBLE_EQ(f.lblKort.VisadTypstorlek(), 12);

    auto* lång = static_cast<QLabel*>(f.lblLång.Widget());
    EXPECT_LT(f.lblLång.VisadTypstorlek(), 12);
    EXPECT_GE(f.lblLång.VisadTypstorlek(), 6);
    EXPECT_DOUBLE_EQ(f.lblLång.FontSize(), 12);
    EXPECT_DOUBLE_EQ(f.lblLång.Width(), 1500);
    EXPECT_EQ(lång->geometry(), QRect(0, 67, 100, 20));
    const QSizeF bläck = Bläck(*lång);
    EXPECT_LE(bläck.width(), lång->contentsRect().width() + 0.5);
    EXPECT_LE(bläck.height(), lång->contentsRect().height() + 0.5);

    // Room again: the text goes back to the size set.
    f.lblLång.SetWidth(9000);
    EXPECT_DOUBLE_EQ(f.lblLång.VisadTypstorlek(), 12);
    // A new size set starts from itself.
    f.lblLång.SetFontSize(9);
    EXPECT_DOUBLE_EQ(f.lblLång.VisadTypstorlek(), 9);
}

TEST_F(Textpassning, TextenGerVikaFörKontrollerSomLiggerÖverDen) {
    frmTexter& f = Fönster<frmTexter>();
    f.Show();
    // The label's text ends left of the button (two dots of gap).
    auto* under = static_cast<QLabel*>(f.lblUnder.Widget());
    const int knappensVänster = f.cmdÖver.Widget()->x();
    EXPECT_LE(under->contentsRect().right(), knappensVänster - under->x() - 2);
    EXPECT_LE(Bläck(*under).width(), under->contentsRect().width() + 0.5);
    // Moving the button away gives the text its whole box back.
    f.cmdÖver.SetLeft(8000);
    EXPECT_EQ(under->contentsRect(), under->rect());
    EXPECT_DOUBLE_EQ(f.lblUnder.VisadTypstorlek(), 12);
    // Hiding it does the same; showing it again takes the room once more.
    f.cmdÖver.SetLeft(2000);
    f.cmdÖver.SetVisible(false);
    EXPECT_EQ(under->contentsRect(), under->rect());
    f.cmdÖver.SetVisible(true);
    EXPECT_LT(under->contentsRect().width(), under->width());

    // The left check box's caption stops before the right one, which lies
    // above it; the right one keeps its whole box.
    auto* vänster = f.chkVänster.Widget();
    auto* högerText = f.chkHöger.Widget()->findChild<QLabel*>();
    auto* vänsterText = vänster->findChild<QLabel*>();
    ASSERT_TRUE(vänsterText && högerText);
    EXPECT_LE(vänsterText->geometry().right() + vänster->x(), f.chkHöger.Widget()->x() - 2);
    EXPECT_LE(QFontMetricsF(vänsterText->font())
                  .boundingRect(QRectF(0, 0, vänsterText->width(), 1e6), Qt::TextWordWrap, vänsterText->text())
                  .height(),
              vänsterText->height() + 0.5);
    EXPECT_EQ(högerText->geometry().right(), f.chkHöger.Widget()->width() - 1);
}

TEST_F(Textpassning, AlternativBryterTextenOchEttKlickPåTextenKryssar) {
    frmTexter& f = Fönster<frmTexter>();
    f.Show();
    // Two rows at the size set rather than one row much smaller.
    EXPECT_DOUBLE_EQ(f.opt.VisadTypstorlek(), 10);
    EXPECT_EQ(f.opt.Caption(), QStringLiteral("Lösning bara till första om flera efter från samma typuppgift"));

    QWidget* w = f.chkHöger.Widget();
    Klicka(w, QPoint(w->width() - 10, w->height() / 2));
    EXPECT_EQ(f.chkHöger.Value(), 1);
    Klicka(w, QPoint(w->width() - 10, w->height() / 2));
    EXPECT_EQ(f.chkHöger.Value(), 0);
}

TEST_F(Textpassning, EttTipsVisasMindreTillsDetSlipperRulla) {
    frmTexter& f = Fönster<frmTexter>();
    f.Show();
    EXPECT_LT(f.txtTips.VisadTypstorlek(), 10);
    EXPECT_GE(f.txtTips.VisadTypstorlek(), 6);
    // A text far too long for the box keeps the size set and scrolls.
    f.txtTips.SetText(QStringLiteral("En rad av många\r\n").repeated(60));
    EXPECT_DOUBLE_EQ(f.txtTips.VisadTypstorlek(), 10);
}

class frmRutor : public Formulär {
public:
    frmRutor() : Formulär(QStringLiteral("frmRutor")) {}

    Etikett lblLiten{*this, QStringLiteral("lblLiten")};
    Etikett lblStor{*this, QStringLiteral("lblStor")};
    Textruta txtTal{*this, QStringLiteral("txtTal")};
    Etikett lblRad1{*this, QStringLiteral("lblRad1")};
    Etikett lblRad2{*this, QStringLiteral("lblRad2")};
    Etikett lblRad3{*this, QStringLiteral("lblRad3")};

protected:
    void Form_Load() override {
        Move(0, 0, 12000, 9000);
        Forma(lblLiten, 0, 0, 3000, 400, 10, QStringLiteral("Tal"));
        Forma(lblStor, 0, 600, 6000, 400, 14, QStringLiteral("Rubrik på raden"));
        txtTal.Move(0, 1200, 1500, 500);
        txtTal.SetFont(QStringLiteral("Arial"), 20);
        // Three rows of one explanation, the last too long for its row.
        Forma(lblRad1, 0, 2000, 3000, 300, 12, QStringLiteral("Mitt emellan"));
        Forma(lblRad2, 0, 2300, 3000, 300, 12, QStringLiteral("Talen nummer 7"));
        Forma(lblRad3, 0, 2600, 3000, 300, 12, QStringLiteral("Nedre kvartilen är (-1,27 + (-1,23)) / 2 = -1,25"));
    }
};

// The font a widget shows its text in, in screen points.
double Visad(Kontroll& k) { return k.Widget()->font().pointSizeF(); }

// A one-row box shows a text too wide for it smaller, but never smaller
// than the smallest caption a label of its window shows; past that it
// scrolls at that size. A window whose labels show no caption leaves the
// box its size.
TEST_F(Textpassning, EnRadsrutansTextVisasInteMindreÄnFönstretsMinstaEtikett) {
    frmRutor& f = Fönster<frmRutor>();
    f.Show();
    // The explanation's rows hidden: the labels' captions left are "Tal"
    // and the larger "Rubrik på raden".
    for (Etikett* l : {&f.lblRad1, &f.lblRad2, &f.lblRad3}) l->SetVisible(false);
    f.txtTal.SetText(QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(f.txtTal.VisadTypstorlek(), f.txtTal.FontSize());
    f.txtTal.SetText(QStringLiteral("1 000 000 000 000 000 000"));
    EXPECT_LT(f.txtTal.VisadTypstorlek(), f.txtTal.FontSize());
    EXPECT_GE(Visad(f.txtTal), Visad(f.lblLiten));
    // The smallest caption gone, the next is the floor.
    f.lblLiten.SetCaption(QString());
    EXPECT_GE(Visad(f.txtTal), Visad(f.lblStor));
    // No caption shown at all: the box keeps its size.
    f.lblStor.SetVisible(false);
    EXPECT_DOUBLE_EQ(f.txtTal.VisadTypstorlek(), f.txtTal.FontSize());
    // A caption back, the text shows smaller again.
    f.lblLiten.SetCaption(QStringLiteral("Tal"));
    EXPECT_LT(f.txtTal.VisadTypstorlek(), f.txtTal.FontSize());
    EXPECT_GE(Visad(f.txtTal), Visad(f.lblLiten));
    // Typing a longer text: the box keeps that size and scrolls.
    const double visad = Visad(f.txtTal);
    f.txtTal.Skriv(QStringLiteral("1 000 000 000 000 000 000 000 000 000 000"));
    EXPECT_DOUBLE_EQ(Visad(f.txtTal), visad);
}

// Captions shown in one size take the size at which the one needing most
// room fits; the controls not shown do not count, and a shorter caption
// gives all of them their size back.
TEST_F(Textpassning, RubrikerISammaStorlekVisasSomDenSomBehöverMestPlats) {
    frmRutor& f = Fönster<frmRutor>();
    f.Show();
    EXPECT_DOUBLE_EQ(f.lblRad1.VisadTypstorlek(), 12);
    EXPECT_LT(f.lblRad3.VisadTypstorlek(), 12);
    const double ensam = Visad(f.lblRad3);
    const std::vector<Kontroll*> rader = {&f.lblRad1, &f.lblRad2, &f.lblRad3};
    Kontroll::SammaStorlek(rader);
    for (Kontroll* k : rader) EXPECT_DOUBLE_EQ(Visad(*k), ensam) << k->Namn().toStdString();
    EXPECT_LE(Bläck(*static_cast<QLabel*>(f.lblRad3.Widget())).width(), f.lblRad3.Widget()->contentsRect().width() + 0.5);
    f.lblRad3.SetVisible(false);
    Kontroll::SammaStorlek(rader);
    EXPECT_DOUBLE_EQ(f.lblRad1.VisadTypstorlek(), 12);
    EXPECT_DOUBLE_EQ(f.lblRad2.VisadTypstorlek(), 12);
    f.lblRad3.SetVisible(true);
    f.lblRad3.SetCaption(QStringLiteral("Nedre kvartilen"));
    Kontroll::SammaStorlek(rader);
    for (Kontroll* k : rader) EXPECT_DOUBLE_EQ(k->VisadTypstorlek(), 12) << k->Namn().toStdString();
}

// The rows the label paints: its text broken at word boundaries within its
// contents' width, each with its width in dots.
std::vector<std::pair<QString, double>> Målade(const QLabel& l) {
    std::vector<std::pair<QString, double>> rader;
    const QFontMetricsF fm(l.font());
    QTextOption val;
    val.setWrapMode(QTextOption::WordWrap);
    for (const QString& stycke : l.text().split(QLatin1Char('\n'))) {
        QTextLayout lager(stycke, l.font());
        lager.setTextOption(val);
        lager.beginLayout();
        for (QTextLine rad = lager.createLine(); rad.isValid(); rad = lager.createLine()) {
            rad.setLineWidth(l.contentsRect().width());
            const QString text = stycke.mid(rad.textStart(), rad.textLength());
            rader.emplace_back(text, fm.horizontalAdvance(text.trimmed()));
        }
        lager.endLayout();
    }
    return rader;
}

class frmBlanka : public Formulär {
public:
    frmBlanka() : Formulär(QStringLiteral("frmBlanka")) {}
    Knapp cmd{*this, QStringLiteral("cmd")};
    Etikett lbl{*this, QStringLiteral("lbl")};
    Alternativ opt{*this, QStringLiteral("opt")};

protected:
    void Form_Load() override { Move(0, 0, 12000, 9000); }
};

// Captions written with runs of blanks to push words onto a row of their own
// (the graph tool's buttons, the pie tool's labels) in controls of many
// widths: the rows shown hold single blanks between words and none at their
// ends, no row between two others holds one word less than half as wide as
// the widest, the caption reads back as set, and it still fits.
TEST_F(Textpassning, BlankaIRubrikenGerVarkenGluggarEllerEnsammaOrd) {
    frmBlanka& f = Fönster<frmBlanka>();
    f.Show();
    const QString knapptext = QStringLiteral("    Visa funktionen med          de valda koefficienterna");
    const QString etikettext = QStringLiteral("Markera   med   båge");
    const QString valtext = QStringLiteral("       Skriv ut           (önskat antal varianter)");
    int prövade = 0;
    for (double bredd = 1200; bredd <= 5000; bredd += 50)
        for (double höjd : {300.0, 600.0, 900.0}) {
            const std::pair<Kontroll*, QLabel*> kontroller[] = {
                {&f.cmd, f.cmd.Widget()->findChild<QLabel*>()},
                {&f.lbl, static_cast<QLabel*>(f.lbl.Widget())},
                {&f.opt, f.opt.Widget()->findChild<QLabel*>()}};
            Forma(f.cmd, 0, 0, bredd, höjd, 12, knapptext);
            Forma(f.lbl, 0, 1000, bredd, höjd, 12, etikettext);
            Forma(f.opt, 0, 2000, bredd, höjd, 12, valtext);
            EXPECT_EQ(f.cmd.Caption(), knapptext);
            EXPECT_EQ(f.lbl.Caption(), etikettext);
            EXPECT_EQ(f.opt.Caption(), valtext);
            for (const auto& [k, l] : kontroller) {
                ASSERT_NE(l, nullptr);
                const auto rader = Målade(*l);
                const std::string vem = k->Namn().toStdString() + " " + std::to_string(bredd) + "x" +
                                        std::to_string(höjd) + ": " + l->text().toStdString();
                double bredast = 0;
                for (const auto& [text, b] : rader) bredast = std::max(bredast, b);
                for (std::size_t r = 0; r < rader.size(); ++r) {
                    const QString text = rader[r].first;
                    EXPECT_FALSE(text.contains(QStringLiteral("  "))) << vem;
                    EXPECT_FALSE(text.startsWith(QLatin1Char(' '))) << vem;
                    if (r > 0 && r + 1 < rader.size() && !text.trimmed().contains(QLatin1Char(' '))) {
                        EXPECT_GE(2 * rader[r].second, bredast) << vem << " rad " << r + 1 << " \"" << text.toStdString() << '"';
                    }
                }
                // The shown text in the label's room.
                const QSizeF bläck = QFontMetricsF(l->font())
                                         .boundingRect(QRectF(l->contentsRect()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                                       l->text())
                                         .size();
                if (k->VisadTypstorlek() > 6.0 + 1e-9) {
                    EXPECT_LE(bläck.width(), l->contentsRect().width() + 1) << vem;
                    EXPECT_LE(bläck.height(), l->contentsRect().height() + 1) << vem;
                }
                ++prövade;
            }
        }
    EXPECT_GT(prövade, 300);
}

TEST(Passning, SteglösningenGerStörstaAndelenSomRyms) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(10);
    // Fits at the size set.
    EXPECT_DOUBLE_EQ(PassandeAndel(f, 0.5, [](const QFont&) { return true; }), 1.0);
    // Fits from 8 points down: 0.8.
    EXPECT_NEAR(PassandeAndel(f, 0.5, [](const QFont& g) { return g.pointSizeF() <= 8.0 + 1e-9; }), 0.8, 1e-9);
    // Never: the smallest share, or the size set without a fallback.
    EXPECT_NEAR(PassandeAndel(f, 0.5, [](const QFont&) { return false; }), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(PassandeAndel(f, 0.5, [](const QFont&) { return false; }, false), 1.0);
    // A word longer than the width does not fit however many rows there are.
    EXPECT_FALSE(RymsBrutenText(f, QStringLiteral("Procentenheter"), 20, 1000));
    EXPECT_TRUE(RymsBrutenText(f, QStringLiteral("a b"), 200, 100));
    EXPECT_FALSE(RymsBrutenText(f, QStringLiteral("a b"), 200, 2));
}

}  // namespace
}  // namespace zok::test
