#include "platform/kombinationswidget.h"

#include "platform/etikettpar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace zok {

namespace {

// A label's text as it is read (a mnemonic's '&' is not heard).
QString Läst(const QLabel* l) {
    QString text = l->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return SomNamn(text);
}

// What names the control: the labels (or a frame, an option's question)
// the window declares for it, then the labels whose buddy it is.
QList<QWidget*> Namngivare(const QWidget* w) {
    QList<QWidget*> ut;
    if (!w) return ut;
    for (QObject* o : w->property(kEtiketterSomNamnger).value<QList<QObject*>>())
        if (auto* n = qobject_cast<QWidget*>(o)) ut << n;
    for (QLabel* l : w->window()->findChildren<QLabel*>())
        if (l->buddy() == w && !ut.contains(l)) ut << l;
    return ut;
}

QList<QLabel*> Etiketter(const QWidget* w) {
    QList<QLabel*> ut;
    for (QWidget* n : Namngivare(w))
        if (auto* l = qobject_cast<QLabel*>(n)) ut << l;
    return ut;
}

// Qt's interface of the control's kind, with the window's name for it and the
// labels that name it. Everything else (role, states, children such as a
// drop-down list's open list and its rows, value, text, actions) is Qt's.
class Namngränssnitt final : public QAccessibleInterface {
public:
    // The interface wrapped lies in the cache under an id of its own, and
    // goes with the wrapper.
    Namngränssnitt(QWidget* w, QAccessibleInterface* qt) : m_w(w), m_qt(qt), m_qtId(QAccessible::uniqueId(qt)) {}
    ~Namngränssnitt() override { QAccessible::deleteAccessibleInterface(m_qtId); }

    bool isValid() const override { return m_w && m_qt->isValid(); }
    QObject* object() const override { return m_w; }
    QWindow* window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation urval) const override {
        auto r = m_qt->relations(urval);
        if (urval & QAccessible::Label)
            for (QWidget* l : Namngivare(m_w)) {
                QAccessibleInterface* e = QAccessible::queryAccessibleInterface(l);
                const bool finns = std::any_of(r.begin(), r.end(), [&](const auto& p) { return p.first == e; });
                if (e && !finns) r.append({e, QAccessible::Label});
            }
        return r;
    }
    QAccessibleInterface* focusChild() const override { return m_qt->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return m_qt->childAt(x, y); }
    QAccessibleInterface* parent() const override { return m_qt->parent(); }
    QAccessibleInterface* child(int i) const override { return m_qt->child(i); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface* c) const override { return m_qt->indexOfChild(c); }
    QString text(QAccessible::Text t) const override {
        // A drop-down list's name is its value, as readers on X11 expect;
        // its labels name it through the relation.
        if (t == QAccessible::Name && m_w && !qobject_cast<QComboBox*>(m_w)) {
            if (!m_w->accessibleName().isEmpty()) return m_w->accessibleName();
            for (QLabel* l : Etiketter(m_w))
                if (const QString n = Läst(l); !n.isEmpty()) return n;
            // The box of an editable drop-down list is named as the list.
            if (auto* c = qobject_cast<QComboBox*>(m_w->parentWidget()); c && c->lineEdit() == m_w) {
                for (QLabel* l : Etiketter(c))
                    if (const QString n = Läst(l); !n.isEmpty()) return n;
                if (!c->accessibleName().isEmpty()) return c->accessibleName();
            }
        }
        return m_qt->text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override { m_qt->setText(t, text); }
    QRect rect() const override { return m_qt->rect(); }
    QAccessible::Role role() const override { return m_qt->role(); }
    QAccessible::State state() const override { return m_qt->state(); }
    QColor foregroundColor() const override { return m_qt->foregroundColor(); }
    QColor backgroundColor() const override { return m_qt->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType t) override { return m_qt->interface_cast(t); }

private:
    QPointer<QWidget> m_w;
    QAccessibleInterface* m_qt;
    QAccessible::Id m_qtId;
};

// Set while Qt's own interface of a control is asked for.
bool qtsEgna = false;

bool Kontrollslag(QObject* o) {
    return qobject_cast<QComboBox*>(o) || qobject_cast<QLineEdit*>(o) || qobject_cast<QAbstractButton*>(o) ||
           qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o) || qobject_cast<QAbstractItemView*>(o);
}

QAccessibleInterface* Fabrik(const QString& klass, QObject* objekt) {
    // Asked once per object, by its own class first.
    if (qtsEgna || !objekt || klass != QLatin1String(objekt->metaObject()->className()) || !Kontrollslag(objekt) ||
        objekt->property(kEgetGränssnitt).toBool())
        return nullptr;
    qtsEgna = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(objekt);
    qtsEgna = false;
    if (!qt) return nullptr;
    return new Namngränssnitt(static_cast<QWidget*>(objekt), qt);
}

}  // namespace

QAccessibleInterface* MedFönstretsNamn(QWidget* w, QAccessibleInterface* eget) {
    QAccessible::registerAccessibleInterface(eget);
    return new Namngränssnitt(w, eget);
}

void GeTillgängligtGränssnitt() {
    static const bool installerad = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)installerad;
}

Kombinationswidget::Kombinationswidget(QWidget* förälder) : QComboBox(förälder) {
    GeTillgängligtGränssnitt();
    QObject::connect(view()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Keys and the mouse make a row current and then select it: look
        // once both are done.
        if (m_prövas) return;
        m_prövas = true;
        QTimer::singleShot(0, this, [this] { VäljAnnanRad(); });
    });
}

void Kombinationswidget::VäljAnnanRad() {
    m_prövas = false;
    QItemSelectionModel* urval = view()->selectionModel();
    if (!urval) return;
    const QModelIndexList valda = urval->selectedIndexes();
    if (valda.size() != 1) return;
    const int rad = valda.first().row();
    if (rad == view()->currentIndex().row() || rad < 0 || rad >= count()) return;
    // As a click on the row: the list shows it, the window hears of it.
    view()->setCurrentIndex(valda.first());
    if (view()->isVisible()) hidePopup();
    setCurrentIndex(rad);
    emit activated(rad);
    emit textActivated(itemText(rad));
}

}  // namespace zok
