/*
 * Joins a module's document with the analysis of its text and with the function objects given to
 * the editor. A function object holds just a name and looks up its place on each call, so it
 * survives edits; once the name is gone, its actions fail and its queries return empty values. The
 * module observes its document and passes changes on to the Ide.
 */
#include "model/code_module.h"

#include "host/document/text_block.h"
#include "host/document/text_cursor.h"
#include "model/ide.h"
#include "model/script_runner.h"

Function::Function(CodeModule& module, const QString& name)
    : m_module(module)
    , m_name(name)
{
}

std::optional<js::FunctionInfo> Function::info() const
{
    // The positions hold for the present text only, so callers fetch them anew and don't keep them
    // over an edit.
    return m_module.isClosing() ? std::nullopt : m_module.analysis().findFunction(m_name);
}

IKJSModuleBase* Function::module()
{
    return &m_module;
}

int Function::paramCount()
{
    const auto function = info();
    return function ? function->parameters.size() : 0;
}

FunctionRange Function::range()
{
    const auto function = info();
    return function ? FunctionRange{function->start, function->end} : FunctionRange{};
}

HRESULT Function::show()
{
    const auto function = info();
    if (!function || !isOpenToEditor(m_module.project()))
        return E_FAIL;

    // The caret goes to the first line of the body, when the body has lines of its own.
    const KTextBlock firstLine = m_module.document()->findBlock(function->bodyStart).next();
    // The next line must be over before the function ends. In `{`, a line with a tab and `}` the
    // caret goes behind the tab; for `{ }` on one line, or `}` right on the next, it goes to the
    // start of the body.
    const bool hasOwnLines = firstLine.isValid() && firstLine.position() + firstLine.length() < function->end;
    m_module.showPosition(hasOwnLines ? firstLine.position() + firstLine.text().size() : function->bodyStart);
    return S_OK;
}

HRESULT Function::run(int, void*, void*)
{
    Project& project = m_module.owningProject();
    return info() && project.ide().runner().runFunction(project, m_name) ? S_OK : E_FAIL;
}

HRESULT Function::remove()
{
    const auto function = info();
    if (!function || !isOpenToEditor(m_module.project()))
        return E_FAIL;
    // Only the text goes. This object stays in the module's map and works again if a function of
    // that name comes back.
    KTextCursor cursor(m_module.document(), function->start);
    cursor.setPosition(function->end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return S_OK;
}

CodeModule::CodeModule(Project& project, int id, const ModuleData& data)
    : ModuleOf(project, id, data.name)
    , m_document(createCodeDocument(this))
    , m_analysis(*m_document)
{
    // The text is set before the module observes the document, so loading doesn't count as an edit
    // and the revision starts at 0.
    m_document->setText(data.text);
    m_document->addObserver(this);
    createWindow();
}

CodeModule::~CodeModule()
{
    // Done here because the document is a member and is destroyed only after this body.
    m_document->removeObserver(this);
}

HRESULT CodeModule::gotoLine(int line)
{
    // Lines count from 1 here and from 0 in positionOf(). Zero and negative numbers lead to the
    // first line, too large ones to the last.
    showPosition(positionOf(std::max(line, 1) - 1, 0));
    return S_OK;
}

IKJSFunction* CodeModule::currentFunction()
{
    const auto function = m_analysis.functionAt(currentWindow()->cursor()->position());
    return function ? functionNamed(function->name) : nullptr;
}

QVector<IKJSFunction*> CodeModule::functions()
{
    // Functions of the same name share one object, so a name may appear only once.
    QStringList names = m_analysis.functionNames();
    names.removeDuplicates();
    QVector<IKJSFunction*> result;
    for (const QString& name : qAsConst(names))
        result.append(functionNamed(name));
    return result;
}

Function* CodeModule::functionNamed(const QString& name)
{
    // Creates the object on first use. Nodes of a std::map never move, so pointers handed out
    // earlier stay good when names are added.
    return &m_functions.try_emplace(name, *this, name).first->second;
}

int CodeModule::positionOf(int line, int column) const
{
    // Relies on the document having at least one block; otherwise the upper bound would fall below
    // 0.
    const KTextBlock block = m_document->findBlockByNumber(std::clamp(line, 0, m_document->blockCount() - 1));
    return block.position() + std::clamp(column, 0, block.text().size());
}

void CodeModule::showPosition(int position)
{
    currentWindow()->showSelection(position, position);
}

void CodeModule::insertAtCaret(const QString& text)
{
    KTextCursor& caret = *currentWindow()->cursor();
    caret.beginEditBlock();
    caret.insertText(text);
    caret.endEditBlock();
    showPosition(caret.position());
}

void CodeModule::appendFunction(const QString& name)
{
    const int end = m_document->characterCount() - 1;
    const bool endsLine = m_document->lastBlock().text().isEmpty();
    // One blank line sets the function off: a text that ends with a line break needs one more, any
    // other needs two, and an empty document none.
    const QString gap = end == 0 ? QString() : QString(endsLine ? 1 : 2, u'\n');

    KTextCursor cursor(m_document.get(), end);
    cursor.beginEditBlock();
    // The opening brace on the line of the name, as the shipped example writes its functions.
    cursor.insertText(gap + "function " + name + "() {\n\t\n}\n");
    cursor.endEditBlock();
    // show() looks the name up in the text, so it must come after the insertion.
    functionNamed(name)->show();
}

void CodeModule::textChanged()
{
    ++m_revision;
    m_project.ide().notify(HostNotify::CodeModuleDirty, face());
    m_project.ide().requestCommandUpdate();
}

void CodeModule::modificationChanged(bool)
{
    emit m_project.ide().documentsChanged();
}

void CodeModule::breakPointsChanged()
{
    emit m_project.ide().breakPointsChanged(this);
}
