#include "platform/fonster.h"

#include "core/fel.h"
#include "platform/kontroller.h"
#include "platform/teckensnitt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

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

// The frame the window manager puts around a window (title bar and
// borders), as last seen on a shown window; none until one has been seen.
QMargins& Ramkanter() {
    static QMargins kanter;
    return kanter;
}

// Where the inner area of a window of the given size goes when its frame
// is to have its top left corner at hörn: the whole frame is moved onto the
// screen's available area (the title bar first, when the frame is larger).
QRect PåSkärmen(QPoint hörn, QSize inre) {
    const QMargins m = Ramkanter();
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

}  // namespace

// The screen window of a loaded window. Closing it with the close box
// unloads the window.
class Fönsterwidget final : public QWidget {
public:
    explicit Fönsterwidget(Formulär& form) : m_form(&form) {
        setAttribute(Qt::WA_QuitOnClose, true);
    }
    void Lösgör() { m_form = nullptr; }

protected:
    bool event(QEvent* händelse) override {
        const bool svar = QWidget::event(händelse);
        // The frame is known once the window manager has put it round the
        // shown window (by its first painting at the latest): a window
        // placed before that is placed again.
        const QEvent::Type typ = händelse->type();
        if (m_form && windowHandle() &&
            (typ == QEvent::Show || typ == QEvent::Move || typ == QEvent::Resize || typ == QEvent::Paint ||
             typ == QEvent::WindowActivate)) {
            const QMargins m = windowHandle()->frameMargins();
            if (!m.isNull() && m != Ramkanter()) {
                Ramkanter() = m;
                m_form->Placera();
            }
        }
        return svar;
    }

    void closeEvent(QCloseEvent* händelse) override {
        händelse->accept();
        if (m_form) m_form->StängdAvAnvändaren();
    }

private:
    Formulär* m_form;
};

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
}

void Formulär::Unload() {
    if (!m_laddat) return;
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
