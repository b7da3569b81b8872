// Times the editor against a bare QPlainTextEdit. Each line of figures is "WHO MEASURE MEDIAN_MS P95_MS"; lines that
// start with '#' say what was measured, and give the medians in frames, which hold on any machine.
#include "bench_editor.h"
#include "generated_module.h"
#include "host/shell/application.h"
#include "measures.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using Minimap = BenchEditor::Minimap;

constexpr int moduleSizes[] = {10000, 50000};
constexpr int keySamples = 300;
constexpr int fewSamples = 20;
/// For measures that take a second or so each.
constexpr int slowSamples = 5;

/// The measures that are taken on the first text only.
constexpr bool once = true;

// The last two fields have defaults so that a plain row can stop after its sample count; a minimap
// row has to spell out the flag, as the minimap comes after it.
struct Measure
{
    const char* name;
    Samples (*take)(BenchEditor&, const QString& code, int count);
    int samples;
    bool isTakenOnce = false;
    Minimap minimap = Minimap::Off;
};

// Rows run and print in this order, and the names are what --only accepts. A minimap row calls the
// same function as its plain twin and differs only in the settings that its editor starts with.
constexpr Measure measures[] = {
    {"open", measureOpen, fewSamples},
    {"type", measureType, keySamples},
    {"enter", measureEnter, keySamples},
    {"caret", measureCaret, keySamples},
    {"page", measurePage, keySamples},
    {"open-minimap", measureOpen, fewSamples, !once, Minimap::On},
    {"type-minimap", measureType, keySamples, !once, Minimap::On},
    {"enter-minimap", measureEnter, keySamples, !once, Minimap::On},
    {"caret-minimap", measureCaret, keySamples, !once, Minimap::On},
    {"page-minimap", measurePage, keySamples, !once, Minimap::On},
    {"find", measureFind, fewSamples, once},
    {"type-find", measureTypeFind, keySamples, once},
    {"replace-all", measureReplaceAll, fewSamples, once},
    {"complete", measureComplete, fewSamples, once},
    {"step", measureStep, fewSamples, once},
    {"form", measureForm, fewSamples, once},
    {"design-open", measureDesignerOpen<kShortCaption>, fewSamples, once},
    {"design-open-long-caption", measureDesignerOpen<kLongCaption>, fewSamples, once},
    {"design-click", measureDesignerClick<kShortCaption>, fewSamples, once},
    {"design-click-long-caption", measureDesignerClick<kLongCaption>, fewSamples, once},
    {"design-double-click", measureDesignerDoubleClick<kShortCaption>, fewSamples, once},
    {"design-double-click-long-caption", measureDesignerDoubleClick<kLongCaption>, fewSamples, once},
    {"open-modules", measureOpenModules, slowSamples, once},
    {"close-modules", measureCloseModules, slowSamples, once},
    {"start", measureStart, fewSamples, once},
};

void print(const char* who, const char* measure, const Samples& samples)
{
    // With 300 samples the 95th percentile is the value at index 284 of 0 to 299; with 5 it is
    // index 3, the second largest.
    std::printf("%s %s %.3f %.3f\n", who, measure, samples.median(), samples.percentile(95));
    // Flushed line by line, so that figures show up as they are taken, also through a pipe, and
    // survive a crash.
    std::fflush(stdout);
}

void measureText(const QString& code, const QStringList& chosen, bool isFirstText)
{
    std::printf("# %d lines\n", code.count(u'\n') + 1);
    // Taken for each text whatever was chosen, since its median is the divisor for the frames
    // below.
    const Samples baseline = measureBaselinePage(code, keySamples);
    print("baseline", "page", baseline);

    QStringList frames;
    for (const Measure& measure : measures) {
        // A measure that is taken once is skipped on later texts even if it was asked for by name:
        // with --only find and two files, the second file gets its baseline and an empty list of
        // frames.
        if ((measure.isTakenOnce && !isFirstText) || !(chosen.isEmpty() || chosen.contains(measure.name)))
            continue;
        // The editor lives for one round of the loop, so it is gone before the next one writes its
        // settings, and no edits carry over between measures.
        BenchEditor editor(measure.minimap);
        const Samples samples = measure.take(editor, code, measure.samples);
        print("orvshell", measure.name, samples);
        // A median of 12 ms over a baseline of 8 ms reads as 1.50 frames.
        frames.append(QString::asprintf("%s %.2f", measure.name, samples.median() / baseline.median()));
    }
    std::printf("# frames: %s\n", qPrintable(frames.join(", ")));
}

QStringList textsToMeasure(const QStringList& paths)
{
    QStringList texts;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw BenchError("cannot read " + path.toStdString());
        texts.append(QString::fromUtf8(file.readAll()));
    }
    if (paths.isEmpty())
        std::transform(std::begin(moduleSizes), std::end(moduleSizes), std::back_inserter(texts), generateModule);
    return texts;
}

void run()
{
    const QCommandLineOption only("only", "Take only these measures, separated by commas.", "names");
    QCommandLineParser parser;
    parser.setApplicationDescription("Times the editor against a bare QPlainTextEdit.");
    parser.addHelpOption();
    parser.addOption(only);
    parser.addPositionalArgument("file", "JavaScript to work on in place of generated modules.", "[file...]");
    parser.process(*QCoreApplication::instance());

    // Without the option the list is empty, which measureText takes as a wish for all measures.
    const QStringList chosen = parser.value(only).split(u',', Qt::SkipEmptyParts);
    // Checked before the first text is measured, so a misspelt name costs no time.
    for (const QString& name : chosen) {
        if (std::none_of(std::begin(measures), std::end(measures),
                         [&](const Measure& each) { return name == each.name; }))
            throw BenchError("there is no measure named " + name.toStdString());
    }
    const QStringList texts = textsToMeasure(parser.positionalArguments());
    for (int index = 0; index < texts.size(); ++index)
        measureText(texts[index], chosen, index == 0);
}

/// The offscreen platform complains of every window operation that it lacks.
void printMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application so that the folder outlasts it. Qt picks the platform when
    // the application is constructed, so the variables have to be set by then; measureStart hands
    // them on to the programs it starts.
    const QTemporaryDir home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(printMessage);

    QCoreApplication::setApplicationName(QStringLiteral("workbench"));
    const KxApplication application(argc, argv);
    // Each editor's windows go away between measures, which must not make Qt ask the application
    // to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // A blink would pass for the paint that a key causes.
    QApplication::setCursorFlashTime(0);
    try {
        run();
    } catch (const BenchError& error) {
        std::fprintf(stderr, "editor-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
