/*
 * Maps the one-character format codes of marked-up text to the glyph that stands for each: a font,
 * a character number in that font and a kind. The font names are strings built on first use and
 * kept for the whole run, and the table rows point at them instead of holding copies. The
 * measuring pass looks a code up here, switches to the row's font, takes the width of that
 * character and then returns to the word's base font.
 */
#include "typeset/tecken.h"

#include "core/formelkod.h"

#include <array>

namespace zok {

// Must keep returning a reference to the static string: the glyph table stores its address, so a
// returned temporary would leave the rows dangling.
const QString& SymbolTypsnitt() {
    static const QString s = QStringLiteral("Symbol");
    return s;
}
const QString& WingdingsTypsnitt() {
    static const QString s = QStringLiteral("Wingdings");
    return s;
}
const QString& TimesTypsnitt() {
    static const QString s = QStringLiteral("Times New Roman");
    return s;
}
const QString& ArialTypsnitt() {
    static const QString s = QStringLiteral("Arial");
    return s;
}

// The result points into the static table, so it stays valid and is not the caller's to delete.
// For example, fk::Alfa yields character 97 in Symbol.
const Glyf* GlyfFör(QChar kod) {
    using G = Glyfslag;
    // These pointers come before the table because its rows copy them when it is first built.
    static const QString* const S = &SymbolTypsnitt();
    static const QString* const W = &WingdingsTypsnitt();
    static const QString* const T = &TimesTypsnitt();
    // The size must follow the rows: one row too many does not compile, while too large a size
    // compiles and leaves blank rows without a font at the end.
    static const std::array<Glyf, 51> kTabell{{
        {fk::Alfa, G::Grekisk, S, 97},      {fk::Beta, G::Grekisk, S, 98},
        {fk::Gamma, G::Grekisk, S, 103},    {fk::Delta, G::Grekisk, S, 100},
        {fk::Epsilon, G::Grekisk, S, 101},  {fk::Zeta, G::Grekisk, S, 122},
        {fk::Eta, G::Grekisk, S, 104},      {fk::Theta, G::Grekisk, S, 113},
        {fk::Jota, G::Grekisk, S, 105},     {fk::Kappa, G::Grekisk, S, 107},
        {fk::Lambda, G::Grekisk, S, 108},   {fk::My, G::Grekisk, S, 109},
        {fk::Ny, G::Grekisk, S, 110},       {fk::Xi, G::Grekisk, S, 120},
        {fk::Omikron, G::Grekisk, S, 111},  {fk::Rho, G::Grekisk, S, 114},
        {fk::Sigma, G::Grekisk, S, 115},    {fk::Tau, G::Grekisk, S, 116},
        {fk::Ypsilon, G::Grekisk, S, 117},  {fk::Fi, G::Grekisk, S, 106},
        {fk::Chi, G::Grekisk, S, 99},       {fk::Psi, G::Grekisk, S, 121},
        {fk::Omega, G::Grekisk, S, 119},    {fk::StorGamma, G::Grekisk, S, 71},
        {fk::StorTheta, G::Grekisk, S, 81}, {fk::StorLambda, G::Grekisk, S, 76},
        {fk::StorXi, G::Grekisk, S, 88},    {fk::StorPi, G::Grekisk, S, 80},
        {fk::StorFi, G::Grekisk, S, 70},    {fk::StorPsi, G::Grekisk, S, 89},
        {fk::StorOmega, G::Grekisk, S, 87},
        {fk::Pi, G::LyftVidStorStil, S, 112},
        {fk::UngefärLika, G::LyftVidStorStil, S, 187},
        {fk::MindreÄnEllerLika, G::LyftVidStorStil, S, 163},
        {fk::StörreÄnEllerLika, G::LyftVidStorStil, S, 179},
        {fk::Promille, G::LyftVidStorStil, T, 137},
        {fk::InteLika, G::LyftVidStorStil, S, 185},
        {fk::StorDelta, G::LyftVidStorStil, S, 68},
        {fk::Identiskt, G::LyftVidStorStil, S, 186},
        {fk::Prim, G::LyftVidStorStil, S, 162},
        {fk::DubbelPrim, G::LyftVidStorStil, S, 178},
        {fk::Kongruent, G::LyftVidStorStil, S, 64},
        {fk::Likformig, G::Rak, S, 126},
        {fk::Oändligt, G::Rak, S, 165},
        {fk::PilUppHöger, G::Rak, W, 228},
        {fk::PilHöger, G::Rak, W, 224},
        {fk::PilNedHöger, G::Rak, W, 230},
        {fk::Klammer3Topp, G::Klammerbit, S, 236},
        {fk::Klammer3Mitt, G::Klammerbit, S, 237},
        {fk::Klammer3Botten, G::Klammerbit, S, 238},
        {fk::Summa, G::Summatecken, S, 83},
    }};
    // The first match wins, so a second row for the same code would never be reached.
    for (const Glyf& g : kTabell)
        if (g.kod == kod) return &g;
    // Null means that the code has no row; the measuring pass then measures the character itself
    // in the current font.
    return nullptr;
}

}  // namespace zok
