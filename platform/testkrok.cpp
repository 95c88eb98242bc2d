/*
 * When ZOK_TESTKROK names a file, a timer in the application's event loop rewrites it every 100 ms
 * with a snapshot of what the program shows. Skriv walks the loaded forms, then the other visible
 * top-level windows, and gathers tab-separated records, one a line, tagged by kind in the first
 * field. The helpers each add records or fields to the same list, with positions in global dots.
 * TextytaFör measures a control's text by painting it alone into an image and finding the ink with
 * TestkrokBläck; pictures are reduced to a hash by TestkrokHash. Widgets are only read, so
 * everything runs on the thread that owns them.
 */
#include "platform/testkrok.h"

#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextLayout>
#include <QTextOption>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <set>

namespace zok {

namespace {

// A tab or line break inside a text would be read as the end of a field or record, so each becomes
// a space ("\r\n" gives two). The replacement is one character for one, and the cut to 300
// characters comes last.
QString Fält(QString text) {
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.left(300);
}

// Whether the keys go to the control now: it or a part of it has the focus
// of the active window (the controls in a frame are no part of the frame).
bool HarFokus(const QWidget* w) {
    const QWidget* f = QApplication::focusWidget();
    if (qobject_cast<const QGroupBox*>(w)) return f == w;
    return f && (f == w || w->isAncestorOf(f));
}

// Four fields, not one: x, y, width and height with tabs between. Records that contain a rectangle
// shift their later fields by four.
QString Rekt(const QRect& r) {
    return QStringLiteral("%1\t%2\t%3\t%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The corner is mapped to global dots while the size is taken as it is. This is the widget's own
// area, without the title bar and borders that frameGeometry adds for a window.
QRect Globalt(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// Works for any widget, also those of dialogs that have no Kontroll. A type not listed, such as a
// list or a picture, gives an empty string.
QString Text(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

// The caption as the program set it (buttons and options paint their own),
// else the widget's text.
QString Rubrik(Kontroll* k, const QWidget* w) {
    if (auto* b = dynamic_cast<Knapp*>(k)) return b->Caption();
    if (auto* a = dynamic_cast<Alternativ*>(k)) return a->Caption();
    if (auto* c = dynamic_cast<Kryssruta*>(k)) return c->Caption();
    return Text(w);
}

// "1" or "0" for a checkable button, the selected row or index for a list or combo box (-1 when
// nothing is selected), and "-" for the rest. A push button that is not checkable falls through to
// "-".
QString Värde(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* l = qobject_cast<const QListWidget*>(w)) return QString::number(l->currentRow());
    if (auto* c = qobject_cast<const QComboBox*>(w)) return QString::number(c->currentIndex());
    return QStringLiteral("-");
}

// Adds a record for each row whose centre lies in the viewport. With rows 16 dots high, the third
// covers 32 to 47 and has its centre at 39: it is listed in a viewport 40 dots high but not in one
// of 39. The number written is the row's index in the whole list, so a scrolled list does not
// start at 0.
void Rader(QStringList& ut, const QString& huvud, const QListWidget* lista) {
    const QRect vy = lista->viewport()->rect();
    for (int i = 0; i < lista->count(); ++i) {
        const QRect r = lista->visualItemRect(lista->item(i));
        if (!vy.contains(r.center())) continue;
        ut << huvud + QStringLiteral("\t%1\t").arg(i) +
                  Rekt(QRect(lista->viewport()->mapToGlobal(r.topLeft()), r.size())) + QLatin1Char('\t') +
                  Fält(lista->item(i)->text());
    }
}

// The part of a picture that is on the screen, two dots in from its edges,
// and what the picture paints there.
void Bild(QStringList& ut, const QString& huvud, QWidget* w) {
    // In the widget's own coordinates, as grab() expects. A picture that is wholly covered has an
    // empty region, and the inset keeps it empty, so it ends at the isEmpty test.
    QRect synlig = w->visibleRegion().boundingRect().adjusted(2, 2, -2, -2);
    const QRect global = Globalt(w);
    // The screen's geometry is global and must be moved into the widget's coordinates before the
    // two are intersected. For a widget at (2000, 100) on a screen starting at (1920, 0), the
    // screen begins at (-80, -100).
    if (const QScreen* s = w->screen()) synlig &= s->geometry().translated(-global.topLeft());
    if (synlig.isEmpty()) return;
    const QImage bild = w->grab(synlig).toImage();
    ut << huvud + QLatin1Char('\t') + Rekt(synlig.translated(global.topLeft())) + QLatin1Char('\t') +
              TestkrokHash(bild);
}

// The kind of control.
const char* Slag(Kontroll* k) {
    // The first cast that succeeds decides, so a class derived from another listed here would have
    // to be tested before its base. The names are UTF-8 ("läsyta" is not plain ASCII), which is
    // why Skriv decodes them with fromUtf8.
    if (dynamic_cast<Etikett*>(k)) return "etikett";
    if (dynamic_cast<Ram*>(k)) return "ram";
    if (dynamic_cast<Knapp*>(k)) return "knapp";
    if (dynamic_cast<Alternativ*>(k)) return "alternativ";
    if (dynamic_cast<Kryssruta*>(k)) return "kryssruta";
    if (dynamic_cast<Textruta*>(k)) return "textruta";
    if (dynamic_cast<Listruta*>(k)) return "lista";
    if (dynamic_cast<Kombinationsruta*>(k)) return "kombinationsruta";
    if (dynamic_cast<Bildruta*>(k)) return "bild";
    if (dynamic_cast<Läsyta*>(k)) return "läsyta";
    return "annan";
}

// The caption of the control as it is shown, the label that shows it
// (nullptr: none).
const QLabel* Rubriketikett(Kontroll* k, const QWidget* w) {
    if (dynamic_cast<Etikett*>(k)) return qobject_cast<const QLabel*>(w);
    // The label is a child with its own origin, so callers must map its coordinates from the label
    // and not from w. The result is nullptr if the control has no such direct child.
    if (dynamic_cast<Knapp*>(k) || dynamic_cast<Alternativ*>(k) || dynamic_cast<Kryssruta*>(k))
        return w->findChild<const QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

// The rows the label paints: its text broken at word boundaries within its
// contents' width, as QPainter breaks a text it draws.
QStringList Etikettrader(const QLabel* l, QStringList& bredder) {
    QStringList ut;
    const QFontMetrics fm(l->font());
    QTextOption val;
    val.setWrapMode(l->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    // Each paragraph gets a layout of its own, so a newline starts a new row even when word wrap
    // is off.
    for (const QString& stycke : l->text().split(QLatin1Char('\n'))) {
        QTextLayout lager(stycke, l->font());
        lager.setTextOption(val);
        lager.beginLayout();
        for (QTextLine rad = lager.createLine(); rad.isValid(); rad = lager.createLine()) {
            // The width must be set before the row's start and length are read and before the next
            // createLine(): this is the call that decides how much text the row takes.
            rad.setLineWidth(l->contentsRect().width());
            // Trimming drops the space at which the row was broken, and the width is measured on
            // the trimmed row. One width is added per row, so the two lists stay in step.
            ut << stycke.mid(rad.textStart(), rad.textLength()).trimmed();
            bredder << QString::number(fm.horizontalAdvance(ut.last()));
        }
        lager.endLayout();
    }
    return ut;
}

// The size of the ink of the text painted alone in the font, as the widget
// paints it (its dots per inch), broken within bredd dots with the flags
// given, and not clipped to them.
QSize FrittBläck(const QWidget* w, const QFont& typsnitt, const QString& text, int flaggor, int bredd) {
    // The hook writes a few times a second: each text is painted once.
    static QHash<QString, QSize> målade;
    // Everything that affects the result is in the key, including the dots per inch, which can
    // change when the window moves to another screen. The text stands last, so separators in it
    // cannot be confused with those of the fields before it.
    const QString nyckel = typsnitt.key() + QStringLiteral("|%1|%2|%3|%4|").arg(flaggor).arg(bredd).arg(w->logicalDpiX()).arg(w->logicalDpiY()) + text;
    if (const auto it = målade.constFind(nyckel); it != målade.cend()) return *it;
    // The cache is emptied as a whole at the limit, which keeps changing texts from growing it
    // without end; the texts still shown are simply painted again.
    if (målade.size() > 20000) målade.clear();
    const QFontMetrics fm(typsnitt, w);
    // Room for one row per newline and space, plus two: "a b\nc" takes at most three rows and is
    // given four.
    const int rader = static_cast<int>(text.count(QLatin1Char('\n')) + text.count(QLatin1Char(' '))) + 2;
    const int kant = 2 * fm.height();
    bredd = std::max(1, bredd);
    // The full advance of the text is added to the width because the text is not clipped:
    // single-line callers pass bredd 0, so nearly all their text runs out to the right of the
    // rectangle. The margin of two font heights catches ink beyond the advances and the line.
    QImage bild(bredd + fm.horizontalAdvance(text) + 2 * kant, rader * fm.lineSpacing() + 2 * kant, QImage::Format_RGB32);
    // Gives the image the widget's resolution, so that a size in points becomes the same number of
    // dots: 96 dpi is 3780 dots per metre. It has to be set before the painter is opened on the
    // image.
    bild.setDotsPerMeterX(static_cast<int>(std::lround(w->logicalDpiX() / 0.0254)));
    bild.setDotsPerMeterY(static_cast<int>(std::lround(w->logicalDpiY() / 0.0254)));
    bild.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read below.
        QPainter målare(&bild);
        målare.setFont(typsnitt);
        målare.setPen(Qt::black);
        målare.drawText(QRect(kant, kant, bredd, bild.height() - 2 * kant), flaggor | Qt::TextDontClip, text);
    }
    // A text without ink is stored too, as the size 0 by 0, so it is not painted again on the next
    // round.
    return målade[nyckel] = TestkrokBläck(bild).size();
}

// How large the font shows on the screen: the height in dots of its small
// letters as painted (the ink of "x"), where the snapping of the letters
// to whole dots shows.
double Punkter(const QWidget* w, const QFont& f) {
    return FrittBläck(w, f, QStringLiteral("x"), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, 0).height();
}

// The size of the font in the widget's dots: its point size at the
// widget's dots per inch.
double Typstorlek(const QWidget* w, const QFont& f) { return f.pointSizeF() * w->logicalDpiY() / 72.0; }

// The caption's record's last fields: the size set, the size shown, the
// area, the ink, the typeface and the font's size (see TextytaFör).
QString Textfält(Kontroll* k, const QWidget* w) {
    // Without a text area the result is empty and the T record ends before these fields. Otherwise
    // it begins with a tab, so that it can be appended directly. The area comes in w's coordinates
    // and is moved to global dots here.
    const std::optional<Textyta> t = TextytaFör(k, w);
    if (!t) return {};
    return QStringLiteral("\t%1\t%2\t").arg(k->FontSize()).arg(t->punkter) +
           Rekt(t->yta.translated(w->mapToGlobal(QPoint(0, 0)))) +
           QStringLiteral("\t%1\t%2\t").arg(t->bläck.width()).arg(t->bläck.height()) + Fält(t->familj) +
           QStringLiteral("\t%1").arg(t->storlek);
}

// The caption's ink and rows, in global dots; nothing for a control
// without a shown caption.
void Rubrikrad(QStringList& ut, const QString& huvud, Kontroll* k, const QWidget* w) {
    // A frame paints its title itself and has no label to look up, so its rectangle is worked out
    // from the font. Its single width stands in the field where labels list one width per row.
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().trimmed().isEmpty()) return;
        const QFontMetrics fm(g->font());
        // The title stands eight dots in, on the frame's top row.
        const QRect titel(8, 0, fm.horizontalAdvance(g->title()), fm.height());
        ut << QStringLiteral("T\t") + huvud + QLatin1Char('\t') + Rekt(titel.translated(g->mapToGlobal(QPoint(0, 0)))) +
                  QLatin1Char('\t') + Fält(g->title()) + QLatin1Char('\t') + QString::number(titel.width()) + Textfält(k, w);
        return;
    }
    const QLabel* l = Rubriketikett(k, w);
    if (!l || !l->isVisible() || l->text().trimmed().isEmpty()) return;
    const int flaggor = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    // The rectangle follows the label's alignment and wrapping within its contents, so it is the
    // place of the text and not the whole label.
    const QRect bläck = QFontMetrics(l->font()).boundingRect(l->contentsRect(), flaggor, l->text());
    QStringList bredder;
    // Must run before the record is put together, since it also fills bredder. The rows are then
    // joined with " / " and their widths with commas, in the same order.
    const QStringList rader = Etikettrader(l, bredder);
    ut << QStringLiteral("T\t") + huvud + QLatin1Char('\t') + Rekt(bläck.translated(l->mapToGlobal(QPoint(0, 0)))) +
              QLatin1Char('\t') + Fält(rader.join(QStringLiteral(" / "))) + QLatin1Char('\t') +
              bredder.join(QLatin1Char(',')) + Textfält(k, w);
}

void Skriv(const QString& fil) {
    QStringList ut;
    std::set<const QWidget*> egna;
    for (Formulär* f : Formulär::Alla()) {
        if (!f->Laddat()) continue;
        QWidget* fönster = f->Widget();
        // Noted before the visibility test, so the loop over top-level windows further down can
        // leave out the program's own forms.
        egna.insert(fönster);
        const bool visas = fönster->isVisible();
        // A loaded but hidden form still gets its F record, with 0 for visible and "-" for the
        // window number; winId() is not called for it, as that could create a native window. A
        // missing time on the screen is written as -1.
        ut << QStringLiteral("F\t%1\t%2\t").arg(f->Namn()).arg(visas ? 1 : 0) + Rekt(fönster->frameGeometry()) +
                  QLatin1Char('\t') + Rekt(fönster->geometry()) + QLatin1Char('\t') + Fält(fönster->windowTitle()) +
                  QLatin1Char('\t') +
                  (visas ? QStringLiteral("0x") + QString::number(fönster->winId(), 16) : QStringLiteral("-")) +
                  QLatin1Char('\t') + QString::number(f->TidPåSkärmen().value_or(-1));
        if (!visas) continue;
        for (Kontroll* k : f->Kontroller()) {
            QWidget* w = k->Widget();
            if (!w || !w->isVisible()) continue;
            // The form's and the control's names open every record about the control after its
            // tag, so a reader can join its K, T, B, R and P records on them.
            const QString huvud = f->Namn() + QLatin1Char('\t') + k->Namn();
            ut << QStringLiteral("K\t") + huvud + QStringLiteral("\t%1\t").arg(w->isEnabled() ? 1 : 0) + Värde(w) +
                      QLatin1Char('\t') + Rekt(Globalt(w)) + QLatin1Char('\t') + Fält(Rubrik(k, w)) +
                      QStringLiteral("\t%1\t").arg(HarFokus(w) ? 1 : 0) +
                      (k->Behållare() ? k->Behållare()->Namn() : QStringLiteral("-")) + QLatin1Char('\t') +
                      QString::fromUtf8(Slag(k));
            Rubrikrad(ut, huvud, k, w);
            // Typed or chosen text gets a B record of its own, which also carries the size set and
            // the weight; captions have gone into T records above. An empty field gives no B
            // record.
            if (dynamic_cast<Textruta*>(k) || dynamic_cast<Kombinationsruta*>(k))
                if (const std::optional<Textyta> t = TextytaFör(k, w))
                    ut << QStringLiteral("B\t") + huvud + QLatin1Char('\t') +
                              Rekt(t->yta.translated(w->mapToGlobal(QPoint(0, 0)))) +
                              QStringLiteral("\t%1\t%2\t%3\t%4\t")
                                  .arg(t->bläck.width())
                                  .arg(t->bläck.height())
                                  .arg(t->storlek)
                                  .arg(t->satt) +
                              Fält(t->familj) + QStringLiteral("\t%1").arg(w->font().bold() ? 1 : 0);
            if (auto* l = qobject_cast<QListWidget*>(w)) Rader(ut, QStringLiteral("R\t") + huvud, l);
            if (dynamic_cast<Bildruta*>(k)) Bild(ut, QStringLiteral("P\t") + huvud, w);
        }
    }
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (!t->isVisible() || egna.count(t) || !t->isWindow()) continue;
        const QString titel = Fält(t->windowTitle());
        ut << QStringLiteral("D\t") + titel + QLatin1Char('\t') + Rekt(t->frameGeometry());
        // Searches at all depths, so the inner parts of compound widgets are listed as well: an
        // editable combo box gives both a "lista" and a "ruta".
        for (QWidget* w : t->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const char* slag = qobject_cast<QAbstractButton*>(w) ? "knapp"
                               : qobject_cast<QLineEdit*>(w)     ? "ruta"
                               : qobject_cast<QComboBox*>(w)     ? "lista"
                               : qobject_cast<QLabel*>(w)        ? "text"
                                                                 : nullptr;
            if (!slag) continue;
            ut << QStringLiteral("DK\t") + titel + QLatin1Char('\t') + QLatin1String(slag) +
                      QStringLiteral("\t%1\t").arg(w->isEnabled() ? 1 : 0) + Rekt(Globalt(w)) + QLatin1Char('\t') +
                      Fält(Text(w));
        }
    }
    // Whether the program has a mouse button pressed: a click it has had
    // the press of but not yet the release of.
    ut << QStringLiteral("M\t%1").arg(QGuiApplication::mouseButtons() != Qt::NoButton ? 1 : 0);
    // The text goes to a temporary file that replaces the old one at commit(), so a reader that
    // opens the file meets a whole snapshot and not a half-written one. If the file cannot be
    // opened, this round is dropped and the timer tries again.
    QSaveFile f(fil);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write((ut.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    f.commit();
}

}  // namespace

// Measures the text a control shows: its area in w's coordinates, its ink, and its font. The
// result is empty for a null argument, a blank caption, an empty field or another kind of control.
// The set size (satt) is filled in for text fields and combo boxes only.
std::optional<Textyta> TextytaFör(Kontroll* k, const QWidget* w) {
    if (!k || !w) return std::nullopt;
    constexpr int kEnRad = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().trimmed().isEmpty()) return std::nullopt;
        // The title's row of the frame (the border's lines in it are
        // lighter than its text).
        return Textyta{QRect(0, 0, g->width(), QFontMetrics(g->font()).height()),
                       FrittBläck(g, g->font(), g->title(), kEnRad, 0), Punkter(g, g->font()), g->font().family(),
                       Typstorlek(g, g->font())};
    }
    if (const QLabel* l = Rubriketikett(k, w)) {
        if (!l->isVisible() || l->text().trimmed().isEmpty()) return std::nullopt;
        const QRect inne = l->contentsRect();
        // The same flags as in Rubrikrad, here together with the contents' width, so that the ink
        // is measured on text wrapped as in the label.
        const int flaggor = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        // For an Etikett the label is w itself and mapTo changes nothing; for buttons and options
        // it adds the label's offset within the control.
        return Textyta{QRect(l->mapTo(w, inne.topLeft()), inne.size()),
                       FrittBläck(l, l->font(), l->text(), flaggor, inne.width()), Punkter(l, l->font()),
                       l->font().family(), Typstorlek(l, l->font())};
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        // A field that masks its input reports nothing here, so neither the text nor its measured
        // size reaches a B record.
        if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return std::nullopt;
        QStyleOptionFrame ram;
        ram.initFrom(e);
        // initFrom() fills in the general state but not the frame, so the line width is set by
        // hand; the style needs it to place the contents. The text margins belong to the widget
        // and are taken off afterwards.
        ram.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &ram, e) : 0;
        const QRect inne = e->style()->subElementRect(QStyle::SE_LineEditContents, &ram, e).marginsRemoved(e->textMargins());
        return Textyta{inne, FrittBläck(e, e->font(), e->text(), kEnRad, 0), Punkter(e, e->font()), e->font().family(),
                       Typstorlek(e, e->font()), Typstorlek(e, k->SattTypsnitt())};
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        if (c->currentText().isEmpty()) return std::nullopt;
        QRect inne;
        // An editable combo box has a line edit as its child, whose geometry is already in the
        // combo box's coordinates. Otherwise the style is asked where it puts the text.
        if (const QLineEdit* e = c->lineEdit()) {
            inne = e->geometry();
        } else {
            QStyleOptionComboBox val;
            val.initFrom(c);
            val.editable = false;
            inne = c->style()->subControlRect(QStyle::CC_ComboBox, &val, QStyle::SC_ComboBoxEditField, c);
        }
        return Textyta{inne, FrittBläck(c, c->font(), c->currentText(), kEnRad, 0), Punkter(c, c->font()),
                       c->font().family(), Typstorlek(c, c->font()), Typstorlek(c, k->SattTypsnitt())};
    }
    return std::nullopt;
}

// Finds the smallest rectangle around the ink without being told any colours: the commonest colour
// is the ground, and ink is what differs from it by more than half of the greatest difference
// found.
QRect TestkrokBläck(const QImage& bild) {
    if (bild.isNull()) return {};
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> antal;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* rad = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The mask removes the alpha byte, so equal colours share one count.
        for (int x = 0; x < rgb.width(); ++x) ++antal[rad[x] & 0xFFFFFFu];
    }
    QRgb grund = 0;
    int flest = -1;
    for (auto it = antal.cbegin(); it != antal.cend(); ++it)
        if (it.value() > flest) {
            flest = it.value();
            grund = it.key();
        }
    // The distance between two colours is the largest difference in any one channel: from (255,
    // 255, 255) to (200, 250, 255) it is 55.
    const auto Avstånd = [grund](QRgb p) {
        return std::max({std::abs(qRed(p) - qRed(grund)), std::abs(qGreen(p) - qGreen(grund)),
                         std::abs(qBlue(p) - qBlue(grund))});
    };
    int mest = 0;
    for (auto it = antal.cbegin(); it != antal.cend(); ++it) mest = std::max(mest, Avstånd(it.key()));
    // An image of one colour, or with differences below 43 only, counts as having no ink. Without
    // this, faint shades would be measured as text, since the threshold below is relative to mest.
    if (mest < 43) return {};
    int vänster = rgb.width(), topp = rgb.height(), höger = -1, botten = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* rad = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (2 * Avstånd(rad[x]) > mest) {
                vänster = std::min(vänster, x);
                höger = std::max(höger, x);
                topp = std::min(topp, y);
                botten = std::max(botten, y);
            }
    }
    // Both corners are included: ink in columns 10 to 14 gives a width of 5.
    return höger < 0 ? QRect() : QRect(QPoint(vänster, topp), QPoint(höger, botten));
}

QString TestkrokHash(const QImage& bild) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    QCryptographicHash h(QCryptographicHash::Sha1);
    // Rows are added one at a time with their exact width, because scan lines are padded to a
    // multiple of four bytes: a row of 5 pixels has 15 bytes of colour in a line of 16. The
    // padding must not affect the hash.
    for (int y = 0; y < rgb.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3));
    return QString::fromLatin1(h.result().toHex());
}

// Has to be called after the application object exists; without it, or without the variable,
// nothing is started.
void StartaTestkrokOmBegärd() {
    const QString fil = qEnvironmentVariable("ZOK_TESTKROK");
    if (fil.isEmpty() || !QCoreApplication::instance()) return;
    // The application owns the timer and deletes it. The path is captured by value because this
    // function has returned long before the first tick.
    auto* klocka = new QTimer(QCoreApplication::instance());
    QObject::connect(klocka, &QTimer::timeout, klocka, [fil] { Skriv(fil); });
    klocka->start(100);
}

}  // namespace zok
