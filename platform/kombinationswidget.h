#pragma once
// The widget of a drop-down list, and the accessible interface of the
// program's controls.
//
// A screen reader reads a control through Qt's own accessible interface of
// its kind (a drop-down list's value, its open list and rows; a box's text;
// an option's state), with the labels the window declares for it as its
// labelled-by relation, wherever they stand in the window (Qt finds only
// labels among a control's siblings): the widget property
// kEtiketterSomNamnger (a QList<QObject*>: labels, an option's question).
// A drop-down list is read the way readers on X11 expect it: its value as
// its name, its label through the relation. Another control without an
// accessible name is named by those labels (the box of an editable
// drop-down list by the list's).
//
// A row chosen in a drop-down list through the accessible interface of its
// list (the row's action, the table's row selection) is chosen in the list,
// as a click on the row chooses it.

#include <QComboBox>

class QAccessibleInterface;

namespace zok {

inline constexpr char kEtiketterSomNamnger[] = "zokEtiketterSomNamnger";

// Installs the interface (once; every control's widget does it).
void GeTillgängligtGränssnitt();
// A control kind with an accessible interface of its own (which a factory
// of its own gives for a widget with the property kEgetGränssnitt set) gets
// the window's name and labels around it here (the factory returns this).
inline constexpr char kEgetGränssnitt[] = "zokEgetGränssnitt";
QAccessibleInterface* MedFönstretsNamn(QWidget* w, QAccessibleInterface* eget);

class Kombinationswidget final : public QComboBox {
    Q_OBJECT
public:
    explicit Kombinationswidget(QWidget* förälder);

private:
    // The row selected in the open list by the accessible interface: it is
    // selected there without becoming the list's current row (keys and the
    // mouse move the current row, and the selection follows it).
    void VäljAnnanRad();
    bool m_prövas = false;
};

}  // namespace zok
