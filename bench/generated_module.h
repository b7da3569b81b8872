// Macro code of any length for the benchmark to work on, the same at every run.
#pragma once

#include <QString>

QString generateModule(int lineCount);
