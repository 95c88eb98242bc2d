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
    };
}

}  // namespace zok::test
