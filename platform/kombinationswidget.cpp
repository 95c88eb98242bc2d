#include "platform/kombinationswidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace zok {

namespace {

// Named by its accessible name (the label's text), valued by the row shown.
class Kombinationsgränssnitt final : public QAccessibleWidget {
public:
    explicit Kombinationsgränssnitt(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override {
        const auto* c = static_cast<const QComboBox*>(widget());
        if (t == QAccessible::Value) return c->isEditable() ? c->lineEdit()->text() : c->currentText();
        if (t == QAccessible::Name && !c->accessibleName().isEmpty()) return c->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::showMenuAction();
    }
    void doAction(const QString& namn) override {
        if (namn == QAccessibleActionInterface::showMenuAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(namn);
    }
};

QAccessibleInterface* Fabrik(const QString& klass, QObject* objekt) {
    if (klass == QLatin1String("zok::Kombinationswidget") && objekt && objekt->isWidgetType())
        return new Kombinationsgränssnitt(static_cast<QComboBox*>(objekt));
    return nullptr;
}

}  // namespace

Kombinationswidget::Kombinationswidget(QWidget* förälder) : QComboBox(förälder) {
    static const bool installerad = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)installerad;
}

}  // namespace zok
