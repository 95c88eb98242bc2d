#pragma once
// The rows a shown message box paints its text in, read from the label's
// own layout (the text document it paints, or the text broken as it
// breaks a plain text), with the width of the label's text.

#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <vector>

namespace zok::test {

struct Meddelanderad {
    int stycke = 0;   // the paragraph of the text (rows of one paragraph are broken by the box)
    QString text;     // with the blanks at its end
    double bredd = 0; // the width of its letters
};

inline const QLabel* Meddelandeetikett(const QMessageBox& ruta) {
    return ruta.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// The rows of the shown box's text. The box is painted first, so that the
// label has laid its text out at its width.
inline std::vector<Meddelanderad> Meddelanderader(QMessageBox& ruta) {
    std::vector<Meddelanderad> rader;
    const QLabel* etikett = Meddelandeetikett(ruta);
    if (!etikett) return rader;
    (void)ruta.grab();
    if (const QTextDocument* dokument = etikett->findChild<const QTextDocument*>()) {
        int stycke = 0;
        for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next(), ++stycke) {
            const QTextLayout* lager = block.layout();
            for (int i = 0; i < lager->lineCount(); ++i) {
                const QTextLine rad = lager->lineAt(i);
                rader.push_back({stycke, block.text().mid(rad.textStart(), rad.textLength()), rad.naturalTextWidth()});
            }
        }
        return rader;
    }
    QTextOption val;
    val.setWrapMode(etikett->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    int stycke = 0;
    for (const QString& del : etikett->text().split(QLatin1Char('\n'))) {
        QTextLayout lager(del, etikett->font());
        lager.setTextOption(val);
        lager.beginLayout();
        for (QTextLine rad = lager.createLine(); rad.isValid(); rad = lager.createLine()) {
            rad.setLineWidth(etikett->contentsRect().width());
            rader.push_back({stycke, del.mid(rad.textStart(), rad.textLength()), rad.naturalTextWidth()});
        }
        lager.endLayout();
        ++stycke;
    }
    return rader;
}

// The width the label gives its text.
inline double Meddelandebredd(const QMessageBox& ruta) {
    const QLabel* etikett = Meddelandeetikett(ruta);
    return etikett ? etikett->contentsRect().width() : 0;
}

}  // namespace zok::test
