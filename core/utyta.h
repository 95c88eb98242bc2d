#pragma once
// The output surface currently written on (the printer, the page preview,
// a measuring picture, a preview box), whether it is the printer, and which
// sheet is being drawn.

#include "platform/yta.h"

#include <QString>

namespace zok {

// The current surface; throws ZokFel when none is set.
Yta& Ut();
bool HarUt();
void SättUt(Yta* yta);

struct Utläge {
    bool UtPåSkrivare = false;
    QString Blankett = QStringLiteral("f");   // "f" question sheet, "s" answer sheet
};
Utläge& Utdata();

// Makes a surface current for the lifetime of the object.
class MedUt {
public:
    explicit MedUt(Yta& yta, bool påSkrivare = false);
    ~MedUt();
    MedUt(const MedUt&) = delete;
    MedUt& operator=(const MedUt&) = delete;

private:
    Yta* m_förra;
    bool m_förraSkrivare;
};

}  // namespace zok
