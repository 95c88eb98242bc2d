#include "platform/fonster.h"

#include "core/fel.h"
#include "platform/kontroller.h"
#include "platform/skarm.h"
#include "platform/teckensnitt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace zok {

namespace {

std::vector<Formulär*>& Register() {
    static std::vector<Formulär*> alla;
    return alla;
}

std::map<QString, std::function<Formulär&()>>& Namnregister() {
    static std::map<QString, std::function<Formulär&()>> namn;
    return namn;
}

std::function<void()>& Programslut() {
    static std::function<void()> slut;
    return slut;
}

// The frame round a window (title bar and borders) as the platform
// reports it on a shown window; none until one has been seen.
QMargins& Ramkanter() {
    static QMargins kanter;
    return kanter;
}

// Whether a window manager frames the windows (the offscreen and minimal
// platforms have none).
bool MedFönsterhanterare() {
    const QString plattform = QGuiApplication::platformName();
    return plattform != QLatin1String("offscreen") && plattform != QLatin1String("minimal");
}

// Where the inner area of a window of the given size goes when its frame
// is to have its top left corner at hörn: the whole frame is moved onto the
// screen's available area (the title bar first, when the frame is larger).
// The inner area is no larger than the work area less the frame; only a
// window laid out before the frame was known can be, and it loses its
// right and bottom edge rather than its frame.
QRect PåSkärmen(QPoint hörn, QSize inre) {
    const QMargins m = Ramkanter();
    const QSizeF störst = StörstaFönsteryta();
    inre = inre.boundedTo(QSize(std::max(1, static_cast<int>(std::floor(störst.width() / 15.0 + 1e-6))),
                                std::max(1, static_cast<int>(std::floor(störst.height() / 15.0 + 1e-6)))));
    QRect ram(hörn, inre.grownBy(m));
    const QScreen* skärm = QGuiApplication::screenAt(hörn);
    if (!skärm) skärm = QGuiApplication::primaryScreen();
    if (skärm) {
        const QRect yta = skärm->availableGeometry();
        if (ram.right() > yta.right()) ram.moveRight(yta.right());
        if (ram.bottom() > yta.bottom()) ram.moveBottom(yta.bottom());
        if (ram.left() < yta.left()) ram.moveLeft(yta.left());
        if (ram.top() < yta.top()) ram.moveTop(yta.top());
    }
    return {ram.topLeft() + QPoint(m.left(), m.top()), inre};
}

// The time stamp of the last mouse button pressed or let go, as the
// window system gave it.
std::optional<ulong>& SenasteKlick() {
    static std::optional<ulong> tid;
    return tid;
}

}  // namespace

// The screen window of a loaded window. Closing it with the close box
// unloads the window.
class Fönsterwidget final : public QWidget {
public:
    explicit Fönsterwidget(Formulär& form) : m_form(&form) {
        setAttribute(Qt::WA_QuitOnClose, true);
    }
    void Lösgör() { m_form = nullptr; }

    // A window shown by a click belongs to the teacher only once that click
    // is over: the rest of it (its release, the second click of a double
    // click, a click already on its way to the window that was there) comes
    // within the double-click time of it and is not the teacher's answer to
    // this window.
    void ÖppnadAvKlick(std::optional<ulong> tid) { m_öppnadAvKlick = tid; }
    bool HörTillÖppningen(ulong tid) {
        if (!m_öppnadAvKlick) return false;
        const ulong öppnad = *m_öppnadAvKlick;
        const auto gräns = static_cast<ulong>(std::max(0, QGuiApplication::styleHints()->mouseDoubleClickInterval()));
        if (tid >= öppnad && tid - öppnad < gräns) return true;
        m_öppnadAvKlick.reset();
        return false;
    }

protected:
    bool event(QEvent* händelse) override {
        // A deferred delete deletes this widget inside QWidget::event:
        // nothing of it may be read afterwards.
        const QEvent::Type typ = händelse->type();
        if (typ == QEvent::DeferredDelete) return QWidget::event(händelse);
        const bool svar = QWidget::event(händelse);
        // The frame is known once the window manager has put it round the
        // shown window (by its first painting at the latest): a window
        // placed before that is placed again. The windows size themselves
        // by it too (Fönsterram), unless the platform has no window manager
        // (offscreen, minimal) and the margins are its own.
        if (m_form && windowHandle() &&
            (typ == QEvent::Show || typ == QEvent::Move || typ == QEvent::Resize || typ == QEvent::Paint ||
             typ == QEvent::WindowActivate)) {
            const QMargins m = windowHandle()->frameMargins();
            if (!m.isNull() && m != Ramkanter()) {
                Ramkanter() = m;
                if (MedFönsterhanterare()) SättFönsterram(m);
                m_form->Placera();
            }
        }
        return svar;
    }

    void closeEvent(QCloseEvent* händelse) override {
        händelse->accept();
        if (m_form) m_form->StängdAvAnvändaren();
    }
    // Tab and Backtab, from whichever control has the focus.
    bool focusNextPrevChild(bool framåt) override {
        if (m_form && m_form->Tabba(framåt)) return true;
        return QWidget::focusNextPrevChild(framåt);
    }
    // Keys the control with the focus did not use come here.
    void keyPressEvent(QKeyEvent* händelse) override {
        if (m_form && händelse->modifiers() == Qt::NoModifier && m_form->Tangent(händelse->key())) {
            händelse->accept();
            return;
        }
        QWidget::keyPressEvent(händelse);
    }

private:
    Formulär* m_form;
    std::optional<ulong> m_öppnadAvKlick;
};

namespace {

// Sees every mouse button of the program before its control does: notes
// when it was, and keeps from a window what belongs to the click that
// opened it.
class Klickvakt final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* händelse) override {
        const QEvent::Type typ = händelse->type();
        if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseButtonRelease &&
            typ != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(objekt, händelse);
        const ulong tid = static_cast<QMouseEvent*>(händelse)->timestamp();
        if (auto* w = qobject_cast<QWidget*>(objekt)) {
            auto* fönster = dynamic_cast<Fönsterwidget*>(w->window());
            if (fönster && fönster->HörTillÖppningen(tid)) return true;
        }
        SenasteKlick() = tid;
        return QObject::eventFilter(objekt, händelse);
    }
};

void InstalleraKlickvakt() {
    static QPointer<Klickvakt> vakt;
    QCoreApplication* program = QCoreApplication::instance();
    if (vakt || !program) return;
    vakt = new Klickvakt(program);
    program->installEventFilter(vakt);
}

}  // namespace

int TwipsTillPunkter(double twips) {
    const double p = std::nearbyint(twips / 15.0);
    return static_cast<int>(std::clamp(p, -1.0e6, 1.0e6));
}

double PunkterTillTwips(int punkter) { return punkter * 15.0; }

Formulär::Formulär(QString namn) : m_namn(std::move(namn)) { Register().push_back(this); }

Formulär::~Formulär() {
    auto& alla = Register();
    alla.erase(std::remove(alla.begin(), alla.end(), this), alla.end());
    if (m_fönster) {
        m_fönster->Lösgör();
        if (QCoreApplication::instance()) delete m_fönster.data();
    }
}

const std::vector<Formulär*>& Formulär::Alla() { return Register(); }

void Formulär::Load() {
    if (m_laddat) return;
    m_laddat = true;
    m_vänster = m_topp = 0;
    m_bredd = 9600;
    m_höjd = 7200;
    m_rubrik = m_namn;
    m_typsnitt = QStringLiteral("MS Sans Serif");
    m_fokus = nullptr;
    InstalleraKlickvakt();
    m_fönster = new Fönsterwidget(*this);
    m_fönster->setWindowTitle(m_rubrik);
    for (Kontroll* k : m_kontroller) {
        QWidget* förälder = m_fönster;
        if (k->Behållare()) {
            förälder = k->Behållare()->m_widget;
            // A container is declared before the controls it holds.
            if (!förälder) throw ZokFel(QStringLiteral("Behållaren saknas för ") + k->Namn());
        }
        k->Bygg(förälder);
    }
    // Labels lie beneath every other kind of control, in the order they were
    // declared among themselves: where a label reaches over a box or a
    // button, the control shows and takes the click.
    for (auto it = m_kontroller.rbegin(); it != m_kontroller.rend(); ++it)
        if (dynamic_cast<Etikett*>(*it)) (*it)->m_widget->lower();
    TillämpaGeometri();
    Utforma();
    Form_Load();
    KopplaEtiketter();
    m_etiketterKopplade = true;
}

void Formulär::Unload() {
    if (!m_laddat) return;
    m_etiketterKopplade = false;
    Form_Unload();
    m_laddat = false;
    m_fokus = nullptr;
    for (auto it = m_kontroller.rbegin(); it != m_kontroller.rend(); ++it) (*it)->Släpp();
    if (m_fönster) {
        Fönsterwidget* w = m_fönster;
        m_fönster = nullptr;
        w->Lösgör();
        w->hide();
        // Later: the event being handled may come from one of its controls.
        w->deleteLater();
    }
}

void Formulär::StängdAvAnvändaren() {
    if (m_laddat) Unload();
}

void Formulär::Show() {
    Säkra();
    const bool varDold = !m_fönster->isVisible();
    // Unless the load gave the focus to a control, the first in the tab
    // order has it when the window shows.
    FörstaFokus();
    if (varDold) m_fönster->ÖppnadAvKlick(SenasteKlick());
    m_fönster->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) m_fönster->raise();
    if (varDold) Form_Activate();
}

void Formulär::Hide() {
    Säkra();
    m_fönster->hide();
}

bool Formulär::Visas() const { return m_laddat && m_fönster && m_fönster->isVisible(); }

bool Formulär::Visible() {
    Säkra();
    return m_fönster->isVisible();
}

double Formulär::Left() { Säkra(); return m_vänster; }
double Formulär::Top() { Säkra(); return m_topp; }
double Formulär::Width() { Säkra(); return m_bredd; }
double Formulär::Height() { Säkra(); return m_höjd; }

void Formulär::SetLeft(double twips) { Säkra(); m_vänster = twips; TillämpaGeometri(); }
void Formulär::SetTop(double twips) { Säkra(); m_topp = twips; TillämpaGeometri(); }
void Formulär::SetWidth(double twips) { Säkra(); m_bredd = twips; TillämpaGeometri(); }
void Formulär::SetHeight(double twips) { Säkra(); m_höjd = twips; TillämpaGeometri(); }

void Formulär::Move(double vänster, double topp, double bredd, double höjd) {
    Säkra();
    m_vänster = vänster;
    m_topp = topp;
    m_bredd = bredd;
    m_höjd = höjd;
    TillämpaGeometri();
}

void Formulär::Placera() {
    if (!m_fönster) return;
    // Left and Top place the frame; Width and Height are the inner area's.
    m_fönster->setGeometry(
        PåSkärmen(QPoint(TwipsTillPunkter(m_vänster), TwipsTillPunkter(m_topp)),
                  QSize(std::max(1, TwipsTillPunkter(m_bredd)), std::max(1, TwipsTillPunkter(m_höjd)))));
}

void Formulär::TillämpaGeometri() {
    if (!m_fönster) return;
    Placera();
    // Captions at the window's edges fit the window as it is now.
    for (Kontroll* k : m_kontroller)
        if (!k->Behållare() && k->m_widget) k->PassaText();
}

// A key may click the button: it is there, shown and enabled.
bool Formulär::Tryckbar(const Knapp* k) {
    return k && k->m_widget && k->m_widget->isVisible() && k->m_widget->isEnabled();
}

std::vector<Kontroll*> Formulär::Tabbordning() const {
    const auto TarFokus = [](const Kontroll* k) {
        return k->m_widget && (k->m_widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    };
    std::vector<Kontroll*> ordning;
    for (Kontroll* k : m_tabbordning)
        if (TarFokus(k) && std::find(ordning.begin(), ordning.end(), k) == ordning.end()) ordning.push_back(k);
    // The others by their place in the window, row by row: a control whose
    // top lies above the middle of a row's first control belongs to its row.
    struct Plats {
        Kontroll* k;
        QRectF rekt;
    };
    std::vector<Plats> övriga;
    for (Kontroll* k : m_kontroller) {
        if (!TarFokus(k) || std::find(ordning.begin(), ordning.end(), k) != ordning.end()) continue;
        if (m_somDeklarerad) {
            ordning.push_back(k);
            continue;
        }
        QRectF r = k->Rekt();
        for (const Kontroll* b = k->Behållare(); b; b = b->Behållare()) r.translate(b->m_vänster, b->m_topp);
        övriga.push_back({k, r});
    }
    std::stable_sort(övriga.begin(), övriga.end(),
                     [](const Plats& a, const Plats& b) { return a.rekt.top() < b.rekt.top(); });
    for (std::size_t i = 0; i < övriga.size();) {
        const double gräns = övriga[i].rekt.top() + std::max(15.0, övriga[i].rekt.height() / 2);
        std::size_t slut = i + 1;
        while (slut < övriga.size() && övriga[slut].rekt.top() < gräns) ++slut;
        std::stable_sort(övriga.begin() + static_cast<std::ptrdiff_t>(i),
                         övriga.begin() + static_cast<std::ptrdiff_t>(slut),
                         [](const Plats& a, const Plats& b) { return a.rekt.left() < b.rekt.left(); });
        for (std::size_t j = i; j < slut; ++j) ordning.push_back(övriga[j].k);
        i = slut;
    }
    return ordning;
}

std::vector<QWidget*> Formulär::Fokusbara() const {
    std::vector<QWidget*> w;
    for (Kontroll* k : Tabbordning())
        if (k->m_widget->isVisibleTo(m_fönster) && k->m_widget->isEnabledTo(m_fönster)) w.push_back(k->m_widget);
    return w;
}

void Formulär::FörstaFokus() {
    if (!m_fönster || m_fönster->focusWidget()) return;
    const std::vector<QWidget*> w = Fokusbara();
    if (!w.empty()) w.front()->setFocus(Qt::OtherFocusReason);
}

bool Formulär::Tabba(bool framåt) {
    if (!m_fönster) return false;
    const std::vector<QWidget*> w = Fokusbara();
    if (w.empty()) return false;
    const QWidget* fokus = m_fönster->focusWidget();
    const auto n = static_cast<std::ptrdiff_t>(w.size());
    std::ptrdiff_t i = -1;
    for (std::ptrdiff_t j = 0; j < n && i < 0; ++j)
        if (fokus && (w[static_cast<std::size_t>(j)] == fokus || w[static_cast<std::size_t>(j)]->isAncestorOf(fokus)))
            i = j;
    const std::ptrdiff_t nästa = i < 0 ? (framåt ? 0 : n - 1) : ((framåt ? i + 1 : i - 1) % n + n) % n;
    w[static_cast<std::size_t>(nästa)]->setFocus(framåt ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool Formulär::Tangent(int tangent) {
    if (tangent != Qt::Key_Escape) return false;
    if (Tryckbar(m_avbryt)) {
        m_avbryt->Klicka();
        return true;
    }
    if (m_stängsMedEsc && m_fönster) {
        m_fönster->close();
        return true;
    }
    return false;
}

bool Formulär::KlickaStandardknapp() {
    if (!Tryckbar(m_standard)) return false;
    m_standard->Klicka();
    return true;
}

QString Formulär::Caption() { Säkra(); return m_rubrik; }

void Formulär::SetCaption(const QString& text) {
    Säkra();
    m_rubrik = text;
    m_fönster->setWindowTitle(text);
}

QString Formulär::FontName() { Säkra(); return m_typsnitt; }

void Formulär::SetFontName(const QString& namn) {
    Säkra();
    m_typsnitt = namn;
    QFont f = m_fönster->font();
    f.setFamily(FamiljFörTypsnitt(namn));
    m_fönster->setFont(f);
}

void Formulär::SetBackColor(Färg färg) {
    Säkra();
    QPalette p = m_fönster->palette();
    p.setColor(QPalette::Window, QColor(färg.r, färg.g, färg.b));
    m_fönster->setPalette(p);
    m_fönster->setAutoFillBackground(true);
}

QWidget* Formulär::Widget() {
    Säkra();
    return m_fönster;
}

Kontroll* Formulär::KontrollMedNamn(const QString& namn) const {
    for (Kontroll* k : m_kontroller)
        if (k->Namn() == namn) return k;
    return nullptr;
}

void RegistreraFönster(const QString& namn, std::function<Formulär&()> fönster) {
    if (fönster)
        Namnregister()[namn] = std::move(fönster);
    else
        Namnregister().erase(namn);
}

Formulär* FönsterMedNamn(const QString& namn) {
    const auto it = Namnregister().find(namn);
    return it == Namnregister().end() ? nullptr : &it->second();
}

void LaddaUrAllaFönster() {
    const std::vector<Formulär*> alla = Register();
    for (Formulär* f : alla)
        if (f->Laddat()) f->Unload();
}

void AvslutaProgrammet() {
    if (Programslut()) {
        Programslut()();
        return;
    }
    LaddaUrAllaFönster();
    QCoreApplication::exit(0);
}

void SättProgramslut(std::function<void()> slut) { Programslut() = std::move(slut); }

}  // namespace zok
