#pragma once
// The topics' review sheets: tiles of equal size put together into one
// sheet, kolumner to a row, saved under build/artefakter/.

#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <vector>

namespace zok::test {

// Saves the tiles as artefakter/namn; true when the file was written.
inline bool SparaRutblad(const std::vector<QImage>& rutor, int kolumner, const QString& namn, bool ramar = false) {
    if (rutor.empty() || kolumner < 1) return false;
    const int w = rutor[0].width(), h = rutor[0].height(), n = int(rutor.size());
    QImage blad(kolumner * w, ((n + kolumner - 1) / kolumner) * h, QImage::Format_RGB32);
    blad.fill(Qt::white);
    {
        QPainter p(&blad);
        p.setPen(Qt::gray);
        for (int i = 0; i < n; ++i) {
            p.drawImage((i % kolumner) * w, (i / kolumner) * h, rutor[std::size_t(i)]);
            if (ramar) p.drawRect((i % kolumner) * w, (i / kolumner) * h, w - 1, h - 1);
        }
    }
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    return blad.save(mapp + QStringLiteral("/") + namn);
}

// One tile of a figure kind: rita draws it at stor twips with its caption
// rubrik below and again at liten twips beside it, on real fonts.
inline QImage Figurruta(double stor, double liten, double mellan, double marg, const QString& rubrik,
                        const std::function<void(float)>& rita) {
    BildYta yta(2 * marg + stor + mellan + liten, 2 * marg + stor + 400, 60);
    MedUt ut(yta);
    yta.SetFontName(QStringLiteral("Arial"));
    yta.SetFontSize(8);
    yta.SetCurrentX(marg);
    yta.SetCurrentY(marg + stor + 60);
    yta.Print(rubrik);
    yta.SetFontSize(9);
    yta.SetFontTransparent(true);
    yta.SetCurrentX(marg);
    yta.SetCurrentY(marg);
    rita(static_cast<float>(stor));
    yta.SetCurrentX(marg + stor + mellan);
    yta.SetCurrentY(marg);
    rita(static_cast<float>(liten));
    yta.EndDoc();
    return yta.Bild();
}

}  // namespace zok::test
