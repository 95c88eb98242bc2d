/*
 * Turns numbers into people's names, temperatures and colour texts for exercises, and makes up
 * place names. People's names go through a small shared memory: the outermost NamnIUppgift empties
 * it on entry and exit, NyUppgiftNamn empties it between exercises, and Namn uses it only while a
 * NamnIUppgift is alive. The other functions keep no memory: SlumpaOrtnamn draws at random, while
 * GrundTemp and FärgRGB look up constants.
 */
#include "core/namn.h"

#include "core/slumptal.h"

#include <array>

namespace zok {

namespace {

constexpr std::array<const char*, 22> kMän = {
    "",    "Alf", "Bo",  "Carl", "Dan", "Eje", "Fred", "Gert", "Hans", "Ivar", "Jon",
    "Ken", "Loa", "Max", "Nat",  "Ove", "Per", "Ron",  "Set",  "Ted",  "Uno",  "Vito"};

constexpr std::array<const char*, 22> kKvinnor = {
    "",     "Ada", "Bea", "Cia",  "Disa", "Eva", "Fia", "Gun",  "Hilda", "Ida",  "Jane",
    "Kate", "Liv", "Moa", "Nin",  "Olga", "Pia", "Rut", "Siv",  "Tove",  "Ulla", "Vera"};

// A code carries the list in its hundreds, 1 for men and 2 for women, and the position in its last
// two digits: 113 is men's entry 13, and kod % 100 gives the index back. Both constants must
// follow if kMän is reordered.
constexpr int kMax = 113;
constexpr int kHans = 108;

constexpr std::array<const char*, 10> kOrtFörled = {
    "Blå", "Gul", "Seg", "Röd", "Fjäll", "Ängs", "Topp", "Dal", "Djup", "Slät"};
constexpr std::array<const char*, 10> kOrtSlut = {
    "sjön", "ån", "bäcka", "nora", "udden", "vik", "mon", "höga", "torp", "kärr"};

// Entry h is hour h of the day; entry 2m - 1 is month m.
constexpr std::array<Heltal, 24> kGrundTemp = {5,  4,  4,  5,  6,  7,  8,  10, 13, 16, 18, 19,
                                              20, 20, 20, 19, 16, 13, 10, 8,  6,  5,  5,  5};

constexpr std::array<const char*, 16> kFärger = {
    "000, 000, 000", "082,092,219", "074,189,051", "057,162,163", "204,073,073", "188,066,199",
    "189,187,053",   "200,200,200", "250,250,250", "210,225,255", "188,253,175", "172,254,249",
    "255,203,204",   "250,202,253", "254,253,166", "255,255,255"};

// The names handed out in the exercise being generated.
struct Uppgiftsnamn {
    int djup = 0;                  // open NamnIUppgift, 0 outside an exercise
    std::array<bool, 22> män{};    // men's numbers handed out
    std::array<int, 2> tretton{};  // code given for men's 13, by undvikHans; 0 none yet

    void Töm() {
        män.fill(false);
        tretton.fill(0);
    }
    // Tells whether the drawing loop in Namn can still end while refusing names already handed
    // out. Entries 13 and 8 are skipped because that loop refuses them too.
    bool LedigtMansnamn() const {
        for (int n = 1; n <= 21; ++n)
            if (n != kMax % 100 && n != kHans % 100 && !män[static_cast<std::size_t>(n)]) return true;
        return false;
    }
};

Uppgiftsnamn& Minne() {
    static Uppgiftsnamn m;
    return m;
}

}  // namespace

NamnIUppgift::NamnIUppgift() {
    Uppgiftsnamn& m = Minne();
    if (m.djup++ == 0) m.Töm();
}

NamnIUppgift::~NamnIUppgift() {
    Uppgiftsnamn& m = Minne();
    if (--m.djup == 0) m.Töm();
}

void NyUppgiftNamn() {
    if (Minne().djup > 0) Minne().Töm();
}

QString Namn(double nummer, bool kvinna, bool undvikHans) {
    int n = CByte(nummer);
    Uppgiftsnamn& m = Minne();
    const bool iUppgift = m.djup > 0;
    // Tested on the number as asked for, before a number above 21 is replaced by a draw. A drawn
    // 13 is therefore swapped for another name but not remembered as the person of number 13.
    const bool tretton = n == 13 && !kvinna;
    int& givenTretton = m.tretton[undvikHans ? 1 : 0];
    if (iUppgift && tretton && givenTretton != 0)
        return QString::fromUtf8(kMän[static_cast<std::size_t>(givenTretton % 100)]);

    if (n > 21) n = SH(1, 21);
    int kod = (kvinna ? 200 : 100) + n;
    if (kod == kMax || (kod == kHans && undvikHans)) {
        // A replacement for 13 in an exercise passes by the names already
        // handed out in it, as long as one is left.
        const bool undvikUtdelade = iUppgift && tretton && m.LedigtMansnamn();
        const auto utdelad = [&](int k) {
            return undvikUtdelade && m.män[static_cast<std::size_t>(k % 100)];
        };
        do {
            kod = SH(101, 121);
        } while (kod == kMax || kod == kHans || utdelad(kod));
    }
    if (iUppgift && kod < 200) {
        // Marks each men's name given out, whatever number asked for it, so that a later
        // replacement for 13 can avoid it.
        m.män[static_cast<std::size_t>(kod % 100)] = true;
        if (tretton) givenTretton = kod;
    }
    const auto& lista = kod >= 200 ? kKvinnor : kMän;
    return QString::fromUtf8(lista[static_cast<std::size_t>(kod % 100)]);
}

QString SlumpaOrtnamn() {
    const Heltal i = SH(1, 10);
    const Heltal j = SH(1, 10);
    return QString::fromUtf8(kOrtFörled[static_cast<std::size_t>(i - 1)]) +
           QString::fromUtf8(kOrtSlut[static_cast<std::size_t>(j - 1)]);
}

Heltal GrundTemp(double nummer, bool månad) {
    int n = CByte(nummer);
    if (månad) {
        while (n == 0) n += 12;
        while (n > 12) n -= 12;
        // Month 7 gives index 12 and so 20 degrees, the entry that hour 13 also uses.
        return kGrundTemp[static_cast<std::size_t>(2 * n - 2)];
    }
    while (n == 0) n += 24;
    while (n > 24) n -= 24;
    return kGrundTemp[static_cast<std::size_t>(n - 1)];
}

QString FärgRGB(double nummer) {
    const Byte n = CByte(nummer);
    if (n > 15) return QString();
    return QString::fromLatin1(kFärger[n]);
}

}  // namespace zok
