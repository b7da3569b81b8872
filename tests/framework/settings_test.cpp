/*
 * Starts a real editor against settings files planted on disk, restarts it, and checks what was
 * loaded, saved, set aside and told to the user. A test that needs a special file writes it before
 * it makes the EditorFixture, since the settings are read at the start. Where notices are counted,
 * a ModalResponder is made before the editor too, so that it meets the notice of the first start.
 * The helpers fetch the managers from the fixture's current window, which lets the same checks run
 * before and after a restart. The last tests need no editor and check the font manager and the
 * token mapping directly.
 */
#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/code_editor_manager.h"
#include "framework/settings/find_replace_manager.h"
#include "framework/settings/font_manager.h"
#include "framework/settings/minimap_manager.h"
#include "framework/settings/setting.h"
#include "framework/settings/shortcut_manager.h"
#include "host/runtime/dirs.h"
#include "host/runtime/product.h"
#include "host/shell/skin.h"
#include "host/syntax/token.h"
#include "support/editor_fixture.h"
#include "support/modal.h"
#include "support/read_only_folder.h"
#include "support/test_main.h"

#include <QDomDocument>

namespace {

// The path that the settings are saved to. The shipped file is asked for with Read and true
// instead.
QString userFile()
{
    return KxOrvSetting::cfgFilePath(KxOrvSetting::Write, false);
}

// A file that cannot be opened gives the same empty result as an empty one, so a test that cares
// about the difference has to ask QFile::exists() as well.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file, but does not create its folder. A failing QVERIFY returns from this
// helper only: the test is marked as failed, yet its caller runs on.
void writeUserFile(const QByteArray& contents)
{
    QFile file(userFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Looked up afresh on each call, so do not keep the reference across editor.restart(); call this
// again instead.
KxOrvCmdMgr& managers(const EditorFixture& editor)
{
    return *editor.window()->cmdMgr();
}

// Goes from the command's id to the command and from there to its shortcut, so the id has to
// belong to a command that the editor has registered.
KxOrvShortcut* shortcut(const EditorFixture& editor, int id)
{
    return managers(editor).shortcutMgr()->shortcutForCommand(managers(editor).getCmd(id));
}

// Answers the live entry, not a copy: assigning to bold or userColor through it changes the scheme
// that is saved later. After a skin change the same call shows the colors of the new skin.
KxOrvTextFormatEntry& format(const EditorFixture& editor, int type)
{
    return *managers(editor).fontMgr()->textEditorDisplay()->formatScheme()->entryAt(type);
}

/// The contrast ratio of the Web Content Accessibility Guidelines.
double contrast(const QColor& first, const QColor& second)
{
    // The 0.05 that the ratio adds to both sides is already included here. White gives 1.05 and
    // black 0.05, a ratio of 21, and the division below can never be by zero.
    const auto luminance = [](const QColor& color) {
        // Undoes the sRGB gamma for one channel between 0 and 1. For #191919 each channel is 25 /
        // 255 = 0.098, which becomes about 0.0097, so the color stands at about 17.6 to 1 against
        // white.
        const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4); };
        return 0.05 + 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    // Dividing the darker by the lighter color gives a value below 1, and its inverse is then the
    // ratio meant, so the order of the arguments does not matter.
    const double ratio = luminance(first) / luminance(second);
    return qMax(ratio, 1 / ratio);
}

/// Makes the file at the path unreadable, and answers whether it could.
using MakeUnreadable = std::function<bool(const QString&)>;

} // namespace

// Lets the functions travel through QTest::addColumn and QFETCH, which store their values in a
// QVariant. The macro specializes a Qt template and must therefore stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(MakeUnreadable)

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Looking a shortcut up by its own key must lead back to that same shortcut. If two shared a
    // key, the lookup could answer only one of them and the comparison would fail for the other. A
    // new shipped shortcut changes both 46s here.
    void shipsADistinctKeyForEveryCommandName()
    {
        EditorFixture editor;
        const KxOrvShortcutMgr* shortcuts = managers(editor).shortcutMgr();
        QCOMPARE(shortcuts->count(), 46);
        for (int i = 0; i < shortcuts->count(); ++i)
            QCOMPARE(shortcuts->findShortcut(shortcuts->shortcutAt(i)->key()), shortcuts->shortcutAt(i));
        // Qt reports Shift+Tab as Key_Backtab with Shift held, so this is the form in which the
        // key press arrives.
        QCOMPARE(shortcuts->findShortcut(Qt::SHIFT | Qt::Key_Backtab), shortcut(editor, cmdOutdent));
        // With 46 entries the valid indexes are 0 to 45; the ones just outside must answer null.
        QVERIFY(!shortcuts->shortcutAt(-1) && !shortcuts->shortcutAt(46));
    }

    // Switches the skin under a running editor and checks each format type against 4.5, the
    // guidelines' minimum for text of normal size. The background of normal text is compared
    // first, to show that the switch has reached the scheme.
    void shipsReadableColorsForBothSkins()
    {
        EditorFixture editor;
        for (bool dark : {false, true}) {
            KAppSkin::current()->setDark(dark);
            QCOMPARE(format(editor, FTNormal).background.effectiveColor().name(), dark ? "#191919" : "#ffffff");
            for (int type = 0; type < formatTypeCount; ++type) {
                const KxOrvTextFormatEntry& entry = format(editor, type);
                QVERIFY2(contrast(entry.foreground.effectiveColor(), entry.background.effectiveColor()) >= 4.5,
                         qPrintable(KxOrvTextFormatScheme::typeKey(type)));
            }
        }
    }

    // Changes at least one value in each settings manager, restarts twice and reads them all back.
    // A new section needs a line in both halves.
    void everySectionSurvivesARestart()
    {
        // Non-ASCII letters, semicolons with percent signs, and markup: each word must come back
        // whole from the saved list. The order here is the one expected at the end, not the one in
        // which the words are added.
        const QStringList words = {"größe", "a;%Separate%;b", "<x>"};
        EditorFixture editor;
        shortcut(editor, cmdSave)->setUserKey("Ctrl+Shift+E");
        // The user's key "NONE" takes the shortcut away: the key is empty after the restart, and
        // the default does not return.
        shortcut(editor, cmdFind)->setUserKey("NONE");
        managers(editor).shortcutMgr()->setRaised(true);
        managers(editor).fontMgr()->textEditorDisplay()->findItem("size")->setUserValue("17");
        format(editor, FTKeyword).bold = true;
        managers(editor).codeEditorMgr()->setAutoIndent(false);
        managers(editor).minimapMgr()->setMode("Fit");
        managers(editor).findReplaceMgr()->setOption(KxOrvFindReplaceMgr::RegExp, true);
        managers(editor).findReplaceMgr()->setFindRangeType(KxOrvFindReplaceMgr::AllProjects);
        // The newest word goes to the front, a repeated one moves there and an empty one is
        // dropped. By index the list grows as [1], [2, 1], [1, 2], stays so for the empty word,
        // and ends as [0, 1, 2].
        for (const QString& word : {words[1], words[2], words[1], QString(), words[0]})
            managers(editor).findReplaceMgr()->addWord(KxOrvFindReplaceMgr::FindWords, word);
        editor.window()->setting()->setValue("mainwindow", "debug_state", "QUJD");

        // The second start proves that what was only read is written back too.
        editor.restart();
        editor.restart();
        QCOMPARE(shortcut(editor, cmdSave)->key(), QKeySequence("Ctrl+Shift+E"));
        QVERIFY(shortcut(editor, cmdFind)->key().isEmpty());
        // The find command now has an empty key, but a search for an empty key must not find it.
        QVERIFY(!managers(editor).shortcutMgr()->findShortcut({}));
        // Pins the word "ture" as it stands in the saved file, and that the flag still reads as
        // set after two restarts. Code that writes or reads this word has to keep to it.
        QVERIFY(managers(editor).shortcutMgr()->isRaised() && contentsOf(userFile()).contains("\"ture\""));
        QCOMPARE(managers(editor).fontMgr()->textEditorDisplay()->pointSize(), 17);
        QVERIFY(format(editor, FTKeyword).bold);
        QVERIFY(!managers(editor).codeEditorMgr()->autoIndent());
        QCOMPARE(managers(editor).minimapMgr()->mode(), "Fit");
        // RegExp is the only option switched on, so its bit alone makes up the flags.
        QCOMPARE(managers(editor).findReplaceMgr()->findFlags(), 4);
        QCOMPARE(managers(editor).findReplaceMgr()->findRangeType(), KxOrvFindReplaceMgr::AllProjects);
        QCOMPARE(managers(editor).findReplaceMgr()->wordList(KxOrvFindReplaceMgr::FindWords), words);
        QCOMPARE(editor.window()->setting()->value("mainwindow", "debug_state"), "QUJD");
    }

    // Red is chosen under the light skin and cyan under the dark one, for the same format type.
    // Neither may show under the other skin, and both must outlast a restart made while the dark
    // skin is on.
    void eachSkinKeepsItsOwnColors()
    {
        EditorFixture editor;
        format(editor, FTComment).foreground.userColor = Qt::red;
        editor.window()->saveSettings();

        KAppSkin::current()->setDark(true);
        QVERIFY(!format(editor, FTComment).foreground.userColor.isValid());
        format(editor, FTComment).foreground.userColor = Qt::cyan;
        editor.restart();
        QCOMPARE(format(editor, FTComment).foreground.effectiveColor(), Qt::cyan);

        KAppSkin::current()->setDark(false);
        QCOMPARE(format(editor, FTComment).foreground.effectiveColor(), Qt::red);
    }

    // Applying a skin reads the settings file again, which could put old values back over changes
    // held only in memory. One value owned by a manager and one kept directly in the settings
    // stand for both kinds.
    void aSkinChangeKeepsWhatIsNotSavedYet()
    {
        EditorFixture editor;
        managers(editor).findReplaceMgr()->setOption(KxOrvFindReplaceMgr::WholeWord, true);
        editor.window()->setting()->setValue("mainwindow", "debug_state", "QUJD");
        KAppSkin::current()->setDark(true);
        QVERIFY(managers(editor).findReplaceMgr()->option(KxOrvFindReplaceMgr::WholeWord));
        QCOMPARE(editor.window()->setting()->value("mainwindow", "debug_state"), "QUJD");
    }

    void aRuinedFileLeavesTheDefaultsAndIsReplaced_data()
    {
        const QByteArray shipped = contentsOf(KxOrvSetting::cfgFilePath(KxOrvSetting::Read, true));
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << shipped.left(4000);
        // Only the end is missing, so nearly all settings could still be read; the file counts as
        // ruined all the same.
        QTest::newRow("last bytes cut") << shipped.chopped(20);
        // The length is given because the third byte is zero, where a constructor that looks for
        // the end of the string would stop.
        QTest::newRow("binary") << QByteArray("\xff\xfe\0\x01<<", 6);
        // Well-formed XML can be ruined too. The name of the root does not decide it alone:
        // nonsensicalValuesAreSkipped() loads values from a root called other.
        QTest::newRow("foreign") << QByteArray("<html><body/></html>");
        // Deep enough to overflow the stack of a parser that recurses for each level.
        QTest::newRow("deep") << "<qavel>" + QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000)
                                     + "</qavel>";
        // The entity is declared but not used, and that is enough for the file to be refused. A
        // plain document type is accepted, as the next test shows.
        QTest::newRow("entities") << QByteArray(shipped).replace("<qavel>",
                                                                 "<!DOCTYPE qavel [<!ENTITY e 'x'>]><qavel>");
    }

    void aRuinedFileLeavesTheDefaultsAndIsReplaced()
    {
        QFETCH(QByteArray, contents);
        writeUserFile(contents);
        // Must exist before the editor, or the notice of the first start would not be counted.
        const ModalResponder box;
        EditorFixture editor;
        QCOMPARE(shortcut(editor, cmdRunMacro)->key(), QKeySequence(Qt::Key_F5));
        QCOMPARE(managers(editor).findReplaceMgr()->defaultFixedWidth(), 420);
        // Waits with the event loop running, since the notice need not be up when the constructor
        // returns.
        QTRY_COMPARE(box.count(), 1);
        QVERIFY2(box.lastText().contains('"' + userFile() + '"') && box.lastText().contains("\"qavel.cfg.damaged\""),
                 qPrintable(box.lastText()));
        QCOMPARE(contentsOf(userFile() + ".damaged"), contents);

        // The replaced file has to work like any other: a change is saved, read back, and brings
        // no second notice. The events are processed first so that a late notice would still be
        // counted.
        managers(editor).minimapMgr()->setScale(3);
        editor.restart();
        QCOMPARE(managers(editor).minimapMgr()->scale(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(box.count(), 1);
    }

    void aFileThatTheParserTakesIsNotDamaged_data()
    {
        QTest::addColumn<QByteArray>("oddity");
        QTest::addColumn<QByteArray>("prologue");
        // The literal is split because a hexadecimal escape takes in all the hexadecimal digits
        // that follow: without the break, the b would become part of the escape. The e in the next
        // row is kept apart for the same reason.
        QTest::newRow("control character") << QByteArray("<note text='a\x0c"
                                                         "b'/>")
                                           << QByteArray();
        QTest::newRow("Latin-1 letter") << QByteArray("<note text='gr\xf6\xdf"
                                                      "e'/>")
                                        << QByteArray();
        QTest::newRow("undeclared prefix") << QByteArray("<x:note/>") << QByteArray();
        QTest::newRow("repeated attribute") << QByteArray("<note a='1' a='2'/>") << QByteArray();
        // Has tag ends inside quoted values and tags inside a comment and a CDATA section. A depth
        // check that counted these as elements would lose its place and refuse a good file.
        QTest::newRow("markup in a value")
            << QByteArray("<note text='a/>b' other=\"'>\"/><!-- <c> --><![CDATA[<d>]]>") << QByteArray();
        QTest::newRow("document type") << QByteArray() << QByteArray("<!DOCTYPE qavel>");
        // The square brackets belong to the quoted name and do not open a list of declarations, so
        // this must not be taken for the refused entity case.
        QTest::newRow("document type outside") << QByteArray() << QByteArray("<!DOCTYPE qavel SYSTEM 'a[1].dtd'>");
    }

    // Each of these loaded before the depth of a file was checked, and a find word with a control character is stored
    // by the editor itself.
    void aFileThatTheParserTakesIsNotDamaged()
    {
        QFETCH(QByteArray, oddity);
        QFETCH(QByteArray, prologue);
        const QByteArray shipped = contentsOf(KxOrvSetting::cfgFilePath(KxOrvSetting::Read, true));
        // Both replacements depend on the exact text of the shipped file. The mode is changed from
        // Proportional to Fit as a witness: if the file were refused, or the first text no longer
        // matched, the last check would see the default.
        writeUserFile(QByteArray(shipped)
                          .replace("<mode default=\"Proportional\" userdata=\"\"/>",
                                   "<mode default=\"Proportional\" userdata=\"Fit\"/>" + oddity)
                          .replace("<qavel>", prologue + "<qavel>"));
        const ModalResponder box;
        EditorFixture editor;
        QCoreApplication::processEvents();
        QCOMPARE(box.count(), 0);
        QVERIFY(!QFile::exists(userFile() + ".damaged"));
        QCOMPARE(managers(editor).minimapMgr()->mode(), "Fit");
    }

    // The first file is ruined before the start and the second while the editor runs. They must
    // end up under different names, .damaged and .damaged.2, each told of in a notice of its own.
    void everyDamagedFileIsKeptAndToldOfOnce()
    {
        const QByteArray first = "<qavel><shortcuts>";
        const QByteArray second = "<qavel><font>";
        writeUserFile(first);
        const ModalResponder box;

        EditorFixture editor;
        QTRY_COMPARE(box.count(), 1);
        QVERIFY2(box.lastText().contains("\"qavel.cfg.damaged\""), qPrintable(box.lastText()));

        // Ruined while the editor runs, the file is kept by the save at the end.
        writeUserFile(second);
        editor.restart();
        QTRY_COMPARE(box.count(), 2);
        // The closing quote matters: without it, the name of the first copy would also be found
        // inside that of the second.
        QVERIFY2(box.lastText().contains("\"qavel.cfg.damaged.2\"")
                     && !box.lastText().contains("\"qavel.cfg.damaged\""),
                 qPrintable(box.lastText()));
        QCOMPARE(contentsOf(userFile() + ".damaged"), first);
        QCOMPARE(contentsOf(userFile() + ".damaged.2"), second);
        // The second ruined text has no shortcuts element, so finding one shows that the save went
        // on to write real settings after setting the file aside.
        QVERIFY(contentsOf(userFile()).contains("<shortcuts>"));
    }

    // The product's file is checked at its first use in a process, so each of these starts runs in a process of its
    // own.
    void aStartChecksTheProductFileOnce_data()
    {
        // These names must match the rows of FirstStart::withProductFile(), as they are passed on
        // to the child process.
        QTest::addColumn<QString>("start");
        for (const char* start : {"damaged", "unreadable"})
            QTest::newRow(start) << start;
    }

    void aStartChecksTheProductFileOnce()
    {
        QFETCH(QString, start);
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        // Runs this same program again, limited to one class and, after the colon, one row of its
        // data.
        program.start(QCoreApplication::applicationFilePath(), {"first_start", "withProductFile:" + start});
        QVERIFY(program.waitForFinished(120'000));
        const QByteArray output = program.readAll();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, output.constData());
        // An exit code of 0 does not prove that the row ran, since a skipped one gives it too.
        // Only the PASS line with the row's name does.
        QVERIFY2(output.contains(qPrintable("PASS   : FirstStart::withProductFile(" + start + ')')),
                 output.constData());
    }

    void aFileThatCannotBeReadIsLeftAlone_data()
    {
        QTest::addColumn<MakeUnreadable>("makeUnreadable");
        QTest::addColumn<QString>("cause");
        QTest::newRow("folder") << MakeUnreadable([](const QString& path) {
            return QDir().mkpath(path) && QFile(path + "/inside").open(QIODevice::WriteOnly);
        }) << "directory";
        // Reading the first page of a process's memory fails, as a failing disk does.
        QTest::newRow("input error") << MakeUnreadable([](const QString& path) {
            return QFile::link("/proc/self/mem", path);
        }) << "Input/output error";
        QTest::newRow("no permission") << MakeUnreadable([](const QString& path) {
            writeUserFile(contentsOf(KxOrvSetting::cfgFilePath(KxOrvSetting::Read, true)));
            // A privileged process can read a file without any permissions. The trial open finds
            // this out, and answering false makes the test skip.
            return QFile::setPermissions(path, {}) && !QFile(path).open(QIODevice::ReadOnly);
        }) << "Permission denied";
    }

    void aFileThatCannotBeReadIsLeftAlone()
    {
        QFETCH(MakeUnreadable, makeUnreadable);
        QFETCH(QString, cause);
        // The link and the file are made directly inside this folder, and neither call would
        // create it.
        QDir().mkpath(QFileInfo(userFile()).path());
        if (!makeUnreadable(userFile())) {
            // Clears away what the failed attempt left, so that the next test does not start on
            // it.
            QDir(QFileInfo(userFile()).path()).removeRecursively();
            QSKIP("This process may read the file whatever its mode says");
        }
        const QFileInfo before(userFile());
        const ModalResponder box;

        EditorFixture editor;
        QCOMPARE(shortcut(editor, cmdRunMacro)->key(), QKeySequence(Qt::Key_F5));
        QTRY_COMPARE(box.count(), 1);
        QVERIFY2(box.lastText().contains('"' + userFile() + "\" could not be read") && box.lastText().contains(cause)
                     && box.lastText().contains("until the next start") && box.lastText().contains("left where it is"),
                 qPrintable(box.lastText()));
        // Once told, the file is not tried again until the next start, nor saved over.
        KAppSkin::current()->setDark(true);
        managers(editor).minimapMgr()->setScale(3);
        editor.window()->saveSettings();
        // Neither the skin change nor the save may have noted the file as ignored once more, which
        // would lead to another notice.
        QVERIFY(lumrt::dirs::takeIgnoredFiles().isEmpty());

        editor.restart();
        QTRY_COMPARE(box.count(), 2);
        // The 3 set above was not written anywhere, so the default is back, and the new start has
        // tried the file and told of it again.
        QCOMPARE(managers(editor).minimapMgr()->scale(), 1);
        const QFileInfo after(userFile());
        QVERIFY(after.isDir() == before.isDir() && after.isSymLink() == before.isSymLink());
        QCOMPARE(after.symLinkTarget(), before.symLinkTarget());
        QCOMPARE(after.permissions(), before.permissions());
        QVERIFY(!QFile::exists(userFile() + ".damaged"));
    }

    void aDamagedFileThatCannotBeSetAsideIsLeftAndToldOf()
    {
        const QByteArray damaged = "<qavel><shortcuts>";
        writeUserFile(damaged);
        // Declared before the folder guard and so run after it is gone, since locals are destroyed
        // in reverse order. It also runs when the test skips or fails, and keeps the damaged file
        // from the tests that follow.
        const auto removeFolder = qScopeGuard([] { QDir(QFileInfo(userFile()).path()).removeRecursively(); });
        const ReadOnlyFolder folder(QFileInfo(userFile()).path());
        if (!folder.isReadOnly())
            QSKIP("This process may write into any folder, and may not mount one read-only");
        const ModalResponder box;

        EditorFixture editor;
        QCOMPARE(shortcut(editor, cmdRunMacro)->key(), QKeySequence(Qt::Key_F5));
        QTRY_COMPARE(box.count(), 1);
        QVERIFY2(box.lastText().contains('"' + userFile() + "\" could not be read")
                     && box.lastText().contains("could not be set aside")
                     && box.lastText().contains("left where it is"),
                 qPrintable(box.lastText()));
        managers(editor).minimapMgr()->setScale(3);
        editor.restart();
        QTRY_COMPARE(box.count(), 2);
        QCOMPARE(contentsOf(userFile()), damaged);
        // Neither a copy set aside nor a half-written new file may remain beside the original.
        QCOMPARE(QDir(QFileInfo(userFile()).path()).entryList(QDir::Files), QStringList("qavel.cfg"));
    }

    void theUsersTextSurvivesEveryEncoding_data()
    {
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<QByteArray>("codec");
        QTest::newRow("Latin-1") << R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" << QByteArray("ISO-8859-1");
        // Single quotes, spaces around the equals sign and an alias of the encoding's name are all
        // valid, so a search for the usual spelling of the declaration would miss this one.
        QTest::newRow("Latin-1 in other words")
            << "<?xml version='1.0' encoding = 'latin1' ?>" << QByteArray("ISO-8859-1");
        QTest::newRow("UTF-16") << R"(<?xml version="1.0" encoding="UTF-16"?>)" << QByteArray("UTF-16");
        // Without a declaration XML is taken as UTF-8.
        QTest::newRow("no declaration") << QString() << QByteArray("UTF-8");
    }

    // A hand-edited file may be in any encoding that it declares, and what is saved must read the same.
    void theUsersTextSurvivesEveryEncoding()
    {
        QFETCH(QString, declaration);
        QFETCH(QByteArray, codec);
        const QString shipped = contentsOf(KxOrvSetting::cfgFilePath(KxOrvSetting::Read, true));
        const QString declared = QString(shipped)
                                     .replace(R"(<?xml version="1.0" encoding="UTF-8"?>)", declaration)
                                     .replace(R"(<attribute name="name" default="Consolas" userdata=""/>)",
                                              R"(<attribute name="name" default="Consolas" userdata="Café Mono"/>)");
        // Makes sure that the replacement found its text in the shipped file; otherwise the test
        // would run without the user's font name.
        QVERIFY(declared.contains("Café"));
        writeUserFile(QTextCodec::codecForName(codec)->fromUnicode(declared));
        const ModalResponder box;

        EditorFixture editor;
        // The first round reads the hand-made file, the next two what the editor itself saved. An
        // encoding declared one way and written another would spoil the é by then.
        for (int start = 1; start <= 3; ++start) {
            QCOMPARE(managers(editor).fontMgr()->textEditorDisplay()->findItem("name")->userValue(), "Café Mono");
            editor.restart();
        }
        QCOMPARE(box.count(), 0);
    }

    // Loads a file in which nearly every value is wrong in its own way and checks that each falls
    // back or is limited alone, without costing the sound ones beside it.
    void nonsensicalValuesAreSkipped()
    {
        writeUserFile(
            "<other>"
            "<shortcuts>"
            "<shortcut cmd='Undo' default='no key' userdata='Ctrl+U'/> <shortcut cmd='Nothing' default='F4'/>"
            "<shortcut cmd='' default='F4'/> <shortcut cmd='Redo' default='Ctrl+Y' userdata='Ctrl+'/> <stray/>"
            "</shortcuts>"
            "<font><display name='Text Editor'>"
            "<attribute name='size' default='3' userdata='9000'/>"
            "<highlight type='7'><foreground default='nonsense' userdata='#12'/></highlight>"
            "</display></font>"
            "<findReplace><findRangeType userdata='elsewhere'/></findReplace>"
            "</other>");
        // Each ignoreMessage() covers one occurrence and fails the test if the warning does not
        // come. Hence one call for each of the two reads.
        const auto expectWarnings = [] {
            for (const char* text : {"invalid shortcut key: no key", "menubar no command given.",
                                     "no outer command given.", "can't identity element stray"})
                QTest::ignoreMessage(QtWarningMsg, text);
        };
        // The file is read when the settings are made, and again when the theme is applied.
        expectWarnings();
        expectWarnings();

        EditorFixture editor;
        // A default that is no key drops the whole entry, the valid user key Ctrl+U included. For
        // Redo only the user's key is bad, so its default holds.
        QCOMPARE(shortcut(editor, cmdUndo)->key(), QKeySequence("Ctrl+Z"));
        QCOMPARE(shortcut(editor, cmdRedo)->key(), QKeySequence("Ctrl+Y"));
        // The size of 9000 is brought down to 24, the largest allowed.
        QCOMPARE(managers(editor).fontMgr()->textEditorDisplay()->pointSize(), 24);
        QVERIFY(format(editor, FTKeyword).foreground.effectiveColor().isValid());
        QCOMPARE(managers(editor).findReplaceMgr()->findRangeType(), KxOrvFindReplaceMgr::CurrentModule);

        editor.window()->saveSettings();
        // The loaded file had no such section, and saving does not add it.
        QVERIFY(!contentsOf(userFile()).contains("minimap"));
    }

    void savingReplacesTheFileAndNeverWritesIntoIt()
    {
        EditorFixture editor;
        editor.window()->saveSettings();
        const QByteArray before = contentsOf(userFile());
        // Opened before the second save and read only after it. If the save puts a new file in
        // place, this handle still sees the old bytes; if it wrote into the file, the new ones
        // would show up here.
        QFile oldFile(userFile());
        QVERIFY(oldFile.open(QIODevice::ReadOnly));

        managers(editor).minimapMgr()->setEnabled(true);
        editor.window()->saveSettings();
        QCOMPARE(oldFile.readAll(), before);
        QVERIFY(contentsOf(userFile()) != before);
    }

    void fontDefaultsAreMadeUsable()
    {
        // Pairs of the size given and the size kept. Numbers are held between 6 and 24, so 5
        // becomes 6 and 30 becomes 24, and text that is no number ends at 6.
        const std::pair<QString, QString> sizes[] = {{"5", "6"}, {"30", "24"}, {"abc", "6"}, {"12", "12"}};
        for (const auto& [given, stored] : sizes) {
            QDomDocument document;
            document.setContent("<font><display name='D'><attribute name='name' default='No Such Font'/>"
                                "<attribute name='size' default='"
                                + given + "'/></display></font>");
            KxOrvFontMgr fonts;
            fonts.load(document.documentElement());
            QCOMPARE(fonts.findItem("D")->findItem("size")->defaultValue(), stored);
            // The family asked for does not exist, so a fixed-pitch one has to take its place.
            QVERIFY(QFontDatabase().isFixedPitch(fonts.findItem("D")->family()));
        }
    }

    // A copied manager has displays of its own: the 20 set in the source leaves the target at 12.
    // Assignment then brings over the user's size, but neither the additional display nor the
    // raised flag.
    void assigningFontsTakesOnlyTheUsersChoices()
    {
        KxOrvFontMgr target;
        target.textEditorDisplay();
        KxOrvFontMgr source(target);
        source.textEditorDisplay()->findItem("size")->setUserValue("20");
        source.addDefaultDisplay("Other");
        source.setRaised(true);
        QCOMPARE(target.textEditorDisplay()->pointSize(), 12);

        target = source;
        QCOMPARE(target.textEditorDisplay()->pointSize(), 20);
        QVERIFY(!target.findItem("Other") && !target.isRaised());
    }

    // The place in the string is the kind and the digit is the format type: kind 0 gives 4, kind 6
    // gives c, which is 12, and kind 82 gives 0. A kind inserted in the middle shifts all digits
    // after it.
    void mapsTokenKindsToFormatTypes()
    {
        // One hexadecimal digit for each kind from 0 to 82.
        const QString expected = "477778c88877878788878878877787878877788857c322211999999bbbbbb2bbbbbbbbbbbbbbbbbbbf0";
        QString actual;
        for (int kind = 0; kind <= 82; ++kind)
            actual += QString::number(KxOrvTextFormatScheme::formatTypeOfToken({TokenKind(kind), 0, 0, 1, u"x"}), 16);
        QCOMPARE(actual, expected);
        // For an identifier the text counts as well as the kind, which is why the loop above uses
        // the neutral text x.
        QCOMPARE(KxOrvTextFormatScheme::formatTypeOfToken({TokenKind::Identifier, 0, 0, 9, u"undefined"}), FTUndefined);
    }
};

ORV_TEST(SettingsTest)
#include "settings_test.moc"
