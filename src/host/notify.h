// The numbered notifications between host and editor, and the records that they carry. The three families of codes
// overlap: which one a code belongs to depends on the sink that receives it.
#pragma once

#include "host/wide_string.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>

class IUnknown;

/// Codes for the main window's sink. Comments name the subject and then p1, p2, ...
enum class HostNotify : quint32 {
    Closing = 17, ///< Any object, to its own sinks: it goes away.
    AcknowledgeRequest = 21, ///< Project, to its own sinks.
    ShowIdeDebug = 272,
    ShowIde = 273,
    EnterDebugLayout = 274,
    LeaveDebugLayout = 275,
    HideIde = 276,
    UpdateCommands = 277,
    ProjectOpened = 278, ///< Project; int id of the module to show.
    ModuleActivated = 279, ///< Project.
    ModuleAdded = 280, ///< Module.
    CommandWindowAppend = 281, ///< No subject; const WChar* text.
    CommandWindowClear = 282,
    ModuleSelectionChanged = 283, ///< Module or null.
    CodeModuleDirty = 284, ///< Module.
    ModuleRenamed = 285, ///< Module.
    ModuleWindowShow = 286, ///< Module window; int, 0 to hide it.
    EngineErrorText = 287, ///< No subject; p2 is the const WChar* text.
    RunEventLoop = 292, ///< Returns after QuitEventLoop, or when the user chooses Run.
    QuitEventLoop = 293,
    DebugBreak = 294,
    DebugContinue = 295,
    RefreshProjectTitles = 296, ///< Project.
    EnableIde = 297, ///< No subject; int, not 0 to disable.
    CreateSourceWindow = 298, ///< The IKOrvModuleWindow itself.
    ActivateModuleWindow = 299, ///< Module window.
    ProjectPassword = 300, ///< Project.
    RefreshGuideCombos = 302,
    ProjectUnviewable = 303, ///< Project.
    IllegalObjectName = 304,
    ProjectMacrosToggled = 305, ///< Project; int, 0 for switched off.
    MacrosDisabled = 306, ///< Project.
    QueryIdeVisible = 307, ///< No subject; int* that receives the answer.
    EngineAborted = 308,
    ModuleWindowLeft = 309, ///< This and the next five: module window; int* value.
    ModuleWindowTop = 310,
    ModuleWindowHeight = 311,
    ModuleWindowWidth = 312,
    ModuleWindowState = 313,
    CodeWindowTopLine = 314,
    CloseModuleWindow = 315, ///< This and the next two: module window.
    FocusModuleWindow = 316,
    RepaintCursor = 317,
    ToolWindowLeft = 318, ///< This and the next four: tool window; int* value.
    ToolWindowTop = 319,
    ToolWindowHeight = 320,
    ToolWindowWidth = 321,
    ToolWindowVisible = 322,
    AppendToCodeEditor = 323, ///< No subject; a held QString.
    ScriptMessageBox = 324, ///< No subject; const WChar* text, const WChar* title, quint32 flags, int* answer.
    ScriptInputBox = 325, ///< The record is a vloInputRequest.
    ErrorWithLocation = 327, ///< Code module; const WChar* text, vloErrorLocation*. Also to a module window's sinks.
    SyntaxError = 328, ///< Code module; vloSyntaxError*. To a module window's sinks only.
    MainWindowHidden = 0x809, ///< From the editor to the host's main window: see vloMainWindowNotify.
};

/// Codes that a code document sends to the sinks of each of its module windows.
enum class DocumentNotify : quint32 {
    ContentsChanged = 330,
    UpdateRequest = 331,
    UndoAvailable = 332, ///< bool.
    RedoAvailable = 333, ///< bool.
    UndoCommandAdded = 334,
    ModificationChanged = 335, ///< bool.
    CursorMoved = 336, ///< const KTextCursor*, bool whether to scroll to it.
    BlockCountChanged = 337, ///< int count.
    MicroFocusChanged = 338,
    DocumentChanged = 339, ///< int position, int characters removed, int characters added.
    BlockDirty = 340, ///< int block.
    FoldingChanged = 341, ///< bool whether a region was folded.
    BlockAdded = 342, ///< This and the next two: int block key.
    BlockUpdated = 343,
    BlockDeleted = 344,
};

/// Codes that a form's controls and selection send to the design canvas.
enum class FormNotify : quint32 {
    Closing = 17,
    Repaint = 329,
    Changed = 331,
    HitCursor = 332, ///< The hit code is in the record's word.
    SelectionChanged = 333,
    BeginTextEdit = 334, ///< Control; const QPoint*.
    TextEditMoved = 335,
    QueryDrawsText = 336, ///< Control; bool* that receives the answer.
    ShowDropDown = 337, ///< Control.
    SizeChanged = 341,
    ControlsAdded = 343, ///< The control that holds them.
};

/// One 64-bit parameter of a notification; the code says which type it holds.
class vloValue
{
public:
    vloValue() = default;

    template <class T, class = std::enable_if_t<std::is_scalar_v<T>>>
    vloValue(T value)
    {
        std::memcpy(m_bytes, &value, sizeof value);
    }

    template <class T>
    T as() const
    {
        static_assert(std::is_scalar_v<T>);
        T value;
        std::memcpy(&value, m_bytes, sizeof value);
        return value;
    }

    /// Holds the QString itself, not a pointer to it; `text` must outlive the record.
    static vloValue holding(const QString& text)
    {
        static_assert(sizeof text <= sizeof m_bytes);
        vloValue value;
        std::memcpy(value.m_bytes, static_cast<const void*>(&text), sizeof text);
        return value;
    }

    QString heldText() const { return *std::launder(reinterpret_cast<const QString*>(m_bytes)); }

private:
    alignas(8) unsigned char m_bytes[8] = {};
};

struct vloNotify
{
    template <class Code, class = std::enable_if_t<std::is_enum_v<Code>>>
    explicit vloNotify(Code code, IUnknown* subject = nullptr, vloValue p1 = {}, vloValue p2 = {}, vloValue p3 = {},
                       vloValue p4 = {})
        : code(quint32(code))
        , subject(subject)
        , p1(p1)
        , p2(p2)
        , p3(p3)
        , p4(p4)
    {
    }

    const void* table = nullptr; ///< The host's own; the editor never reads it.
    quint32 code;
    IUnknown* subject;
    qint64 word = 0;
    vloValue p1;
    vloValue p2;
    vloValue p3;
    vloValue p4;
};
static_assert(offsetof(vloNotify, code) == 8 && offsetof(vloNotify, subject) == 16 && offsetof(vloNotify, word) == 24);
static_assert(offsetof(vloNotify, p1) == 32 && offsetof(vloNotify, p4) == 56 && sizeof(vloNotify) == 64);

/// Asks the host to bring its own window forward.
struct vloMainWindowNotify : vloNotify
{
    explicit vloMainWindowNotify(IUnknown* hostWindow)
        : vloNotify(HostNotify::MainWindowHidden, hostWindow, &kNoText)
    {
    }

    static constexpr WChar kNoText = 0;
};

/// The record of HostNotify::ScriptInputBox.
struct vloInputRequest : vloNotify
{
    vloInputRequest(BSTR* result, const WChar* prompt, const WChar* title, const WChar* defaultText)
        : vloNotify(HostNotify::ScriptInputBox, nullptr, result, prompt, title, defaultText)
    {
    }

    /// Receives the typed text on OK, which the host then owns; untouched on Cancel.
    BSTR* result() const { return p1.as<BSTR*>(); }
    QString prompt() const { return fromWide(p2.as<const WChar*>()); }
    QString title() const { return fromWide(p3.as<const WChar*>()); }
    QString defaultText() const { return fromWide(p4.as<const WChar*>()); }

    qint32 x = 0; ///< In twips; 0 centres the box.
    qint32 y = 0;
};
static_assert(sizeof(vloInputRequest) == 72);

/// Where a script failed.
struct vloErrorLocation
{
    const WChar* sourceName = nullptr;
    qint32 hostField = 0;
    qint32 line = 0; ///< Counts from 1.
    qint32 hostFields[2] = {};
    qint32 column = 0; ///< Counts from 0.
    qint32 endColumn = 0;
    const WChar* message = nullptr; ///< Null: the notification's own text.
};
static_assert(offsetof(vloErrorLocation, line) == 12 && offsetof(vloErrorLocation, column) == 24);
static_assert(offsetof(vloErrorLocation, message) == 32);

enum class SyntaxErrorKind : qint32 { InvalidExpressionInGlobal = 15, IdentifierRedeclared = 16 };

/// A breach of one of the compiler options.
struct vloSyntaxError
{
    qint32 line = 0; ///< Counts from 0.
    qint32 column = 0;
    qint32 startPosition = 0;
    qint32 hostFields[2] = {};
    qint32 endPosition = 0;
    SyntaxErrorKind kind = {};
    qint32 hostField = 0;
    QString identifier;
};
static_assert(offsetof(vloSyntaxError, endPosition) == 20 && offsetof(vloSyntaxError, identifier) == 32);
