// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference intakes the program ships (data/dri.csv, built into the program).

#include "model/reference_intakes.h"

namespace Fodrina {

// Read once, on first use; safe from any thread.
const ReferenceIntakes &ShippedReferenceIntakes();

} // namespace Fodrina
