/*
 * Supplies the random drive with fixed macro and form sources, files made from them, and words and
 * keys to enter. project() packs the three sources into one project, and writeFiles() stores it
 * unlocked as a document beside loose, long and damaged copies. The functions that choose take the
 * caller's dice and keep no state, so a drive is repeated by throwing the same dice again. Names
 * tie the sources together: macros call helpers, and helpers address the form and its controls.
 */
#include "workbench/drive/samples.h"

#include "dialogs/project/password.h"
#include "model/document_file.h"
#include "model/text_file.h"
#include "workbench/drive/dice.h"

namespace {

// Sum calls twice in the other module: the names "a" and "b" have length 1, so total goes 2, 4 and
// Sum returns 4. Stop passes on an object that contains itself and has a getter that throws, which
// a view of variables has to cope with. Fail reads a property that the number 2 lacks and calls
// through undefined. Spin ends only when it is stopped from outside.
constexpr auto kMacros = R"(function Sum() {
    const items = [{ name: "a", tags: [1, 2] }, { name: "b", tags: new Map([[1, {}]]) }];
    let total = 0;
    for (const item of items) {
        /* Two lines
           of comment */
        total += twice(item.name.length);
        console.log(`${item.name}: ${total}`);
    }
    return total;
}

function Stop() {
    const loop = { depth: 1, text: "<b>%1</b>", get broken() { throw new Error("no"); } };
    loop.self = loop;
    debugger;
    return descend(3, loop);
}

function Ask() {
    if (confirm("Go on?")) {
        alert(prompt("Name", "x"));
    }
}

function Fail() {
    twice(1).missing.call();
}

function Spin() {
    for (let turn = 0; ; turn++) {
        twice(turn);
    }
}
)";

// descend(3, loop) calls itself down to 0, so its debugger statement is reached with four frames
// of descend on top of Stop. The Panel_ functions must keep the names of the form and its controls
// in kForm. Panel_Check_Click leads from a form's event into Stop.
constexpr auto kHelpers = R"(function twice(n) {
    return n * 2;
}

function descend(n, loop) {
    if (n === 0) {
        debugger;
        return [loop].map((item) => item.depth);
    }
    return descend(n - 1, loop);
}

function ShowPanel() {
    Panel.Entry.Text = "1";
    Panel.Show();
}

function Panel_Entry_Change() {
    Panel.Title.Caption = twice(Panel.Entry.Text);
}

function Panel_Check_Click() {
    Stop();
}

function Panel_Done_Click() {
    Panel.Close();
}
)";

constexpr auto kForm = R"(<UserForm Name="Panel" Width="3000000" Height="2000000" Caption="Panel">
    <Label Name="Title" Left="100000" Top="100000" Width="900000" Height="300000" Caption="Title"/>
    <TextEdit Name="Entry" Left="1100000" Top="100000" Width="900000" Height="300000"/>
    <ComboBox Name="Choice" Left="2100000" Top="100000" Width="800000" Height="300000"/>
    <Frame Name="Group" Left="100000" Top="500000" Width="1200000" Height="1000000">
        <CheckBox Name="Check" Left="100000" Top="200000" Width="900000" Height="300000" Caption="Check"/>
        <OptionButton Name="Option" Left="100000" Top="600000" Width="900000" Height="300000"/>
    </Frame>
    <MultiPage Name="Pages" Value="0" Left="1400000" Top="500000" Width="1500000" Height="1000000">
        <Page Name="First" Caption="First"/>
        <Page Name="Second" Caption="Second"/>
    </MultiPage>
    <CommandButton Name="Done" Left="2000000" Top="1600000" Width="900000" Height="300000" Caption="Done"/>
</UserForm>
)";

} // namespace

ProjectData Samples::project(bool locked)
{
    ProjectData data;
    data.modules = {{"Macros", ModuleKind::Code, kMacros},
                    {"Helpers", ModuleKind::Code, kHelpers},
                    {"Panel", ModuleKind::Form, kForm}};
    data.lock = locked;
    // The digest is the hexadecimal SHA-256 of the sample password; an unlocked project keeps the
    // default one.
    if (locked)
        data.digest = KxOrvSmartBuffer::sha256Hex(password).toLatin1();
    return data;
}

void Samples::writeFiles(const QDir& folder)
{
    QString error;
    DocumentFile::write(folder.filePath("Sample.zdoc"), project(false), &error);
    // The helpers have 28 lines, so this gives 560, each ended by CR LF where the other samples
    // have LF alone.
    writeFile(folder.filePath("Long.js"), QByteArray(kHelpers).repeated(20).replace('\n', "\r\n"));
    writeFile(folder.filePath("Macros.js"), kMacros);
    // These three bytes are not valid UTF-8.
    writeFile(folder.filePath("no name.js"), "\xff\xfe(");
    // Changes both the name and the caption, so this form can stand beside the document's Panel.
    writeFile(folder.filePath("Other.uf"), QByteArray(kForm).replace("Panel", "Other"));
    // The last 100 bytes are the closing tag and most of the CommandButton line, so the text
    // breaks off inside that button's tag.
    writeFile(folder.filePath("Broken.uf"), QByteArray(kForm).chopped(100));
}

// The last two names are not written by writeFiles(). The others must be kept in step with it.
QString Samples::fileName(Dice& dice)
{
    return dice.pick(
        {"Sample.zdoc", "Long.js", "Macros.js", "no name.js", "Other.uf", "Broken.uf", "New.zdoc", "New.js"});
}

// Mostly fragments, so that typed code often has an open string, comment or bracket.
QString Samples::code(Dice& dice)
{
    return dice.pick({"a",  "to", " ",   "\n", ";",  ".",  ",",  "(",     ")",      "{",      "{\n",    "}", "[",
                      "\"", "'",  "`${", "/",  "/*", "*/", "//", "Math.", "Panel.", "twice(", "let x;", "é", "中"});
}

// Evaluating one of these may assign a variable, stop at a debugger statement, open a box, throw,
// or fail to parse as "x y" does.
QString Samples::expression(Dice& dice)
{
    return dice.pick({"n", "loop", "items", "total", "this", "?1+1", "n=5", "Sum()", "Stop()", "Ask()", "Fail()",
                      "Panel", "Panel.Show()", "Panel.Close()", "alert(1)", "[1,[2]]", "x y", "console.clear()"});
}

// "(" is a broken pattern, "^" matches without taking a character, and 1e99 is beyond any integer
// type. The password is included so that a locked project can be opened by chance.
QString Samples::value(Dice& dice)
{
    return dice.pick({"",  " ",   "0",    "1",   "-1",    "7",     "40",  "2.5",   "99999", "1e99",
                      "n", "t",   "item", "Sum", "Panel", "Entry", "a b", "if",    ".*",    "^",
                      "(", "\\b", "$1",   "%1",  "&",     "<b>",   "中",  password});
}

// The group is thrown before the chord, so a long group does not crowd out a short one: with even
// dice a movement key has a chance of 1 in 4 * 14 = 56, and a command key 1 in 4 * 23 = 92.
const char* Samples::chord(Dice& dice)
{
    switch (dice.below(4)) {
    case 0:
        return dice.pick({"Left", "Right", "Up", "Down", "Home", "End", "PgUp", "PgDown", "Ctrl+Left", "Ctrl+Right",
                          "Ctrl+Up", "Ctrl+Down", "Ctrl+Home", "Ctrl+End"});
    case 1:
        return dice.pick({"Shift+Left", "Shift+Right", "Shift+Up", "Shift+Down", "Shift+Home", "Shift+End",
                          "Shift+PgDown", "Ctrl+Shift+Right", "Alt+Shift+Up", "Alt+Shift+Down", "Alt+Shift+Left",
                          "Alt+Shift+Right", "Alt+Up", "Alt+Down", "Ctrl+A"});
    case 2:
        return dice.pick({"Return", "Shift+Return", "Esc", "Tab", "Shift+Backtab", "Space", "Backspace", "Del", "Ins",
                          "Ctrl+Backspace", "Ctrl+Del", "Ctrl+C", "Ctrl+X", "Ctrl+V", "Ctrl+Z", "Ctrl+Y"});
    default:
        return dice.pick({"F2",     "F3",      "Shift+F3", "F5",       "F7",     "F8",         "F9",
                          "F10",    "F11",     "Ctrl+F",   "Ctrl+H",   "Ctrl+/", "Ctrl+Space", "Ctrl+Shift+Space",
                          "Ctrl+I", "Ctrl+F2", "Ctrl+.",   "Ctrl+Tab", "Alt+A",  "Alt+N",      "Alt+X",
                          "Alt+E",  "Alt+W"});
    }
}
