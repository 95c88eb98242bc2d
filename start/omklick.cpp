/*
 * Lets a list react to a press on its selected row, by a filter that looks at each press before
 * the list does.
 */
#include "start/omklick.h"

#include "platform/zokprogram.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace zok {

namespace {

// Watches the mouse presses on the rows of one list; it lives as long as the
// list's view.
class Radvakt final : public QObject {
public:
    Radvakt(QListWidget* lista, std::function<void()> handling)
        : QObject(lista->viewport()), m_lista(lista), m_handling(std::move(handling)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* händelse) override {
        if (händelse->type() != QEvent::MouseButtonPress) return false;
        const auto* mus = static_cast<QMouseEvent*>(händelse);
        if (mus->button() != Qt::LeftButton || !m_lista->isEnabled()) return false;
        const QModelIndex index = m_lista->indexAt(mus->position().toPoint());
        // The list has not yet handled the press, so this is still the old row; a press on another
        // row fails the comparison. With no current row it is -1, which no valid index equals, so
        // item() is not reached.
        const int vald = m_lista->currentRow();
        if (index.isValid() && index.row() == vald && m_lista->item(vald)->isSelected()) KörSäkert(m_handling);
        (void)objekt;
        return false;
    }

private:
    QListWidget* m_lista;
    std::function<void()> m_handling;
};

}  // namespace

void VidKlickPåValdRad(Listruta& lista, std::function<void()> handling) {
    auto* l = static_cast<QListWidget*>(lista.Widget());
    l->viewport()->installEventFilter(new Radvakt(l, std::move(handling)));
}

}  // namespace zok
