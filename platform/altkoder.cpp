#include "platform/altkoder.h"

#include "core/win1252.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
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
        // The control codes and the unassigned codes (which stand for the
        // C1 controls of the same number) are no characters to type.
        const QChar tecken = Chr(kod);
        if (Osynligt(tecken.unicode())) return {};
        return QString(tecken);
    }
    if (kod == 0 || Osynligt(ChrOem(kod).unicode())) return {};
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

// Cleans what the teacher pasted or dropped into a one-row box.
void RensaRedigering(QLineEdit* ruta) {
    const QString text = ruta->text();
    const QString ren = UtanStyrtecken(text, false);
    if (ren == text) return;
    // The cursor keeps its place among the characters that stay.
    const int markör = UtanStyrtecken(text.left(ruta->cursorPosition()), false).size();
    ruta->setText(ren);
    ruta->setCursorPosition(markör);
}

}  // namespace

bool Osynligt(char32_t c) {
    const QChar::Category slag = QChar::category(c);
    return slag == QChar::Other_Control || slag == QChar::Other_Format || QChar::isNonCharacter(c);
}

QString UtanStyrtecken(const QString& text, bool radbrytningar) {
    QString ren;
    ren.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype längd = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            längd = 2;
        }
        if (!(Osynligt(c) && !(radbrytningar && c == U'\n'))) ren += text.mid(i, längd);
        i += längd - 1;
    }
    return ren;
}

void GeAltkoder(QWidget* ruta) {
    if (!ruta) return;
    QWidget* mål = ruta;
    if (auto* lista = qobject_cast<QComboBox*>(ruta)) {
        if (!lista->lineEdit()) return;
        // The keys go to the list, which passes the ones it does not use
        // on to its box; the codes are caught on both and typed in the box.
        mål = lista->lineEdit();
        lista->installEventFilter(new Altkodvakt(mål));
    }
    mål->installEventFilter(new Altkodvakt(mål));
    if (auto* rad = qobject_cast<QLineEdit*>(mål))
        QObject::connect(rad, &QLineEdit::textEdited, rad, [rad] { RensaRedigering(rad); });
}

}  // namespace zok
