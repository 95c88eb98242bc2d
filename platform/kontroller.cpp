#include "platform/kontroller.h"

#include "core/utyta.h"
#include "platform/altkoder.h"
#include "platform/etikettpar.h"
#include "platform/kombinationswidget.h"
#include "platform/qtyta.h"
#include "platform/textpassning.h"
#include "platform/teckensnitt.h"
#include "platform/zokprogram.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextDocument>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <type_traits>

namespace zok {

// Watches a control's widget for the focus and for being shown, and is the
// context of its signal connections: removing it at unload cuts them all.
class Fokusvakt final : public QObject {
public:
    explicit Fokusvakt(Kontroll& k) : m_k(k) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* händelse) override {
        if (händelse->type() == QEvent::FocusIn)
            m_k.FokusIn();
        else if (händelse->type() == QEvent::Show)
            m_k.Visad();
        return QObject::eventFilter(objekt, händelse);
    }

private:
    Kontroll& m_k;
};

// Runs an action when an event of the kind it watches reaches the object,
// and lets the event go on (or, with sväljer, keeps it from the object).
class Händelsevakt final : public QObject {
public:
    Händelsevakt(std::function<bool(const QEvent&)> gäller, std::function<void()> åtgärd, QObject* förälder,
                 bool sväljer = false)
        : QObject(förälder), m_gäller(std::move(gäller)), m_åtgärd(std::move(åtgärd)), m_sväljer(sväljer) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* händelse) override {
        if (m_gäller(*händelse)) {
            m_åtgärd();
            if (m_sväljer) return true;
        }
        return QObject::eventFilter(objekt, händelse);
    }

private:
    std::function<bool(const QEvent&)> m_gäller;
    std::function<void()> m_åtgärd;
    bool m_sväljer;
};

// Tells a text box that the teacher pressed Delete or Backspace in it: an
// edit also where the box is empty and the text does not change.
QObject* Raderingsvakt(std::function<void()> vidRadering, QObject* förälder) {
    return new Händelsevakt(
        [](const QEvent& h) {
            if (h.type() != QEvent::KeyPress) return false;
            const int tangent = static_cast<const QKeyEvent&>(h).key();
            return tangent == Qt::Key_Delete || tangent == Qt::Key_Backspace;
        },
        std::move(vidRadering), förälder);
}

// Tells a list or a box that a mouse button went down on it.
QObject* Musvakt(std::function<void()> vidTryck, QObject* förälder) {
    return new Händelsevakt(
        [](const QEvent& h) {
            return h.type() == QEvent::MouseButtonPress || h.type() == QEvent::MouseButtonDblClick;
        },
        std::move(vidTryck), förälder);
}

// A one-row box shows its text from the first character while the focus is
// elsewhere. QLineEdit scrolls its text to keep the cursor in view also
// without the focus, and a text set, typed, pasted or dropped leaves the
// cursor at its end, so a box whose text was wider than its room showed the
// end with its first glyph cut at the left edge ("),00001" for "-0,00001").
// Before the box is painted while it is not the focus of its window, the
// cursor goes to the start, however the text came; a window that is only
// inactive (a message over it) or shows the box's own menu still has the
// box as its focus, so the box keeps its cursor and selection. The focus
// back by a key or by code (a window putting it back after a refusal, the
// window shown) puts the cursor where QLineEdit had it: where the teacher
// left it, or at the end of a text that came meanwhile; a click puts it at
// the click, Tab selects the text as QLineEdit does.
namespace {
class Textstart final : public QObject {
public:
    // fokus: the widget that takes the focus for the box (a drop-down
    // list for its text field, else the box).
    Textstart(QLineEdit* ruta, QWidget* fokus, QObject* förälder)
        : QObject(förälder), m_ruta(ruta), m_fokus(fokus) {
        ruta->installEventFilter(this);
        if (fokus != ruta) fokus->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* händelse) override {
        switch (händelse->type()) {
        case QEvent::Paint:
            if (objekt == m_ruta && !m_drag && m_fokus->window()->focusWidget() != m_fokus) TillBörjan();
            break;
        // A text dragged over the box shows where it would go in.
        case QEvent::DragEnter:
        case QEvent::DragMove:
            if (objekt == m_ruta) m_drag = true;
            break;
        case QEvent::DragLeave:
        case QEvent::Drop:
            m_drag = false;
            break;
        case QEvent::FocusIn:
            // Where nothing has moved the cursor since it was put at the
            // start (the box's GotFocus handler, which runs first, may
            // have given it another text).
            if (objekt == m_fokus && m_markör && static_cast<QFocusEvent*>(händelse)->reason() != Qt::MouseFocusReason &&
                m_ruta->cursorPosition() == 0 && !m_ruta->hasSelectedText() && m_markör->text == m_ruta->text()) {
                const QSignalBlocker spärr(m_ruta);
                m_ruta->setCursorPosition(m_markör->plats);
            }
            if (objekt == m_fokus) m_markör.reset();
            break;
        default:
            break;
        }
        return QObject::eventFilter(objekt, händelse);
    }

private:
    void TillBörjan() {
        const int markör = m_ruta->cursorPosition();
        if (markör == 0) return;
        m_markör = Markör{m_ruta->text(), markör};
        const QSignalBlocker spärr(m_ruta);
        m_ruta->setCursorPosition(0);
    }
    struct Markör {
        QString text;
        int plats = 0;
    };
    QLineEdit* m_ruta;
    QWidget* m_fokus;
    bool m_drag = false;
    // Where QLineEdit had the cursor in which text when it was put at the
    // start.
    std::optional<Markör> m_markör;
};
}  // namespace

namespace {

QColor TillQColor(Färg f) { return QColor(f.r, f.g, f.b); }

Färg FrånQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// Row breaks of the program's texts are carriage return and line feed; the
// widgets break at a line feed alone.
QString TillVisning(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

QString FrånVisning(const QString& text) {
    QString s = text;
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}

// Points at the window layer's 96 dots per inch (15 twips to a dot), also on
// a screen whose logical resolution differs.
double SkärmPunkter(double punkter) {
    double dpi = 96.0;
    if (const QScreen* s = QGuiApplication::primaryScreen()) dpi = s->logicalDotsPerInchY();
    if (dpi <= 0) dpi = 96.0;
    return std::max(1.0, punkter * 96.0 / dpi);
}

}  // namespace

// ---------------------------------------------------------------- Kontroll

Kontroll::Kontroll(Formulär& form, QString namn, Kontroll* behållare)
    : m_form(form), m_namn(std::move(namn)), m_behållare(behållare) {
    form.Registrera(this);
}

Kontroll::~Kontroll() = default;

QObject* Kontroll::Kontext() const { return m_vakt.get(); }

const std::vector<Kontroll*>& Kontroll::Syskon() const { return m_form.m_kontroller; }

void Kontroll::Användarhändelse(const Händelse& h) {
    if (h) KörSäkert(h);
}

void Kontroll::Kodhändelse(const Händelse& h) {
    if (h) h();
}

void Kontroll::Bygg(QWidget* förälder) {
    m_vänster = m_topp = 0;
    m_bredd = 1200;
    m_höjd = -1;
    m_synlig = m_aktiv = true;
    m_typsnitt = QStringLiteral("MS Sans Serif");
    m_storlek = 8.25;
    m_fet = false;
    m_rubriktak = 1.0;
    m_förgrund.reset();
    m_bakgrund.reset();
    Nollställ();
    m_vakt = std::make_unique<Fokusvakt>(*this);
    GeTillgängligtGränssnitt();
    m_widget = Skapa(förälder);
    m_widget->installEventFilter(m_vakt.get());
    // The colours of a frame are its own: the controls in it keep theirs,
    // in each state (a disabled control keeps its grey text).
    QPalette p = m_widget->palette();
    for (const QPalette::ColorGroup grupp : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole roll : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                               QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(grupp, roll, p.color(grupp, roll));
    m_widget->setPalette(p);
    TillämpaGeometri();
    TillämpaTypsnitt();
    TillämpaFärger();
    m_widget->setVisible(true);
}

void Kontroll::Släpp() {
    // Removing the watcher cuts every connection made with it as context.
    m_vakt.reset();
    m_widget = nullptr;
}

QWidget* Kontroll::Widget() {
    Säkra();
    return m_widget;
}

void Kontroll::TillämpaGeometri() {
    if (!m_widget) return;
    // Each edge is rounded to a dot, so controls that touch in twips touch
    // on the screen without overlapping.
    const int x = TwipsTillPunkter(m_vänster), y = TwipsTillPunkter(m_topp);
    int h = m_höjd < 0 ? m_widget->sizeHint().height() : TwipsTillPunkter(m_topp + m_höjd) - y;
    int b = TwipsTillPunkter(m_vänster + m_bredd) - x, topp = y;
    h = AnpassadHöjd(h);
    const QSize minst = MinstaStorlek();
    if (h < minst.height()) {
        topp -= (minst.height() - h) / 2;
        h = minst.height();
    }
    b = std::max(b, minst.width());
    m_widget->setGeometry(x, topp, std::max(0, b), std::max(0, h));
    const QRectF förra = m_senastPlacerad;
    m_senastPlacerad = Rekt();
    PassaText();
    PassaGrannar(förra);
}

QFont Kontroll::Typsnitt(double andel) const {
    QFont f(FamiljFörTypsnitt(m_typsnitt));
    f.setPointSizeF(std::max(1.0, SkärmPunkter(m_storlek) * andel));
    f.setBold(m_fet);
    return f;
}

void Kontroll::TillämpaTypsnitt() {
    if (!m_widget) return;
    m_widget->setFont(Typsnitt());
    m_visadAndel = 1.0;
    if (m_höjd < 0 || HöjdFöljerTypsnittet())
        TillämpaGeometri();
    else
        PassaText();
}

double Kontroll::VisadTypstorlek() {
    Säkra();
    return m_storlek * m_visadAndel;
}

void Kontroll::SammaStorlek(const std::vector<Kontroll*>& rubriker) {
    double minsta = 1.0;
    for (Kontroll* k : rubriker) {
        k->Säkra();
        k->m_rubriktak = 1.0;
        k->PassaText();
        if (k->SynligIFönstret()) minsta = std::min(minsta, k->m_visadAndel);
    }
    if (minsta >= 1.0) return;
    for (Kontroll* k : rubriker) {
        k->m_rubriktak = minsta;
        k->PassaText();
    }
}

void Kontroll::EtiketterÄndrade() {
    if (m_form.m_etiketterKopplade) m_form.KopplaEtiketter();
}

QRectF Kontroll::Rekt() const {
    double h = m_höjd;
    if (h < 0) h = m_widget ? PunkterTillTwips(m_widget->sizeHint().height()) : 0;
    return {m_vänster, m_topp, m_bredd, h};
}

QRect Kontroll::FriYta(const std::function<double(const QRect&)>& andel, bool baraUnder) const {
    // A caption keeps two dots from a control beside it.
    constexpr double kMellanrum = 30;
    const QRectF rekt = Rekt();
    const QRectF behållare = m_behållare ? QRectF(0, 0, m_behållare->m_bredd, m_behållare->Rekt().height())
                                         : QRectF(0, 0, m_form.m_bredd, m_form.m_höjd);
    QRectF fri = rekt.intersected(behållare);
    // In dots, relative to the control as it is placed on the screen.
    const int x = TwipsTillPunkter(rekt.left()), y = TwipsTillPunkter(rekt.top());
    const auto Punkter = [x, y](const QRectF& r) {
        const int v = TwipsTillPunkter(r.left()) - x, t = TwipsTillPunkter(r.top()) - y;
        return QRect(v, t, std::max(0, TwipsTillPunkter(r.right()) - x - v),
                     std::max(0, TwipsTillPunkter(r.bottom()) - y - t));
    };
    const bool etikett = dynamic_cast<const Etikett*>(this) != nullptr;
    // The controls declared later lie above this one.
    bool ovanpå = false;
    for (const Kontroll* k : Syskon()) {
        if (k == this) {
            ovanpå = true;
            continue;
        }
        if (k->m_behållare != m_behållare || !k->m_widget || !k->m_synlig) continue;
        const bool annanEtikett = dynamic_cast<const Etikett*>(k) != nullptr;
        // A label's text keeps clear of every other control and of other
        // labels' text (a label is see-through where it has no text); the
        // other kinds give way only to the controls above them that are no
        // labels.
        if (annanEtikett ? !etikett || !k->HarSynligText() : !etikett && !ovanpå) continue;
        const QRectF över = k->Rekt();
        if (!över.intersects(fri) || fri.isEmpty()) continue;
        // The part left of or above the other control that shows the caption
        // largest (the largest part among equals), keeping the caption's own
        // left edge.
        QRectF bäst;
        double bästAndel = -1;
        const auto Pröva = [&](const QRectF& r) {
            if (r.width() <= 0 || r.height() <= 0) return;
            const double a = andel ? andel(Punkter(r)) : 1.0;
            if (a > bästAndel || (a == bästAndel && r.width() * r.height() > bäst.width() * bäst.height())) {
                bäst = r;
                bästAndel = a;
            }
        };
        if (över.left() > fri.left() && !baraUnder)
            Pröva(QRectF(fri.left(), fri.top(), över.left() - fri.left() - kMellanrum, fri.height()));
        if (över.top() > fri.top() && !baraUnder) Pröva(QRectF(fri.left(), fri.top(), fri.width(), över.top() - fri.top()));
        // Below it only when it covers the caption's top left corner.
        if (bäst.isEmpty() && !annanEtikett && över.top() <= fri.top() && över.bottom() < fri.bottom())
            Pröva(QRectF(fri.left(), över.bottom(), fri.width(), fri.bottom() - över.bottom()));
        if (!bäst.isEmpty()) fri = bäst;
    }
    return Punkter(fri);
}

void Kontroll::PassaGrannar(const QRectF& förra) {
    if (!m_widget) return;
    const QRectF nu = Rekt();
    for (Kontroll* k : Syskon()) {
        if (k == this || !k->m_widget) continue;
        if (k->m_behållare == this) {
            k->PassaText();
        } else if (k->m_behållare == m_behållare) {
            const QRectF r = k->Rekt();
            if (r.intersects(nu) || r.intersects(förra)) k->PassaText();
        }
    }
}

bool Kontroll::SynligIFönstret() const {
    for (const Kontroll* k = this; k; k = k->m_behållare)
        if (!k->m_synlig) return false;
    return true;
}

double Kontroll::MinstaEtikettext() const {
    double minsta = 0;
    for (const Kontroll* k : Syskon())
        if (const auto* l = dynamic_cast<const Etikett*>(k); l && l->W() && l->VisadRubrik() > 0)
            minsta = minsta > 0 ? std::min(minsta, l->VisadRubrik()) : l->VisadRubrik();
    return minsta;
}

void Kontroll::PassaEnradsrutor() {
    for (Kontroll* k : Syskon())
        if (const auto* t = dynamic_cast<const Textruta*>(k); t && t->W() && !t->Flerradig()) k->PassaText();
}

void Kontroll::TillämpaFärger() {
    if (!m_widget) return;
    QPalette p = m_widget->palette();
    if (m_förgrund) {
        // The text colour set is the enabled control's: a disabled one draws
        // its text grey whatever its colour.
        const QColor c = TillQColor(*m_förgrund);
        for (const QPalette::ColorGroup grupp : {QPalette::Active, QPalette::Inactive})
            for (const QPalette::ColorRole roll : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                p.setColor(grupp, roll, c);
    }
    if (m_bakgrund) {
        const QColor c = TillQColor(*m_bakgrund);
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Button, c);
        m_widget->setAutoFillBackground(true);
    }
    m_widget->setPalette(p);
}

double Kontroll::Left() { Säkra(); return m_vänster; }
double Kontroll::Top() { Säkra(); return m_topp; }
double Kontroll::Width() { Säkra(); return m_bredd; }

double Kontroll::Height() {
    Säkra();
    if (m_höjd < 0) return PunkterTillTwips(m_widget->sizeHint().height());
    return m_höjd;
}

void Kontroll::SetLeft(double v) { Säkra(); m_vänster = v; TillämpaGeometri(); }
void Kontroll::SetTop(double v) { Säkra(); m_topp = v; TillämpaGeometri(); }
void Kontroll::SetWidth(double v) { Säkra(); m_bredd = v; TillämpaGeometri(); }
void Kontroll::SetHeight(double v) { Säkra(); m_höjd = v; TillämpaGeometri(); }

void Kontroll::Move(double vänster, double topp, double bredd, double höjd) {
    Säkra();
    m_vänster = vänster;
    m_topp = topp;
    m_bredd = bredd;
    m_höjd = höjd;
    TillämpaGeometri();
}

void Kontroll::Move(double vänster, double topp, double bredd) {
    Säkra();
    m_vänster = vänster;
    m_topp = topp;
    m_bredd = bredd;
    TillämpaGeometri();
}

bool Kontroll::Visible() { Säkra(); return m_synlig; }

void Kontroll::SetVisible(bool synlig) {
    Säkra();
    const bool ändrad = m_synlig != synlig;
    m_synlig = synlig;
    m_widget->setVisible(synlig);
    if (ändrad) {
        PassaGrannar(Rekt());
        // A label shown or hidden may change the floor of the boxes' texts.
        PassaText();
    }
}

bool Kontroll::Enabled() { Säkra(); return m_aktiv; }

void Kontroll::SetEnabled(bool aktiv) {
    Säkra();
    m_aktiv = aktiv;
    m_widget->setEnabled(aktiv);
}

QString Kontroll::FontName() { Säkra(); return m_typsnitt; }
double Kontroll::FontSize() { Säkra(); return m_storlek; }
bool Kontroll::FontBold() { Säkra(); return m_fet; }

void Kontroll::SetFontName(const QString& namn) { Säkra(); m_typsnitt = namn; TillämpaTypsnitt(); }
void Kontroll::SetFontSize(double punkter) { Säkra(); m_storlek = punkter; TillämpaTypsnitt(); }
void Kontroll::SetFontBold(bool fet) { Säkra(); m_fet = fet; TillämpaTypsnitt(); }

void Kontroll::SetFont(const QString& namn, double punkter, bool fet) {
    Säkra();
    m_typsnitt = namn;
    m_storlek = punkter;
    m_fet = fet;
    TillämpaTypsnitt();
}

Färg Kontroll::ForeColor() {
    Säkra();
    return m_förgrund ? *m_förgrund : FrånQColor(m_widget->palette().color(QPalette::WindowText));
}

Färg Kontroll::BackColor() {
    Säkra();
    return m_bakgrund ? *m_bakgrund : FrånQColor(m_widget->palette().color(QPalette::Window));
}

void Kontroll::SetForeColor(Färg färg) { Säkra(); m_förgrund = färg; TillämpaFärger(); }
void Kontroll::SetBackColor(Färg färg) { Säkra(); m_bakgrund = färg; TillämpaFärger(); }

void Kontroll::SetFocus() {
    Säkra();
    if (m_form.m_fokus != this) {
        Kontroll* förra = m_form.m_fokus;
        m_form.m_fokus = this;
        FlyttaFokus(förra, false);
    }
    if (m_widget) m_widget->setFocus(Qt::OtherFocusReason);
}

void Kontroll::FokusIn() {
    if (m_form.m_fokus == this) return;
    Kontroll* förra = m_form.m_fokus;
    m_form.m_fokus = this;
    FlyttaFokus(förra, true);
}

void Kontroll::FlyttaFokus(Kontroll* förra, bool avAnvändaren) {
    const auto Kör = [avAnvändaren](const Händelse& h) {
        if (avAnvändaren)
            Användarhändelse(h);
        else
            Kodhändelse(h);
    };
    // A box passed through without typing is as it was: it has nothing for
    // its LostFocus handler to take or convert.
    if (förra && !förra->FokusLämnas()) Kör(förra->m_vidFokusUt);
    struct Efter {
        Kontroll* k;
        ~Efter() { k->EfterFokushändelse(); }
    };
    FörFokushändelse();
    const Efter efter{this};
    Kör(m_vidFokus);
}

// ---------------------------------------------------------------- Knapp

namespace {

// A button whose caption breaks into rows when it is wider than the button.
class Knappwidget final : public QPushButton {
public:
    explicit Knappwidget(QWidget* förälder) : QPushButton(förälder), m_text(new QLabel(this)) {
        m_text->setWordWrap(true);
        m_text->setAlignment(Qt::AlignCenter);
        m_text->setTextFormat(Qt::PlainText);
        m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_lager = new QVBoxLayout(this);
        m_lager->setContentsMargins(kMarginal, kMarginal, kMarginal, kMarginal);
        m_lager->addWidget(m_text);
    }
    static constexpr int kMarginal = 2;
    // The caption as set, and as its rows show it.
    QString Text() const { return m_satt; }
    // The caption's rows before it is fitted to the button.
    QString Grundtext() const { return Radtext(m_satt); }
    // The caption is drawn by the label, and it is the button's name for a
    // screen reader (the button itself has no text).
    void SättText(const QString& text) {
        m_satt = text;
        m_text->setText(Radtext(text));
        if (property(kDeklareradeNamndelar).isValid())
            DöpOm(this);
        else
            setAccessibleName(text);
    }
    // The caption keeps to the free part of the button, in the font and
    // rows given.
    void Passa(const QRect& fri, const QFont& typsnitt, const QString& rader) {
        if (m_text->text() != rader) m_text->setText(rader);
        m_lager->setContentsMargins(kMarginal + std::max(0, fri.left()), kMarginal + std::max(0, fri.top()),
                                    kMarginal + std::max(0, width() - fri.left() - fri.width()),
                                    kMarginal + std::max(0, height() - fri.top() - fri.height()));
        m_text->setFont(typsnitt);
    }
    void changeEvent(QEvent* händelse) override {
        QPushButton::changeEvent(händelse);
        if (händelse->type() == QEvent::EnabledChange) m_text->setEnabled(isEnabled());
    }

private:
    QLabel* m_text;
    QVBoxLayout* m_lager;
    QString m_satt;
};

// How a caption is fitted to its room: the share of the font's size and the
// caption's rows.
struct Rubrikpassning {
    double andel = 1.0;
    QString rader;
};
Rubrikpassning PassningFör(const QFont& typsnitt, const QString& text, double bredd, double höjd);

// A check box or an option button whose caption breaks into rows within the
// control, like a button's; a click anywhere on the control counts.
template <class Bas>
class Valwidget final : public Bas {
public:
    explicit Valwidget(QWidget* förälder) : Bas(förälder), m_text(new QLabel(this)) {
        m_text->setWordWrap(true);
        m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_text->setTextFormat(Qt::PlainText);
        m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The caption as set (its rows show it as a button's do).
    QString Text() const { return m_satt; }
    // As a button's: the caption is the control's accessible name.
    void SättText(const QString& text) {
        m_satt = text;
        m_text->setText(Radtext(text));
        if (this->property(kDeklareradeNamndelar).isValid())
            DöpOm(this);
        else
            this->setAccessibleName(text);
    }
    // The size of the box (or circle) the style draws.
    QSize Ruta() const {
        constexpr bool kryss = std::is_same_v<Bas, QCheckBox>;
        const QStyle* s = this->style();
        return kryss ? QSize(s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this),
                             s->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this))
                     : QSize(s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this),
                             s->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this));
    }
    // The place of the caption within the free part fri: right of the box.
    QRect Textplats(const QRect& fri) const {
        constexpr bool kryss = std::is_same_v<Bas, QCheckBox>;
        QStyleOptionButton val;
        val.initFrom(this);
        const QRect ruta = this->style()->subElementRect(
            kryss ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &val, this);
        const int mellanrum = this->style()->pixelMetric(
            kryss ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, &val, this);
        const int x = std::max(ruta.right() + 1 + mellanrum, fri.left());
        return {x, fri.top(), std::max(0, fri.left() + fri.width() - x), fri.height()};
    }
    // How the caption fits the free part.
    Rubrikpassning Passning(const QRect& fri, const QFont& typsnitt) const {
        const QRect plats = Textplats(fri);
        return PassningFör(typsnitt, Radtext(m_satt), plats.width() - 1, plats.height() - 1);
    }
    // The caption in the free part, in the font and rows given.
    void Passa(const QRect& fri, const QFont& typsnitt, const QString& rader) {
        if (m_text->text() != rader) m_text->setText(rader);
        m_text->setGeometry(Textplats(fri));
        m_text->setFont(typsnitt);
        m_band = QRect(0, fri.top(), this->width(), fri.height());
        // A control grown to show its box whole shows it in the middle.
        if (m_band.height() < Ruta().height()) m_band = this->rect();
        this->update();
    }

protected:
    bool hitButton(const QPoint& punkt) const override { return this->rect().contains(punkt); }
    // The box stands level with the caption, in the free band of the control.
    void paintEvent(QPaintEvent*) override {
        QStylePainter målare(this);
        QStyleOptionButton val;
        this->initStyleOption(&val);
        if (m_band.height() > 0) val.rect = m_band;
        // The style would frame the focus round the text it draws, and it
        // draws none: the caption is the label's. The focus is framed round
        // the caption's ink instead (round the box where there is no caption).
        const bool fokus = (val.state & QStyle::State_HasFocus) != 0;
        const QRect textram = Textram();
        if (fokus && !textram.isEmpty()) val.state &= ~QStyle::State_HasFocus;
        målare.drawControl(std::is_same_v<Bas, QCheckBox> ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, val);
        if (fokus && !textram.isEmpty()) {
            QStyleOptionFocusRect ram;
            ram.initFrom(this);
            ram.rect = textram;
            ram.backgroundColor = this->palette().color(QPalette::Window);
            målare.drawPrimitive(QStyle::PE_FrameFocusRect, ram);
        }
    }
    // The caption's ink with a dot's margin, within the control.
    QRect Textram() const {
        if (m_text->text().trimmed().isEmpty() || m_text->width() <= 0) return {};
        const int flaggor = static_cast<int>(m_text->alignment()) | Qt::TextWordWrap;
        const QRect bläck = QFontMetrics(m_text->font()).boundingRect(m_text->contentsRect(), flaggor, m_text->text());
        return bläck.translated(m_text->pos()).adjusted(-2, -1, 2, 1).intersected(this->rect());
    }
    void changeEvent(QEvent* händelse) override {
        Bas::changeEvent(händelse);
        if (händelse->type() == QEvent::EnabledChange) m_text->setEnabled(this->isEnabled());
    }

private:
    QLabel* m_text;
    QRect m_band;
    QString m_satt;
};

using Krysswidget = Valwidget<QCheckBox>;
using Alternativwidget = Valwidget<QRadioButton>;

// An option button as a screen reader is to hear it. Qt announces a
// checkable button that is not auto-exclusive (ours are not, see
// Alternativ::Skapa) as a check box, and places it on the style's circle
// alone, since the caption is a label of its own.
class Alternativgränssnitt final : public QAccessibleWidget {
public:
    explicit Alternativgränssnitt(QRadioButton* r) : QAccessibleWidget(r, QAccessible::RadioButton) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<const QRadioButton*>(widget())->isChecked();
        return s;
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& namn) override {
        if (namn != pressAction()) {
            QAccessibleWidget::doAction(namn);
            return;
        }
        if (widget()->isEnabled()) static_cast<QRadioButton*>(widget())->click();
    }
};

QAccessibleInterface* Alternativfabrik(const QString& klass, QObject* objekt) {
    if (klass != QLatin1String("QRadioButton")) return nullptr;
    auto* a = dynamic_cast<Alternativwidget*>(objekt);
    return a ? MedFönstretsNamn(a, new Alternativgränssnitt(a)) : nullptr;
}

// A multi-row text box whose text can keep clear of a control lying over its
// edge.
class Flerradsruta final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    using QPlainTextEdit::setViewportMargins;
    using QPlainTextEdit::viewportMargins;

protected:
    // A paste or a drop brings plain text without the control characters
    // that no key types (row breaks stay).
    void insertFromMimeData(const QMimeData* källa) override {
        if (!källa || !källa->hasText()) {
            QPlainTextEdit::insertFromMimeData(källa);
            return;
        }
        QMimeData ren;
        ren.setText(UtanStyrtecken(källa->text(), true));
        QPlainTextEdit::insertFromMimeData(&ren);
    }
    // A key that would type only format characters or noncharacters types
    // nothing (the keys of control characters, Enter, Tab, Backspace, keep
    // their meaning).
    void keyPressEvent(QKeyEvent* k) override {
        const QString text = k->text();
        const bool styrtecken =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
        if (!text.isEmpty() && !styrtecken && UtanStyrtecken(text, true).isEmpty()) {
            k->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(k);
    }
};

// How the text fits bredd x höjd dots: broken into well-filled rows at the
// largest size at which they fit (at the size set when they fit there), down
// to half of it. A caption that fits on no row at the size set breaks rather
// than shows smaller: painted on the screen, type even a twentieth smaller
// can show its small letters a dot lower, a size of its own beside the
// other captions.
Rubrikpassning PassningFör(const QFont& typsnitt, const QString& text, double bredd, double höjd) {
    if (text.trimmed().isEmpty()) return {1.0, text};
    // Broken into rows, the rows well filled: where a row between two others
    // would hold one short word, the words are broken over the rows
    // otherwise (more evenly, or onto one row more) rather than set
    // smaller; only where no such breaking fits is the size stepped down.
    const int steg = static_cast<int>(std::floor(0.5 / kPassningsSteg + 1e-9));
    for (int i = 0; i <= steg; ++i) {
        const double andel = 1.0 - i * kPassningsSteg;
        const QFont f = MedAndel(typsnitt, andel);
        if (RymsBrutenText(f, text, bredd, höjd) && VälfylldaRader(f, text, bredd)) return {andel, text};
        const QString brytning = VälfylldBrytning(f, text, bredd);
        if (!brytning.isEmpty() && RymsBrutenText(f, brytning, bredd, höjd)) return {andel, brytning};
    }
    return {PassandeAndel(typsnitt, 0.5, [&](const QFont& f) { return RymsBrutenText(f, text, bredd, höjd); }), text};
}

// The share of the font's size, down to half of it, at which the row fits
// bredd dots on one row.
double AndelFörRad(const QFont& typsnitt, const QString& rad, double bredd) {
    if (rad.trimmed().isEmpty()) return 1.0;
    return PassandeAndel(typsnitt, 0.5, [&](const QFont& f) { return RymsPåEnRad(f, rad, bredd); });
}

// Whether rad is wider than bredast in the font.
bool Bredare(const QFont& typsnitt, const QString& rad, const QString& bredast) {
    const QFontMetricsF fm(typsnitt);
    return bredast.isEmpty() || fm.horizontalAdvance(rad) > fm.horizontalAdvance(bredast);
}

}  // namespace

QWidget* Knapp::Skapa(QWidget* förälder) {
    auto* b = new Knappwidget(förälder);
    QObject::connect(b, &QPushButton::clicked, Kontext(), [this] { Användarhändelse(m_klick); });
    return b;
}

QString Knapp::Caption() { return Säkrad<Knappwidget>()->Text(); }

void Knapp::SetCaption(const QString& text) {
    Säkrad<Knappwidget>()->SättText(text);
    PassaText();
}

void Knapp::PassaText() {
    auto* b = static_cast<Knappwidget*>(W());
    if (!b) return;
    const int marginaler = 2 * Knappwidget::kMarginal + 1;
    const auto Passning = [&](const QRect& r) {
        return PassningFör(Typsnitt(Rubriktak()), b->Grundtext(), r.width() - marginaler, r.height() - marginaler);
    };
    const QRect fri = FriYta([&](const QRect& r) { return Passning(r).andel; });
    const Rubrikpassning p = Passning(fri);
    b->Passa(fri, Typsnitt(Rubriktak() * p.andel), p.rader);
    SättVisadStorlek(Rubriktak() * p.andel);
}

void Knapp::Klicka() { Säkrad<QPushButton>()->click(); }

// ---------------------------------------------------------------- Etikett

QWidget* Etikett::Skapa(QWidget* förälder) {
    auto* l = new QLabel(förälder);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A label takes no click: where it reaches over a box or a button, the
    // click goes to the control under it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

namespace {
// Where a label keeps its caption as set: the label shows it in rows.
constexpr const char* kSattRubrik = "zokSattRubrik";
}  // namespace

QString Etikett::Caption() {
    const QVariant satt = Säkrad<QLabel>()->property(kSattRubrik);
    return satt.isValid() ? satt.toString() : QString();
}

void Etikett::SetCaption(const QString& text) {
    auto* l = Säkrad<QLabel>();
    const bool förut = HarSynligText();
    l->setProperty(kSattRubrik, text);
    l->setText(Radtext(TillVisning(text)));
    // Read on one row, without the hyphen that breaks a word over two.
    const QString läst = SomNamn(l->text());
    l->setAccessibleName(läst == l->text().simplified() ? QString() : läst);
    DöpRutorEfterEtikett(l, TillVisning(text));
    PassaText();
    // Labels beside it give way to its text, or no longer need to.
    if (förut != HarSynligText()) {
        PassaGrannar(Rekt());
        // A label that shows a text now (or no longer) may name other boxes.
        EtiketterÄndrade();
    }
}

bool Etikett::HarSynligText() const {
    const auto* l = static_cast<const QLabel*>(W());
    return l && !l->text().trimmed().isEmpty();
}

void Etikett::PassaText() {
    auto* l = static_cast<QLabel*>(W());
    if (!l) return;
    const QString grund = Radtext(TillVisning(Caption()));
    const auto Passning = [&](const QRect& r) { return PassningFör(Typsnitt(Rubriktak()), grund, r.width() - 1, r.height() - 1); };
    const QRect fri = FriYta([&](const QRect& r) { return Passning(r).andel; });
    l->setContentsMargins(std::max(0, fri.left()), std::max(0, fri.top()),
                          std::max(0, l->width() - fri.left() - fri.width()),
                          std::max(0, l->height() - fri.top() - fri.height()));
    const Rubrikpassning p = Passning(fri);
    if (l->text() != p.rader) {
        l->setText(p.rader);
        // Rows broken otherwise than the caption's own still read as it.
        if (l->accessibleName().isEmpty() && p.rader != grund) l->setAccessibleName(SomNamn(grund));
    }
    l->setFont(Typsnitt(Rubriktak() * p.andel));
    SättVisadStorlek(Rubriktak() * p.andel);
    // The smallest caption a label shows is the floor of the one-row boxes'
    // texts.
    const double visad = SynligIFönstret() && HarSynligText() ? l->font().pointSizeF() : 0.0;
    if (visad != m_visadRubrik) {
        m_visadRubrik = visad;
        PassaEnradsrutor();
    }
}

// ---------------------------------------------------------------- Ram

namespace {

// A frame as the windows were laid out for: its border runs through the
// middle of its title's row, so that a control placed a title's height
// below the frame's top edge lies inside the border, not on it (a style
// that puts the title above the border moves the border down by half a
// row onto such controls).
class Ramwidget final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // Where the title stands: a gap of eight dots from the left end, the
    // top row of the frame.
    QRect Titelplats() const {
        const QFontMetrics fm(font());
        return {8, 0, fm.horizontalAdvance(title()) + 4, fm.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter målare(this);
        const bool medTitel = !title().isEmpty();
        const QRect titel = Titelplats();
        // An etched border: a dark line and a light one beside it. (The
        // style's own group box frame keeps clear of the title's row.)
        const QRect ram = rect().adjusted(0, medTitel ? titel.height() / 2 : 0, -2, -2);
        målare.setPen(palette().color(QPalette::Mid));
        målare.drawRect(ram);
        målare.setPen(palette().color(QPalette::Light));
        målare.drawRect(ram.translated(1, 1));
        if (!medTitel) return;
        // The title breaks the border.
        målare.fillRect(titel, palette().color(backgroundRole()));
        målare.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        målare.setFont(font());
        målare.drawText(titel, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
};

}  // namespace

QWidget* Ram::Skapa(QWidget* förälder) { return new Ramwidget(förälder); }

QString Ram::Caption() { return Säkrad<QGroupBox>()->title(); }

void Ram::SetCaption(const QString& text) {
    auto* g = Säkrad<QGroupBox>();
    g->setTitle(text);
    // The controls whose name the caption is part of.
    DöpRutorEfterEtikett(g, text);
    PassaText();
}

void Ram::PassaText() {
    auto* g = static_cast<QGroupBox*>(W());
    if (!g) return;
    // The title stands on the border, with room for the gaps at its ends.
    const QString titel = g->title();
    const double bredd = g->width() - 16;
    const double andel =
        titel.trimmed().isEmpty()
            ? 1.0
            : PassandeAndel(Typsnitt(Rubriktak()), 0.5, [&](const QFont& f) { return RymsPåEnRad(f, titel, bredd); });
    g->setFont(Typsnitt(Rubriktak() * andel));
    SättVisadStorlek(Rubriktak() * andel);
}

// ---------------------------------------------------------------- Textruta

Textruta::Textruta(Formulär& form, QString namn, Kontroll* behållare, bool flerradig)
    : Kontroll(form, std::move(namn), behållare), m_flerradig(flerradig) {}

QWidget* Textruta::Skapa(QWidget* förälder) {
    if (m_flerradig) {
        auto* t = new Flerradsruta(förälder);
        GeAltkoder(t);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves on to the next control, as in every other box.
        t->setTabChangesFocus(true);
        // Code sets the text with the signals blocked, so this is the teacher.
        QObject::connect(t, &QPlainTextEdit::textChanged, Kontext(), [this] { Redigerad(); });
        t->installEventFilter(Raderingsvakt([this] { Radering(); }, Kontext()));
        return t;
    }
    auto* t = new QLineEdit(förälder);
    // First, so that the box's own handlers see a paste already cleaned.
    GeAltkoder(t);
    new Textstart(t, t, Kontext());
    QObject::connect(t, &QLineEdit::textEdited, Kontext(), [this] { Redigerad(); });
    t->installEventFilter(Raderingsvakt([this] { Radering(); }, Kontext()));
    // Enter does what the window's default button does.
    QObject::connect(t, &QLineEdit::returnPressed, Kontext(), [this] { Form().KlickaStandardknapp(); });
    t->installEventFilter(Musvakt([this] { Användarhändelse(m_klick); }, Kontext()));
    return t;
}

void Textruta::Redigerad() {
    m_tömdFrån.reset();
    // The text typed shows whole too.
    if (!m_flerradig) PassaText();
    Användarhändelse(m_ändring);
}

void Textruta::Radering() {
    // Delete or Backspace in a box emptied for typing: the teacher keeps it
    // empty, and the empty text is the box's change.
    if (!m_tömdFrån) return;
    m_tömdFrån.reset();
    Användarhändelse(m_ändring);
}

void Textruta::FörFokushändelse() {
    m_iFokushändelse = true;
    m_tömdFrån.reset();
}

void Textruta::EfterFokushändelse() { m_iFokushändelse = false; }

bool Textruta::FokusLämnas() {
    if (!m_tömdFrån || !W()) return false;
    const QString text = *m_tömdFrån;
    m_tömdFrån.reset();
    BytWidgetText(text);
    PassaText();
    return true;
}

QString Textruta::WidgetText() const {
    if (m_flerradig) return FrånVisning(static_cast<QPlainTextEdit*>(W())->toPlainText());
    return static_cast<QLineEdit*>(W())->text();
}

QString Textruta::Text() {
    Säkra();
    return WidgetText();
}

bool Textruta::BytWidgetText(const QString& text) {
    const QString förra = WidgetText();
    {
        const QSignalBlocker spärr(W());
        if (m_flerradig)
            static_cast<QPlainTextEdit*>(W())->setPlainText(TillVisning(text));
        else
            static_cast<QLineEdit*>(W())->setText(text);
    }
    return WidgetText() != förra;
}

void Textruta::SetText(const QString& text) {
    Säkra();
    if (m_iFokushändelse && text.trimmed().isEmpty()) {
        // Emptied for typing: nothing is taken from the empty text, and the
        // text comes back unless the teacher types.
        const QString förra = WidgetText();
        if (!m_tömdFrån && !förra.trimmed().isEmpty()) m_tömdFrån = förra;
        BytWidgetText(text);
        PassaText();
        return;
    }
    m_tömdFrån.reset();
    const bool ändrad = BytWidgetText(text);
    PassaText();
    if (ändrad) Kodhändelse(m_ändring);
}

void Textruta::PassaText() {
    if (!W()) return;
    if (!m_flerradig) {
        // A one-row box shows its text whole: where it is wider than the
        // room within the box's frame and the two dots the box keeps at
        // each end, it is shown smaller, down to kEnRadsAndel of the size
        // but never smaller than the smallest caption a label of the window
        // shows (type smaller than every caption beside it reads as a fault,
        // and below that it soon cannot be read); a longer text keeps the
        // smallest of these sizes and scrolls.
        constexpr double kEnRadsAndel = 0.6;
        constexpr int kRadmarginal = 2;
        auto* e = static_cast<QLineEdit*>(W());
        const QString text = e->text();
        double andel = 1.0;
        if (!text.isEmpty() && e->echoMode() == QLineEdit::Normal) {
            QStyleOptionFrame ram;
            ram.initFrom(e);
            ram.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &ram, e) : 0;
            const QRect inne =
                e->style()->subElementRect(QStyle::SE_LineEditContents, &ram, e).marginsRemoved(e->textMargins());
            const double bredd = inne.width() - 2 * kRadmarginal - 1;
            const auto Ryms = [&](const QFont& f) { return RymsPåEnRad(f, text, bredd); };
            if (!Ryms(Typsnitt())) {
                const double golv = MinstaEtikettext();
                const double minsta = golv > 0 ? std::clamp(golv / Typsnitt().pointSizeF(), kEnRadsAndel, 1.0) : 1.0;
                andel = PassandeAndel(Typsnitt(), minsta, Ryms);
            }
        }
        if (e->font() != Typsnitt(andel)) e->setFont(Typsnitt(andel));
        SättVisadStorlek(andel);
        return;
    }
    auto* t = static_cast<Flerradsruta*>(W());
    // The text keeps below a control that lies over the box's top edge.
    t->setViewportMargins(0, std::max(0, FriYta({}, true).top()), 0, 0);
    const QString text = t->toPlainText();
    // The room of the text: the box within its frame and the margins, less
    // a scroll bar's width, so that the text fits also while a scroll bar
    // from a larger font still stands.
    const double marginal = t->document()->documentMargin();
    const double bredd = t->width() - 2.0 * t->frameWidth() - 2 * marginal - 2 -
                         t->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const double höjd = t->height() - 2.0 * t->frameWidth() - t->viewportMargins().top() - 2 * marginal - 2;
    const auto Ryms = [&](const QFont& f) { return RaderansHöjd(f, text, bredd) <= höjd; };
    // A long text keeps its size and scrolls.
    const double andel = text.isEmpty() ? 1.0 : PassandeAndel(Typsnitt(), 0.6, Ryms, false);
    t->setFont(Typsnitt(andel));
    SättVisadStorlek(andel);
}

void Textruta::Skriv(const QString& text) {
    Säkra();
    if (m_låst || !Enabled()) return;
    m_tömdFrån.reset();
    if (BytWidgetText(text)) Användarhändelse(m_ändring);
}

bool Textruta::Locked() {
    Säkra();
    return m_låst;
}

void Textruta::SetLocked(bool låst) {
    Säkra();
    m_låst = låst;

    if (m_flerradig) {
        auto* t = static_cast<QPlainTextEdit*>(W());
        t->setReadOnly(låst);
        // A locked text can still be selected and copied, by mouse or keys.
        if (låst) t->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    } else
        static_cast<QLineEdit*>(W())->setReadOnly(låst);
}

// ---------------------------------------------------------------- Kryssruta

QWidget* Kryssruta::Skapa(QWidget* förälder) {
    auto* c = new Krysswidget(förälder);
    QObject::connect(c, &QCheckBox::clicked, Kontext(), [this, c] {
        // Grayed is a state code gives: the teacher's click leaves it checked,
        // and later clicks only check and clear.
        c->setTristate(false);
        Användarhändelse(m_klick);
    });
    return c;
}

QString Kryssruta::Caption() { return Säkrad<Krysswidget>()->Text(); }

void Kryssruta::SetCaption(const QString& text) {
    const bool förut = !Caption().trimmed().isEmpty();
    Säkrad<Krysswidget>()->SättText(text);
    PassaText();
    // With a caption of its own it is named by it, without one by the window.
    if (förut != !Caption().trimmed().isEmpty()) EtiketterÄndrade();
}

void Kryssruta::PassaText() {
    auto* c = static_cast<Krysswidget*>(W());
    if (!c) return;
    const QRect fri = FriYta([&](const QRect& r) { return c->Passning(r, Typsnitt(Rubriktak())).andel; });
    const Rubrikpassning p = c->Passning(fri, Typsnitt(Rubriktak()));
    c->Passa(fri, Typsnitt(Rubriktak() * p.andel), p.rader);
    SättVisadStorlek(Rubriktak() * p.andel);
}

QSize Kryssruta::MinstaStorlek() const {
    const auto* c = static_cast<const Krysswidget*>(W());
    return c ? c->Ruta() : QSize();
}

int Kryssruta::Value() {
    const Qt::CheckState s = Säkrad<QCheckBox>()->checkState();
    return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
}

void Kryssruta::SetValue(int värde) {
    if (värde < 0 || värde > 2) throw OgiltigtArgument(QStringLiteral("Ogiltigt värde för en kryssruta"));
    auto* c = Säkrad<QCheckBox>();
    if (värde == Value()) return;
    {
        const QSignalBlocker spärr(c);
        c->setCheckState(värde == 2 ? Qt::PartiallyChecked : värde == 1 ? Qt::Checked : Qt::Unchecked);
        c->setTristate(värde == 2);
    }
    Kodhändelse(m_klick);
}

void Kryssruta::Klicka() { Säkrad<QCheckBox>()->click(); }

// ---------------------------------------------------------------- Alternativ

QWidget* Alternativ::Skapa(QWidget* förälder) {
    static const bool gränssnitt = [] {
        QAccessible::installFactory(Alternativfabrik);
        return true;
    }();
    (void)gränssnitt;
    auto* r = new Alternativwidget(förälder);
    r->setProperty(kEgetGränssnitt, true);
    // The buttons of a container exclude each other here, not in Qt, so that
    // code can clear the selected one.
    r->setAutoExclusive(false);
    QObject::connect(r, &QRadioButton::clicked, Kontext(), [this] {
        Välj();
        Användarhändelse(m_klick);
    });
    return r;
}

QString Alternativ::Caption() { return Säkrad<Alternativwidget>()->Text(); }

void Alternativ::SetCaption(const QString& text) {
    const bool förut = !Caption().trimmed().isEmpty();
    Säkrad<Alternativwidget>()->SättText(text);
    PassaText();
    // With a caption of its own it is named by it, without one by the window.
    if (förut != !Caption().trimmed().isEmpty()) EtiketterÄndrade();
}

void Alternativ::PassaText() {
    auto* a = static_cast<Alternativwidget*>(W());
    if (!a) return;
    const QRect fri = FriYta([&](const QRect& r) { return a->Passning(r, Typsnitt(Rubriktak())).andel; });
    const Rubrikpassning p = a->Passning(fri, Typsnitt(Rubriktak()));
    a->Passa(fri, Typsnitt(Rubriktak() * p.andel), p.rader);
    SättVisadStorlek(Rubriktak() * p.andel);
}

QSize Alternativ::MinstaStorlek() const {
    const auto* a = static_cast<const Alternativwidget*>(W());
    return a ? a->Ruta() : QSize();
}

bool Alternativ::Value() { return Säkrad<QRadioButton>()->isChecked(); }

void Alternativ::Välj() {
    auto* r = static_cast<QRadioButton*>(W());
    {
        const QSignalBlocker spärr(r);
        r->setChecked(true);
    }
    RensaSyskon();
}

void Alternativ::RensaSyskon() {
    for (Kontroll* k : Syskon()) {
        if (k == this || k->Behållare() != Behållare()) continue;
        auto* a = dynamic_cast<Alternativ*>(k);
        if (!a || !a->W()) continue;
        auto* r = static_cast<QRadioButton*>(a->W());
        const QSignalBlocker spärr(r);
        r->setChecked(false);
    }
}

void Alternativ::SetValue(bool vald) {
    auto* r = Säkrad<QRadioButton>();
    if (!vald) {
        const QSignalBlocker spärr(r);
        r->setChecked(false);
        return;
    }
    if (r->isChecked()) return;
    Välj();
    Kodhändelse(m_klick);
}

void Alternativ::Klicka() { Säkrad<QRadioButton>()->click(); }

// ---------------------------------------------------------------- Listruta

namespace {

// A list whose blank rows the focus passes over (Qt's view does so for the
// arrow keys): Home and End go to the first and last row that takes it.
class Listwidget final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QModelIndex moveCursor(CursorAction åt, Qt::KeyboardModifiers tangenter) override {
        if (åt != MoveHome && åt != MoveEnd) return QListWidget::moveCursor(åt, tangenter);
        const int n = count();
        for (int i = 0; i < n; ++i) {
            const int rad = åt == MoveHome ? i : n - 1 - i;
            if (item(rad)->flags() & Qt::ItemIsEnabled) return model()->index(rad, 0);
        }
        return {};
    }
};

}  // namespace

QWidget* Listruta::Skapa(QWidget* förälder) {
    auto* l = new Listwidget(förälder);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_senast = -1;
    // A mouse press makes the row current before it selects it, the arrow
    // keys select before they make it current: react to whichever comes
    // last, once the row is both.
    QObject::connect(l, &QListWidget::currentRowChanged, Kontext(), [this](int) { RadBytt(); });
    QObject::connect(l, &QListWidget::itemSelectionChanged, Kontext(), [this] { RadBytt(); });
    // A click on the row already selected is a click too.
    l->viewport()->installEventFilter(Musvakt([this] { m_valtUnderKlick = false; }, l));
    l->viewport()->installEventFilter(new Händelsevakt(
        [this](const QEvent& h) {
            if (h.type() == QEvent::MouseButtonPress) m_dubbelklick = false;
            if (h.type() == QEvent::MouseButtonDblClick) m_dubbelklick = true;
            return false;
        },
        [] {}, l));
    QObject::connect(l, &QListWidget::itemClicked, Kontext(), [this, l](QListWidgetItem* rad) {
        const bool redanKört = m_valtUnderKlick;
        m_valtUnderKlick = false;
        if (m_baraAvsiktligaVal) {
            // The row under the click, pressed and released on it; the
            // second click of a double click has chosen it already.
            const bool andraKlicket = m_dubbelklick;
            m_dubbelklick = false;
            if (!andraKlicket && rad && l->row(rad) == ListIndex()) Användarhändelse(m_klick);
            return;
        }
        if (!redanKört && rad && l->row(rad) == ListIndex()) Användarhändelse(m_klick);
    });
    // Enter and Space choose the selected row where only chosen rows act.
    l->installEventFilter(new Händelsevakt(
        [this](const QEvent& h) {
            if (!m_baraAvsiktligaVal || h.type() != QEvent::KeyPress) return false;
            const auto& k = static_cast<const QKeyEvent&>(h);
            if ((k.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || k.isAutoRepeat()) return false;
            return k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter || k.key() == Qt::Key_Space;
        },
        [this] {
            if (ListIndex() >= 0) Användarhändelse(m_klick);
        },
        l, true));
    return l;
}

void Listruta::RadBytt() {
    const int rad = ListIndex();
    if (rad == m_senast) return;
    m_senast = rad;
    if (rad < 0) return;
    // Only a click, Enter or Space chooses: the keys and a drag only move.
    if (m_baraAvsiktligaVal) return;
    m_valtUnderKlick = true;
    Användarhändelse(m_klick);
}

void Listruta::AddItem(const QString& rad) {
    auto* l = Säkrad<QListWidget>();
    {
        const QSignalBlocker spärr(l);
        l->addItem(rad);
        // A blank row spaces the rows out: it is never chosen and the focus
        // passes over it.
        if (rad.trimmed().isEmpty()) l->item(l->count() - 1)->setFlags(Qt::NoItemFlags);
    }
    // The first row tells the height of a row.
    if (l->count() == 1) PlaceraOm();
    NyRad(rad);
}

void Listruta::NyRad(const QString& rad) {
    if (!Bredare(Typsnitt(), rad, m_bredast)) return;
    m_bredast = rad;
    PassaText();
}

void Listruta::PassaText() {
    auto* l = static_cast<QListWidget*>(W());
    if (!l) return;
    // The room of a row: the list within its frame, less a scroll bar and
    // the margins of a row's text.
    const QStyle* stil = l->style();
    const double bredd = l->width() - 2.0 * l->frameWidth() - stil->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l) -
                         2.0 * (stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1) - 1;
    const double andel = AndelFörRad(Typsnitt(), m_bredast, bredd);
    if (l->font() != Typsnitt(andel)) l->setFont(Typsnitt(andel));
    SättVisadStorlek(andel);
}

int Listruta::AnpassadHöjd(int höjd) const {
    const auto* l = static_cast<const QListWidget*>(W());
    if (!l) return höjd;
    const int rad = l->count() > 0 ? l->sizeHintForRow(0) : QFontMetrics(l->font()).height();
    const int ram = 2 * l->frameWidth();
    if (rad <= 0 || höjd <= ram + rad) return höjd;
    return ram + (höjd - ram) / rad * rad;
}

void Listruta::RemoveItem(int index) {
    auto* l = Säkrad<QListWidget>();
    if (index < 0 || index >= l->count()) throw IndexFel();
    {
        const QSignalBlocker spärr(l);
        delete l->takeItem(index);
    }
    m_senast = ListIndex();
    m_bredast.clear();
    for (int i = 0; i < l->count(); ++i)
        if (Bredare(Typsnitt(), l->item(i)->text(), m_bredast)) m_bredast = l->item(i)->text();
    PassaText();
}

void Listruta::Clear() {
    auto* l = Säkrad<QListWidget>();
    {
        const QSignalBlocker spärr(l);
        l->clear();
    }
    m_topp = 0;
    m_senast = -1;
    m_bredast.clear();
    PassaText();
}

int Listruta::ListCount() { return Säkrad<QListWidget>()->count(); }

QString Listruta::List(int index) {
    auto* l = Säkrad<QListWidget>();
    if (index < 0 || index >= l->count()) return {};
    return l->item(index)->text();
}

int Listruta::ListIndex() {
    auto* l = Säkrad<QListWidget>();
    const int rad = l->currentRow();
    return rad >= 0 && l->item(rad)->isSelected() ? rad : -1;
}

void Listruta::SetListIndex(int index) {
    auto* l = Säkrad<QListWidget>();
    if (index < -1 || index >= l->count()) throw IndexFel();
    if (index == ListIndex()) return;
    {
        const QSignalBlocker spärr(l);
        if (index < 0) {
            l->clearSelection();
            l->setCurrentRow(-1);
        } else {
            l->setCurrentRow(index);
        }
    }
    m_senast = index;
    if (index >= 0) Kodhändelse(m_klick);
}

QString Listruta::Text() {
    const int i = ListIndex();
    return i < 0 ? QString() : List(i);
}

int Listruta::TopIndex() {
    auto* l = Säkrad<QListWidget>();
    if (l->isVisible()) {
        const int rad = l->indexAt(QPoint(1, 1)).row();
        if (rad >= 0) m_topp = rad;
    }
    return m_topp;
}

void Listruta::SetTopIndex(int index) {
    auto* l = Säkrad<QListWidget>();
    if (l->count() == 0) {
        m_topp = 0;
        return;
    }
    if (index < 0 || index >= l->count()) throw IndexFel();
    m_topp = index;
    l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
}

void Listruta::Visad() {
    auto* l = static_cast<QListWidget*>(W());
    if (l && m_topp > 0 && m_topp < l->count())
        l->scrollToItem(l->item(m_topp), QAbstractItemView::PositionAtTop);
}

// ---------------------------------------------------------------- Kombinationsruta

Kombinationsruta::Kombinationsruta(Formulär& form, QString namn, Kontroll* behållare, bool redigerbar)
    : Kontroll(form, std::move(namn), behållare), m_redigerbar(redigerbar) {}

QWidget* Kombinationsruta::Skapa(QWidget* förälder) {
    auto* c = new Kombinationswidget(förälder);
    c->setEditable(m_redigerbar);
    c->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(c, &QComboBox::currentIndexChanged, Kontext(), [this](int rad) {
        if (rad >= 0) Användarhändelse(m_klick);
    });
    if (m_redigerbar) {
        GeAltkoder(c);
        new Textstart(c->lineEdit(), c, Kontext());
        QObject::connect(c->lineEdit(), &QLineEdit::textEdited, Kontext(),
                         [this] { Användarhändelse(m_ändring); });
    }
    return c;
}

void Kombinationsruta::AddItem(const QString& rad) {
    auto* c = Säkrad<QComboBox>();
    const QSignalBlocker spärr(c);
    const QString text = c->currentText();
    const int förra = c->currentIndex();
    c->addItem(rad);
    // The open list shows whole rows even where the box is narrow.
    c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 24);
    // Adding a row neither selects it nor changes the text shown.
    c->setCurrentIndex(förra);
    if (m_redigerbar) c->setEditText(text);
    if (Bredare(Typsnitt(), rad, m_bredast)) {
        m_bredast = rad;
        PassaText();
    }
}

void Kombinationsruta::PassaText() {
    auto* c = static_cast<QComboBox*>(W());
    if (!c) return;
    // The text field of the box, as the style lays it out.
    QStyleOptionComboBox val;
    val.initFrom(c);
    val.editable = c->isEditable();
    val.rect = c->rect();
    const QRect fält = c->style()->subControlRect(QStyle::CC_ComboBox, &val, QStyle::SC_ComboBoxEditField, c);
    const double andel = AndelFörRad(Typsnitt(), m_bredast, fält.width() - 4);
    if (c->font() != Typsnitt(andel)) c->setFont(Typsnitt(andel));
    SättVisadStorlek(andel);
}

void Kombinationsruta::Clear() {
    auto* c = Säkrad<QComboBox>();
    {
        const QSignalBlocker spärr(c);
        c->clear();
    }
    m_bredast.clear();
    PassaText();
}

int Kombinationsruta::ListCount() { return Säkrad<QComboBox>()->count(); }

QString Kombinationsruta::List(int index) {
    auto* c = Säkrad<QComboBox>();
    if (index < 0 || index >= c->count()) return {};
    return c->itemText(index);
}

int Kombinationsruta::ListIndex() { return Säkrad<QComboBox>()->currentIndex(); }

void Kombinationsruta::SetListIndex(int index) {
    auto* c = Säkrad<QComboBox>();
    if (index < -1 || index >= c->count()) throw IndexFel();
    if (index == c->currentIndex()) return;
    {
        const QSignalBlocker spärr(c);
        c->setCurrentIndex(index);
    }
    if (index >= 0) Kodhändelse(m_klick);
}

QString Kombinationsruta::Text() { return Säkrad<QComboBox>()->currentText(); }

void Kombinationsruta::SetText(const QString& text) {
    auto* c = Säkrad<QComboBox>();
    if (!m_redigerbar) {
        const int i = c->findText(text);
        if (i < 0) throw OgiltigtArgument(QStringLiteral("Raden finns inte i listan"));
        SetListIndex(i);
        return;
    }
    if (c->currentText() == text) return;
    {
        const QSignalBlocker spärr(c);
        c->setEditText(text);
    }
    Kodhändelse(m_ändring);
}

// ---------------------------------------------------------------- Läsyta

namespace {

// A label that shows no text of its own: a reader takes it for static text
// and reads its name; the focus frame shows where the focus is.
class Läswidget final : public QLabel {
public:
    explicit Läswidget(QWidget* förälder) : QLabel(förälder) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_TranslucentBackground);
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus()) return;
        QStylePainter p(this);
        QStyleOptionFocusRect ram;
        ram.initFrom(this);
        ram.rect = rect().adjusted(1, 1, -1, -1);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, ram);
    }
    void focusInEvent(QFocusEvent* h) override {
        QLabel::focusInEvent(h);
        update();
    }
    void focusOutEvent(QFocusEvent* h) override {
        QLabel::focusOutEvent(h);
        update();
    }
};

}  // namespace

QWidget* Läsyta::Skapa(QWidget* förälder) { return new Läswidget(förälder); }

// ---------------------------------------------------------------- Bildruta

// Shows the picture box's surface.
class Bildwidget final : public QWidget {
public:
    Bildwidget(Bildruta& ruta, QWidget* förälder) : QWidget(förälder), m_ruta(ruta) {}

protected:
    void paintEvent(QPaintEvent*) override {
        m_ruta.m_uppdateringBegärd = false;
        QPainter p(this);
        if (m_ruta.m_yta) p.drawImage(0, 0, m_ruta.m_yta->BildRef());
    }

private:
    Bildruta& m_ruta;
};

namespace {
std::vector<const Bildruta*>& Bildrutorna() {
    static std::vector<const Bildruta*> rutor;
    return rutor;
}
}  // namespace

Bildruta::Bildruta(Formulär& form, QString namn, Kontroll* behållare)
    : Kontroll(form, std::move(namn), behållare) {
    Bildrutorna().push_back(this);
}

Bildruta::Ytminne Bildruta::Ytorna() {
    Ytminne m;
    for (const Bildruta* r : Bildrutorna()) {
        if (!r->m_yta) continue;
        ++m.ytor;
        m.byte += r->m_yta->BildRef().sizeInBytes();
    }
    return m;
}

Bildruta::~Bildruta() {
    std::erase(Bildrutorna(), this);
    if (!m_yta) return;
    m_yta->VidÄndring(nullptr);
    if (HarUt() && &Ut() == m_yta.get()) SättUt(nullptr);
}

QWidget* Bildruta::Skapa(QWidget* förälder) {
    m_uppdateringBegärd = false;
    return new Bildwidget(*this, förälder);
}

void Bildruta::Ritad() {
    // Whatever draws on the surface (also through a pointer kept from
    // earlier, such as Ut()), the picture on the screen follows: one repaint
    // is asked for until it has run.
    if (m_uppdateringBegärd || !W()) return;
    m_uppdateringBegärd = true;
    W()->update();
}

void Bildruta::SäkraYta() {
    const double bredd = std::max(15.0, Width());
    const double höjd = std::max(15.0, Height());
    const Färg bakgrund = Bakgrund() ? *Bakgrund() : Färg{255, 255, 255};
    if (!m_yta) {
        m_yta = std::make_unique<BildYta>(bredd, höjd, 96.0, bakgrund);
        m_yta->VidÄndring([this] { Ritad(); });
        return;
    }
    if (m_yta->Enhetsbredd() == bredd && m_yta->Enhetshöjd() == höjd) return;
    // The same surface at the new size, so whoever holds it (Ut(), a
    // window's text surface, a reference taken before the size changed)
    // draws on what the picture shows, and the old image's memory goes. A
    // picture that shows a page smaller goes on doing so; the rest starts
    // as on a new surface.
    m_yta->NyStorlek(bredd, höjd, bakgrund);
    Grundläge(*m_yta);
    m_yta->SetBackColor(bakgrund);
    m_yta->SetCurrentX(0);
    m_yta->SetCurrentY(0);
}

Yta& Bildruta::Bild() { return Bildyta(); }

BildYta& Bildruta::Bildyta() {
    Säkra();
    SäkraYta();
    if (W()) W()->update();
    return *m_yta;
}

void Bildruta::Cls() { Bild().Cls(); }

void Bildruta::Nollställ() {
    // A fresh load shows an empty picture drawn with the default state.
    if (!m_yta) return;
    Grundläge(*m_yta);
    m_yta->Cls();
}

void Bildruta::Grundläge() { Grundläge(Bildyta()); }

void Bildruta::Grundläge(Yta& y) {
    const Ritläge grund;
    y.SetForeColor(grund.förgrund);
    y.SetBackColor(Färg{255, 255, 255});
    y.SetFillColor(grund.fyllfärg);
    y.SetDrawWidth(grund.linjebredd);
    y.SetDrawStyle(grund.linjestil);
    y.SetFillStyle(grund.fyllning);
    y.SetFontTransparent(grund.genomskinligText);
    y.SetFontName(grund.typsnitt);
    y.SetFontSize(grund.storlek);
    y.SetFontBold(grund.fet);
}

void Bildruta::TillämpaFärger() {
    Kontroll::TillämpaFärger();
    if (m_yta && Bakgrund()) {
        m_yta->SetBackColor(*Bakgrund());
        m_yta->Cls();
    }
}

std::optional<QString> IckeTalIRutorna(std::initializer_list<Textruta*> rutor, Talform form) {
    for (Textruta* ruta : rutor) {
        const QString text = ruta->Text();
        if (text.trimmed().isEmpty() || LäsRutetal(text, form)) continue;
        const QString namn = ruta->Widget()->accessibleName();
        return InteEttTalText(namn.isEmpty() ? ruta->Namn() : namn, text, form);
    }
    return std::nullopt;
}

}  // namespace zok
