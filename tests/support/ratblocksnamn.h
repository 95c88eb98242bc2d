#pragma once
// The names a teacher reads for the cuboid tool's boxes, written from its
// picture at 1280 x 1024 (the same at 1920 x 1080): the table the accessible
// names and the screen reader's names are compared with. The corner boxes of
// a side, a diagonal and an angle stand in a row after one label: each is
// named by what its corner is.
#include <string>
#include <vector>

namespace zok::test {

// A control of the window by its name, and the name a reader hears for it
// (UTF-8).
struct Förväntat {
    std::string kontroll;
    std::string namn;
};

inline std::vector<Förväntat> RätblocketsRutor() {
    return {
        {"txtRubrik", "Vilken rubrik vill du ha?"},
        {"txtBas", "Bredd"},
        {"txtHöjd", "Höjd"},
        {"txtDjup", "Djup"},
        {"txtSidled", "Sett från sidan -60...60"},
        {"txtUppifrån", "Sett uppifrån -60...+60"},
        {"txtAvstånd", "Sett från avstånd 6...100"},
        {"txtHörn(1)", "Hörn 1"},
        {"txtHörn(2)", "Hörn 2"},
        {"txtHörn(3)", "Hörn 3"},
        {"txtHörn(4)", "Hörn 4"},
        {"txtHörn(5)", "Hörn 5"},
        {"txtHörn(6)", "Hörn 6"},
        {"txtHörn(7)", "Hörn 7"},
        {"txtHörn(8)", "Hörn 8"},
        {"txtSidstart", "Sidan, från hörnet"},
        {"txtSidSlut", "Sidan, till hörnet"},
        {"txtSidmarkering", "skall ha markeringen"},
        {"txtDiagonalFrån", "Strecka diagonalen, från hörnet"},
        {"txtDiagonalTill", "Strecka diagonalen, till hörnet"},
        {"txtDiagonaltext", "Text på diagonalen"},
        {"txtVinkelBen1", "Vinkeln, hörnet på första benet"},
        {"txtVinkelSpets", "Vinkeln, hörnet i spetsen"},
        {"txtVinkelBen2", "Vinkeln, hörnet på andra benet"},
        {"txtVinkelText", "Text på vinkeln"},
        {"txtStorlek", "Kvadratiska bildens sidlängd (mm)"},
        {"txtmmUppifrån", "Avstånd från överkant (mm)"},
        {"txtHöger", "Avstånd från vänsterkant (mm)"},
        {"txtRotera", "Rotera (-180° ... +180°)"},
        {"txtInstruktion", "Anvisning"},
        {"optsidtext(1)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 1"},
        {"optsidtext(2)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 2"},
        {"optsidtext(3)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 3"},
        {"optsidtext(4)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 4"},
        {"optsidtext(5)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 5"},
        {"optsidtext(6)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 6"},
        {"optsidtext(7)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 7"},
        {"optsidtext(8)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 8"},
        {"optsidtext(9)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 9"},
        {"optsidtext(10)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 10"},
        {"optsidtext(11)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 11"},
        {"optsidtext(12)", "Du kan sätta text på alla tolv sidorna i vilken ordning som helst: 12"},
        {"optDiagonal(1)", "Du kan dra upp till sex diagonaler hur som helst i rätblocket: 1"},
        {"optDiagonal(2)", "Du kan dra upp till sex diagonaler hur som helst i rätblocket: 2"},
        {"optDiagonal(3)", "Du kan dra upp till sex diagonaler hur som helst i rätblocket: 3"},
        {"optDiagonal(4)", "Du kan dra upp till sex diagonaler hur som helst i rätblocket: 4"},
        {"optDiagonal(5)", "Du kan dra upp till sex diagonaler hur som helst i rätblocket: 5"},
        {"optDiagonal(6)", "Du kan dra upp till sex diagonaler hur som helst i rätblocket: 6"},
        {"optVinkel(1)", "Du kan markera upp till 6 olika vinklar i rätblocket: 1"},
        {"optVinkel(2)", "Du kan markera upp till 6 olika vinklar i rätblocket: 2"},
        {"optVinkel(3)", "Du kan markera upp till 6 olika vinklar i rätblocket: 3"},
        {"optVinkel(4)", "Du kan markera upp till 6 olika vinklar i rätblocket: 4"},
        {"optVinkel(5)", "Du kan markera upp till 6 olika vinklar i rätblocket: 5"},
        {"optVinkel(6)", "Du kan markera upp till 6 olika vinklar i rätblocket: 6"},
        {"optBåge", "markeras med: båge"},
        {"optHake", "markeras med: hake"},
    };
}

}  // namespace zok::test
