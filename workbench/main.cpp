/*
 * Starts the program: reads the command line, makes the application and its skin, loads the editor
 * library and hands its factory to the workbench. Files are opened only once the event loop runs.
 * A bad command line and a library that can't be loaded end the program with a message on stderr.
 */
#include "app/workbench.h"
#include "host/shell/application.h"
#include "host/shell/skin.h"

#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kUsageError = 2;

struct Options
{
    QStringList files;
    // Empty when the option is not given; main() then asks for the preferred skin.
    std::optional<bool> darkSkin;
};

QString tr(const char* text)
{
    return QCoreApplication::translate("main", text);
}

[[noreturn]] void exitWithUsageError(const QString& message)
{
    std::fprintf(stderr, "workbench: %s\n", qPrintable(message));
    std::exit(kUsageError);
}

/// Runs before the application object is made, so that help and usage errors need no display.
Options parseOptions(int argc, char** argv)
{
    // QCoreApplication::arguments() needs an application object. This one is gone on return, as Qt
    // allows only one at a time and main() makes its own.
    const QCoreApplication console(argc, argv);
    const QCommandLineOption skin("skin", tr("The look of all windows: light or dark."), tr("name"));
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("A small host for the ZID JavaScript Editor."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(skin);
    parser.addPositionalArgument("file", tr("Documents (*.zdoc) or scripts (*.js) to open."), tr("[file...]"));

    // Unlike process(), parse() leaves errors to the caller, which keeps the message and the exit
    // code in our hands. Help and version must then be handled here too; showHelp() and
    // showVersion() do not return.
    if (!parser.parse(QCoreApplication::arguments()))
        exitWithUsageError(parser.errorText());
    if (parser.isSet(help) || parser.isSet("help-all"))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();

    Options options{parser.positionalArguments(), {}};
    if (parser.isSet(skin)) {
        if (parser.value(skin) != "light" && parser.value(skin) != "dark")
            exitWithUsageError(tr("Unknown skin '%1': choose light or dark.").arg(parser.value(skin)));
        options.darkSkin = parser.value(skin) == "dark";
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the options are parsed, because showVersion() prints both.
    QCoreApplication::setApplicationName(QStringLiteral("workbench"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WORKBENCH_VERSION));
    const Options options = parseOptions(argc, argv);

    KxApplication application(argc, argv);
    // Closing the last window does not end exec(), so something has to quit the application
    // explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    application.skin()->setDark(options.darkSkin.value_or(Workbench::prefersDarkSkin()));

    QString error;
    const EditorFactory createEditor = loadEditorLibrary(&error);
    if (!createEditor) {
        std::fprintf(stderr, "workbench: %s\n", qPrintable(error));
        return EXIT_FAILURE;
    }

    Workbench workbench(createEditor);
    workbench.showEditor();
    // The editor comes up on the first turn of the event loop, and a message about a bad file belongs over it.
    QTimer::singleShot(0, &workbench, [&] {
        for (const QString& file : options.files)
            workbench.actions().open(file);
        // Checked after the files, so an empty document also appears when files were named but
        // none is open.
        if (workbench.ide().documents().isEmpty())
            workbench.actions().create();
    });
    return QApplication::exec();
}
