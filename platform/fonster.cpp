#include "platform/fonster.h"

#include "core/fel.h"
#include "platform/kontroller.h"
#include "platform/skarm.h"
#include "platform/teckensnitt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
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

// What the click guard knows of the teacher's hands: whether the last key
// or mouse button she used was the mouse, where and when she last pressed a
// mouse button, and how the window system's time stamps stand to this
// program's clock.
struct Tryck {
    qint64 tid = 0;   // the window system's time stamp on the time line (Tidslinjen), 0 when it gave none
    QPointF plats;   // on the screen
};
struct Händerna {
    bool senastMusen = false;
    std::optional<Tryck> senasteTryck;
    // This program's clock less the time stamp, the least seen: an input
    // event is handled this long after it was made at the earliest.
    std::optional<qint64> förskjutning;
    std::optional<qint64> förraStämpeln;   // on the time line (Tidslinjen)
};
Händerna& Händer() {
    static Händerna h;
    return h;
}

// This program's clock, in milliseconds.
qint64 Klockan() {
    static QElapsedTimer klocka;
    if (!klocka.isValid()) klocka.start();
    return klocka.elapsed();
}

// No one reacts to a window appearing sooner than this (ms): a press made
// within it of the window's appearing, as part of the movement that opened
// the window, was on its way before the window was there to be seen (as a
// start within 0.1 s of the gun is a false start).
constexpr qint64 kReaktionstid = 100;

// Whether the time stamps are the X server's clock, which the program's
// clock can be set against (the offscreen platform's are made up by the
// sender).
std::optional<bool>& ServernsTidsstämplarSatta() {
    static std::optional<bool> satta;
    return satta;
}
bool ServernsTidsstämplar() {
    if (const std::optional<bool> satta = ServernsTidsstämplarSatta()) return *satta;
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The X server's time stamps are milliseconds in 32 bits and start again
// from 0 every 49.7 days. Each stamp is put on a time line that goes on
// through the wrap: it lies within 2^31 ms (24.8 days) of the stamp before
// it, before or after it. A platform whose stamps do not wrap gets them back
// as they were. 0 (no stamp) stays 0.
qint64 Tidslinjen(quint64 stämpel) {
    std::optional<qint64>& förra = Händer().förraStämpeln;
    if (stämpel == 0) return 0;
    if (!förra) {
        förra = static_cast<qint64>(std::min<quint64>(stämpel, quint64{1} << 62));
        return *förra;
    }
    // The step from the stamp before, taken modulo 2^32 and read signed.
    const quint32 steg32 = static_cast<quint32>(stämpel - static_cast<quint64>(*förra));
    const qint64 steg = steg32 >= 0x80000000u ? static_cast<qint64>(steg32) - (qint64{1} << 32)
                                               : static_cast<qint64>(steg32);
    *förra += steg;
    return *förra == 0 ? 1 : *förra;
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

    // The window goes from hidden to shown: when the last thing the teacher
    // did was a mouse click, the window was opened by that click.
    void Visad() {
        const Händerna& h = Händer();
        m_avKlick = h.senastMusen;
        m_öppning = m_avKlick ? h.senasteTryck : std::nullopt;
        m_synligSedan.reset();
        m_förstaTrycket = true;
        m_tryckHållet = m_avKlick;
        m_bedömt.reset();
    }
    // The window is on the screen from now.
    void Exponerad() {
        if (!m_synligSedan && isVisible()) m_synligSedan = Klockan();
    }
    std::optional<qint64> TidPåSkärmen() const {
        if (!isVisible() || !m_synligSedan) return std::nullopt;
        return Klockan() - *m_synligSedan;
    }

    // Whether the mouse event belongs to the click that opened the window,
    // or to a window no longer shown, and is kept from the controls. What
    // belongs to the opening click: the rest of its press and release, the
    // second click of a double click of it (the first press here, within
    // the double-click time and distance of it), presses made before the
    // window was on the screen, and, within the double-click time of the
    // opening press, presses made so soon after the window appeared that no
    // one could have been answering it (kReaktionstid). A press the window
    // lets through ends the watch: from then on every click on it acts,
    // however quickly it comes. A window opened by a key keeps nothing back.
    bool HörTillÖppningen(QEvent::Type typ, qint64 tid, QPointF plats) {
        if (!isVisible()) return true;
        if (!m_avKlick) return false;
        if (typ != QEvent::MouseButtonPress) return m_tryckHållet;
        // A press goes on to the parents of a control that does not take it.
        if (m_bedömt && m_bedömt->first == tid) return m_bedömt->second;
        bool håll = false;
        const QStyleHints* råd = QGuiApplication::styleHints();
        const qint64 gräns = std::max(0, råd->mouseDoubleClickInterval());
        // Within the double-click time of the opening press: the hand may
        // still be in the movement that opened the window.
        const bool iRörelsen = m_öppning && m_öppning->tid != 0 && tid >= m_öppning->tid && tid - m_öppning->tid < gräns;
        if (m_förstaTrycket && iRörelsen) {
            const qreal avstånd = std::max(5, råd->mouseDoubleClickDistance());
            håll = (plats - m_öppning->plats).manhattanLength() <= avstånd;
        }
        if (!håll && tid != 0 && ServernsTidsstämplar()) {
            const std::optional<qint64> f = Händer().förskjutning;
            if (!m_synligSedan) {
                // Not drawn yet (a press cannot come before its window's
                // exposure; should that be missed, the watch still ends).
                håll = iRörelsen;
            } else if (f) {
                const qint64 gjord = tid + *f;
                håll = gjord < *m_synligSedan || (iRörelsen && gjord < *m_synligSedan + kReaktionstid);
            }
        }
        m_förstaTrycket = false;
        m_tryckHållet = håll;
        m_bedömt = std::pair{tid, håll};
        if (!håll) m_avKlick = false;
        return håll;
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
        if (typ == QEvent::Paint) Exponerad();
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
    bool m_avKlick = false;             // shown by a mouse click
    std::optional<Tryck> m_öppning;     // the press of that click
    std::optional<qint64> m_synligSedan;   // on the screen since (Klockan)
    bool m_förstaTrycket = true;        // no press has come since the showing
    bool m_tryckHållet = false;         // the last press was kept back (its release and double click go with it)
    std::optional<std::pair<qint64, bool>> m_bedömt;   // the last press judged and whether it was kept
};

namespace {

// Sees every mouse button and key of the program before its control does:
// notes what the teacher did last, and keeps from a window what belongs to
// the click that opened it.
class Klickvakt final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* händelse) override {
        const QEvent::Type typ = händelse->type();
        if (typ == QEvent::Expose) {
            if (auto* fönster = qobject_cast<QWindow*>(objekt); fönster && fönster->isExposed())
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == fönster)
                        if (auto* f = dynamic_cast<Fönsterwidget*>(w)) f->Exponerad();
            return QObject::eventFilter(objekt, händelse);
        }
        const bool mus = typ == QEvent::MouseButtonPress || typ == QEvent::MouseButtonRelease ||
                         typ == QEvent::MouseButtonDblClick;
        if (!mus && typ != QEvent::KeyPress && typ != QEvent::MouseMove) return QObject::eventFilter(objekt, händelse);
        const auto* inmatning = static_cast<QInputEvent*>(händelse);
        const qint64 tid = Tidslinjen(inmatning->timestamp());
        Händerna& h = Händer();
        if (tid != 0) {
            const qint64 f = Klockan() - tid;
            if (!h.förskjutning || f < *h.förskjutning) h.förskjutning = f;
        }
        if (typ == QEvent::MouseMove) return QObject::eventFilter(objekt, händelse);
        h.senastMusen = mus;
        if (!mus) return QObject::eventFilter(objekt, händelse);
        const auto* musen = static_cast<const QMouseEvent*>(händelse);
        if (auto* w = qobject_cast<QWidget*>(objekt)) {
            auto* fönster = dynamic_cast<Fönsterwidget*>(w->window());
            if (fönster && fönster->HörTillÖppningen(typ, tid, musen->globalPosition())) return true;
        }
        if (typ == QEvent::MouseButtonPress) h.senasteTryck = Tryck{tid, musen->globalPosition()};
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

void SättServernsTidsstämplar(std::optional<bool> servernsKlocka) {
    // Another clock: what was known of the stamps is forgotten.
    ServernsTidsstämplarSatta() = servernsKlocka;
    Händer() = Händerna{};
}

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
    if (varDold) m_fönster->Visad();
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
    // The controls the window names, also a locked box it names to be read.
    for (Kontroll* k : m_tabbordning)
        if (TarFokus(k) && std::find(ordning.begin(), ordning.end(), k) == ordning.end()) ordning.push_back(k);
    // Of the others, a box only shown to be read (locked) is no Tab stop;
    // the hidden ones stand nowhere.
    const auto Stopp = [this, &TarFokus](const Kontroll* k) {
        return TarFokus(k) && k->Tabbstopp() && (!m_fönster || k->m_widget->isVisibleTo(m_fönster));
    };
    if (m_somDeklarerad) {
        for (Kontroll* k : m_kontroller)
            if (Stopp(k) && std::find(ordning.begin(), ordning.end(), k) == ordning.end()) ordning.push_back(k);
        return ordning;
    }
    // The others container by container, as the window reads: a frame's
    // controls come together where the frame stands. Within a container the
    // controls fall into columns, the narrowest bands of its width with no
    // control reaching from one band into the next and no row of controls
    // parted; the columns are read from left to right, each row by row (a
    // control whose top lies above the middle of a row's first control
    // belongs to its row).
    const auto Innehåller = [this, &Stopp](const Kontroll* behållare) {
        for (const Kontroll* k : m_kontroller)
            for (const Kontroll* b = k->Behållare(); b; b = b->Behållare())
                if (b == behållare && Stopp(k)) return true;
        return false;
    };
    const std::function<void(const Kontroll*)> Ordna = [&](const Kontroll* behållare) {
        std::vector<Kontroll*> delar;
        for (Kontroll* k : m_kontroller) {
            if (k->Behållare() != behållare || !k->m_widget) continue;
            const bool ny = Stopp(k) && std::find(ordning.begin(), ordning.end(), k) == ordning.end();
            if (ny || Innehåller(k)) delar.push_back(k);
        }
        std::stable_sort(delar.begin(), delar.end(),
                         [](Kontroll* a, Kontroll* b) { return a->Rekt().left() < b->Rekt().left(); });
        // Where the bands between two columns would part controls that stand
        // in one row (the same top and height, such as a row of check
        // boxes), the columns are one.
        const auto IRad = [](const QRectF& a, const QRectF& b) {
            return std::abs(a.top() - b.top()) <= 15 && std::abs(a.height() - b.height()) <= 15;
        };
        std::vector<std::size_t> gränser;   // where each column begins
        double höger = 0;
        for (std::size_t i = 0; i < delar.size(); ++i) {
            const QRectF r = delar[i]->Rekt();
            if (i == 0 || r.left() >= höger) gränser.push_back(i);
            höger = i == 0 ? r.right() : std::max(höger, r.right());
        }
        std::vector<std::size_t> kolumner;
        for (const std::size_t g : gränser) {
            bool delar_rad = false;
            for (std::size_t a = 0; a < g && !delar_rad; ++a)
                for (std::size_t b = g; b < delar.size() && !delar_rad; ++b)
                    delar_rad = IRad(delar[a]->Rekt(), delar[b]->Rekt());
            if (g == 0 || !delar_rad) kolumner.push_back(g);
        }
        kolumner.push_back(delar.size());
        for (std::size_t n = 0; n + 1 < kolumner.size(); ++n) {
            std::vector<Kontroll*> kolumn(delar.begin() + static_cast<std::ptrdiff_t>(kolumner[n]),
                                          delar.begin() + static_cast<std::ptrdiff_t>(kolumner[n + 1]));
            std::stable_sort(kolumn.begin(), kolumn.end(),
                             [](Kontroll* a, Kontroll* b) { return a->Rekt().top() < b->Rekt().top(); });
            for (std::size_t r = 0; r < kolumn.size();) {
                const QRectF först = kolumn[r]->Rekt();
                const double gräns = först.top() + std::max(15.0, först.height() / 2);
                std::size_t radslut = r + 1;
                while (radslut < kolumn.size() && kolumn[radslut]->Rekt().top() < gräns) ++radslut;
                std::stable_sort(kolumn.begin() + static_cast<std::ptrdiff_t>(r),
                                 kolumn.begin() + static_cast<std::ptrdiff_t>(radslut),
                                 [](Kontroll* a, Kontroll* b) { return a->Rekt().left() < b->Rekt().left(); });
                r = radslut;
            }
            for (Kontroll* k : kolumn) {
                if (Stopp(k) && std::find(ordning.begin(), ordning.end(), k) == ordning.end()) ordning.push_back(k);
                if (Innehåller(k)) Ordna(k);
            }
        }
    };
    Ordna(nullptr);
    for (const auto& [k, före] : m_tabbEfter) {
        const auto i = std::find(ordning.begin(), ordning.end(), k);
        if (i == ordning.end() || std::find(ordning.begin(), ordning.end(), före) == ordning.end()) continue;
        ordning.erase(i);
        ordning.insert(std::find(ordning.begin(), ordning.end(), före) + 1, k);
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

std::optional<qint64> Formulär::TidPåSkärmen() const {
    if (!m_fönster) return std::nullopt;
    return m_fönster->TidPåSkärmen();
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
