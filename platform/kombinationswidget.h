#pragma once
// The widget of a drop-down list. It is a class of its own so that a screen
// reader gets the list's name from the label that names it: Qt's own
// interface of a combo box on X11 gives its current value as its name.

#include <QComboBox>

namespace zok {

class Kombinationswidget final : public QComboBox {
    Q_OBJECT
public:
    explicit Kombinationswidget(QWidget* förälder);
};

}  // namespace zok
