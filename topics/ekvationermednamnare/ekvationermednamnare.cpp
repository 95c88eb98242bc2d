#include "topics/ekvationermednamnare/ekvationermednamnare.h"

namespace zok {

frmEkvationerMedNämnare::frmEkvationerMedNämnare() {
    // 1-31 run their exercise method; 32 and 33 also have a question figure
    // ("f"/"F" draws it, empty generates, anything else does nothing). A
    // figure request for 1-31 leaves the slot as it is rather than
    // generating it again. Nr97-Nr99 stay unrouted.
    using T = frmEkvationerMedNämnare;
    m_figurBaraMedFigurmetod = true;
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},   {2, Metod(this, &T::Nr2)},   {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},   {5, Metod(this, &T::Nr5)},   {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},   {8, Metod(this, &T::Nr8)},   {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)}, {11, Metod(this, &T::Nr11)}, {12, Metod(this, &T::Nr12)},
        {13, Metod(this, &T::Nr13)}, {14, Metod(this, &T::Nr14)}, {15, Metod(this, &T::Nr15)},
        {16, Metod(this, &T::Nr16)}, {17, Metod(this, &T::Nr17)}, {18, Metod(this, &T::Nr18)},
        {19, Metod(this, &T::Nr19)}, {20, Metod(this, &T::Nr20)}, {21, Metod(this, &T::Nr21)},
        {22, Metod(this, &T::Nr22)}, {23, Metod(this, &T::Nr23)}, {24, Metod(this, &T::Nr24)},
        {25, Metod(this, &T::Nr25)}, {26, Metod(this, &T::Nr26)}, {27, Metod(this, &T::Nr27)},
        {28, Metod(this, &T::Nr28)}, {29, Metod(this, &T::Nr29)}, {30, Metod(this, &T::Nr30)},
        {31, Metod(this, &T::Nr31)},
        {32, Metod(this, &T::Nr32), Figur(this, &T::Nr32F)},
        {33, Metod(this, &T::Nr33), Figur(this, &T::Nr33F)},
    });
}

QString frmEkvationerMedNämnare::StädaEkvation(const QString& Text) {
    QString s = Text;
    if (s.startsWith(QLatin1String(" ="))) s = QStringLiteral("0 ") + s;
    if (s.endsWith(QLatin1String("= "))) s += QStringLiteral(" 0");
    if (s.startsWith(QLatin1String(" +"))) s.remove(0, 3);
    // Everything up to the first equals sign goes left; a later equals sign
    // goes left too, the characters around it right.
    QString vänster, höger;
    bool förbi = false;
    for (QChar c : s) {
        if (c == u'=') {
            vänster += c;
            förbi = true;
        } else if (förbi) {
            höger += c;
        } else {
            vänster += c;
        }
    }
    if (höger.startsWith(QLatin1String(" +"))) höger.replace(0, 3, QStringLiteral(" "));
    if (höger.startsWith(QLatin1String("  +"))) höger.replace(0, 4, QStringLiteral(" "));
    if (vänster.startsWith(u' ')) vänster.remove(0, 1);
    return vänster + höger;
}

}  // namespace zok
