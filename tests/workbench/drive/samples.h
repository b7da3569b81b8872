// What the random drive opens and types.
#pragma once

#include "model/project_data.h"

#include <QDir>

class Dice;

namespace Samples {

/// Unlocks every locked sample.
inline constexpr auto password = "secret";

/// Macros that call each other, print, ask, fail and never end, and a form with its event procedures.
ProjectData project(bool locked);
/// Fills the folder with a document, modules and some files that cannot be read as what they claim to be.
void writeFiles(const QDir& folder);
/// Of a file in that folder, or of one that is not there yet.
QString fileName(Dice& dice);

QString code(Dice& dice);
QString expression(Dice& dice);
/// For a field of any kind: names, numbers, patterns and nonsense.
QString value(Dice& dice);
const char* chord(Dice& dice);

} // namespace Samples
