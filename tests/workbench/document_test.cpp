/*
 * Checks how workbench documents are saved, opened and refused, and how modules and functions are
 * named, imported and created. Helpers build the JSON of a document around the one part that a
 * test varies; the test writes it into a temporary folder and opens it through the actions of a
 * fresh editor. A slot ending in _data fills the table for the slot of the same name, which Qt
 * then runs once per row. Where a message box is expected, a ModalResponder is made before the
 * call that raises it, and the texts it gathered are compared afterwards.
 */
#include "support/editor_fixture.h"
#include "support/modal.h"
#include "support/test_main.h"

#include "host/document/text_cursor.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

// The modules are pasted in as raw JSON, so a caller passes objects already joined by commas, and
// may pass broken ones on purpose. Empty bytes give "modules":[], a document without modules.
QByteArray documentWith(const QByteArray& modules, int version = 1)
{
    return R"({"format":"zdoc","version":)" + QByteArray::number(version) + R"(,"project":{"name":"P","modules":[)"
           + modules + "]}}";
}

// The helper adds the comma after the fields itself, so they must not be empty or end in one:
// "name":1 becomes {"name":1,"modules":[]}.
QByteArray documentWithProject(const QByteArray& fields)
{
    return R"({"format":"zdoc","version":1,"project":{)" + fields + R"(,"modules":[]}})";
}

// toHex gives 64 digits in lower case, which the rows for capitals and for a digest cut short rely
// on.
QByteArray sha256Hex(const QByteArray& password)
{
    return QCryptographicHash::hash(password, QCryptographicHash::Sha256).toHex();
}

// A file that cannot be opened reads as empty. A test for something absent from the file must
// therefore know first that the file is there, as the save test does by requiring saveAs to
// succeed.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// One object serves all the slots, so files written by one test stay in the folder for the next
// until the object goes.
class DocumentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // Opening for writing truncates, so rows can reuse one file name. Without text mode the bytes
    // land unchanged, line ends included, and the file is closed on return, before the caller
    // opens it.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

private slots:
    // Takes text that a careless writer would alter through a save, a restart and a load, together
    // with a protected project that is unlocked at the time of saving.
    void savingKeepsEveryCharacterButNoPassword()
    {
        // fromUtf16 stops at the first zero, so the NUL has to be appended on its own. The lone
        // surrogate 0xD800 has no UTF-8 form and would be lost if the text were simply encoded.
        const QString code =
            QString::fromUtf16(u"\uFEFFa\r\n\tb\u2028\U0001F600\\\"\n\n") + QChar(0) + QChar(0xD800) + "x";
        const QString path = m_folder.filePath("kept.zdoc");
        EditorFixture editor;
        Project& project = editor.addProject({code});
        const QString form = editor.addForm()->text();
        *project.protection() = {"Project", "About", "secret", sha256Hex("secret"), ProjectProtection::kUnlocked, true};

        QString error;
        QVERIFY(editor.ide().documents().first()->saveAs(path, &error));
        QVERIFY(!project.isModified());
        // A hexadecimal digest cannot match by chance, since s, r and t are no such digits; a hit
        // would be the password itself.
        QVERIFY(!contentsOf(path).contains("secret"));

        // The restart makes sure that what is compared below comes from the file and not from
        // objects still in memory.
        editor.restart();
        Project& loaded = editor.workbench().actions().open(path)->project();
        QCOMPARE(loaded.codeModules().first()->text(), code);
        QCOMPARE(loaded.formModules().first()->text(), form);
        QCOMPARE(loaded.protection()->description, "About");
        // Being unlocked belongs to the session: the project was saved while unlocked and still
        // comes back locked, with no code to edit.
        QVERIFY(loaded.protection()->isLocked());
        QVERIFY(!editor.edit());
    }

    // The second column is a part of the message expected, not the whole of it. Each row spoils
    // one thing in an otherwise sound document, so that the reason can be told.
    void badFilesAreRefusedWhole_data()
    {
        // Sound as it stands. The rows alter it with replace, which changes all matches, and rely
        // on "A", "x" and "code" occurring once each.
        const QByteArray module = R"({"name":"A","kind":"code","lines":["x"]})";
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "damaged";
        // The last nine bytes are ["x"]}]}} and so the text breaks off right after "lines":.
        QTest::newRow("truncated") << documentWith(module).chopped(9) << "damaged";
        // A reader that recursed into the brackets without a limit would run out of stack here
        // instead of reporting damage.
        QTest::newRow("deep") << QByteArray(100000, '[') << "damaged";
        QTest::newRow("other JSON") << QByteArray("[1]") << "not a workbench document";
        // 0xE9 opens a sequence of three bytes in UTF-8, but a quotation mark follows it.
        QTest::newRow("not UTF-8") << documentWith(module).replace("x", "\xE9") << "not UTF-8";
        QTest::newRow("newer") << documentWith(module, 2) << "newer version";
        // The names are A and a: module names that differ only in letter case count as the same.
        QTest::newRow("duplicate") << documentWith(module + ',' + QByteArray(module).replace('A', 'a'))
                                   << "Two modules";
        QTest::newRow("path as name") << documentWith(QByteArray(module).replace("A", "../A")) << "not a legal";
        // The list of lines becomes [1], a number where a text is due.
        QTest::newRow("bad lines") << documentWith(QByteArray(module).replace("\"x\"", "1")) << "\"A\" is damaged";
        // The module now claims to be a form, but its one line, x, is not XML.
        QTest::newRow("bad form") << documentWith(QByteArray(module).replace("code", "form")) << "\"A\" is damaged";
        // The XML counterpart of the deep brackets. Attributes stand in single quotes because the
        // text goes into a JSON string without escaping.
        const QByteArray deepForm = "<UserForm Name='A'>" + QByteArray("<Frame Name='f'>").repeated(100'000)
                                    + QByteArray("</Frame>").repeated(100'000) + "</UserForm>";
        QTest::newRow("deep form") << documentWith(QByteArray(module).replace("code", "form").replace("x", deepForm))
                                   << "\"A\" is damaged";

        // Each entry becomes one string of "lines", so an entry's place in the list is the line
        // number that the message must give. Entries must not contain double quotes.
        const auto formDocument = [](const QByteArrayList& lines) {
            return documentWith(R"({"name":"A","kind":"form","lines":[")" + lines.join(R"(",")") + R"("]})");
        };
        const auto wrong = [](const char* attribute, const char* element, int line) {
            return QStringLiteral("The module \"A\" is damaged: the attribute \"%1\" of the element \"%2\" on line %3 ")
                .arg(attribute, element)
                .arg(line);
        };
        QTest::newRow("form of no layout")
            << formDocument({"<UserForm Name='A'>", "<Frame Name='f' Layout='0'/>", "</UserForm>"})
            << wrong("Layout", "Frame", 2);
        QTest::newRow("MultiPage of no value") << formDocument(
            {"<UserForm Name='A'>", "<MultiPage Name='m'>", "<Page Name='p'/>", "</MultiPage>", "</UserForm>"})
                                               << wrong("Value", "MultiPage", 2);
        QTest::newRow("control of no name")
            << formDocument({"<UserForm Name='A'>", "<Label Caption='x'/>", "</UserForm>"})
            << wrong("Name", "Label", 2);
        QTest::newRow("unknown attribute")
            << formDocument({"<UserForm Name='A'>", "<CheckBox Name='c' Colour='1'/>", "</UserForm>"})
            << wrong("Colour", "CheckBox", 2);
        QTest::newRow("two controls of one name")
            << formDocument({"<UserForm Name='A'>", "<Label Name='x'/>", "<CheckBox Name='X'/>", "</UserForm>"})
            << wrong("Name", "CheckBox", 3);
        QTest::newRow("font of no size") << formDocument(
            {"<UserForm Name='A'>", "<Font Family='Sans' Size='0'/>", "</UserForm>"})
                                         << wrong("Size", "Font", 2);
        QTest::newRow("unknown element") << formDocument({"<UserForm Name='A'>", "", "<Gadget/>", "</UserForm>"})
                                         << "The module \"A\" is damaged: the element \"Gadget\" on line 3 ";
        QTest::newRow("form of no XML") << formDocument({"<UserForm Name='A'>", "<Label"})
                                        << "The module \"A\" is damaged: its form is not XML from line 2 on.";

        // One character beyond the limit; the table of sound files has a name of exactly the
        // limit.
        const QByteArray longName(kMaxNameLength + 1, 'A');
        const QString noProjectName = "The project has no legal name";
        QTest::newRow("project name of a number") << documentWithProject(R"("name":1)") << noProjectName;
        QTest::newRow("long project name") << documentWithProject(R"("name":")" + longName + '"') << noProjectName;
        // In a raw string \n stays a JSON escape. A real line feed there would make the JSON
        // itself invalid and test something else.
        QTest::newRow("line feed in project name") << documentWithProject(R"("name":"To\nur")") << noProjectName;
        QTest::newRow("NUL in project name") << documentWithProject(R"("name":"To\u0000ur")") << noProjectName;
        QTest::newRow("line separator in project name")
            << documentWithProject(R"("name":"To\u2028ur")") << noProjectName;
        // Just the start of the name is expected, since the test also bounds the length of the
        // message.
        QTest::newRow("long module name")
            << documentWith(QByteArray(module).replace("\"A\"", '"' + longName + '"')) << "\"AAAAA";
        // The message shows U+FFFD in place of the NUL, so that the name stays readable.
        QTest::newRow("NUL in module name") << documentWith(QByteArray(module).replace("\"A\"", R"("To\u0000ur")"))
                                            << QString::fromUtf16(u"\"To\uFFFDur\" is not a legal module name");

        // Each would show the name as another, or turn the rest of the line about.
        for (const QChar c : QString::fromUtf16(u"\u061C\u200B\u200D\u200F\u202A\u202E\u2066\u2069\uFEFF")) {
            const QByteArray escaped = QString::asprintf("\\u%04x", c.unicode()).toLatin1();
            QTest::addRow("U+%04X in project name", c.unicode())
                << documentWithProject("\"name\":\"Tour" + escaped + "x\"") << noProjectName;
            QTest::addRow("U+%04X in module name", c.unicode())
                << documentWith(QByteArray(module).replace("\"A\"", "\"Tour" + escaped + "x\""))
                << QString::fromUtf16(u"\"Tour\uFFFDx\" is not a legal module name.");
        }

        const auto damaged = [](const char* field) {
            return QStringLiteral("The field \"%1\" of the project is damaged").arg(field);
        };
        // Ends in a comma because another field follows; the helper adds the one after that.
        const QByteArray named = R"("name":"P",)";
        QTest::newRow("lock of a number") << documentWithProject(named + R"("lock":1)") << damaged("lock");
        QTest::newRow("lock of a text") << documentWithProject(named + R"("lock":"x")") << damaged("lock");
        // Null is not taken for an absent field, although a project without "lock" opens.
        QTest::newRow("lock of null") << documentWithProject(named + R"("lock":null)") << damaged("lock");
        QTest::newRow("description of a number")
            << documentWithProject(named + R"("description":1)") << damaged("description");
        QTest::newRow("description of an array")
            << documentWithProject(named + R"("description":["a"])") << damaged("description");
        QTest::newRow("description of null")
            << documentWithProject(named + R"("description":null)") << damaged("description");
        QTest::newRow("digest of a number") << documentWithProject(named + R"("digest":1)") << damaged("digest");
        QTest::newRow("digest of null") << documentWithProject(named + R"("digest":null)") << damaged("digest");
        QTest::newRow("digest of no hexadecimal")
            << documentWithProject(named + R"("lock":true,"digest":"zz")") << damaged("digest");
        // The same hash in capitals is refused: a digest has one spelling, in lower case.
        QTest::newRow("digest in capitals")
            << documentWithProject(named + R"("lock":true,"digest":")" + sha256Hex("a").toUpper() + '"')
            << damaged("digest");
        // 63 digits instead of 64. The digest is checked even though the project has no lock.
        QTest::newRow("digest cut short")
            << documentWithProject(named + R"("digest":")" + sha256Hex("a").chopped(1) + '"') << damaged("digest");
    }

    // Refused whole means that open returns null, no document is left behind and the file keeps
    // its bytes.
    void badFilesAreRefusedWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = write("bad.zdoc", bytes);
        EditorFixture editor;
        // Must be there before open, because a modal box holds up the call until something answers
        // it.
        const ModalResponder box;

        QVERIFY(!editor.workbench().actions().open(path));
        // The message has to name the file as well as the reason; on failure the test prints the
        // text it got instead.
        QVERIFY2(box.lastText().contains(path) && box.lastText().contains(reason), qPrintable(box.lastText()));
        // Whatever the file holds, the box shows a few lines.
        QVERIFY(box.lastText().size() < path.size() + 300);
        QVERIFY(editor.ide().documents().isEmpty());
        QCOMPARE(contentsOf(path), bytes);
    }

    // The counterpart of the refused files: what is optional, what lies exactly on a limit, and
    // when a project counts as locked.
    void soundFilesOpenAsTheyAre_data()
    {
        const QByteArray longName(kMaxNameLength, 'A');
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("locked");
        QTest::newRow("without the optional fields") << documentWithProject(R"("name":"P")") << "P" << false;
        // Replacing [] swaps the empty module list for one module, so that both the project and
        // the module carry a name of the full length.
        QTest::newRow("names of the greatest length")
            << documentWithProject(R"("name":")" + longName + '"')
                   .replace("[]", R"([{"name":")" + longName + R"(","kind":"code","lines":[""]}])")
            << QString(longName) << false;
        // A digest alone does not lock: "lock" has to be true as well, as the next row shows.
        QTest::newRow("a password, not locked")
            << documentWithProject(R"("name":"My P","lock":false,"digest":")" + sha256Hex("a") + '"') << "My P"
            << false;
        QTest::newRow("locked") << documentWithProject(R"("name":"P","description":"","lock":true,"digest":")"
                                                       + sha256Hex("a") + '"')
                                << "P" << true;
    }

    void soundFilesOpenAsTheyAre()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(bool, locked);
        EditorFixture editor;
        Document* document = editor.workbench().actions().open(write("sound.zdoc", bytes));
        QVERIFY(document);
        QCOMPARE(document->project().name(), name);
        QCOMPARE(document->project().protection()->isLocked(), locked);
    }

    // Both a control and a module are tried with each name, and the one flag has to hold for both.
    void aControlIsNamedByTheRuleOfAModule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("legal");
        const auto add = [](const char* row, const QString& name, bool legal) { QTest::newRow(row) << name << legal; };
        add("letters", "Round", true);
        add("underscore and dollar", "_a$", true);
        add("accented", QString::fromUtf16(u"\u00E9t\u00E9"), true);
        // An e followed by a separate accent, where the row above has the letters with their
        // accents built in.
        add("combining mark", QString::fromUtf16(u"e\u0301"), true);
        add("letter number", QString::fromUtf16(u"\u216B"), true);
        // The letter takes two UTF-16 units, so a check of single QChars would see two surrogates
        // and no letter.
        add("letter beyond the first plane", QString::fromUtf16(u"\U0001D49C"), true);
        add("greatest length", QString(kMaxNameLength, 'A'), true);
        add("too long", QString(kMaxNameLength + 1, 'A'), false);
        add("digit first", "1a", false);
        add("blank", "a b", false);
        add("hyphen", "a-b", false);
        add("joiner", QString::fromUtf16(u"a\u200Db"), false);
        add("right-to-left override", QString::fromUtf16(u"Tour\u202Ex"), false);
    }

    // A form is named as its module, and scripts reach its controls by their names as they reach modules.
    void aControlIsNamedByTheRuleOfAModule()
    {
        QFETCH(QString, name);
        QFETCH(bool, legal);
        // An array lends the JSON escaping for a single text: ["Round"] loses its first and last
        // byte and leaves "Round", quotes included.
        const QByteArray quoted = QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        // The quotes are cut off here, because the name goes into an XML attribute inside a JSON
        // string that is already open.
        const QByteArray form = R"({"name":"F","kind":"form","lines":["<UserForm Name='F'><CheckBox Name=')"
                                + quoted.mid(1).chopped(1) + R"('/></UserForm>"]})";
        const QByteArray module = R"({"name":)" + quoted + R"(,"kind":"code","lines":[""]})";
        const ModalResponder boxes;
        // A fresh editor for each document keeps the first one from influencing the second. The
        // form comes first, which the check below depends on.
        for (const QByteArray& document : {documentWith(form), documentWith(module)}) {
            EditorFixture editor;
            QCOMPARE(editor.workbench().actions().open(write("named.zdoc", document)) != nullptr, legal);
        }
        // The first box belongs to the form. Its text proves that the control's name was the
        // reason for refusing it, not some other damage.
        if (!legal)
            QVERIFY2(boxes.texts().first().contains(R"(the attribute "Name" of the element "CheckBox")"),
                     qPrintable(boxes.texts().first()));
    }

    // Closing with unsaved changes asks first; if the save then fails, the close has to be called
    // off or the work would be lost.
    void aFailedSaveKeepsTheWorkAndTheDocumentOpen()
    {
        QDir(m_folder.path()).mkdir("gone");
        EditorFixture editor;
        Document* document = editor.workbench().actions().open(write("gone/a.zdoc", documentWith({})));
        editor.addModule("work");
        // With its folder gone, the document's path can no longer be written.
        QDir(m_folder.filePath("gone")).removeRecursively();

        // Yes answers the question whether to save, which leads to the second box, the one about
        // the failure.
        const ModalResponder boxes(QDialogButtonBox::Yes);
        QVERIFY(!editor.workbench().actions().close(*document));
        QVERIFY(boxes.texts().first().contains("Save the changes"));
        QVERIFY(boxes.lastText().contains("could not be saved"));
        QVERIFY(document->project().isModified());
        QCOMPARE(editor.ide().documents().size(), 1);
    }

    // The project has to compare with its saved state: a mere flag set by the insertion would
    // still be set after the undo.
    void undoingEveryEditLeavesNothingToSave()
    {
        EditorFixture editor;
        Project& project = editor.addProject({"a"});
        project.codeModules().first()->insertAtCaret("b");
        QVERIFY(project.isModified());
        QVERIFY(editor.trigger(cmdUndo));
        QVERIFY(!project.isModified());
    }

    void moduleFiles()
    {
        EditorFixture editor;
        Project& project = editor.addProject({""});
        QString name;
        // The byte order mark is dropped, the line end \r\n becomes \n, and the two bytes C3 A4
        // become one letter.
        QCOMPARE(project.importModule(write("Tools.js", "\xEF\xBB\xBFone\r\n\xC3\xA4"), &name), FileResult::Ok);
        QCOMPARE(project.codeModules().last()->text(), QString::fromUtf16(u"one\n\u00E4"));
        // Differs from Tools in letter case alone, which is enough to clash.
        QCOMPARE(project.importModule(write("TOOLS.js", ""), &name), FileResult::NameInUse);
        // E4 by itself is the letter in Latin-1 but not valid UTF-8; the import refuses it instead
        // of guessing.
        QCOMPARE(project.importModule(write("Latin.js", "\xE4"), &name), FileResult::BadContent);
        QCOMPARE(project.importModule(write("Form.uf", "<UserForm"), &name), FileResult::BadContent);
        QCOMPARE(project.importModule(m_folder.filePath("None.js"), &name), FileResult::NotFound);
        const ModalResponder box;
        // The module's name comes from the file name, and a blank is not legal in it.
        QCOMPARE(project.importModule(write("two words.js", ""), &name), FileResult::IllegalName);
        QCOMPARE(box.lastText(), "Not a legal object name");
        // The module at the start and Tools: the failed imports left nothing behind.
        QCOMPARE(project.modules()->count(), 2);

        const QString exported = m_folder.filePath("Out.js");
        QCOMPARE(project.exportModule(exported, project.codeModules().last()), FileResult::Ok);
        // Exported text is UTF-8 with plain line feeds and no byte order mark, so it differs from
        // the bytes imported above.
        QCOMPARE(contentsOf(exported), "one\n\xC3\xA4");
        // The folder "no" does not exist, and the export does not create it.
        QCOMPARE(project.exportModule(m_folder.filePath("no/Out.js"), project.activeModule()), FileResult::OpenFailed);
    }

    void aScriptOpensAsANewDocumentUnderALegalName()
    {
        EditorFixture editor;
        Document* document = editor.workbench().actions().open(write("2 my-tools.js", "let a;"));
        // The blank and the hyphen turn into underscores, and one more goes in front because a
        // name cannot start with a digit.
        QCOMPARE(document->project().codeModules().first()->moduleName(), "_2_my_tools");
        // The script is only the source of the text, not the file of the new document.
        QVERIFY(document->path().isEmpty());
        QVERIFY(editor.edit());
    }

    // The number is the lowest that is free for the stem of the kind, without regard to letter
    // case.
    void aNewModuleTakesTheFirstFreeName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("none") << QStringList() << int(ModuleKind::Code) << "Module1";
        QTest::newRow("a gap") << QStringList({"Module1", "Module3"}) << int(ModuleKind::Code) << "Module2";
        QTest::newRow("letter case") << QStringList({"MODULE1", "module2"}) << int(ModuleKind::Code) << "Module3";
        QTest::newRow("a form's name") << QStringList({"Module1", "UserForm1"}) << int(ModuleKind::Form) << "UserForm2";
        // Module01 is another name than Module1, and the number of a form does not count for a
        // code module.
        QTest::newRow("other stems") << QStringList({"Module01", "UserForm1"}) << int(ModuleKind::Code) << "Module1";
    }

    void aNewModuleTakesTheFirstFreeName()
    {
        QFETCH(QStringList, names);
        QFETCH(int, kind);
        EditorFixture editor;
        ProjectData data;
        // All names go to code modules, even UserForm1, so the row for a form shows that a name is
        // taken whatever kind of module holds it.
        for (const QString& name : qAsConst(names))
            data.modules.append({name, ModuleKind::Code, {}});
        Project& project = editor.ide().addDocument(data)->project();
        IKJSModuleBase* added = project.modules()->add(ModuleKind(kind), 0);
        QTEST(fromWide(added->name()), "chosen");
    }

    // The project can still be called through the reference after its document has closed, and has
    // to answer with a failure instead of creating anything.
    void aClosedProjectTakesNoNewFunction()
    {
        EditorFixture editor;
        Project& project = editor.addProject();
        editor.ide().closeDocument(editor.ide().documents().first());
        QCOMPARE(project.createFunction(u"Late", 0), E_FAIL);
        QCOMPARE(project.activate(), E_FAIL);
        QVERIFY(!editor.edit());
    }

    // The second call succeeds without adding text and moves the caret into the body that is
    // already there.
    void creatingAFunctionTwiceShowsTheFirst()
    {
        EditorFixture editor;
        Project& project = editor.addProject();
        // A reserved word cannot name a function.
        QCOMPARE(project.createFunction(u"class", 0), E_FAIL);
        QCOMPARE(project.createFunction(u"Go", 0), S_OK);
        CodeModule* module = project.codeModules().first();
        // Far beyond the end, so the caret stops in the last block. The four blocks count from 0,
        // which makes it 3; the second call must bring it back to 1, the empty line of the body.
        module->gotoLine(999);
        QCOMPARE(module->window()->cursor()->blockNumber(), 3);
        QCOMPARE(project.createFunction(u"Go", 0), S_OK);
        QCOMPARE(module->text(), "function Go() {\n\t\n}\n");
        QCOMPARE(module->window()->cursor()->blockNumber(), 1);
    }

    // A new procedure goes to the module that already holds procedures of the same form, otherwise
    // to the module shown.
    void aFormsNewProcedureJoinsItsOtherProcedures_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("module");
        QTest::newRow("of a control") << "Panel_Button1_Click"
                                      << "Module3";
        QTest::newRow("of the form itself") << "Panel_Click"
                                            << "Module3";
        // The name begins with both Panel_ and Panel_Side_. The longer form name wins, which leads
        // to Module2 and not to Module3.
        QTest::newRow("of the form with the longer name") << "Panel_Side_Close_Click"
                                                          << "Module2";
        QTest::newRow("of a form without procedures") << "Dialog_Ok_Click"
                                                      << "Module4";
        QTest::newRow("of no form") << "Tools_Click"
                                    << "Module4";
    }

    void aFormsNewProcedureJoinsItsOtherProcedures()
    {
        QFETCH(QString, procedure);
        QFETCH(QString, module);
        EditorFixture editor;
        Project& project = editor.addProject(
            {"function Start() {}", "function Panel_Side_Open_Click() {}", "function Panel_Done_Click() {}", "let a;"});
        for (const QString form : {"Panel", "Panel_Side", "Dialog"})
            project.addModule({form, ModuleKind::Form, "<UserForm Name=\"" + form + "\"/>"});
        // Makes Module4 the active module, the one chosen when no form decides.
        editor.show(project.codeModules().last());

        QCOMPARE(project.createFunction(toWide(procedure), 0), S_OK);
        // Gathering all holders catches a function put into two modules as well as one put into
        // none.
        QStringList holders;
        for (CodeModule* code : project.codeModules()) {
            if (code->analysis().functionNames().contains(procedure))
                holders.append(code->moduleName());
        }
        QCOMPARE(holders, QStringList(module));
        auto* shown = static_cast<CodeModule*>(Module::of(project.activeModule()));
        QCOMPARE(shown->moduleName(), module);
        // The function is appended after an empty line, whatever the module held before.
        QVERIFY(shown->text().endsWith("\n\nfunction " + procedure + "() {\n\t\n}\n"));
    }
};

// The moc output is included below because a class with Q_OBJECT is declared in a source file and
// not in a header.
ORV_TEST(DocumentTest)
#include "document_test.moc"
