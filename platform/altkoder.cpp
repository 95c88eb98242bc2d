#include "platform/altkoder.h"

#include "core/win1252.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zok {

QString AltkodensText(const QString& siffror) {
    if (siffror.isEmpty()) return {};
    int kod = 0;
    for (const QChar c : siffror) {
        if (!c.isDigit()) return {};
        kod = (kod * 10 + c.digitValue()) % 256;
    }
    if (siffror.startsWith(QLatin1Char('0'))) {
        if (kod < 32) return {};
        return ChrS(kod);
    }
    if (kod == 0) return {};
    return QString(ChrOem(kod));
}

namespace {

// The digit of a keypad key, with or without Num Lock; -1 for any other key.
int Knappsatssiffra(const QKeyEvent& k) {
    if (!(k.modifiers() & Qt::KeypadModifier)) return -1;
    switch (k.key()) {
        case Qt::Key_0: case Qt::Key_Insert: return 0;
        case Qt::Key_1: case Qt::Key_End: return 1;
        case Qt::Key_2: case Qt::Key_Down: return 2;
        case Qt::Key_3: case Qt::Key_PageDown: return 3;
        case Qt::Key_4: case Qt::Key_Left: return 4;
        case Qt::Key_5: case Qt::Key_Clear: return 5;
        case Qt::Key_6: case Qt::Key_Right: return 6;
        case Qt::Key_7: case Qt::Key_Home: return 7;
        case Qt::Key_8: case Qt::Key_Up: return 8;
        case Qt::Key_9: case Qt::Key_PageUp: return 9;
        default: return -1;
    }
}

class Altkodvakt final : public QObject {
public:
    explicit Altkodvakt(QWidget* ruta) : QObject(ruta), m_ruta(ruta) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* händelse) override {
        const auto typ = händelse->type();
        if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::ShortcutOverride &&
            typ != QEvent::FocusOut)
            return QObject::eventFilter(objekt, händelse);
        if (typ == QEvent::FocusOut) {
            m_siffror.clear();
            return QObject::eventFilter(objekt, händelse);
        }
        const auto& k = static_cast<const QKeyEvent&>(*händelse);
        if (k.key() == Qt::Key_Alt) {
            if (typ == QEvent::KeyPress) m_siffror.clear();
            if (typ == QEvent::KeyRelease && !m_siffror.isEmpty()) {
                const QString text = AltkodensText(m_siffror);
                m_siffror.clear();
                if (!text.isEmpty() && m_ruta) {
                    QKeyEvent tryck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
                    QCoreApplication::sendEvent(m_ruta, &tryck);
                    QKeyEvent släpp(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
                    QCoreApplication::sendEvent(m_ruta, &släpp);
                }
                return true;
            }
            return QObject::eventFilter(objekt, händelse);
        }
        // Keypad digits with Alt held (and nothing but Alt) build the code and
        // are no keys of their own: no shortcut, no cursor movement, no digit.
        if ((k.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return QObject::eventFilter(objekt, händelse);
        const int siffra = Knappsatssiffra(k);
        if (siffra < 0) return QObject::eventFilter(objekt, händelse);
        if (typ == QEvent::ShortcutOverride) {
            händelse->accept();
            return true;
        }
        if (typ == QEvent::KeyPress && !k.isAutoRepeat() && m_siffror.size() < 16)
            m_siffror += QChar(u'0' + siffra);
        return true;
    }

private:
    QPointer<QWidget> m_ruta;
    QString m_siffror;
};

}  // namespace

void GeAltkoder(QWidget* ruta) {
    if (ruta) ruta->installEventFilter(new Altkodvakt(ruta));
}

}  // namespace zok
