#pragma once
// Whether a one-row box shows its text from the first character, read from
// what it painted: the part of the box the text is painted in (a grab of the
// widget or the screen read back from the server) beside the same text
// painted alone from its start, black on white, in the box's font. Both are
// read as ink (the dots that stand out from the picture's most common
// colour by more than half as much as the dot standing out most); laid one
// on the other at their first ink, the box's must be the text's own as far
// as the box shows it (the text may run on past its right edge). A box that
// shows the text scrolled on, its first glyph cut at the left edge or
// hidden, shows other ink there ("),00001" for "-0,00001").
#include "platform/kontroller.h"
#include "platform/testkrok.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace zok::test {

// The ink of a picture as rows of booleans, and its bounding columns and rows.
struct Bläckmask {
    int bredd = 0, höjd = 0;
    std::vector<bool> dot;
    int vänster = -1, höger = -1, topp = -1, botten = -1;   // -1: no ink
    bool operator()(int x, int y) const {
        return x >= 0 && y >= 0 && x < bredd && y < höjd && dot[static_cast<std::size_t>(y * bredd + x)];
    }
};

inline Bläckmask LäsBläck(const QImage& bild) {
    Bläckmask m;
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    m.bredd = rgb.width();
    m.höjd = rgb.height();
    m.dot.assign(static_cast<std::size_t>(m.bredd) * static_cast<std::size_t>(m.höjd), false);
    if (rgb.isNull()) return m;
    std::vector<std::pair<QRgb, int>> antal;
    for (int y = 0; y < m.höjd; ++y)
        for (int x = 0; x < m.bredd; ++x) {
            const QRgb p = rgb.pixel(x, y) & 0xFFFFFFu;
            auto it = std::find_if(antal.begin(), antal.end(), [p](const auto& a) { return a.first == p; });
            if (it == antal.end())
                antal.push_back({p, 1});
            else
                ++it->second;
        }
    const QRgb grund =
        std::max_element(antal.begin(), antal.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    const auto Avstånd = [grund](QRgb p) {
        return std::max({std::abs(qRed(p) - qRed(grund)), std::abs(qGreen(p) - qGreen(grund)),
                         std::abs(qBlue(p) - qBlue(grund))});
    };
    int mest = 0;
    for (const auto& a : antal) mest = std::max(mest, Avstånd(a.first));
    if (mest < 43) return m;
    for (int y = 0; y < m.höjd; ++y)
        for (int x = 0; x < m.bredd; ++x)
            if (2 * Avstånd(rgb.pixel(x, y)) > mest) {
                m.dot[static_cast<std::size_t>(y * m.bredd + x)] = true;
                if (m.vänster < 0 || x < m.vänster) m.vänster = x;
                m.höger = std::max(m.höger, x);
                if (m.topp < 0) m.topp = y;
                m.botten = y;
            }
    return m;
}

// The text painted alone in the font, black on white, at dpi dots per inch.
inline QImage EnsamText(const QString& text, const QFont& typsnitt, int dpi) {
    const int kant = 2 * static_cast<int>(std::ceil(typsnitt.pointSizeF() * dpi / 72.0)) + 4;
    QImage bild(8 * kant + static_cast<int>(text.size()) * kant, 3 * kant, QImage::Format_RGB32);
    bild.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    bild.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    bild.fill(Qt::white);
    QPainter målare(&bild);
    målare.setFont(typsnitt);
    målare.setPen(Qt::black);
    målare.drawText(QPoint(kant, 2 * kant), text);
    return bild;
}

// What is wrong with the start of the text the box shows in yta (the part
// of the box it is painted in, as painted), beside the text painted alone
// (EnsamText); nothing when the box shows it from its first character whole.
inline std::optional<QString> Textbörjansfel(const QImage& yta, const QImage& ensam) {
    const Bläckmask visad = LäsBläck(yta), hel = LäsBläck(ensam);
    if (hel.vänster < 0) return std::nullopt;   // a text of blanks
    if (visad.vänster < 0) return QStringLiteral("rutan visar inget bläck");
    // Ink in the first column is a glyph cut at the edge.
    if (visad.vänster == 0) return QStringLiteral("bläcket börjar i rutans kant: första tecknet skärs av");
    // The columns the box shows: up to its right edge, or the text's end.
    const int kolumner = std::min(hel.höger - hel.vänster + 1, visad.bredd - visad.vänster);
    // Laid one on the other at the top of the ink in those columns (a glyph
    // past the box's edge may stand higher).
    const auto Topp = [kolumner](const Bläckmask& m) {
        for (int y = 0; y < m.höjd; ++y)
            for (int x = 0; x < kolumner; ++x)
                if (m(m.vänster + x, y)) return y;
        return 0;
    };
    const int toppVisad = Topp(visad), toppHel = Topp(hel);
    // The rows the box shows (a box lower than its type cuts the tails of
    // the glyphs at its bottom edge, which is no matter of the start).
    const int rader = std::min(std::max(hel.botten - toppHel, visad.botten - toppVisad) + 1, visad.höjd - toppVisad);
    // A dot of ink with none in the other within a column of it: the
    // antialiased edges of one glyph fall a dot to either side of the line
    // between ink and ground, a glyph shifted or cut shows as a whole stroke.
    const auto Visad = [&](int x, int y) { return visad(visad.vänster + x, toppVisad + y); };
    const auto Hel = [&](int x, int y) { return hel(hel.vänster + x, toppHel + y); };
    int olika = 0, bläck = 0;
    for (int y = 0; y < rader; ++y)
        for (int x = 0; x < kolumner; ++x) {
            bläck += Hel(x, y);
            if (Visad(x, y) && !Hel(x - 1, y) && !Hel(x, y) && !Hel(x + 1, y)) ++olika;
            if (Hel(x, y) && !Visad(x - 1, y) && !Visad(x, y) && !Visad(x + 1, y)) ++olika;
        }
    if (olika > std::max(2, bläck / 20))
        return QStringLiteral("rutans bläck är inte textens från dess början (%1 av %2 punkter skiljer, %3 kolumner)")
            .arg(olika)
            .arg(bläck)
            .arg(kolumner);
    return std::nullopt;
}

// The row a one-row box or an editable drop-down list shows its text in.
inline QLineEdit* Textrad(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return nullptr;
}

// What is wrong with the start of the text the control shows, read from a
// grab of its widget (nothing where it shows none).
inline std::optional<QString> VisadTextbörjan(Kontroll& k) {
    QWidget* w = k.Widget();
    const QLineEdit* e = Textrad(w);
    if (!e) return QStringLiteral("ingen textrad");
    const std::optional<Textyta> t = TextytaFör(&k, w);
    if (!t) return std::nullopt;
    // The rows of the text's line, which QLineEdit centres in the area: the
    // frame's shading at the area's top and bottom rows is no ink of it.
    QRect yta = t->yta;
    const int rad = QFontMetrics(e->font()).height();
    if (rad < yta.height()) yta = QRect(yta.x(), yta.y() + (yta.height() - rad + 1) / 2, yta.width(), rad);
    return Textbörjansfel(w->grab().toImage().copy(yta), EnsamText(e->text(), e->font(), e->logicalDpiY()));
}

// While the object lives, the box paints as QLineEdit paints it with the
// cursor at the end of its text, as a text typed or set leaves it: scrolled
// to its end. The box paints itself, with the cursor put there just before,
// ahead of every other filter of its paint events; after, the cursor is
// where it was.
class MarkörVidSlutet final : public QObject {
public:
    explicit MarkörVidSlutet(Kontroll& k) : m_rad(Textrad(k.Widget())), m_förra(m_rad->cursorPosition()) {
        m_rad->installEventFilter(this);
    }
    ~MarkörVidSlutet() override {
        m_rad->removeEventFilter(this);
        const QSignalBlocker spärr(m_rad);
        m_rad->setCursorPosition(m_förra);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* händelse) override {
        if (objekt != m_rad || händelse->type() != QEvent::Paint) return false;
        {
            const QSignalBlocker spärr(m_rad);
            m_rad->setCursorPosition(static_cast<int>(m_rad->text().size()));
        }
        static_cast<QObject*>(m_rad)->event(händelse);
        return true;
    }

private:
    QLineEdit* m_rad;
    int m_förra;
};

}  // namespace zok::test
