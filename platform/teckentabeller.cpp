// The Symbol and Wingdings fonts by character code. Each table gives the
// Unicode character drawn for a code; 0 means the code is drawn as the
// character it is in Windows-1252 (digits, most punctuation, the space).
// Every character of the tables is in DejaVu Sans, which draws both fonts.
// Times New Roman needs no table: its character numbers are the
// Windows-1252 codes (137 the per mille sign), and Liberation Serif has them.

#include "platform/teckensnitt.h"

#include "core/win1252.h"

#include <array>

namespace zok {

namespace {

using Tabell = std::array<char32_t, 256>;

struct Par {
    int kod;
    char32_t tecken;
};

template <std::size_t N>
constexpr Tabell Bygg(const Par (&par)[N]) {
    Tabell t{};
    for (const Par& p : par) t[static_cast<std::size_t>(p.kod)] = p.tecken;
    return t;
}

// The standard Symbol encoding.
constexpr Par kSymbolPar[] = {
    {0x22, U'∀'}, {0x24, U'∃'}, {0x27, U'∋'}, {0x2A, U'∗'}, {0x2D, U'−'}, {0x40, U'≅'},
    {0x41, U'Α'}, {0x42, U'Β'}, {0x43, U'Χ'}, {0x44, U'Δ'}, {0x45, U'Ε'}, {0x46, U'Φ'},
    {0x47, U'Γ'}, {0x48, U'Η'}, {0x49, U'Ι'}, {0x4A, U'ϑ'}, {0x4B, U'Κ'}, {0x4C, U'Λ'},
    {0x4D, U'Μ'}, {0x4E, U'Ν'}, {0x4F, U'Ο'}, {0x50, U'Π'}, {0x51, U'Θ'}, {0x52, U'Ρ'},
    {0x53, U'Σ'}, {0x54, U'Τ'}, {0x55, U'Υ'}, {0x56, U'ς'}, {0x57, U'Ω'}, {0x58, U'Ξ'},
    {0x59, U'Ψ'}, {0x5A, U'Ζ'}, {0x5C, U'∴'}, {0x5E, U'⊥'}, {0x60, U'‾'},
    {0x61, U'α'}, {0x62, U'β'}, {0x63, U'χ'}, {0x64, U'δ'}, {0x65, U'ε'}, {0x66, U'φ'},
    {0x67, U'γ'}, {0x68, U'η'}, {0x69, U'ι'}, {0x6A, U'ϕ'}, {0x6B, U'κ'}, {0x6C, U'λ'},
    {0x6D, U'μ'}, {0x6E, U'ν'}, {0x6F, U'ο'}, {0x70, U'π'}, {0x71, U'θ'}, {0x72, U'ρ'},
    {0x73, U'σ'}, {0x74, U'τ'}, {0x75, U'υ'}, {0x76, U'ϖ'}, {0x77, U'ω'}, {0x78, U'ξ'},
    {0x79, U'ψ'}, {0x7A, U'ζ'}, {0x7E, U'∼'},
    {0xA0, U'€'}, {0xA1, U'ϒ'}, {0xA2, U'′'}, {0xA3, U'≤'}, {0xA4, U'⁄'}, {0xA5, U'∞'},
    {0xA6, U'ƒ'}, {0xA7, U'♣'}, {0xA8, U'♦'}, {0xA9, U'♥'}, {0xAA, U'♠'}, {0xAB, U'↔'},
    {0xAC, U'←'}, {0xAD, U'↑'}, {0xAE, U'→'}, {0xAF, U'↓'},
    {0xB0, U'°'}, {0xB1, U'±'}, {0xB2, U'″'}, {0xB3, U'≥'}, {0xB4, U'×'}, {0xB5, U'∝'},
    {0xB6, U'∂'}, {0xB7, U'•'}, {0xB8, U'÷'}, {0xB9, U'≠'}, {0xBA, U'≡'}, {0xBB, U'≈'},
    {0xBC, U'…'}, {0xBD, U'│'}, {0xBE, U'─'}, {0xBF, U'↵'},
    {0xC0, U'ℵ'}, {0xC1, U'ℑ'}, {0xC2, U'ℜ'}, {0xC3, U'℘'}, {0xC4, U'⊗'}, {0xC5, U'⊕'},
    {0xC6, U'∅'}, {0xC7, U'∩'}, {0xC8, U'∪'}, {0xC9, U'⊃'}, {0xCA, U'⊇'}, {0xCB, U'⊄'},
    {0xCC, U'⊂'}, {0xCD, U'⊆'}, {0xCE, U'∈'}, {0xCF, U'∉'},
    {0xD0, U'∠'}, {0xD1, U'∇'}, {0xD2, U'®'}, {0xD3, U'©'}, {0xD4, U'™'}, {0xD5, U'∏'},
    {0xD6, U'√'}, {0xD7, U'⋅'}, {0xD8, U'¬'}, {0xD9, U'∧'}, {0xDA, U'∨'}, {0xDB, U'⇔'},
    {0xDC, U'⇐'}, {0xDD, U'⇑'}, {0xDE, U'⇒'}, {0xDF, U'⇓'},
    {0xE0, U'◊'}, {0xE1, U'⟨'}, {0xE2, U'®'}, {0xE3, U'©'}, {0xE4, U'™'}, {0xE5, U'∑'},
    {0xE6, U'⎛'}, {0xE7, U'⎜'}, {0xE8, U'⎝'}, {0xE9, U'⎡'}, {0xEA, U'⎢'}, {0xEB, U'⎣'},
    {0xEC, U'⎧'}, {0xED, U'⎨'}, {0xEE, U'⎩'}, {0xEF, U'⎪'},
    {0xF1, U'⟩'}, {0xF2, U'∫'}, {0xF3, U'⌠'}, {0xF4, U'⎮'}, {0xF5, U'⌡'}, {0xF6, U'⎞'},
    {0xF7, U'⎟'}, {0xF8, U'⎠'}, {0xF9, U'⎤'}, {0xFA, U'⎥'}, {0xFB, U'⎦'}, {0xFC, U'⎫'},
    {0xFD, U'⎬'}, {0xFE, U'⎭'},
};

// Wingdings: the marks, boxes and arrows. The three-dimensional and circled
// arrowheads (0xD7-0xDE) are drawn as plain triangles and the medium diamond
// (0x77) as the diamond suit, which DejaVu Sans has.
constexpr Par kWingdingsPar[] = {
    {0x4A, U'☺'}, {0x4B, U'😐'}, {0x4C, U'☹'},
    {0x6C, U'●'}, {0x6E, U'■'}, {0x6F, U'□'}, {0x71, U'❑'}, {0x75, U'◆'}, {0x77, U'♦'},
    {0x9F, U'•'}, {0xA1, U'○'}, {0xA7, U'▪'}, {0xA8, U'◻'},
    {0xD5, U'⌫'}, {0xD6, U'⌦'}, {0xD7, U'◀'}, {0xD8, U'➢'}, {0xD9, U'▲'}, {0xDA, U'▼'},
    {0xDB, U'◁'}, {0xDC, U'▷'}, {0xDD, U'△'}, {0xDE, U'▽'},
    {0xDF, U'←'}, {0xE0, U'→'}, {0xE1, U'↑'}, {0xE2, U'↓'}, {0xE3, U'↖'}, {0xE4, U'↗'},
    {0xE5, U'↙'}, {0xE6, U'↘'}, {0xE7, U'⇦'}, {0xE8, U'⇨'}, {0xE9, U'⇧'}, {0xEA, U'⇩'},
    {0xEB, U'⬄'}, {0xEC, U'⇳'}, {0xED, U'⬀'}, {0xEE, U'⬁'}, {0xEF, U'⬃'}, {0xF0, U'⬂'},
    {0xFB, U'✘'}, {0xFC, U'✔'}, {0xFD, U'☒'}, {0xFE, U'☑'},
};

constexpr Tabell kSymbol = Bygg(kSymbolPar);
constexpr Tabell kWingdings = Bygg(kWingdingsPar);

QString Översätt(const Tabell& tabell, const QString& text) {
    QString ut;
    ut.reserve(text.size());
    for (const QChar c : text) {
        const int kod = Asc(c);
        const char32_t tecken = kod >= 0 ? tabell[static_cast<std::size_t>(kod)] : 0;
        if (tecken == 0) {
            ut += c;
        } else {
            const char32_t enda[] = {tecken};
            ut += QString::fromUcs4(enda, 1);
        }
    }
    return ut;
}

// The encoding of a font name; the names as the program writes them are
// recognised without folding the text (every text drawn comes here).
Teckenkodning Kodning(const QString& typsnitt) {
    if (typsnitt.compare(QLatin1String("symbol"), Qt::CaseInsensitive) == 0) return Teckenkodning::Symbol;
    if (typsnitt.compare(QLatin1String("wingdings"), Qt::CaseInsensitive) == 0) return Teckenkodning::Wingdings;
    if (!typsnitt.isEmpty() && !typsnitt.front().isSpace() && !typsnitt.back().isSpace())
        return Teckenkodning::Vanlig;
    return KodningFörTypsnitt(typsnitt);
}

}  // namespace

QString TeckenFörTypsnitt(const QString& typsnitt, const QString& text) {
    switch (Kodning(typsnitt)) {
    case Teckenkodning::Symbol: return Översätt(kSymbol, text);
    case Teckenkodning::Wingdings: return Översätt(kWingdings, text);
    case Teckenkodning::Vanlig: break;
    }
    return text;
}

}  // namespace zok
