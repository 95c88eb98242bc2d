#pragma once
// The side window that explains one of the seven mathematical abilities
// behind the type letters B, C, P, M, R, K and V. The ability buttons of the
// exercise window fill it; it has no handlers of its own and stays open until
// the teacher closes it.

#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>
#include <QStringList>

namespace zok {

class frmFormagorna : public Formulär {
public:
    frmFormagorna();

    Textruta Text1{*this, QStringLiteral("Text1"), nullptr, true};

protected:
    void Utforma() override;
};

// One ability: the window caption, its height as a share of FönsterHöjd and
// its paragraphs (each beginning with three blanks).
struct Förmåga {
    QString rubrik;
    double höjd;
    QStringList stycken;
};
// The abilities in the order of the exercise window's buttons: B, C, P, M,
// R, K, V.
const Förmåga& Förmågan(int k);

// Opens the window for ability k (0..6) with the exercise window's light
// green behind the text.
void VisaFörmåga(int k, Färg bakgrund);

}  // namespace zok
