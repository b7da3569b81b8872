// What the benchmark measures. Each measure starts from a fresh editor and takes `count` samples; main.cpp lists them.
#pragma once

#include "timing.h"

class BenchEditor;

/// Page Down in a bare QPlainTextEdit, whose median is one frame.
Samples measureBaselinePage(const QString& code, int count);

// text_measures.cpp
Samples measureOpen(BenchEditor& editor, const QString& code, int count);
Samples measureType(BenchEditor& editor, const QString& code, int count);
Samples measureEnter(BenchEditor& editor, const QString& code, int count);
Samples measureCaret(BenchEditor& editor, const QString& code, int count);
Samples measurePage(BenchEditor& editor, const QString& code, int count);
Samples measureFind(BenchEditor& editor, const QString& code, int count);
Samples measureTypeFind(BenchEditor& editor, const QString& code, int count);
Samples measureReplaceAll(BenchEditor& editor, const QString& code, int count);
Samples measureComplete(BenchEditor& editor, const QString& code, int count);

// workbench_measures.cpp; these bring their own material.
Samples measureStep(BenchEditor& editor, const QString& code, int count);
Samples measureForm(BenchEditor& editor, const QString& code, int count);
Samples measureOpenModules(BenchEditor& editor, const QString& code, int count);
Samples measureCloseModules(BenchEditor& editor, const QString& code, int count);
Samples measureStart(BenchEditor& editor, const QString& code, int count);

// The designer on a form whose caption holds that many characters: opening the form, a click on a control, and a
// double click on it.
constexpr int kShortCaption = 12;
constexpr int kLongCaption = 4 << 20;
template <int CaptionLength>
Samples measureDesignerOpen(BenchEditor& editor, const QString& code, int count);
template <int CaptionLength>
Samples measureDesignerClick(BenchEditor& editor, const QString& code, int count);
template <int CaptionLength>
Samples measureDesignerDoubleClick(BenchEditor& editor, const QString& code, int count);
