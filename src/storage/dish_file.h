// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What went into the dishes saved from a meal list, "dishes.txt" in the per-user folder: for each
// dish a line "name;finished grams;", then a line "name;grams;" per ingredient, then an empty line.
// UTF-8, LF after every line. A block that does not read (no grams, no ingredients) is skipped;
// the product table files know nothing of it.

#include "model/shopping_list.h"

#include <QString>

namespace Fodrina {

// The dishes of the file; a missing file holds none. Throws FileError.
Recipes ReadDishes(const QString &FileName);
// Writes every dish, sorted by name so that the file changes only where a dish did. Throws FileError.
void WriteDishes(const QString &FileName, const Recipes &Dishes);

} // namespace Fodrina
