// The workbench with the editor loaded from its library, as the benchmark drives it. Like any host it knows the
// editor's widgets only as Qt sees them: by class name.
#pragma once

#include "app/workbench.h"
#include "timing.h"

#include <QAbstractScrollArea>

#include <memory>

constexpr QSize textAreaSize(1000, 700);
QFont benchFont();

/// The first widget of that class in `parent` that is not hidden; throws when there is none.
QWidget* findWidget(QWidget* parent, const char* className);
/// Resizes the window of `area` until its viewport has the size of the text area.
void fitTextArea(QAbstractScrollArea* area);

class BenchEditor
{
public:
    enum class Minimap { Off, On };

    explicit BenchEditor(Minimap minimap = Minimap::Off);
    ~BenchEditor();

    Workbench& workbench() const { return *m_workbench; }
    QWidget* window() const;
    QAbstractScrollArea* edit() const;

    Document* open(const ModuleData& module);
    /// Opens the code in a text area of the standard size, with the cursor at the start of its middle line.
    CodeModule* openInTheMiddle(const QString& code);

private:
    std::unique_ptr<Workbench> m_workbench;
};
