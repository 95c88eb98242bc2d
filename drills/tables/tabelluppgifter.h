#pragma once
// The items of a table-drill sheet: equations of the addition and
// subtraction family or of the multiplication and division family, in the
// ticked item forms, with A and B from the teacher's ranges. When the
// choices allow at most 100 combinations every admissible item is listed
// and the list shuffled; otherwise each item is drawn on its own.

#include "core/omvandla.h"

#include <QString>

#include <array>
#include <vector>

namespace zok {

enum class Tabellfamilj { AdditionSubtraktion, MultiplikationDivision };

// The teacher's choices. former[f] for f = 1..6 (index 0 unused). The
// bounds are 16-bit values with AMin <= AMax and BMin <= BMax.
struct Tabellval {
    Tabellfamilj familj = Tabellfamilj::AdditionSubtraktion;
    std::array<bool, 7> former{};
    Heltal AMin = 0, AMax = 0, BMin = 0, BMax = 0;
};

struct Tabelluppgift {
    Byte Uppgiftsform = 0;   // 1..6
    Heltal A = 0, B = 0;
};

// (AMax - AMin + 1) x ticked forms x (BMax - BMin + 1): every combination,
// also those the zero rules leave out. Decides between listing and drawing.
long long AntalOlika(const Tabellval& val);
// The zero rules: form 2 takes A != 0, forms 3-5 B != 0, form 6 both.
bool Tillåten(int form, long long a, long long b);
// The admissible items of one form, and of every ticked form: how many
// different items a sheet can really have.
long long AntalTillåtnaIForm(const Tabellval& val, int form);
long long AntalTillåtna(const Tabellval& val);
// Whether the choices can give a sheet: some admissible item when they are
// listed, an admissible A and B for every ticked form when they are drawn.
bool KanSlumpas(const Tabellval& val);

// The items 1..n (n 1..100) of a sheet; the caller has checked KanSlumpas.
std::vector<Tabelluppgift> SlumpaTabellUppgifter(const Tabellval& val, int n);

// The question (a row of points, or a run of blanks in a fraction, where the
// missing number goes) and the answer (the equation, the missing number in
// bold).
QString Tabellfråga(Tabellfamilj familj, const Tabelluppgift& u);
QString Tabellsvar(Tabellfamilj familj, const Tabelluppgift& u);

// The sheet's main heading and its name line.
QString Tabellrubrik(Tabellfamilj familj);
QString TabellNamnrad();

}  // namespace zok
