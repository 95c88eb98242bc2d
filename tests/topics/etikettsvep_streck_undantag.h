// The figures whose dashed lines' texts and lengths still stand by another
// line in a few seeds (entries of Undantagen(), included inside its list):
// where the crowd about a dashed height leaves no free place nearer it than
// the sides, the label takes the nearest free place, as it did before the
// rule held such texts by their lines.
        {28, 55, 's', {Felslag::Streckets}, 6,
         "\"höjd\" vid en streckad höjd tätt intill en sida: ingen fri plats närmare höjden än sidan, så texten tar närmaste fria plats (6 av 100 frön)"},
        {28, 66, 's', {Felslag::Streckets}, 1,
         "\"höjd\" vid en kort streckad höjd: ingen fri plats närmare höjden än sidan (1 av 100 frön)"},
        {28, 68, 's', {Felslag::Streckets}, 1,
         "\"höjd\" vid en kort streckad höjd: ingen fri plats närmare höjden än sidan (1 av 100 frön)"},
        {28, 69, 's', {Felslag::Streckets}, 1,
         "\"höjd\" vid en kort streckad höjd: ingen fri plats närmare höjden än sidan (1 av 100 frön)"},
        {28, 77, 'f', {Felslag::Grannsida, Felslag::Streckets, Felslag::Längdpar}, 1,
         "trapetsens höjd och sida möts i en spetsig vinkel: \"8,8 dm\" finner ingen fri plats närmare sin linje (1 av 100 frön)"},
        {31, 51, 'f', {Felslag::Streckets}, 2,
         "\"y\" vid en streckad linje tätt intill en annan: ingen fri plats närmare sin linje (2 av 100 frön)"},
        {31, 55, 'f', {Felslag::Längdpar}, 6,
         "två längder på sidor som möts i en spetsig vinkel: den flyttade står lika nära den andras sida (6 av 100 frön)"},
        {32, 2, 'f', {Felslag::Streckets}, 13,
         "talet vid en streckad linje i ett trångt rutnät står närmare en annan linje (13 av 100 frön)"},
        {28, 62, 'f', {Felslag::Längdpar, Felslag::Streckets, Felslag::Staplade}, 3,
         "höjdens längd i en smal parallellogram: i minst 6 punkter finns ingen fri plats där den står närmare "
         "höjden än sidans längd gör (3 av 100 frön)"},
