#pragma once
// The in-text markup of every exercise text: single characters that open and
// close fractions, exponents, indices and roots, switch bold type, stand for
// Greek letters and signs, and build limits, integrals, sums and braces.

#include "core/win1252.h"

#include <QStringView>

namespace zok::fk {

// Switches
inline constexpr QChar FetPå = Chr(211);        // Ó bold on
inline constexpr QChar FetAv = Chr(210);        // Ò bold off
// Structures
inline constexpr QChar BråkStart = Chr(223);    // ß fraction start, numerator follows
inline constexpr QChar BråkStreck = Chr(247);   // ÷ fraction bar, denominator follows
inline constexpr QChar BråkSlut = Chr(182);     // ¶ fraction end
inline constexpr QChar ExpStart = Chr(94);      // ^ exponent start
inline constexpr QChar ExpSlut = Chr(187);      // » exponent end
inline constexpr QChar IndexStart = Chr(191);   // ¿ index start
inline constexpr QChar IndexSlut = Chr(171);    // « index end
inline constexpr QChar RotStart = Chr(174);     // ® root start, index character follows
inline constexpr QChar RotSlut = Chr(164);      // ¤ root end
// Drawn signs and braces
inline constexpr QChar Vinkel = Chr(194);           // Â angle sign
inline constexpr QChar KlammerÖvre = Chr(131);      // ƒ upper half of a two-row brace
inline constexpr QChar KlammerUndre = Chr(240);     // ð lower half of a two-row brace
inline constexpr QChar Klammer3Topp = Chr(199);     // Ç top piece of a three-row brace
inline constexpr QChar Klammer3Mitt = Chr(169);     // © middle piece
inline constexpr QChar Klammer3Botten = Chr(162);   // ¢ bottom piece
inline constexpr QChar StorVänsterParentes = Chr(175);  // ¯
inline constexpr QChar StorHögerParentes = Chr(227);    // ã
inline constexpr QChar SmalBlank = Chr(238);        // î thin space
// Signs
inline constexpr QChar Pi = Chr(254);               // þ
inline constexpr QChar UngefärLika = Chr(195);      // Ã
inline constexpr QChar MindreÄnEllerLika = Chr(230);  // æ
inline constexpr QChar StörreÄnEllerLika = Chr(198);  // Æ
inline constexpr QChar InteLika = Chr(165);         // ¥
inline constexpr QChar Identiskt = Chr(215);        // × (three bars)
inline constexpr QChar Likformig = Chr(172);        // ¬
inline constexpr QChar Kongruent = Chr(252);        // ü
inline constexpr QChar Prim = Chr(170);             // ª
inline constexpr QChar DubbelPrim = Chr(184);       // ¸
inline constexpr QChar StorDelta = Chr(208);        // Ð
inline constexpr QChar Promille = Chr(168);         // ¨
inline constexpr QChar Oändligt = Chr(216);         // Ø
inline constexpr QChar PilUppHöger = Chr(218);      // Ú
inline constexpr QChar PilHöger = Chr(219);         // Û
inline constexpr QChar PilNedHöger = Chr(217);      // Ù
// Greek letters (drawn from the Symbol font); the small pi is þ above,
// the capital Delta Ð above and the capital Sigma the sum sign É below.
inline constexpr QChar Alfa = Chr(233);             // é
inline constexpr QChar Beta = Chr(226);             // â
inline constexpr QChar Gamma = Chr(224);            // à
inline constexpr QChar Delta = Chr(231);            // ç small delta
inline constexpr QChar Epsilon = Chr(234);          // ê
inline constexpr QChar Zeta = Chr(235);             // ë
inline constexpr QChar Eta = Chr(232);              // è
inline constexpr QChar Theta = Chr(239);            // ï
inline constexpr QChar Jota = Chr(236);             // ì
inline constexpr QChar Kappa = Chr(244);            // ô
inline constexpr QChar Lambda = Chr(242);           // ò
inline constexpr QChar My = Chr(181);               // µ
inline constexpr QChar Ny = Chr(251);               // û
inline constexpr QChar Xi = Chr(249);               // ù
inline constexpr QChar Omikron = Chr(255);          // ÿ
inline constexpr QChar Rho = Chr(248);              // ø
inline constexpr QChar Sigma = Chr(225);            // á small sigma
inline constexpr QChar Tau = Chr(237);              // í
inline constexpr QChar Ypsilon = Chr(243);          // ó
inline constexpr QChar Fi = Chr(250);               // ú
inline constexpr QChar Chi = Chr(241);              // ñ
inline constexpr QChar Psi = Chr(245);              // õ
inline constexpr QChar Omega = Chr(253);            // ý
inline constexpr QChar StorGamma = Chr(220);        // Ü
inline constexpr QChar StorTheta = Chr(209);        // Ñ
inline constexpr QChar StorLambda = Chr(202);       // Ê
inline constexpr QChar StorXi = Chr(203);           // Ë
inline constexpr QChar StorPi = Chr(206);           // Î
inline constexpr QChar StorFi = Chr(207);           // Ï
inline constexpr QChar StorPsi = Chr(212);          // Ô
inline constexpr QChar StorOmega = Chr(213);        // Õ
// Limit constructs
inline constexpr QChar LimH = Chr(205);             // Í lim, h -> 0
inline constexpr QChar LimDeltaX = Chr(204);        // Ì lim, delta x -> 0
inline constexpr QChar LimTabell = Chr(193);        // Á lim from LimVariabel/LimGräns
inline constexpr QChar Integral = Chr(200);         // È
inline constexpr QChar Insättning = Chr(93);        // ] evaluation bracket
inline constexpr QChar Summa = Chr(201);            // É
inline constexpr QChar UndreGränsSlut = Chr(163);   // £ ends the lower limit
inline constexpr QChar ÖvreGränsSlut = Chr(64);     // @ ends the upper limit
// Line breaking
inline constexpr QChar Enhet = Chr(35);             // # unit mark
inline constexpr QChar Radbrytning = Chr(10);       // line feed

// Fields of figure data strings and multi-value results are separated by this.
inline constexpr QChar Fältskiljare = Chr(163);     // £

// True when the "]" at index i (0-based) of a word closes an evaluation
// bracket: its limits follow it in the word, a "£" and after that an "@",
// with no other "]" or integral sign before the "£". Any other "]" is a plain
// closing bracket, drawn as itself with what follows it at full size
// ("[(-2) · (-4)] · (-3)").
inline bool ÄrInsättningsklammer(QStringView ord, qsizetype i) {
    if (i < 0 || i >= ord.size() || ord[i] != Insättning) return false;
    for (qsizetype k = i + 1; k < ord.size(); ++k) {
        const QChar c = ord[k];
        if (c == Insättning || c == Integral) return false;
        if (c == UndreGränsSlut) return ord.indexOf(ÖvreGränsSlut, k + 1) >= 0;
    }
    return false;
}

}  // namespace zok::fk
